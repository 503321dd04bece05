/*
 * Makes the callbacks that carry an alert's button to a ProjectBinder method, held as a member
 * pointer. Each looks the binder up when the alert ends, not when the callback is made, so a core
 * that has stopped meanwhile is not called.
 */
#include "DialogAnswers.h"

#include "ProjectBinder.h"

namespace DialogAnswers
{

ProjectBinder* Binder()
{
    return ProjectBinder::HasInstance() ? ProjectBinder::GetThis() : nullptr;
}

AlertSheet::AnswerFn OnDefault(bool (ProjectBinder::*pfnAnswer)())
{
    return [pfnAnswer](int iAnswer)
    {
        ProjectBinder* pBinder = Binder();
        if (pBinder != nullptr && iAnswer == AlertSheet::EAS_Default)
            (pBinder->*pfnAnswer)();
    };
}

AlertSheet::AnswerFn OnAnyEnd(bool (ProjectBinder::*pfnAnswer)())
{
    return [pfnAnswer](int)
    {
        if (ProjectBinder* pBinder = Binder())
            (pBinder->*pfnAnswer)();
    };
}

AlertSheet::AnswerFn YesNo(bool (ProjectBinder::*pfnAnswer)(bool))
{
    return [pfnAnswer](int iAnswer)
    {
        ProjectBinder* pBinder = Binder();
        // Any other ending is neither yes nor no and sends nothing.
        if (pBinder != nullptr && (iAnswer == AlertSheet::EAS_Default || iAnswer == AlertSheet::EAS_Alternate))
            (pBinder->*pfnAnswer)(iAnswer == AlertSheet::EAS_Default);
    };
}

} // namespace DialogAnswers

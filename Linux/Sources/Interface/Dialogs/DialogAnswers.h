#pragma once

#include "AlertSheet.h"

class ProjectBinder;

// How the project dialogs reach the core: the binder while it runs, and the
// answers of their alerts, chosen by button position.
namespace DialogAnswers
{
// Null before the core has started or after it has stopped.
ProjectBinder* Binder();
// The acknowledgement, for the default button only.
AlertSheet::AnswerFn OnDefault(bool (ProjectBinder::*pfnAnswer)());
// The acknowledgement, however the alert ends.
AlertSheet::AnswerFn OnAnyEnd(bool (ProjectBinder::*pfnAnswer)());
// A replace question: true for the default button, false for the alternate.
AlertSheet::AnswerFn YesNo(bool (ProjectBinder::*pfnAnswer)(bool));
} // namespace DialogAnswers

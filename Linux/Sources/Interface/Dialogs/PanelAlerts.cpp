/*
 * Puts alerts on a panel and turns the button pressed into a call on the project binder. Both
 * kinds of alert give AlertSheet a callback that owns the answer function and looks the binder up
 * when it runs, because the core may have stopped while the alert was up.
 */
#include "PanelAlerts.h"

#include "AlertSheet.h"
#include "ProjectBinder.h"

namespace PanelAlerts
{

ProjectBinder* Binder()
{
    return ProjectBinder::HasInstance() ? ProjectBinder::GetThis() : nullptr;
}

void Acknowledged(wxWindow* pPanel, const SShowAlert& record, std::function<bool(ProjectBinder&)> fnAcknowledge)
{
    AlertSheet::begin(pPanel, AlertSheet::oneButtonTextsOf(record),
                      [fnAcknowledge = std::move(fnAcknowledge)](int iAnswer)
                      {
                          ProjectBinder* pBinder = Binder();
                          if (iAnswer == AlertSheet::EAS_Default && pBinder != nullptr && fnAcknowledge)
                              fnAcknowledge(*pBinder);
                      });
}

void Replace(wxWindow* pPanel, const SShowAlert& record, std::function<bool(ProjectBinder&, bool)> fnAnswer)
{
    const SAlertTexts texts{record.messageText, record.defaultButton, record.alternateButton, std::string(),
                            record.informativeText};
    AlertSheet::begin(pPanel, texts,
                      [fnAnswer = std::move(fnAnswer)](int iAnswer)
                      {
                          ProjectBinder* pBinder = Binder();
                          if (pBinder == nullptr || !fnAnswer)
                              return;
                          // Default passes true and alternate false. Other results must not fall
                          // through as false, since false is itself an answer.
                          if (iAnswer == AlertSheet::EAS_Default || iAnswer == AlertSheet::EAS_Alternate)
                              fnAnswer(*pBinder, iAnswer == AlertSheet::EAS_Default);
                      });
}

} // namespace PanelAlerts

#pragma once

#include "SProjectCodeRecords.h"

#include <functional>

class ProjectBinder;
class wxWindow;

// The alerts of the project and file dialogs, shown on the dialog's panel
// or sheet after the core's call has returned. The panel keeps its entry
// under them.
namespace PanelAlerts
{
// The project binder while the core runs, else null.
ProjectBinder* Binder();

// Message, default button and informative text; the default button runs
// fnAcknowledge with the running binder. Escape counts as that button.
void Acknowledged(wxWindow* pPanel, const SShowAlert& record, std::function<bool(ProjectBinder&)> fnAcknowledge);

// The replace question: default true, alternate false; Escape answers
// nothing, so nothing is overwritten.
void Replace(wxWindow* pPanel, const SShowAlert& record, std::function<bool(ProjectBinder&, bool)> fnAnswer);
} // namespace PanelAlerts

#include "InsertTargetDialog.h"

#include "HelperBinder.h"
#include "MarkupEscaped.h"

#include <wx/textctrl.h>

InsertTargetDialog::InsertTargetDialog() : HelperDialog("Insert Target")
{
    m_pTargetName = addTextRow("Target name:");
    finishLayout();
}

void InsertTargetDialog::clearDialog()
{
    m_pTargetName->ChangeValue(wxString());
}

// The name goes escaped: the core puts it into the markup as it comes.
void InsertTargetDialog::okClick()
{
    SInsertTargetInfo info;
    info.sTargetName = MarkupEscaped(typedText(m_pTargetName));
    if (HelperBinder::HasInstance())
        HelperBinder::GetThis()->InsertHelper(EHM_Target, &info);
    cancelClick();
}

/*
 * Forwards the reference manager's questions to the editor and project binders. The active editor
 * comes from EditorBinder, everything about files from ProjectBinder.
 */
#include "ReferenceNeighbours.h"

#include "EditorBinder.h"
#include "ProjectBinder.h"

bool ReferenceNeighbours::GetActiveEditorID(int& iEditorID)
{
    // HasInstance() has to stay on the left: && stops there when it is false, so GetThis() is not
    // used and iEditorID keeps its value. The ProjectBinder calls below rely on the same order.
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GetActiveEditorID(iEditorID);
}

bool ReferenceNeighbours::OnShowFile(int iInterfaceID, int iFileID, bool bActivate, bool bFocus)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->OnShowFile(iInterfaceID, iFileID, bActivate, bFocus);
}

bool ReferenceNeighbours::IsFileLink(int iFileID, bool& bLink)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->IsFileLink(iFileID, bLink);
}

bool ReferenceNeighbours::IsFileReference(int iFileID, bool& bReference)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->IsFileReference(iFileID, bReference);
}

bool ReferenceNeighbours::IsModifiedFile(int iFileID, bool& bModified)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->IsModifiedFile(iFileID, bModified);
}

bool ReferenceNeighbours::GetFileName(int iFileID, std::string& sPath)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetFileName(iFileID, sPath);
}

/*
 * Hands each request to the project, interface or preview binder and returns that binder's answer.
 * Every method asks HasInstance first, so GetThis is not reached while the binder does not exist.
 * In that case the result is false and the output arguments keep the caller's values, so callers
 * that ignore the result must set them beforehand.
 */
#include "EditorNeighbours.h"

#include "InterfaceBinder.h"
#include "ProjectBinder.h"
#include "WebRenderBinder.h"

bool EditorNeighbours::GetMainEditorID(int iInterfaceID, int& iEditorID)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetMainEditorID(iInterfaceID, iEditorID);
}

bool EditorNeighbours::GetEditor2ID(int iInterfaceID, int& iEditorID)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetEditor2ID(iInterfaceID, iEditorID);
}

bool EditorNeighbours::SetFocusMainEditorWindow()
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->SetFocusMainEditorWindow();
}

// EditorManager::ActiveWindowID ignores the result and relies on the id staying -1 when there is
// no interface binder.
bool EditorNeighbours::GetActiveInterfaceID(int& iInterfaceID)
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->GetActiveInterfaceID(iInterfaceID);
}

bool EditorNeighbours::GetFileName(int iFileID, std::string& sPath)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetFileName(iFileID, sPath);
}

bool EditorNeighbours::OnShowFile(int iInterfaceID, int iFileID, bool bFocus, bool bShowArea)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->OnShowFile(iInterfaceID, iFileID, bFocus, bShowArea);
}

bool EditorNeighbours::OnWholeTextShown(int iEditorID)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->OnEditorTextWhole(iEditorID);
}

// sLineAndSelector is both input and output, so its text may differ after the call; bFound, not
// the result, tells the caller whether to go on.
bool EditorNeighbours::CallTipWithIdClass(int iLine, int iPosition, int iColumn, std::string& sLineAndSelector, bool& bFound)
{
    return WebRenderBinder::HasInstance() &&
           WebRenderBinder::GetThis()->CallTipWithIdClass(iLine, iPosition, iColumn, sLineAndSelector, bFound);
}

bool EditorNeighbours::FindSelectorInLoadedCssFilesList(const std::string& sSelector, int& iFileID)
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->FindSelectorInLoadedCssFilesList(sSelector, iFileID);
}

bool EditorNeighbours::GetTextOfSelectorInFile(const std::string& sSelector, int iFileID, std::string& sText, int& iLine)
{
    return WebRenderBinder::HasInstance() &&
           WebRenderBinder::GetThis()->GetTextOfSelectorInFile(sSelector, iFileID, sText, iLine);
}

// Without a preview iLine stays at the 0 that LocateClickedTag sets, which makes it search the
// text for the tag instead.
bool EditorNeighbours::GetLineFromCustomId(int iIndex, int& iLine)
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->GetLineFromCustomId(iIndex, iLine);
}

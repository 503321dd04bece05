#include "EditorNeighbours.h"

#include "InterfaceBinder.h"
#include "ProjectBinder.h"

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

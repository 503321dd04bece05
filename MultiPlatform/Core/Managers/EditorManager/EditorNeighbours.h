#pragma once

// Every call the editor manager makes to another binder. This default
// forwards each to that binder's singleton on the main thread; tests put a
// recorder in its place.
class EditorNeighbours
{
public:
    virtual ~EditorNeighbours() = default;

    // The window's editor ids; the id is left as it is for an unknown window.
    virtual bool GetMainEditorID(int iInterfaceID, int& iEditorID);
    virtual bool GetEditor2ID(int iInterfaceID, int& iEditorID);

    virtual bool SetFocusMainEditorWindow();
};

#pragma once

#include <string>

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
    // The id is left as it is when there is no window.
    virtual bool GetActiveInterfaceID(int& iInterfaceID);

    // Project files.
    virtual bool GetFileName(int iFileID, std::string& sPath);
    virtual bool OnShowFile(int iInterfaceID, int iFileID, bool bFocus, bool bShowArea);
    // A view shows a long file's whole text, loaded.
    virtual bool OnWholeTextShown(int iEditorID);

    // The live preview: the selector under the caret and where its rule is.
    virtual bool CallTipWithIdClass(int iLine, int iPosition, int iColumn, std::string& sLineAndSelector, bool& bFound);
    virtual bool FindSelectorInLoadedCssFilesList(const std::string& sSelector, int& iFileID);
    virtual bool GetTextOfSelectorInFile(const std::string& sSelector, int iFileID, std::string& sText, int& iLine);
    virtual bool GetLineFromCustomId(int iIndex, int& iLine);
};

#pragma once

#include <wx/frame.h>

#include <string>

class BackgroundView;
class ScintillaQB;
class wxCloseEvent;
class wxPanel;

// A window of its own holding one editor view. The core never opens one, but
// the relay addresses such windows by their index.
class SepEditorController : public wxFrame
{
public:
    SepEditorController();

    void initScintillaEditor();
    void setEditorFocus();
    void selectDocWithId(int iDocId);
    void addDocWithId(int iDocId, const std::string& label);
    void updateDocWithId(int iDocId, const std::string& label);
    void closeDocWithId(int iDocId);

    int editorId() const { return m_iEditorId; }
    void setEditorId(int iEditorId);
    ScintillaQB* editor() const { return m_pEditor; }

private:
    void OnClose(wxCloseEvent& event);

    ScintillaQB* m_pEditor = nullptr;
    int m_iEditorId = 0;
    int m_iDocId = -1;
    wxPanel* m_pEditorBox = nullptr;
    BackgroundView* m_pEditorBackView = nullptr;
};

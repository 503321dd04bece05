// The in-place rename fixture: the tree's label editor, keys typed into it
// and the folders the core adds still to be named.
#pragma once

#include "PanelInteractionFixture.h"

#include "ProjectBinder.h"

#include <wx/textctrl.h>

class PanelRenameTest : public PanelInteractionTest
{
protected:
    wxTextCtrl* Editor() const { return Tree().GetEditControl(); }
    // Opens the selected file's editor as the menu's Rename does.
    wxTextCtrl* EditFile(const std::string& path)
    {
        Select({path});
        m_pPanel->renameFileClick();
        PumpUntil([this] { return Editor() != nullptr; }, 5000);
        return Editor();
    }
    // A key typed into the editor.
    void Type(int iKeyCode)
    {
        ASSERT_NE(Editor(), nullptr);
        for (wxEventType type : {wxEVT_KEY_DOWN, wxEVT_CHAR})
        {
            wxKeyEvent key(type);
            key.m_keyCode = iKeyCode;
            key.SetEventObject(Editor());
            Editor()->ProcessWindowEvent(key);
        }
        Pump();
    }
    // A new folder in pages, as the core's code 59 brings it.
    Node* NewFolder()
    {
        const int iSite = (*Row("site"))->itemId();
        EXPECT_TRUE(ProjectBinder::GetThis()->OnNewFolder(m_pPanel->interfaceId(), iSite,
                                                          (*Row("site/pages"))->itemId(), ENT_Folder));
        Node* pNew = nullptr;
        PumpUntil(
            [&]
            {
                pNew = TemporaryChild(Row("site/pages"));
                return pNew != nullptr && Editor() != nullptr;
            },
            5000);
        return pNew;
    }
    // The row the core adds for a folder still to be named.
    static Node* TemporaryChild(Node* pParent)
    {
        for (size_t i = 0; pParent != nullptr && i < pParent->ChildCount(); ++i)
            if ((*pParent->ChildAt(i))->itemId() == -1)
                return pParent->ChildAt(i);
        return nullptr;
    }
};

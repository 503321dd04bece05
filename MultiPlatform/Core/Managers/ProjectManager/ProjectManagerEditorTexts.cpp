// A long page shown whole in an editor is held there only: the project's
// copy would be as large again as the page.
#include "ProjectManager.h"

namespace
{
// The size from which an editor makes a text a document on a worker.
constexpr size_t kLeftToEditorBytes = 2 * 1024 * 1024;
} // namespace

bool ProjectManager::OnEditorTextWhole(int iEditorID)
{
    if (!m_bInitialised)
        return false;
    m_setWholeTextEditorIDs.insert(iEditorID);
    PostTurn(m_bLeaveTurnPosted, &ProjectManager::LeaveTextsToEditors);
    return true;
}

void ProjectManager::LeaveTextsToEditors()
{
    m_bLeaveTurnPosted = false;
    std::set<int> setEditors;
    setEditors.swap(m_setWholeTextEditorIDs);
    for (const int iEditorID : setEditors)
        LeaveTextToEditor(iEditorID);
}

// Only a text the editor holds as it is, or one typed into there since, is
// left to it.
void ProjectManager::LeaveTextToEditor(int iEditorID)
{
    int iFileID = -1;
    if (!m_pNeighbours->GetEditorFileID(iEditorID, iFileID))
        return;
    SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr || !pContent->bLoaded || pContent->bTextInEditor ||
        pContent->sText.size() <= kLeftToEditorBytes || !m_pNeighbours->EditorHoldsText(iEditorID))
        return;
    const int iEditing = pContent->iEditingEditorID;
    if (iEditing != -1 ? iEditing != iEditorID : !m_pNeighbours->EditorShowsText(iEditorID, pContent->sText))
        return;
    pContent->iEditingEditorID = iEditorID;
    pContent->bTextInEditor = true;
    std::string().swap(pContent->sText);
    m_setTextInEditorIDs.insert(pContent->iFileContentID);
}

const std::string* ProjectManager::CurrentText(SFileContent& content, std::string& sRead)
{
    TakeEditedText(content);
    if (!content.bTextInEditor)
        return &content.sText;
    if (EditorShows(content.iEditingEditorID, content) && m_pNeighbours->GetEditorText(content.iEditingEditorID, sRead))
        return &sRead;
    // The editor cannot be read. The hold stays: were it dropped, the next
    // reader would take the disk's copy for the text the editor shows.
    STextForm form;
    if (!content.bModified && m_pFileSystemHelper != nullptr && m_pFileSystemHelper->LoadFile(content.sPath, sRead, form))
        return &sRead;
    return nullptr;
}

bool ProjectManager::EditorShows(int iEditorID, const SFileContent& content)
{
    int iFileID = -1;
    return m_pNeighbours->GetEditorFileID(iEditorID, iFileID) && ContentOfFile(iFileID) == &content;
}

bool ProjectManager::CopyCurrentText(SFileContent& content, std::string& sText)
{
    std::string sRead;
    const std::string* pText = CurrentText(content, sRead);
    if (pText == nullptr)
    {
        sText.clear();
        return false;
    }
    if (pText == &sRead)
        sText.swap(sRead);
    else
        sText = *pText;
    return true;
}

void ProjectManager::TakeBackText(SFileContent& content)
{
    if (!content.bTextInEditor)
        return;
    std::string sText;
    if (!CopyCurrentText(content, sText) || !content.bTextInEditor)
        return;
    ForgetTextInEditor(content);
    content.sText.swap(sText);
    content.bLoaded = true;
}

void ProjectManager::TakeBackTextsOf(int iEditorID)
{
    const std::set<int> setHeld = m_setTextInEditorIDs;
    for (const int iContentID : setHeld)
    {
        SFileContent* pContent = FindFileContent(iContentID);
        if (pContent == nullptr)
            m_setTextInEditorIDs.erase(iContentID);
        else if (pContent->iEditingEditorID == iEditorID)
            TakeBackText(*pContent);
    }
}

// Without a text of its own, the content is read from disk when next needed.
void ProjectManager::ForgetTextInEditor(SFileContent& content)
{
    if (!content.bTextInEditor)
        return;
    content.bTextInEditor = false;
    content.iEditingEditorID = -1;
    content.bLoaded = false;
    m_setTextInEditorIDs.erase(content.iFileContentID);
}

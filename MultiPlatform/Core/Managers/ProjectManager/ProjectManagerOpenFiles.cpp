/*
 * Keeps the list of open files of each interface and moves files into and out of its two editors.
 * Showing a file runs from ShowFile through InsertOpenFile and ChangeShowedFile to
 * CSFileInManagers, which hands the text to an editor and to the preview. Closing runs from
 * OnCloseFile, after a question if the content is modified, through DoCloseFile to CloseFile,
 * which then shows another file or empties the editor. The order of lOpenFiles carries the
 * history: the file shown last stands at the back, and each entry remembers its editor. Text must
 * be taken back from an editor before that editor is refilled or emptied.
 */
#include "AlertText.h"
#include "ProjectManager.h"

#include <algorithm>
#include <climits>

namespace
{
// Limits a value to the range 0 to INT_MAX before narrowing it, so -5 becomes 0 and, where long
// has 64 bits, 3000000000 becomes 2147483647 instead of wrapping to a negative line or position.
int ClampedToInt(long lValue)
{
    return static_cast<int>(std::max(0L, std::min(lValue, static_cast<long>(INT_MAX))));
}
} // namespace

// The return value answers whether the second editor shows a CSS file. iFileID can be filled in
// even when the answer is false, for example with the ID of a script shown there, so callers must
// test the result and not the ID.
bool ProjectManager::GetShowedCssFile(int iInterfaceID, int& iFileID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || !m_pNeighbours->GetEditor2FileID(iInterfaceID, iFileID))
        return false;
    bool bCss = false;
    return iFileID != -1 && IsCssFile(iFileID, bCss) && bCss;
}

// True means that the interface and the file are known, not that the file was shown: ShowFile can
// still refuse it, for instance when bValid is false. The overload with four parameters passes
// that result on.
bool ProjectManager::OnShowFile(int iInterfaceID, int iFileID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || FindFile(iFileID) == nullptr)
        return false;
    ShowFile(iInterfaceID, iFileID, true, true);
    return true;
}

bool ProjectManager::OnShowFile(int iInterfaceID, int iFileID, bool bSelect, bool bShowArea)
{
    return m_bInitialised && ShowFile(iInterfaceID, iFileID, bSelect, bShowArea);
}

bool ProjectManager::OnChangeShowedFile(int iInterfaceID, int iFileID, bool bShowArea)
{
    return m_bInitialised && ChangeShowedFile(iInterfaceID, iFileID, true, true, bShowArea);
}

bool ProjectManager::ShowFile(int iInterfaceID, int iFileID, bool bSelect, bool bShowArea)
{
    const SFile* pFile = FindFile(iFileID);
    const SFileContent* pContent = ContentOfFile(iFileID);
    if (FindInterface(iInterfaceID) == nullptr || pFile == nullptr || pContent == nullptr || !pFile->bValid)
        return false;
    // An image leaves here, before InsertOpenFile, so it gets no entry in the open list and takes
    // no editor. ChangeShowedFile and CloseFile, which look for such an entry, therefore return
    // false for it.
    if (pContent->bImage)
        return AsociatedActionsForImages(iInterfaceID, iFileID);
    // A content that has its disk times keeps them, so that a change made on
    // disk since is still offered for reloading.
    if (!IsFileOpenedInInterface(iInterfaceID, iFileID) && pContent->tLastSave == -1)
        StampDiskDates(iFileID);
    // The entry must exist before the next call, because ChangeShowedFile refuses a file that is
    // not in the list. Its bInsert is false here since the file has just been moved to the back.
    InsertOpenFile(iInterfaceID, iFileID);
    ChangeShowedFile(iInterfaceID, iFileID, false, bSelect, bShowArea);
    return true;
}

// The disk time taken when a content is first shown; a time that cannot be
// read leaves every date at -1.
void ProjectManager::StampDiskDates(int iFileID)
{
    SFileContent* pContent = ContentOfFile(iFileID);
    SDate date;
    date.iDay = date.iMonth = date.iYear = date.iHour = date.iMinute = date.iSecond = -1;
    long lTime = -1;
    if (!GetFileSystemLastSave(iFileID, lTime))
        lTime = -1;
    else
        GetFileSystemLastSave(iFileID, date);
    pContent->iEditDay = date.iDay;
    pContent->iEditMonth = date.iMonth;
    pContent->iEditYear = date.iYear;
    pContent->iEditHour = date.iHour;
    pContent->iEditMinute = date.iMinute;
    pContent->iEditSecond = date.iSecond;
    // The three times start out equal, so that a later difference between them means something
    // happened after this moment.
    pContent->tLastEdit = pContent->tLastSave = pContent->tLastAskForUpdate = static_cast<time_t>(lTime);
}

// Puts the file at the back of the interface's list, which makes it the most recent one. With
// files 3, 5, 8 in the list, inserting 5 gives 3, 8, 5 and sends a close message followed by an
// add message; inserting 8 changes nothing and only refreshes the dialog. A file that is not yet
// listed gets just the add message.
bool ProjectManager::InsertOpenFile(int iInterfaceID, int iFileID)
{
    SInterface* pWindow = FindInterface(iInterfaceID);
    const SFile* pFile = FindFile(iFileID);
    const SFileContent* pContent = ContentOfFile(iFileID);
    if (pWindow == nullptr || pFile == nullptr || pContent == nullptr)
        return false;
    std::list<SAopenFile>& lOpen = pWindow->lOpenFiles;
    if (!lOpen.empty() && lOpen.back().iFileID == iFileID)
    {
        m_pNeighbours->RefreshOpenFilesDialog();
        return true;
    }
    std::string sPath;
    // The path is fetched before the list is touched, so a failure here leaves both the list and
    // the interface as they were.
    if (!GetNodePath(iFileID, pFile->nodeType, sPath))
        return false;
    int iEditorID = -1;
    auto it = std::find_if(lOpen.begin(), lOpen.end(), [&](const SAopenFile& open) { return open.iFileID == iFileID; });
    if (it != lOpen.end())
    {
        // A file moved to the back keeps the editor it was first shown in.
        iEditorID = it->iEditorID;
        lOpen.erase(it);
        // This message only takes the old row out of the interface, so that the add message below
        // does not give it a second one. The content, its text and its modified mark stay
        // untouched, unlike in CloseFile.
        SCloseFile closed;
        closed.iInterfaceID = iInterfaceID;
        closed.sFilePath = sPath;
        closed.iFileID = iFileID;
        SendToInterface(EPM_CloseFile, &closed);
    }
    else
    {
        bool bPreviewable = false;
        IsPreviewableFile(iFileID, bPreviewable);
        // The choice of editor is made once, on entry into the list. If IsPreviewableFile leaves
        // bPreviewable alone, the file goes to the second editor.
        iEditorID = bPreviewable ? pWindow->iMainEditorID : pWindow->iEditor2ID;
    }
    lOpen.push_back(SAopenFile{iFileID, iEditorID});

    const SProject* pProject = FindProject(pFile->iProjectID);
    SAddOpenFile added;
    added.iInterfaceID = iInterfaceID;
    added.iProjectID = pFile->iProjectID;
    added.sProjectName = pProject != nullptr ? pProject->sProjectName : std::string();
    added.sProjectPath = pProject != nullptr ? pProject->sProjectPath : std::string();
    added.iFileID = iFileID;
    added.iEditorID = iEditorID;
    added.sFilePath = sPath;
    added.nodeType = pFile->nodeType;
    added.bImage = pContent->bImage;
    added.bValid = pFile->bValid;
    SendToInterface(EPM_AddOpenFile, &added);
    m_pNeighbours->RefreshOpenFilesDialog();
    return true;
}

// Brings a file that is already open to the front of its editor. bInsert also moves it to the back
// of the list, bSelect adds the message that selects it and gives the editor the focus, and
// bShowArea is handed on to the step that brings up the editor's area.
bool ProjectManager::ChangeShowedFile(int iInterfaceID, int iFileID, bool bInsert, bool bSelect, bool bShowArea)
{
    int iEditorID = -1;
    if (!IsFileOpenedInInterface(iInterfaceID, iFileID, iEditorID))
        return false;
    // iEditorID, read above, stays right after this call, because InsertOpenFile puts a moved
    // entry back with the same editor.
    if (bInsert)
        InsertOpenFile(iInterfaceID, iFileID);
    // The editor that shows the file becomes the active one: the title
    // names it however it came to be shown.
    SendSelectShowedFile(iInterfaceID, iFileID);
    if (bSelect)
        SendShowAndSelectFile(iInterfaceID, iFileID);
    // The editor the file entered the list with, even when its language has
    // changed since: closing it looks for it there.
    const SInterface* pWindow = FindInterface(iInterfaceID);
    if (pWindow == nullptr)
        return false;
    if (iEditorID == pWindow->iMainEditorID)
        return AsociatedActionsForPreviewableFiles(iInterfaceID, iFileID, bSelect, bShowArea);
    return AsociatedActionsForNonPreviewableFiles(iInterfaceID, iFileID, bSelect, bShowArea);
}

// Shows an image through the render area alone. Neither editor is given new content, so the files
// they hold, with their texts and view positions, remain in place.
bool ProjectManager::AsociatedActionsForImages(int iInterfaceID, int iFileID)
{
    const SFileContent* pContent = ContentOfFile(iFileID);
    if (FindInterface(iInterfaceID) == nullptr || pContent == nullptr)
        return false;
    m_pNeighbours->ActionsForShowImages();
    m_pNeighbours->SetEditMode();
    m_pNeighbours->RenderImage(iInterfaceID, pContent->sPath);
    SendSelectShowedFile(iInterfaceID, iFileID);
    return true;
}

bool ProjectManager::AsociatedActionsForPreviewableFiles(int iInterfaceID, int iFileID, bool bSelect, bool bShowArea)
{
    return AsociatedActions(iInterfaceID, iFileID, bSelect, bShowArea, true);
}

bool ProjectManager::AsociatedActionsForNonPreviewableFiles(int iInterfaceID, int iFileID, bool bSelect, bool bShowArea)
{
    return AsociatedActions(iInterfaceID, iFileID, bSelect, bShowArea, false);
}

// Common path for both editors, chosen by bMainEditor. The area is brought up first, then the file
// is handed over, and the language messages come last because they read the names from the content
// after SetFileLang.
bool ProjectManager::AsociatedActions(int iInterfaceID, int iFileID, bool bSelect, bool bShowArea, bool bMainEditor)
{
    if (FindInterface(iInterfaceID) == nullptr || ContentOfFile(iFileID) == nullptr)
        return false;
    if (bMainEditor)
        m_pNeighbours->ActionsForShowPreviewableFiles(bShowArea);
    else
        m_pNeighbours->ActionsForShowNonPreviewableFiles(bShowArea);
    CSFileInManagers(iInterfaceID, iFileID, false, bSelect, bMainEditor);
    SetFileLang(iFileID);
    SendLanguage(EPM_SetMainLanguage, iInterfaceID, iFileID);
    SendLanguage(bMainEditor ? EPM_SetMainEditorLanguage : EPM_SetSecondEditorLanguage, iInterfaceID, iFileID);
    return true;
}

bool ProjectManager::CSFileInManagersForPreviewableFiles(int iInterfaceID, int iFileID, bool bEmpty, bool bFocus)
{
    return CSFileInManagers(iInterfaceID, iFileID, bEmpty, bFocus, true);
}

bool ProjectManager::CSFileInManagersForNonPreviewableFiles(int iInterfaceID, int iFileID, bool bEmpty, bool bFocus)
{
    return CSFileInManagers(iInterfaceID, iFileID, bEmpty, bFocus, false);
}

// Hands the file to the editor, the bookmarks and the preview; the file
// the editor showed before keeps its view position for its next showing.
bool ProjectManager::CSFileInManagers(int iInterfaceID, int iFileID, bool bEmpty, bool bFocus, bool bMainEditor)
{
    const SInterface* pWindow = FindInterface(iInterfaceID);
    if (pWindow == nullptr || ContentOfFile(iFileID) == nullptr)
        return false;
    const int iEditorID = bMainEditor ? pWindow->iMainEditorID : pWindow->iEditor2ID;
    // A named string lets the conditional below yield a reference. With a temporary in its place,
    // the other branch would be copied as well, which is the copy that the reference avoids.
    static const std::string s_sNoText;
    // Must come before the new text is set, while the editor still holds the old one.
    TakeBackTextsOf(iEditorID);
    if (!bEmpty)
    {
        TakeBackText(*ContentOfFile(iFileID));
        LoadFileContent(iFileID);
    }
    // The content's own text, not a copy: a big page would be copied whole.
    const std::string& sText = bEmpty ? s_sNoText : ContentOfFile(iFileID)->sText;
    // Has to run before SetContentInEditor1 or SetContentInEditor2, since it asks the editor which
    // file it shows. When the same file is shown again, its present position is stored here and
    // restored below, so the view does not jump.
    SaveEditorView(iEditorID);
    SetFileLang(iFileID);
    const SFileContent* pContent = ContentOfFile(iFileID);
    const SFile* pFile = FindFile(iFileID);

    // Off while text goes into an editor, so that its change notice does
    // not mark the file modified.
    TrackChanges(false);
    if (bMainEditor)
        m_pNeighbours->SetContentInEditor1(iInterfaceID, iFileID, pContent->iLangID, sText, bFocus, true);
    else
        m_pNeighbours->SetContentInEditor2(iInterfaceID, iFileID, pContent->iLangID, sText, bFocus, true);
    // Line and caret are restored after the text is in, because a position in the old text would
    // mean nothing in the new one. Both are 0 for a file that was closed before, so it opens at
    // the top.
    m_pNeighbours->GoToLineNotFocus(iEditorID, pFile->iFirstVisibleLine);
    m_pNeighbours->GoToPosition(iEditorID, pFile->iCursorPosition);
    m_pNeighbours->SetBookmarksActiveFile(iInterfaceID, iFileID, false);
    if (bMainEditor)
    {
        m_pNeighbours->SetEditMode();
        m_pNeighbours->OnChangeShowedFile(iInterfaceID, pContent->sPath, sText);
        bool bHtml = false;
        if (IsHtmlFile(iFileID, bHtml) && bHtml)
            m_pNeighbours->OnHtmlToRender(iInterfaceID, pContent->sPath, sText);
    }
    else
        m_pNeighbours->OnResourceToRender(iInterfaceID, pContent->sPath, sText);
    TrackChanges(true);
    return true;
}

// Stores the first visible line and the caret of whatever file the editor shows now. An editor
// without a known file is left alone, and if one of the two values cannot be read, the file keeps
// its former one.
void ProjectManager::SaveEditorView(int iEditorID)
{
    int iShownID = -1;
    if (!m_pNeighbours->GetEditorFileID(iEditorID, iShownID))
        return;
    SFile* pShown = FindFile(iShownID);
    if (pShown == nullptr)
        return;
    long lLine = 0;
    long lPosition = 0;
    if (m_pNeighbours->GetFirstVisibleLine(iEditorID, lLine))
        pShown->iFirstVisibleLine = ClampedToInt(lLine);
    if (m_pNeighbours->GetCaretPosition(iEditorID, lPosition))
        pShown->iCursorPosition = ClampedToInt(lPosition);
}

bool ProjectManager::SendLanguage(EPM_RefreshCode eCode, int iInterfaceID, int iFileID)
{
    const SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr)
        return false;
    SSetLanguage language;
    language.iInterfaceID = iInterfaceID;
    language.sLangName = pContent->sLangName;
    language.sLangShortName = pContent->sLangShortName;
    return SendToInterface(eCode, &language);
}

bool ProjectManager::SendSelectShowedFile(int iInterfaceID, int iFileID)
{
    const SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr)
        return false;
    SSelectShowedFile selected;
    selected.iInterfaceID = iInterfaceID;
    selected.iFileID = iFileID;
    selected.bModified = pContent->bModified;
    return SendToInterface(EPM_SelectShowedFile, &selected);
}

bool ProjectManager::SendShowAndSelectFile(int iInterfaceID, int iFileID)
{
    const SFile* pFile = FindFile(iFileID);
    if (pFile == nullptr)
        return false;
    SShowAndSelectFile shown;
    shown.iInterfaceID = iInterfaceID;
    shown.iProjectID = pFile->iProjectID;
    shown.iFileID = iFileID;
    return SendToInterface(EPM_ShowAndSelectFile, &shown);
}

// Runs when an editor becomes active and brings the preview, the bookmarks, the language and the
// selection in line with its file. Unlike CSFileInManagers, it puts no text into the editor. If
// the editor reports no file, iFileID stays -1 and the call returns false.
bool ProjectManager::OnEditorActivate(int iInterfaceID, int iEditorID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    int iFileID = -1;
    int iMainEditorID = -1;
    m_pNeighbours->GetEditorFileID(iEditorID, iFileID);
    if (FindFile(iFileID) == nullptr || !GetMainEditorID(iInterfaceID, iMainEditorID))
        return false;
    bool bAnswer = false;
    if (iEditorID != iMainEditorID)
    {
        if (IsCssFile(iFileID, bAnswer) && bAnswer)
            LoadFileContent(iFileID);
        SFileContent* pContent = ContentOfFile(iFileID);
        std::string sRead;
        // sRead is the buffer handed to CurrentText and must live as long as pText is used. When
        // the call returns null, the buffer itself is rendered.
        const std::string* pText = CurrentText(*pContent, sRead);
        m_pNeighbours->OnResourceToRender(iInterfaceID, pContent->sPath, pText != nullptr ? *pText : sRead);
        m_pNeighbours->ReloadRelatedFilesControl(false);
    }
    else if (IsHtmlFile(iFileID, bAnswer) && bAnswer)
        m_pNeighbours->ReloadRelatedFilesControl(true);
    m_pNeighbours->SetBookmarksActiveFile(iInterfaceID, iFileID, true);
    if (!SelectShowedFile(iFileID))
        return false;
    SetFileLang(iFileID);
    SendLanguage(EPM_SetMainLanguage, iInterfaceID, iFileID);
    SendShowAndSelectFile(iInterfaceID, iFileID);
    return true;
}

// Takes no interface from the caller but asks for the active one, and that is where the selection
// message goes.
bool ProjectManager::SelectShowedFile(int iFileID)
{
    int iInterfaceID = -1;
    if (!m_bInitialised || FindFile(iFileID) == nullptr || !m_pNeighbours->GetActiveInterfaceID(iInterfaceID) ||
        FindInterface(iInterfaceID) == nullptr)
        return false;
    return SendSelectShowedFile(iInterfaceID, iFileID);
}

bool ProjectManager::SelectShowCurrentFile()
{
    int iInterfaceID = -1;
    if (!m_bInitialised || !m_pNeighbours->GetActiveInterfaceID(iInterfaceID) || FindInterface(iInterfaceID) == nullptr)
        return false;
    int iFileID = -1;
    m_pNeighbours->GetActiveEditorFileID(iFileID);
    // An active editor without a file is a normal state with nothing to select, hence true and not
    // an error.
    if (iFileID == -1)
        return true;
    return SelectShowedFile(iFileID);
}

// Starts closing the file of the active editor. An unmodified file is closed at once; for a
// modified one the method only sends the question and returns true, and the closing happens when
// OnCloseFileDialogOK brings the answer.
bool ProjectManager::OnCloseFile(int iInterfaceID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    int iFileID = -1;
    m_pNeighbours->GetActiveEditorFileID(iFileID);
    const SFile* pFile = FindFile(iFileID);
    if (pFile == nullptr || !IsFileOpenedInInterface(iInterfaceID, iFileID))
        return false;
    // The request is kept in members because the answer brings only the save choice, not the
    // interface or the file. They must be set before DoCloseFile, which reads them.
    m_iCloseInterfaceID = iInterfaceID;
    m_iCloseFileID = iFileID;
    m_bCloseSave = false;
    if (!ContentOfFile(iFileID)->bModified)
        return DoCloseFile();
    std::string sPath;
    GetNodePath(iFileID, pFile->nodeType, sPath);
    SShowCloseFileDialog question;
    question.iInterfaceID = iInterfaceID;
    question.messageText = AlertText::FillIn(AlertText::Translated(L"Do you want to save the changes you made in the document \"%s\"?"), {sPath});
    question.defaultButton = AlertText::Translated(L"Save");
    question.alternateButton = AlertText::Translated(L"Don't Save");
    question.otherButton = AlertText::Translated(L"Cancel");
    question.informativeText = AlertText::Translated(L"Your changes will be lost if you don't save them.");
    SendToInterface(EPM_ShowCloseFileDialog, &question);
    return true;
}

bool ProjectManager::OnCloseFileDialogOK(bool bSave)
{
    if (!m_bInitialised)
        return false;
    m_bCloseSave = bSave;
    return DoCloseFile();
}

// The request is answered once: a late second answer finds nothing to close.
bool ProjectManager::DoCloseFile()
{
    if (!m_bInitialised)
        return false;
    const int iInterfaceID = m_iCloseInterfaceID;
    const int iFileID = m_iCloseFileID;
    const bool bSave = m_bCloseSave;
    // The request is copied out and cleared before CloseFile runs, so that a call arriving during
    // the closing does not find the same request again.
    m_iCloseInterfaceID = -1;
    m_iCloseFileID = -1;
    m_bCloseSave = false;
    CloseFile(iInterfaceID, iFileID, bSave);
    return true;
}

// Closes one file in one interface. The order matters: texts are collected, the file is saved if
// asked, the entry leaves the list, the content is released if nothing else has it open, the
// editor is detached, and the interface is told before another file is shown.
bool ProjectManager::CloseFile(int iInterfaceID, int iFileID, bool bSave)
{
    // Edits still held by the editors must reach the contents first, otherwise a save would write
    // older text.
    TakeEditedTexts();
    int iEditorID = -1;
    SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr || !IsFileOpenedInInterface(iInterfaceID, iFileID, iEditorID))
        return false;
    int iShownID = -1;
    m_pNeighbours->GetEditorFileID(iEditorID, iShownID);
    const bool bWasShown = iShownID == iFileID;
    // A save that fails keeps the file open with its text.
    if (bSave && !SaveFile(iInterfaceID, iFileID))
        return false;
    // The entry has to go before IsContentOpen is asked, or the file being closed would itself
    // count as a user of the content and the text would never be released.
    FindInterface(iInterfaceID)
        ->lOpenFiles.remove_if([&](const SAopenFile& open) { return open.iFileID == iFileID && open.iEditorID == iEditorID; });
    // A reference or link still open on the same content keeps showing the
    // text, so it keeps the text and its mark for a later save.
    if (!IsContentOpen(pContent))
    {
        if (!bSave)
        {
            pContent->bModified = false;
            RefreshModifyState(iInterfaceID, iFileID, false);
        }
        if (!ClearFileContent(iFileID))
            return false;
    }
    else if (bWasShown)
        TakeBackTextsOf(iEditorID);
    SFile* pFile = FindFile(iFileID);
    // A closed file forgets its view, so the next opening starts at the top.
    pFile->iFirstVisibleLine = 0;
    pFile->iCursorPosition = 0;
    // Detaching the editor also keeps SaveEditorView, which runs when the next file is shown, from
    // writing the old view back over the zeros just stored.
    if (bWasShown)
        m_pNeighbours->SetEditorFileID(iEditorID, -1);
    // A hidden file's document is kept by the editor too.
    m_pNeighbours->ClosingFile(iEditorID, iFileID);
    if (bWasShown)
        m_pNeighbours->BookmarksCloseFile(iFileID);
    m_pNeighbours->RefreshOpenFilesDialog();
    SCloseFile closed;
    if (!GetNodePath(iFileID, pFile->nodeType, closed.sFilePath))
        return false;
    closed.iInterfaceID = iInterfaceID;
    closed.iFileID = iFileID;
    SendToInterface(EPM_CloseFile, &closed);
    SendToInterface(EPM_DeselectAll, nullptr);
    // Closing a file hidden behind another one leaves the editor as it is. Only when the closed
    // file was on show does the editor need a successor.
    return !bWasShown || ShowNextFileOrHideEditor(iInterfaceID, iEditorID);
}

// Compares contents and not file IDs, because several files can share one content. If files 7 and
// 9 do, closing 7 while 9 is open in some interface finds the content still in use.
bool ProjectManager::IsContentOpen(const SFileContent* pContent)
{
    for (const auto& window : m_mapInterfaces)
    {
        for (const SAopenFile& open : window.second.lOpenFiles)
        {
            if (ContentOfFile(open.iFileID) == pContent)
                return true;
        }
    }
    return false;
}

// The most recently shown remaining file of the editor, else the editor
// emptied; the editor the closed file was in, not its language now, says
// which one to hide.
bool ProjectManager::ShowNextFileOrHideEditor(int iInterfaceID, int iEditorID)
{
    int iNextID = -1;
    GetNextFileToOpen(iInterfaceID, iEditorID, iNextID);
    if (iNextID != -1)
        return ChangeShowedFile(iInterfaceID, iNextID, true, true, true);
    const SInterface* pWindow = FindInterface(iInterfaceID);
    return pWindow != nullptr && HideEditor(iInterfaceID, iEditorID == pWindow->iMainEditorID);
}

bool ProjectManager::HideEditorForPreviewableFiles(int iInterfaceID)
{
    return HideEditor(iInterfaceID, true);
}

bool ProjectManager::HideEditorForNonPreviewableFiles(int iInterfaceID)
{
    return HideEditor(iInterfaceID, false);
}

// Empties one editor after its last file is closed and turns to the other one. If that one has a
// file, its area is shown and gets the focus; if not, the preview is told that there is nothing to
// render.
bool ProjectManager::HideEditor(int iInterfaceID, bool bMainEditor)
{
    if (FindInterface(iInterfaceID) == nullptr)
        return false;
    if (bMainEditor)
        m_pNeighbours->ActionsForCloseLastPreviewableFile(iInterfaceID);
    else
        m_pNeighbours->ActionsForCloseLastNonPreviewableFile(iInterfaceID);
    TrackChanges(false);
    const SInterface* pShown = FindInterface(iInterfaceID);
    // Comes before the clearing below, as in CSFileInManagers, while the editor still holds its
    // text. Change tracking is already off, so emptying the editor does not count as an edit.
    TakeBackTextsOf(bMainEditor ? pShown->iMainEditorID : pShown->iEditor2ID);
    if (bMainEditor)
    {
        m_pNeighbours->ClearContentInEditor1(iInterfaceID);
        m_pNeighbours->ClearRender(iInterfaceID);
    }
    else
        m_pNeighbours->ClearContentInEditor2(iInterfaceID);
    TrackChanges(true);
    int iOtherID = -1;
    if (bMainEditor)
        m_pNeighbours->GetEditor2FileID(iInterfaceID, iOtherID);
    else
        m_pNeighbours->GetEditor1FileID(iInterfaceID, iOtherID);
    if (iOtherID == -1)
        m_pNeighbours->OnNoFileToRender();
    else if (bMainEditor)
    {
        m_pNeighbours->ForceShowEditor2Area();
        m_pNeighbours->SetFocusSecondaryEditor();
    }
    else
    {
        m_pNeighbours->ForceShowMainEditorArea();
        m_pNeighbours->SetFocusMainEditorWindow();
    }
    return true;
}

// Walks the list from the back, so the latest entry of the wanted editor wins. With file 3 in
// editor 1, 5 in editor 2 and 4 in editor 1, in that order, editor 1 gets 4 and editor 2 gets 5.
// No match gives -1 with a result of true; false means an unknown interface.
bool ProjectManager::GetNextFileToOpen(int iInterfaceID, int iEditorID, int& iFileID)
{
    iFileID = -1;
    const SInterface* pWindow = FindInterface(iInterfaceID);
    if (pWindow == nullptr)
        return false;
    for (auto it = pWindow->lOpenFiles.rbegin(); it != pWindow->lOpenFiles.rend(); ++it)
    {
        if (it->iEditorID == iEditorID)
        {
            iFileID = it->iFileID;
            break;
        }
    }
    return true;
}

bool ProjectManager::IsFileOpenedInInterface(int iInterfaceID, int iFileID)
{
    int iEditorID = -1;
    return IsFileOpenedInInterface(iInterfaceID, iFileID, iEditorID);
}

bool ProjectManager::OnShowInFinder(int iNodeID, ENodeType eType)
{
    if (!m_bInitialised)
        return false;
    std::string sPath;
    // A node without a path has nothing to reveal, and the request still counts as handled.
    if (!GetNodePath(iNodeID, eType, sPath) || sPath.empty())
        return true;
    m_pNeighbours->RevealItem(sPath);
    return true;
}

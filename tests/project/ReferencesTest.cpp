// References taken out of their projects and repaired: the save questions,
// what stays on disk and in the model, the same-name rule, and the guards
// that keep unsaved text.
#include "ProjectFixture.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
// The tests mostly work in two steps: a request such as OnDeleteFileReference or OnRepairFolderRef
// either acts, refuses or sends a dialog code to the recording callback, and the matching DialogOK
// call then delivers the user's answer. The answer calls name no node, so the manager has to
// remember the pending request in between, and a request must come before its answer. Results are
// checked in three places: the recorded codes, the model looked up by id, and the text on disk.
// The callback is reset between steps where a test wants the codes of the second step alone.
const int kReferencesWindow = 0;

class ReferencesTest : public ProjectTest
{
protected:
    // Builds one file reference and one folder reference with two files, all lying outside the
    // site's own folder. The reset comes last so that codes sent while building cannot disturb the
    // exact comparisons of Codes() in the tests.
    void SetUp() override
    {
        m_iSite = FirstWindowWithSite(m_iInternal, m_sSite);
        m_sShared = m_env.WriteFile("outside/shared.css", "saved");
        // The second argument is the parent, here the project itself; the two node types are the
        // parent's type and then the node's own.
        m_iFileRef = m_build.File(m_iSite, m_iSite, ENT_Project, m_sShared, ENT_FileReference);
        m_env.WriteFile("lib/a.js", "a");
        m_env.WriteFile("lib/b.js", "b");
        m_iFolderRef = m_build.Folder(m_iSite, m_iSite, ENT_Project, m_env.Root() + "lib/", ENT_FolderReference);
        // ENT_FolderReference is the type of the parent here. The two files pass no type of their
        // own, so only the folder above them is asked for as a reference, and they have to leave
        // the model together with it.
        m_iA = m_build.File(m_iSite, m_iFolderRef, ENT_FolderReference, m_env.Root() + "lib/a.js");
        m_iB = m_build.File(m_iSite, m_iFolderRef, ENT_FolderReference, m_env.Root() + "lib/b.js");
        m_callback.Reset();
    }

    // The reference's folder has become a regular file: no save can land.
    void BlockSharedFolder()
    {
        // rmdir accepts only an empty directory, so the file must go first. Once "outside" is a
        // regular file, a path below it cannot be opened or created, whatever the permissions of
        // the user who runs the tests.
        ASSERT_EQ(0, ::unlink(m_sShared.c_str()));
        ASSERT_EQ(0, ::rmdir((m_env.Root() + "outside").c_str()));
        m_env.WriteFile("outside", "now a regular file");
    }

    std::string m_sSite;
    // Full path of the referenced file, used both to read the disk and to build the expected
    // dialog text.
    std::string m_sShared;
    int m_iInternal = -1;
    int m_iSite = -1;
    int m_iFileRef = -1;
    int m_iFolderRef = -1;
    int m_iA = -1;
    int m_iB = -1;
};

TEST_F(ReferencesTest, AnUnmodifiedReferenceGoesAtOnceAndItsFileStays)
{
    ASSERT_TRUE(m_manager.OnDeleteFileReference(kReferencesWindow, m_iSite, m_iFileRef, ENT_FileReference));
    // Comparing the whole list also shows that no question was asked, since a dialog code would be
    // a second entry.
    EXPECT_EQ(std::vector<int>{EPM_DelFile}, m_callback.Codes());
    EXPECT_EQ(nullptr, m_manager.FindFile(m_iFileRef));
    EXPECT_EQ("saved", ReadFileText(m_sShared));
}

TEST_F(ReferencesTest, AReferenceSharingItsFileLeavesTheOtherNodeAndTheContent)
{
    // The link has its own place at s.css in the site but the same target path as the reference,
    // so both nodes use one content record.
    const int iOther = m_build.File(m_iSite, m_iSite, ENT_Project, m_sShared, ENT_FileLink, m_sSite + "s.css");
    // The content id is taken before the removal, so the record can be looked up later without
    // going through a node.
    const int iContent = m_manager.FindFile(iOther)->iFileContentID;
    ASSERT_TRUE(m_manager.OnDeleteFileReference(kReferencesWindow, m_iSite, m_iFileRef, ENT_FileReference));
    EXPECT_EQ(nullptr, m_manager.FindFile(m_iFileRef));
    ASSERT_NE(nullptr, m_manager.FindFile(iOther));
    EXPECT_NE(nullptr, m_manager.FindFileContent(iContent));
}

TEST_F(ReferencesTest, AModifiedReferenceAsksAndSaveOrDontSaveDecidesTheDisk)
{
    // Typing changes the text in memory only; the file still reads "saved" after the refused save
    // below.
    TypeText(m_iFileRef, "typed");
    ASSERT_TRUE(m_manager.OnDeleteFileReference(kReferencesWindow, m_iSite, m_iFileRef, ENT_FileReference));
    ASSERT_EQ(std::vector<int>{EPM_ShowDeleteFileReferenceDialog}, m_callback.Codes());
    const auto* pQuestion = m_callback.First<SShowAlert>(EPM_ShowDeleteFileReferenceDialog);
    EXPECT_EQ("Do you want to save the changes you made in the file \"" + m_sShared + "\"?", pQuestion->messageText);
    EXPECT_EQ("Save", pQuestion->defaultButton);
    EXPECT_EQ("", pQuestion->alternateButton);
    EXPECT_EQ("Don't Save", pQuestion->otherButton);
    EXPECT_EQ("Your changes will be lost if you don't save them.", pQuestion->informativeText);
    // False stands for "Don't Save": the node goes and the typed text goes with it.
    ASSERT_TRUE(m_manager.OnDeleteFileReferenceDialogOK(false));
    EXPECT_EQ(nullptr, m_manager.FindFile(m_iFileRef));
    EXPECT_EQ("saved", ReadFileText(m_sShared));

    // The first answer has removed the node, so the other answer needs a new reference to the same
    // file.
    const int iAgain = m_build.File(m_iSite, m_iSite, ENT_Project, m_sShared, ENT_FileReference);
    TypeText(iAgain, "typed");
    ASSERT_TRUE(m_manager.OnDeleteFileReference(kReferencesWindow, m_iSite, iAgain, ENT_FileReference));
    // True has to write the text before the node goes: the file reads "typed" afterwards although
    // the node can no longer be found.
    ASSERT_TRUE(m_manager.OnDeleteFileReferenceDialogOK(true));
    EXPECT_EQ(nullptr, m_manager.FindFile(iAgain));
    EXPECT_EQ("typed", ReadFileText(m_sShared));
}

TEST_F(ReferencesTest, AFailedSaveKeepsTheReferenceWithItsText)
{
    TypeText(m_iFileRef, "keep me");
    BlockSharedFolder();
    ASSERT_TRUE(m_manager.OnDeleteFileReference(kReferencesWindow, m_iSite, m_iFileRef, ENT_FileReference));
    // Drops the question's code, so that the next comparison sees only what the answer caused.
    m_callback.Reset();
    // The save is tried before anything is removed. When it fails, the answer returns false and
    // sends an alert but no EPM_DelFile.
    EXPECT_FALSE(m_manager.OnDeleteFileReferenceDialogOK(true));
    EXPECT_EQ(std::vector<int>{EPM_ShowGenericAlert}, m_callback.Codes());
    ASSERT_NE(nullptr, m_manager.FindFile(m_iFileRef));
    EXPECT_EQ("keep me", ContentOf(m_iFileRef).sText);
    // The flag must stay set as well as the text, otherwise a later removal would not ask and the
    // text would be lost.
    EXPECT_TRUE(ContentOf(m_iFileRef).bModified);
}

TEST_F(ReferencesTest, AFolderSheetListsTheModifiedFilesAndSavesOnlyTheTickedOne)
{
    TypeText(m_iA, "A");
    TypeText(m_iB, "B");
    ASSERT_TRUE(m_manager.OnDeleteFolderReference(kReferencesWindow, m_iSite, m_iFolderRef, ENT_FolderReference));
    ASSERT_EQ(std::vector<int>{EPM_ShowDeleteFolderReferenceDialog}, m_callback.Codes());
    // The rows are keyed by file id. The map is a copy, so the test can tick a row as the user
    // would and hand the whole map back as the answer.
    std::map<int, SSaveFile> mFiles = m_callback.First<SShowSaveFilesDialog>(EPM_ShowDeleteFolderReferenceDialog)->Files;
    ASSERT_EQ(2u, mFiles.size());
    for (const auto& row : mFiles)
        EXPECT_FALSE(row.second.bSaveFile);
    // The other row stays unticked. An unticked file loses its typed text, but its node is still
    // removed with the folder: a.js ends as "A" and b.js keeps "b", while both ids are gone from
    // the model.
    mFiles[m_iA].bSaveFile = true;
    ASSERT_TRUE(m_manager.OnDeleteFolderReferenceDialogOK(mFiles));
    EXPECT_EQ("A", ReadFileText(m_env.Root() + "lib/a.js"));
    EXPECT_EQ("b", ReadFileText(m_env.Root() + "lib/b.js"));
    EXPECT_EQ(nullptr, m_manager.FindFolder(m_iFolderRef));
    EXPECT_EQ(nullptr, m_manager.FindFile(m_iA));
    EXPECT_EQ(nullptr, m_manager.FindFile(m_iB));
    EXPECT_EQ(1u, m_callback.Count(EPM_DelFolder));
}

TEST_F(ReferencesTest, PlainItemsLinksAndUnknownNodesAreNotReferences)
{
    const int iPlain = m_build.File(m_iSite, m_iSite, ENT_Project, m_env.WriteFile("Site/index.html", ""));
    EXPECT_FALSE(m_manager.OnDeleteFileReference(kReferencesWindow, m_iSite, iPlain, ENT_File));
    // The caller's type claims a reference but the node is a plain file, so the type stored in the
    // model has to be checked too.
    EXPECT_FALSE(m_manager.OnDeleteFileReference(kReferencesWindow, m_iSite, iPlain, ENT_FileReference));
    // The reverse case: the node is a real reference, but the type passed in does not say so.
    EXPECT_FALSE(m_manager.OnDeleteFolderReference(kReferencesWindow, m_iSite, m_iFolderRef, ENT_Folder));
    EXPECT_FALSE(m_manager.OnDeleteFolderReference(kReferencesWindow, 42, m_iFolderRef, ENT_FolderReference));
    EXPECT_FALSE(m_manager.OnRepairFileRef(kReferencesWindow, m_iSite, iPlain));
    EXPECT_FALSE(m_manager.OnRepairFolderRef(kReferencesWindow, m_iSite, 99));
    // These refusals are silent: they return false without an alert or a dialog.
    EXPECT_TRUE(m_callback.Codes().empty());
    EXPECT_NE(nullptr, m_manager.FindFile(iPlain));
}

TEST_F(ReferencesTest, ARepairNeedsTheSameNameLetterCaseIncluded)
{
    // The name differs from "shared.css" in its first letter only, so a comparison that ignored
    // case would wrongly accept it.
    m_env.WriteFile("moved/Shared.css", "");
    ASSERT_TRUE(m_manager.OnRepairFileRef(kReferencesWindow, m_iSite, m_iFileRef));
    const auto* pPanel = m_callback.First<SShowLocationDialog>(EPM_ShowRepairFileRefDialog);
    ASSERT_NE(nullptr, pPanel);
    // The panel opens in the folder that holds the reference: for outside/shared.css that is
    // outside/, with its closing slash.
    EXPECT_EQ(m_env.Root() + "outside/", pPanel->sLocation);
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnRepairFileRefDialogOK(""));
    EXPECT_TRUE(m_callback.Codes().empty());
    EXPECT_FALSE(m_manager.OnRepairFileRefDialogOK(m_env.Root() + "moved/Shared.css"));
    ASSERT_EQ(std::vector<int>{EPM_Show_RFR_NotValidReference}, m_callback.Codes());
    const auto* pAlert = m_callback.First<SShowAlert>(EPM_Show_RFR_NotValidReference);
    EXPECT_EQ("Invalid reference", pAlert->messageText);
    EXPECT_EQ("\"Shared.css\" is not valid. The file should be named \"shared.css\".", pAlert->informativeText);
    // Confirming the alert sends its own code and leaves the old reference in place.
    EXPECT_TRUE(m_manager.On_RFR_NotValidReference_OK());
    EXPECT_EQ(1u, m_callback.Count(EPM_RFR_AlertDone));
    EXPECT_NE(nullptr, m_manager.FindFile(m_iFileRef));

    // The folder repair follows the same steps but reports through its own RFOR codes, so both
    // paths are tested.
    ASSERT_TRUE(m_manager.OnRepairFolderRef(kReferencesWindow, m_iSite, m_iFolderRef));
    m_callback.Reset();
    // The chosen path has no closing slash while the node's path ends in one. The names compared
    // are the last parts without it, "moved" against "lib".
    EXPECT_FALSE(m_manager.OnRepairFolderRefDialogOK(m_env.Root() + "moved"));
    EXPECT_EQ("\"moved\" is not valid. The folder should be named \"lib\".",
              m_callback.First<SShowAlert>(EPM_Show_RFOR_NotValidReference)->informativeText);
    EXPECT_TRUE(m_manager.On_RFOR_NotValidReference_OK());
    EXPECT_EQ(1u, m_callback.Count(EPM_RFOR_AlertDone));
}

TEST_F(ReferencesTest, ARepairedFileIsANewReferenceUnderTheSameParentAndShown)
{
    // With the old file gone, the reference points at nothing, which is the state a repair is
    // meant for.
    ASSERT_EQ(0, ::unlink(m_sShared.c_str()));
    const std::string sMoved = m_env.WriteFile("moved/shared.css", "moved");
    ASSERT_TRUE(m_manager.OnRepairFileRef(kReferencesWindow, m_iSite, m_iFileRef));
    m_callback.Reset();
    ASSERT_TRUE(m_manager.OnRepairFileRefDialogOK(sMoved));
    // The dialog is told to close before the tree changes. The order of the add and delete codes
    // is left open; only their number is checked.
    EXPECT_EQ(EPM_CloseRFRDialog, m_callback.Codes().front());
    EXPECT_EQ(1u, m_callback.Count(EPM_AddFile));
    EXPECT_EQ(1u, m_callback.Count(EPM_DelFile));
    EXPECT_EQ(nullptr, m_manager.FindFile(m_iFileRef));
    // A repair does not change the path of the old node: it makes a new node with a new id, which
    // callers learn from the EPM_AddFile record. The old id is no longer usable afterwards.
    const int iNew = m_callback.First<SAddFile>(EPM_AddFile)->iFileID;
    ASSERT_NE(nullptr, m_manager.FindFile(iNew));
    EXPECT_NE(m_iFileRef, iNew);
    EXPECT_EQ(ENT_FileReference, m_manager.FindFile(iNew)->nodeType);
    EXPECT_EQ(sMoved, m_manager.FindFile(iNew)->sPath);
    EXPECT_TRUE(m_manager.FindFile(iNew)->bValid);
    EXPECT_TRUE(m_manager.IsFileOpenedInInterface(kReferencesWindow, iNew));
}

TEST_F(ReferencesTest, ARepairedFolderIsReadFromItsNewPlace)
{
    m_env.WriteFile("new/lib/c.js", "c");
    ASSERT_TRUE(m_manager.OnRepairFolderRef(kReferencesWindow, m_iSite, m_iFolderRef));
    // A folder's panel opens in its parent: for lib/ under the root that is the root, not lib/
    // itself.
    EXPECT_EQ(m_env.Root(), m_callback.First<SShowLocationDialog>(EPM_ShowRepairFolderRefDialog)->sLocation);
    m_callback.Reset();
    // The choice comes without a closing slash, yet the stored folder path must end in one, as
    // checked below.
    ASSERT_TRUE(m_manager.OnRepairFolderRefDialogOK(m_env.Root() + "new/lib"));
    EXPECT_EQ(EPM_CloseRFORDialog, m_callback.Codes().front());
    EXPECT_EQ(nullptr, m_manager.FindFolder(m_iFolderRef));
    EXPECT_EQ(nullptr, m_manager.FindFile(m_iA));
    const SFolder* pNew = m_manager.FindFolder(m_callback.First<SAddFolder>(EPM_AddFolder)->iFolderID);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(ENT_FolderReference, pNew->nodeType);
    EXPECT_EQ(m_env.Root() + "new/lib/", pNew->sPath);
    // Only c.js lies in the new folder, so the first added file must be it. This shows that the
    // contents come from the disk and are not carried over from the old a.js and b.js.
    const SFile* pC = m_manager.FindFile(m_callback.First<SAddFile>(EPM_AddFile)->iFileID);
    ASSERT_NE(nullptr, pC);
    EXPECT_EQ(m_env.Root() + "new/lib/c.js", pC->sPath);
}

TEST_F(ReferencesTest, UnsavedTextOrAVanishedChoiceKeepsTheOldNode)
{
    // One modified file inside the folder is enough to stop the repair, because the repair would
    // drop the old file nodes with their text.
    TypeText(m_iA, "unsaved");
    EXPECT_FALSE(m_manager.OnRepairFolderRef(kReferencesWindow, m_iSite, m_iFolderRef));
    ASSERT_EQ(std::vector<int>{EPM_ShowGenericAlert}, m_callback.Codes());
    const auto* pAlert = m_callback.First<SShowGenericAlert>(EPM_ShowGenericAlert);
    EXPECT_EQ("Repair Reference", pAlert->messageText);
    EXPECT_EQ("\"" + m_env.Root() + "lib/\" has unsaved changes. Save or close it before repairing the reference.",
              pAlert->informativeText);
    TypeText(m_iFileRef, "unsaved");
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnRepairFileRef(kReferencesWindow, m_iSite, m_iFileRef));
    EXPECT_EQ(std::vector<int>{EPM_ShowGenericAlert}, m_callback.Codes());

    // Cleared by hand so that the folder repair can start. The file reference is still modified,
    // but it lies outside this folder and does not block it.
    ContentOf(m_iA).bModified = false;
    m_env.WriteFile("gone/lib/x.js", "");
    ASSERT_TRUE(m_manager.OnRepairFolderRef(kReferencesWindow, m_iSite, m_iFolderRef));
    // The folder vanishes between the question and the answer. Its name is still the right "lib",
    // so the refusal below comes from the missing folder and not from the same-name rule.
    ASSERT_TRUE(RemoveTree(m_env.Root() + "gone"));
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnRepairFolderRefDialogOK(m_env.Root() + "gone/lib"));
    // The dialog closes, but no delete or add code follows: the new place is checked before the
    // old node is touched.
    EXPECT_EQ(std::vector<int>{EPM_CloseRFORDialog}, m_callback.Codes());
    EXPECT_NE(nullptr, m_manager.FindFolder(m_iFolderRef));
    EXPECT_NE(nullptr, m_manager.FindFile(m_iA));
}
} // namespace

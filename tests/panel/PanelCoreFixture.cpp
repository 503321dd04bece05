/*
 * Starts the core for panel tests and builds a small model in it: one window with an internal
 * project and a project named "site". SetUp then gives the panel the same window and project ids,
 * so that both sides mean the same things by them. The record helpers only fill in structures from
 * ids and paths the test supplies. Icon requests are kept for later checks and answered with a 16
 * by 16 bitmap.
 */
#include "PanelCoreFixture.h"

#include "ProjectBinder.h"

wxBitmap RecordingIconSource::iconForPath(const wxString& path, bool bModified, bool bTitle, bool bReference,
                                          bool bLink, bool bFolder, bool bValid)
{
    m_Asked.push_back({path.utf8_string(), bModified, bTitle, bReference, bLink, bFolder, bValid});
    return wxBitmap(16, 16);
}

void PanelCoreTest::SetUp()
{
    PanelFixture<CoreTest>::SetUp();
    ASSERT_TRUE(StartCore(m_recorder));
    // The builder works on the core's own project manager, so it is made after the core has
    // started.
    m_pBuild = std::make_unique<ModelBuilder>(*ProjectBinder::GetThis()->GetManager());
    m_iWindow = Build().Window();
    m_iInternal = Build().Project(m_iWindow, "internal");
    m_sSite = m_env.Root() + "site/";
    m_iSite = Build().Project(m_iWindow, "site", m_sSite + "site.lwproj");
    m_pPanel->setInterfaceId(m_iWindow);
    m_pPanel->setInternalProjectId(m_iInternal);
    m_pPanel->setIconSource(&m_icons);
}

int PanelCoreTest::FileOfLanguage(int iProjectId, int iParentId, ENodeType eParentType, const std::string& path,
                                  int iLanguage)
{
    ProjectManager& manager = *ProjectBinder::GetThis()->GetManager();
    const int iFileId = Build().File(iProjectId, iParentId, eParentType, path);
    // The language belongs to the file's content, which is reached through the file's content id.
    // Both lookups must succeed, as their results are used unchecked.
    manager.FindFileContent(manager.FindFile(iFileId)->iFileContentID)->iLangID = iLanguage;
    return iFileId;
}

SAddFolder PanelCoreTest::FolderRecord(const NodeChain& parents, int iFolderId, const std::string& path, ENodeType eType)
{
    SAddFolder record;
    // The chain runs from the project down to the direct parent and must not be empty. With a
    // single entry, the project is itself the parent.
    record.iProjectID = parents.front().first;
    record.iParentID = parents.back().first;
    record.parentType = parents.back().second;
    record.lParents = parents;
    record.iFolderID = iFolderId;
    record.nodeType = eType;
    record.sPath = path;
    record.bReload = true;
    return record;
}

SAddFile PanelCoreTest::FileRecord(const NodeChain& parents, int iFileId, const std::string& path, ENodeType eType)
{
    SAddFile record;
    record.iProjectID = parents.front().first;
    record.iParentID = parents.back().first;
    record.parentType = parents.back().second;
    record.lParents = parents;
    record.iFileID = iFileId;
    record.nodeType = eType;
    record.sPath = path;
    record.bReload = true;
    return record;
}

SAddOpenFile PanelCoreTest::OpenFileRecord(int iProjectId, int iFileId, const std::string& path) const
{
    SAddOpenFile record;
    record.iInterfaceID = m_iWindow;
    record.iProjectID = iProjectId;
    // Only the "site" project gets a name and path. For any other id both stay empty.
    record.sProjectName = iProjectId == m_iSite ? "site" : "";
    record.sProjectPath = iProjectId == m_iSite ? m_sSite + "site.lwproj" : "";
    record.iFileID = iFileId;
    record.sFilePath = path;
    return record;
}

#pragma once

#include "IconSource.h"
#include "ModelBuilder.h"
#include "PanelFixture.h"

#include <memory>
#include <string>
#include <vector>

// Notes every icon the panel asks for.
class RecordingIconSource : public IconSource
{
public:
    struct SAsked
    {
        std::string path;
        bool bModified, bTitle, bReference, bLink, bFolder, bValid;
    };
    wxBitmap iconForPath(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink, bool bFolder,
                         bool bValid) override;
    std::vector<SAsked> m_Asked;
};

// The panel over a running core whose model the test fills without codes:
// one window with an internal project and the project "site".
class PanelCoreTest : public PanelFixture<CoreTest>
{
protected:
    void SetUp() override;

    ModelBuilder& Build() { return *m_pBuild; }
    // A file of the model whose language the core reports as given.
    int FileOfLanguage(int iProjectId, int iParentId, ENodeType eParentType, const std::string& path, int iLanguage);

    // The records of codes 184, 188 and 190 for items of the model.
    static SAddFolder FolderRecord(const NodeChain& parents, int iFolderId, const std::string& path,
                                   ENodeType eType = ENT_Folder);
    static SAddFile FileRecord(const NodeChain& parents, int iFileId, const std::string& path,
                               ENodeType eType = ENT_File);
    SAddOpenFile OpenFileRecord(int iProjectId, int iFileId, const std::string& path) const;

    std::unique_ptr<ModelBuilder> m_pBuild;
    RecordingIconSource m_icons;
    int m_iWindow = -1;
    int m_iInternal = -1;
    int m_iSite = -1;
    std::string m_sSite; // the site's folder, ending with "/"
};

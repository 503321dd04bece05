/*
 * Builds the records behind tree rows and answers what kind of row each one is. The kind questions
 * go through one helper that first rules out header and bookmark rows, so the node type counts
 * only for plain rows. Names are held as UTF-8 and converted back to wxString on each read.
 */
#include "ProjectNodeData.h"

#include "CoreText.h"

#include <algorithm>

std::shared_ptr<ProjectNodeData> ProjectNodeData::nodeDataWithName(const wxString& name)
{
    auto pData = std::make_shared<ProjectNodeData>();
    pData->setName(name);
    return pData;
}

std::shared_ptr<ProjectNodeData> ProjectNodeData::headerDataWithName(const wxString& name, int iHeaderType)
{
    auto pData = nodeDataWithName(name);
    pData->setIsHeaderNode(true);
    pData->setHeaderType(iHeaderType);
    return pData;
}

wxString ProjectNodeData::name() const { return CoreText(m_sName); }

wxString ProjectNodeData::filename() const { return CoreText(m_sFilename); }

bool ProjectNodeData::IsPlainRowOf(std::initializer_list<ENodeType> types) const
{
    // The node type starts as ENT_File, so without this test a header row whose type was never set
    // would count as a file.
    if (m_bIsHeaderNode || m_bIsBookmark)
        return false;
    return std::find(types.begin(), types.end(), m_eNodeType) != types.end();
}

bool ProjectNodeData::isProject() const { return IsPlainRowOf({ENT_Project}); }

bool ProjectNodeData::isFolder() const
{
    return IsPlainRowOf({ENT_Folder, ENT_FolderReference, ENT_FolderLink});
}

bool ProjectNodeData::isFile() const { return IsPlainRowOf({ENT_File, ENT_FileReference, ENT_FileLink}); }

bool ProjectNodeData::isReference() const { return IsPlainRowOf({ENT_FolderReference, ENT_FileReference}); }

bool ProjectNodeData::isLink() const { return IsPlainRowOf({ENT_FolderLink, ENT_FileLink}); }

bool ProjectNodeData::isContainer() const { return isFolder() || isProject() || m_bIsHeaderNode; }

/*
 * Takes paths apart and converts them between absolute and relative form, working on the text
 * alone except for the documents folder and the project tree. A trailing "/" marks a folder:
 * without it, the last piece counts as a file name, which decides what a base path means.
 * RelativePath and AbsolutePath both split their base into folders with SplitFolders and ignore
 * its file name, and the GetRelativePaths and GetAbsolutePaths overloads wrap them. Paths that
 * cannot be converted give an empty string, while those wrappers still return true.
 * GetPathRelativeToProject builds its result from the tree's node names instead.
 */
#include "ProjectManager.h"

#include "Paths/Paths.h"
#include "Text/CaseFold.h"

namespace
{
// Removes one slash only. RelativePath relies on this: "//a/b" keeps a slash, its first folder is
// then empty, and the path is refused.
void DropLeadingSlash(std::string& sPath)
{
    if (!sPath.empty() && sPath[0] == '/')
        sPath.erase(0, 1);
}

// The pieces followed by a "/", in order (empty ones count), and the piece
// after the last "/".
void SplitFolders(const std::string& sPath, std::vector<std::string>& vFolders, std::string& sName)
{
    size_t uStart = 0;
    for (size_t uSlash = sPath.find('/'); uSlash != std::string::npos; uSlash = sPath.find('/', uStart))
    {
        vFolders.push_back(sPath.substr(uStart, uSlash - uStart));
        uStart = uSlash + 1;
    }
    sName = sPath.substr(uStart);
}
} // namespace

int compareUtf8CaseInsensitive(const char* a, const char* b)
{
    return CaseFold::Compare(a, b);
}

bool ProjectManager::GetDefaultLocation(std::string& sLocation)
{
    std::string sDocuments;
    Paths::GetDocumentsFolder(sDocuments);
    AddPathTerminator(sDocuments);
    sLocation = sDocuments;
    return true;
}

// An empty path stays empty, since adding a slash would turn "no path" into the root.
void ProjectManager::AddPathTerminator(std::string& sPath)
{
    if (!sPath.empty() && sPath.back() != '/')
        sPath += '/';
}

void ProjectManager::DelPathTerminator(std::string& sPath)
{
    if (!sPath.empty() && sPath.back() == '/')
        sPath.pop_back();
}

// Gives the non-empty pieces only, so "/a//b/" becomes "a" and "b", and an empty path gives no
// parts.
void ProjectManager::SplitPath(const std::string& sPath, std::vector<std::string>& vParts)
{
    vParts.clear();
    std::vector<std::string> vFolders;
    std::string sName;
    SplitFolders(sPath, vFolders, sName);
    vFolders.push_back(sName);
    for (std::string& sPart : vFolders)
    {
        if (!sPart.empty())
            vParts.push_back(std::move(sPart));
    }
}

void ProjectManager::GetFilenameFromPath(const std::string& sPath, std::string& sName)
{
    size_t uSlash = sPath.rfind('/');
    sName = uSlash == std::string::npos ? sPath : sPath.substr(uSlash + 1);
}

// Accepts a folder with or without its final slash: "/a/b/" and "/a/b" both give "b". For "/" uEnd
// is 0, and the test for it keeps uEnd - 1 from wrapping round; the name is then empty.
void ProjectManager::GetFolderNameFromPath(const std::string& sPath, std::string& sName)
{
    const size_t uEnd = !sPath.empty() && sPath.back() == '/' ? sPath.size() - 1 : sPath.size();
    const size_t uSlash = uEnd == 0 ? std::string::npos : sPath.rfind('/', uEnd - 1);
    const size_t uStart = uSlash == std::string::npos ? 0 : uSlash + 1;
    sName.assign(sPath, uStart, uEnd - uStart);
}

// Gives the parent folder with its slash. The final slash is dropped first, so "/a/b/" gives "/a/"
// and not itself; a bare name gives an empty string.
void ProjectManager::GetFolderLocationFromPath(const std::string& sPath, std::string& sLocation)
{
    std::string sFolder = sPath;
    DelPathTerminator(sFolder);
    size_t uSlash = sFolder.rfind('/');
    sLocation = uSlash == std::string::npos ? std::string() : sFolder.substr(0, uSlash + 1);
}

// Looks at the name alone, so a dot in a folder such as "v1.2/readme" is not taken for an
// extension. The result tells "a." (true, empty extension) from "a" (false).
bool ProjectManager::GetFileExtensionFromPath(const std::string& sPath, std::string& sExtension)
{
    std::string sName;
    GetFilenameFromPath(sPath, sName);
    size_t uDot = sName.rfind('.');
    sExtension = uDot == std::string::npos ? std::string() : sName.substr(uDot + 1);
    return uDot != std::string::npos;
}

void ProjectManager::GetFileNameNoExtensionFromPath(const std::string& sPath, std::string& sName)
{
    std::string sFileName;
    GetFilenameFromPath(sPath, sFileName);
    // Without a dot rfind returns npos and the whole name is kept. A name whose only dot comes
    // first, such as ".htaccess", gives an empty string.
    sName = sFileName.substr(0, sFileName.rfind('.'));
}

std::string ProjectManager::RelativePath(const std::string& sBase, const std::string& sPath)
{
    // A bare name has no folder to relate: callers pass absolute paths.
    if (sPath.empty() || sPath.find('/') == std::string::npos)
        return std::string();
    std::string sBaseRest = sBase;
    std::string sPathRest = sPath;
    DropLeadingSlash(sBaseRest);
    DropLeadingSlash(sPathRest);
    std::vector<std::string> vBase;
    std::vector<std::string> vFolders;
    std::string sBaseName;
    std::string sName;
    SplitFolders(sBaseRest, vBase, sBaseName);
    SplitFolders(sPathRest, vFolders, sName);
    if (!vFolders.empty() && vFolders[0].empty())
        return std::string();
    // k counts the leading folders both paths share, compared exactly, case included. From
    // "/a/b/c.html" to "/a/d/e.css" k is 1: one base folder is left, giving "../", then "d/" and
    // the name, so "../d/e.css". To "/a/b/x/y.png" k is 2, the whole base, which gives
    // "./x/y.png".
    size_t k = 0;
    while (k < vBase.size() && k < vFolders.size() && vBase[k] == vFolders[k])
        ++k;
    std::string sResult;
    if (k == vBase.size())
        sResult = "./";
    for (size_t i = k; i < vBase.size(); ++i)
        sResult += "../";
    for (size_t i = k; i < vFolders.size(); ++i)
        sResult += vFolders[i] + "/";
    return sResult + sName;
}

// Resolves what RelativePath produces, whose non-empty results begin with "./" or "../". With base
// "/a/b/c.html", "../d/e.css" climbs one level, so uKeep is 1 and the result is "/a/d/e.css". A
// path with neither beginning gives "/".
std::string ProjectManager::AbsolutePath(const std::string& sBase, const std::string& sRelative)
{
    if (sRelative.empty())
        return std::string();
    std::string sBaseRest = sBase;
    DropLeadingSlash(sBaseRest);
    std::vector<std::string> vBase;
    std::string sBaseName;
    SplitFolders(sBaseRest, vBase, sBaseName);
    size_t uKeep = vBase.size();
    std::string sRest;
    if (sRelative.compare(0, 2, "./") == 0)
        sRest = sRelative.substr(2);
    else if (sRelative.compare(0, 3, "../") == 0)
    {
        sRest = sRelative;
        size_t uClimb = 0;
        for (size_t uAt = sRest.find("../"); uAt != std::string::npos; uAt = sRest.find("../"))
        {
            sRest.erase(uAt, 3);
            ++uClimb;
        }
        // More levels than the base has cannot be resolved.
        if (uClimb > vBase.size())
            return std::string();
        uKeep = vBase.size() - uClimb;
    }
    else
        return "/";
    std::string sResult = "/";
    for (size_t i = 0; i < uKeep; ++i)
        sResult += vBase[i] + "/";
    return sResult + sRest;
}

// The results keep the order and number of vPaths, with an empty string where no relation exists.
// The input is taken by value, so a caller may pass the same vector for both without clearing its
// own input.
bool ProjectManager::GetRelativePaths(std::string sBase, std::vector<std::string> vPaths, std::vector<std::string>& vRelative)
{
    vRelative.clear();
    for (const std::string& sPath : vPaths)
        vRelative.push_back(RelativePath(sBase, sPath));
    return true;
}

bool ProjectManager::GetRelativePaths(std::string sBase, std::string sPath, std::string& sRelative)
{
    sRelative = RelativePath(sBase, sPath);
    return true;
}

bool ProjectManager::GetAbsolutePaths(std::string sBase, std::vector<std::string> vRelative, std::vector<std::string>& vPaths)
{
    // Results are added after whatever vPaths already holds, unlike in GetRelativePaths, which
    // clears its output first.
    for (const std::string& sRelative : vRelative)
        vPaths.push_back(AbsolutePath(sBase, sRelative));
    return true;
}

bool ProjectManager::GetAbsolutePaths(std::string sBase, std::string sRelative, std::string& sPath)
{
    sPath = AbsolutePath(sBase, sRelative);
    return true;
}

// Gives the folders between the project root and the node, without the node's own name: a file in
// "css/base" yields "css/base/", and one directly under the root yields an empty string. File and
// folder references return an empty path with true, without a look at the tree.
bool ProjectManager::GetPathRelativeToProject(int iProjectID, int iNodeID, ENodeType eType, std::string& sPath) const
{
    const SProject* pProject = FindProject(iProjectID);
    if (eType == ENT_Project || pProject == nullptr)
        return false;
    // Relies on the order of ENodeType: values from ENT_File upwards are looked up as files, lower
    // ones as folders.
    bool bKnown = eType >= ENT_File ? IsInUseFileID(iNodeID) : IsInUseFolderID(iNodeID);
    if (!bKnown)
        return false;
    sPath.clear();
    if (eType == ENT_FolderReference || eType == ENT_FileReference)
        return true;
    TreeNode value;
    if (!NodeValue(iNodeID, eType, value))
        return false;
    const ProjectTree::node* pNode = LocateNode(*pProject, value);
    if (pNode == nullptr)
        return false;
    // Climbing from the node meets the innermost folder first, so each name is put in front of the
    // path built so far.
    for (const ProjectTree::node* pUp = pNode->parent(); pUp != nullptr && !pUp->is_root(); pUp = pUp->parent())
        sPath = pUp->value().Name() + "/" + sPath;
    return true;
}

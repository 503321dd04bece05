/*
 * Maintains the tree of folders and files of each project and answers queries about it. A tree
 * node is a value made of ID, name and type, so most lookups first fetch the current name for an
 * ID, build such a value and then search for it. Every project also has plain lists of its folder
 * and file IDs, and inserting or removing a node changes the list along with the tree. Queries
 * hand out copies of node data, while node pointers serve the work inside the manager.
 */
#include "ProjectManager.h"

namespace
{
// Depends on the order of the enum: a new kind of folder must be declared between these two values
// to be treated as one. The file test below works the same way.
bool IsFolderKind(ENodeType eType)
{
    return eType >= ENT_Folder && eType <= ENT_FolderLink;
}

bool IsFileKind(ENodeType eType)
{
    return eType >= ENT_File && eType <= ENT_FileLink;
}

STreeNode Report(const TreeNode& value)
{
    STreeNode node;
    node.iNodeID = value.GetNodeID();
    node.sNodeName = value.Name();
    node.nodeType = value.GetType();
    return node;
}

// Puts every ancestor of the node, from its parent up to the root, at the
// front of the chain.
void PrependAncestors(const ProjectTree::node* pNode, NodeChain& lParents)
{
    // Each ancestor goes in front of the one before it. For a node under project 1, folder 4,
    // folder 7, the chain grows from (7) to (4, 7) to (1, 4, 7). The root has no parent, which
    // ends the loop. Entries already in the chain stay behind the new ones.
    for (const ProjectTree::node* pUp = pNode->parent(); pUp != nullptr; pUp = pUp->parent())
        lParents.emplace_front(pUp->value().GetNodeID(), pUp->value().GetType());
}
} // namespace

// The root is compared on its own before the search below it. What the search returns is compared
// with the wanted value once more, so a node that differs is treated as not found. Callers get
// null in that case.
const ProjectTree::node* ProjectManager::LocateNode(const SProject& project, const TreeNode& value) const
{
    const ProjectTree::node* pRoot = project.projectTree.root();
    if (pRoot->value() == value)
        return pRoot;
    const ProjectTree::node* pFound = project.projectTree.find_deep(pRoot, value);
    if (pFound == nullptr || pFound->value() != value)
        return nullptr;
    return pFound;
}

// Builds the value under which a node is searched for, with the name the manager holds for the ID
// now. On false the value is left as it was.
bool ProjectManager::NodeValue(int iNodeID, ENodeType eType, TreeNode& value) const
{
    std::string sName;
    if (!GetNodeName(iNodeID, eType, sName))
        return false;
    value.SetNode(iNodeID, sName, eType);
    return true;
}

// A parent of project type is accepted only if it is this very project, since the root node
// carries the project's own ID. A file type fails both tests, so nothing can be put below a file.
bool ProjectManager::ParentExists(int iProjectID, int iParentID, ENodeType eParentType) const
{
    if (eParentType == ENT_Project)
        return iParentID == iProjectID;
    return IsFolderKind(eParentType) && IsInUseFolderID(iParentID);
}

bool ProjectManager::InsertProjectInProject(int iProjectID, const std::string& sName)
{
    SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr || sName.empty())
        return false;
    ProjectTree& tree = pProject->projectTree;
    // Replaces the value of the existing root instead of adding a node. This has to happen before
    // anything is inserted directly under the project, because the parent is found by comparing
    // with this value.
    return tree.set_value(tree.root(), TreeNode(iProjectID, sName, ENT_Project));
}

// Common path of the four insert methods. All checks come before the first change, so a refusal
// leaves both the ID list and the tree as they were. The parent must already stand in the tree.
// The chain is optional: null means that the caller does not want it.
bool ProjectManager::InsertNodeInProject(int iProjectID, int iParentID, ENodeType eParentType, int iNodeID, ENodeType eNodeType,
                                         NodeChain* pParents)
{
    SProject* pProject = FindProject(iProjectID);
    bool bFolder = IsFolderKind(eNodeType);
    // A type that is neither folder nor file, such as the project type, ends up as not known and
    // is refused.
    bool bKnown = bFolder ? IsInUseFolderID(iNodeID) : IsFileKind(eNodeType) && IsInUseFileID(iNodeID);
    if (pProject == nullptr || !bKnown || !ParentExists(iProjectID, iParentID, eParentType))
        return false;
    TreeNode parentValue;
    TreeNode nodeValue;
    if (!NodeValue(iParentID, eParentType, parentValue) || !NodeValue(iNodeID, eNodeType, nodeValue))
        return false;
    ProjectTree& tree = pProject->projectTree;
    // LocateNode is const and returns a const node. The cast is allowed since the project itself
    // was obtained as non-const.
    auto* pParent = const_cast<ProjectTree::node*>(LocateNode(*pProject, parentValue));
    // A node that already stands is refused before anything changes: with
    // the wide key only the same node can share it.
    if (pParent == nullptr || tree.find_key(nodeValue.GetOrderKey()) != nullptr)
        return false;
    (bFolder ? pProject->lFolderIDs : pProject->lFileIDs).push_back(iNodeID);
    tree.insert(pParent, nodeValue);
    if (pParents != nullptr)
    {
        // PrependAncestors starts above the node it is given, so the parent has to be added by
        // hand. For a file put into folder 4 of project 1, an empty chain becomes (4) and then (1,
        // 4): root first, direct parent last, the new file not included.
        pParents->emplace_back(iParentID, eParentType);
        PrependAncestors(pParent, *pParents);
    }
    return true;
}

bool ProjectManager::InsertFolderInProjectExt(int iProjectID, int iParentID, ENodeType eParentType, int iFolderID,
                                              ENodeType eFolderType, NodeChain& lParents)
{
    // The type test keeps a file from being inserted through the folder call; the file methods
    // guard the other way round.
    return IsFolderKind(eFolderType) &&
           InsertNodeInProject(iProjectID, iParentID, eParentType, iFolderID, eFolderType, &lParents);
}

bool ProjectManager::InsertFileInProjectExt(int iProjectID, int iParentID, ENodeType eParentType, int iFileID,
                                            ENodeType eFileType, NodeChain& lParents)
{
    return IsFileKind(eFileType) && InsertNodeInProject(iProjectID, iParentID, eParentType, iFileID, eFileType, &lParents);
}

bool ProjectManager::InsertFolderInProject(int iProjectID, int iParentID, ENodeType eParentType, int iFolderID,
                                           ENodeType eFolderType)
{
    return IsFolderKind(eFolderType) && InsertNodeInProject(iProjectID, iParentID, eParentType, iFolderID, eFolderType, nullptr);
}

bool ProjectManager::InsertFileInProject(int iProjectID, int iParentID, ENodeType eParentType, int iFileID, ENodeType eFileType)
{
    return IsFileKind(eFileType) && InsertNodeInProject(iProjectID, iParentID, eParentType, iFileID, eFileType, nullptr);
}

// Has to run while the folder or file is still registered: its ID must be in use, and its name is
// needed to find the node. The ID leaves the project's list first. After that the result is true
// even if the tree holds no such node, so a node that is already absent is no error.
bool ProjectManager::RemoveNodeInProject(int iProjectID, int iNodeID, ENodeType eNodeType)
{
    SProject* pProject = FindProject(iProjectID);
    bool bFolder = IsFolderKind(eNodeType);
    bool bKnown = bFolder ? IsInUseFolderID(iNodeID) : IsFileKind(eNodeType) && IsInUseFileID(iNodeID);
    if (pProject == nullptr || !bKnown)
        return false;
    (bFolder ? pProject->lFolderIDs : pProject->lFileIDs).remove(iNodeID);
    TreeNode value;
    if (!NodeValue(iNodeID, eNodeType, value))
        return true;
    ProjectTree& tree = pProject->projectTree;
    // The root needs no comparison of its own here, because only folder and file types get this
    // far.
    auto* pNode = const_cast<ProjectTree::node*>(tree.find_deep(tree.root(), value));
    if (pNode != nullptr && pNode->value() == value)
        tree.erase(pNode);
    return true;
}

bool ProjectManager::RemoveFolderInProject(int iProjectID, int iFolderID, ENodeType eFolderType)
{
    return IsFolderKind(eFolderType) && RemoveNodeInProject(iProjectID, iFolderID, eFolderType);
}

bool ProjectManager::RemoveFileInProject(int iProjectID, int iFileID, ENodeType eFileType)
{
    return IsFileKind(eFileType) && RemoveNodeInProject(iProjectID, iFileID, eFileType);
}

bool ProjectManager::GetRootNodeID(int iProjectID, int& iRootID) const
{
    // On an unknown project the output is left untouched.
    const SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr)
        return false;
    iRootID = pProject->projectTree.root()->value().GetNodeID();
    return true;
}

bool ProjectManager::GetRootNodeInfo(int iProjectID, int& iRootID, std::string& sName, ENodeType& eType) const
{
    const SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr)
        return false;
    const TreeNode& root = pProject->projectTree.root()->value();
    iRootID = root.GetNodeID();
    sName = root.Name();
    eType = root.GetType();
    return true;
}

bool ProjectManager::GetProjectRootNodeInfo(int iProjectID, int& iRootID, std::string& sName, ENodeType& eType) const
{
    return GetRootNodeInfo(iProjectID, iRootID, sName, eType);
}

bool ProjectManager::GetInternalProjectRootNodeID(int iInterfaceID, int& iRootID) const
{
    auto window = m_mapInterfaces.find(iInterfaceID);
    // Goes from the window to its internal project. An unknown window fails before its project is
    // looked at.
    return window != m_mapInterfaces.end() && GetRootNodeID(window->second.iInternalProjectID, iRootID);
}

bool ProjectManager::GetParentNodeInfo(int iProjectID, int iNodeID, ENodeType eType, STreeNode& parent) const
{
    const SProject* pProject = FindProject(iProjectID);
    TreeNode value;
    if (pProject == nullptr || !NodeValue(iNodeID, eType, value))
        return false;
    const ProjectTree::node* pRoot = pProject->projectTree.root();
    // The root has no parent, yet asking for it is no error: the answer is true with a default
    // STreeNode. Callers must be ready for that empty record.
    if (pRoot->value() == value)
    {
        parent = STreeNode();
        return true;
    }
    const ProjectTree::node* pNode = LocateNode(*pProject, value);
    if (pNode == nullptr)
        return false;
    // The root was dealt with above, so a node found here has a parent and the pointer can be
    // followed.
    parent = Report(pNode->parent()->value());
    return true;
}

// Lists direct children only. The caller supplies the name, and the node is searched for with
// exactly that name, without looking up the current one. An unknown project leaves the vector as
// it was, while an unknown node leaves it empty.
bool ProjectManager::GetNodeChilds(int iProjectID, int iNodeID, const std::string& sName, ENodeType eType,
                                   std::vector<STreeNode>& vChilds) const
{
    const SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr)
        return false;
    vChilds.clear();
    const ProjectTree::node* pNode = LocateNode(*pProject, TreeNode(iNodeID, sName, eType));
    if (pNode == nullptr)
        return false;
    for (const auto& child : pNode->children())
        vChilds.push_back(Report(child.second->value()));
    return true;
}

bool ProjectManager::GetRootChilds(int iProjectID, std::vector<STreeNode>& vChilds) const
{
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    // The root's own name and type are fetched first, since the lookup needs the full value and
    // not just the ID.
    return GetRootNodeInfo(iProjectID, iRootID, sRootName, eRootType) &&
           GetNodeChilds(iProjectID, iRootID, sRootName, eRootType, vChilds);
}

// Gives one pair for each project in each window. If window 1 holds projects 5 and 6 and window 2
// holds 5, the pairs are (1,5), (1,6) and (2,5), so a project can occur more than once.
std::vector<std::pair<int, int>> ProjectManager::WindowProjectPairs() const
{
    std::vector<std::pair<int, int>> vPairs;
    for (const auto& window : m_mapInterfaces)
    {
        for (int iProjectID : window.second.lProjectIDs)
            vPairs.emplace_back(window.first, iProjectID);
    }
    return vPairs;
}

bool ProjectManager::GetNodeChildsRecursive(int iProjectID, int iNodeID, const std::string& sName, ENodeType eType,
                                            std::vector<STreeNode>& vChilds) const
{
    const SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr)
        return false;
    const ProjectTree::node* pNode = LocateNode(*pProject, TreeNode(iNodeID, sName, eType));
    if (pNode == nullptr)
        return false;
    const ProjectTree& tree = pProject->projectTree;
    // Starts one step past the node, so the node itself is not reported. Preorder puts a folder
    // ahead of its content. The results are added to what the vector already holds, unlike in
    // GetNodeChilds, which clears it.
    for (auto it = ++tree.preorder_begin(pNode); it != tree.preorder_end(); ++it)
        vChilds.push_back(Report(it->value()));
    return true;
}

// Builds the chain from the root down to the node itself. For file 9 in folder 4 of project 1 it
// is (1, 4, 9), whereas the insert methods end their chain at the parent. For the root the chain
// is just the root. The node's own entry is added before the search, so the chain should be read
// only when the result is true.
bool ProjectManager::GetListOfParents(int iProjectID, int iNodeID, ENodeType eType, NodeChain& lParents) const
{
    const SProject* pProject = FindProject(iProjectID);
    bool bKnown = IsFileKind(eType)     ? IsInUseFileID(iNodeID)
                  : IsFolderKind(eType) ? IsInUseFolderID(iNodeID)
                                        : IsInUseProjectID(iNodeID);
    if (pProject == nullptr || !bKnown)
        return false;
    lParents.emplace_back(iNodeID, eType);
    TreeNode value;
    if (!NodeValue(iNodeID, eType, value))
        return false;
    const ProjectTree::node* pRoot = pProject->projectTree.root();
    if (pRoot->value() == value)
        return true;
    const ProjectTree::node* pNode = pProject->projectTree.find_deep(pRoot, value);
    if (pNode == nullptr || pNode->value() != value)
        return false;
    PrependAncestors(pNode, lParents);
    return true;
}

// Compares names only. The element type is accepted but not used, so a file and a folder of the
// same name count as the same element. False can mean either that no child matches or that the
// parent could not be read.
bool ProjectManager::IsElementInParentNode(int iProjectID, int iParentID, ENodeType eParentType, const std::string& sName,
                                           ENodeType) const
{
    std::string sParentName;
    std::vector<STreeNode> vChilds;
    if (!IsInUseProjectID(iProjectID) || !GetNodeName(iParentID, eParentType, sParentName) ||
        !GetNodeChilds(iProjectID, iParentID, sParentName, eParentType, vChilds))
        return false;
    for (const STreeNode& child : vChilds)
    {
        if (child.sNodeName == sName)
            return true;
    }
    return false;
}

bool ProjectManager::IsElementInParentNode(int iProjectID, int iParentID, ENodeType eParentType, int iElementID,
                                           ENodeType eElementType) const
{
    std::string sName;
    // The ID serves only to get the name, so another child with the same name also gives true.
    return GetNodeName(iElementID, eElementType, sName) &&
           IsElementInParentNode(iProjectID, iParentID, eParentType, sName, eElementType);
}

bool ProjectManager::IsElementWithPahtInParentNode(int iProjectID, int iParentID, ENodeType eParentType, std::string sPath,
                                                   ENodeType eType) const
{
    if (!IsInUseProjectID(iProjectID))
        return false;
    // A folder path is compared with its terminator at the end. The path is taken by value, so the
    // caller's string does not change.
    if (IsFolderKind(eType))
        AddPathTerminator(sPath);
    std::string sParentName;
    std::vector<STreeNode> vChilds;
    if (!GetNodeName(iParentID, eParentType, sParentName) ||
        !GetNodeChilds(iProjectID, iParentID, sParentName, eParentType, vChilds))
        return false;
    for (const STreeNode& child : vChilds)
    {
        std::string sChildPath;
        if (GetNodePath(child.iNodeID, child.nodeType, sChildPath) && sChildPath == sPath)
            return true;
    }
    return false;
}

// Differs from the overload above in three ways: the caller names the parent, case is ignored, and
// no terminator is added. "/Site/A.css" matches "/site/a.css", but a folder path must already end
// the way the child's path does.
bool ProjectManager::IsElementWithPahtInParentNode(int iProjectID, int iParentID, const std::string& sParentName,
                                                   ENodeType eParentType, const std::string& sPath) const
{
    std::vector<STreeNode> vChilds;
    if (!GetNodeChilds(iProjectID, iParentID, sParentName, eParentType, vChilds))
        return false;
    for (const STreeNode& child : vChilds)
    {
        std::string sChildPath;
        if (GetNodePath(child.iNodeID, child.nodeType, sChildPath) &&
            compareUtf8CaseInsensitive(sChildPath.c_str(), sPath.c_str()) == 0)
            return true;
    }
    return false;
}

// An unknown window or an empty path gives false and leaves the vector alone. Otherwise the result
// is true even when nothing matches, so callers have to look at the vector. Several IDs can come
// back, since each project of the window is searched and keeps its own folders. The comparison is
// exact, including case and terminator.
bool ProjectManager::GetFolderIDsMatchingPath(int iInterfaceID, const std::string& sPath, std::vector<int>& vFolderIDs) const
{
    auto window = m_mapInterfaces.find(iInterfaceID);
    if (window == m_mapInterfaces.end() || sPath.empty())
        return false;
    vFolderIDs.clear();
    for (int iProjectID : window->second.lProjectIDs)
    {
        const SProject* pProject = FindProject(iProjectID);
        if (pProject == nullptr)
            continue;
        for (int iFolderID : pProject->lFolderIDs)
        {
            const SFolder* pFolder = FindFolder(iFolderID);
            if (pFolder != nullptr && pFolder->sPath == sPath)
                vFolderIDs.push_back(iFolderID);
        }
    }
    return true;
}

bool ProjectManager::FindNode(int iProjectID, const std::string& sPath, int& iNodeID, std::string& sName, ENodeType& eType) const
{
    if (sPath.empty())
        return false;
    // The outputs are reset once the path is known not to be empty, so a later failure leaves -1,
    // an empty name and the project type.
    iNodeID = -1;
    sName.clear();
    eType = ENT_Project;
    std::vector<std::string> vParts;
    SplitPath(sPath, vParts);
    const SProject* pProject = FindProject(iProjectID);
    if (vParts.empty() || pProject == nullptr)
        return false;
    // The path consists of node names and not of disk folders, and its first part must be the
    // project's name. With the parts "Site", "css", "main.css" the walk starts at the root "Site",
    // steps to its child "css" and then to "main.css". The project's name alone yields the root.
    const ProjectTree::node* pNode = pProject->projectTree.root();
    if (pNode->value().Name() != vParts[0] || pNode->value().GetType() != ENT_Project)
        return false;
    for (size_t i = 1; i < vParts.size() && pNode != nullptr; ++i)
    {
        const ProjectTree::node* pNext = nullptr;
        for (const auto& child : pNode->children())
        {
            if (child.second->value().Name() == vParts[i])
            {
                pNext = child.second.get();
                break;
            }
        }
        // Becomes null when no child has the name, which ends the loop and makes the search fail.
        // If several children share a name, the first one is followed.
        pNode = pNext;
    }
    if (pNode == nullptr)
        return false;
    iNodeID = pNode->value().GetNodeID();
    sName = pNode->value().Name();
    eType = pNode->value().GetType();
    return true;
}

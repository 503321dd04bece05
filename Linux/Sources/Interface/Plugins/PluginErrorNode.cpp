/*
 * Builds the rows of the errors tree. Nodes start as EPEN_Error, and only headerDataWithName
 * changes that. They are allocated with new, and a wxTreeCtrl deletes them with the items they are
 * attached to.
 */
#include "PluginErrorNode.h"

PluginErrorNode* PluginErrorNode::nodeDataWithName(const std::string& sName)
{
    auto* pNode = new PluginErrorNode();
    pNode->m_pName = sName;
    return pNode;
}

PluginErrorNode* PluginErrorNode::headerDataWithName(const std::string& sName, const std::string& sPath)
{
    PluginErrorNode* pNode = nodeDataWithName(sName);
    pNode->m_pFilepath = sPath;
    pNode->m_eNodeType = EPEN_Header;
    pNode->m_sImage = "bullet_error_16";
    return pNode;
}

PluginErrorNode* PluginErrorNode::nodeDataWithError(const std::string& sError)
{
    PluginErrorNode* pNode = nodeDataWithName("error");
    pNode->m_pError = sError;
    pNode->m_sImage = "delete2_16";
    return pNode;
}

/*
 * Fills the values held at project tree nodes and computes the key that orders siblings.
 */
#include "TreeNode.h"

TreeNode::TreeNode() : m_iNodeID(0), m_eType(ENT_File) {}

TreeNode::TreeNode(int iNodeID, const std::string& sName, ENodeType eType) : m_iNodeID(iNodeID), m_sName(sName), m_eType(eType) {}

void TreeNode::SetNode(int iNodeID, const std::string& sName, ENodeType eType)
{
    m_iNodeID = iNodeID;
    m_sName = sName;
    m_eType = eType;
}

uint64_t TreeNode::OrderKey(int iNodeID, ENodeType eType)
{
    uint64_t uType = static_cast<uint32_t>(static_cast<int>(eType));
    // The id goes through uint32_t so that a negative one is not sign-extended over the type bits:
    // type 2 with id -1 gives 0x2FFFFFFFF.
    return (uType << 32) | static_cast<uint32_t>(iNodeID);
}

// Compares names too, so nodes with equal order keys can still differ.
bool TreeNode::operator==(const TreeNode& other) const
{
    return m_iNodeID == other.m_iNodeID && m_eType == other.m_eType && m_sName == other.m_sName;
}

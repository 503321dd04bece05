#pragma once

#include "ENodeType.h"

#include <cstdint>
#include <string>

// The value at every node of a project tree. Siblings are ordered by the
// order key: the type in the high 32 bits, the id as unsigned in the low 32
// bits. For ids below 5000 this is the order of type × 5000 + id, and ids of
// any size never share a key.
class TreeNode
{
public:
    TreeNode();
    TreeNode(int iNodeID, const std::string& sName, ENodeType eType);

    int GetNodeID() const { return m_iNodeID; }
    std::string GetName() const { return m_sName; }
    const std::string& Name() const { return m_sName; }
    ENodeType GetType() const { return m_eType; }

    void SetNode(int iNodeID, const std::string& sName, ENodeType eType);
    void SetNodeID(int iNodeID) { m_iNodeID = iNodeID; }
    void SetName(const std::string& sName) { m_sName = sName; }
    void SetType(ENodeType eType) { m_eType = eType; }

    bool IsFile() const { return m_eType == ENT_File; }
    bool IsFolder() const { return m_eType == ENT_Folder; }

    uint64_t GetOrderKey() const { return OrderKey(m_iNodeID, m_eType); }
    static uint64_t OrderKey(int iNodeID, ENodeType eType);

    bool operator==(const TreeNode& other) const;
    bool operator!=(const TreeNode& other) const { return !(*this == other); }
    bool operator<(const TreeNode& other) const { return GetOrderKey() < other.GetOrderKey(); }

private:
    int m_iNodeID;
    std::string m_sName;
    ENodeType m_eType;
};

// The key rule of project trees.
struct TreeNodeKey
{
    uint64_t operator()(const TreeNode& node) const { return node.GetOrderKey(); }
};

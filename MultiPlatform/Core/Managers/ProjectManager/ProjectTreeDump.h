#pragma once

#include <iostream>
#include <string>
#include <vector>

// Debugging aids that draw a project tree on standard output. They work on
// a node of a tcl::unique_tree whose values have GetNodeID, Name and GetType.

// Equal names count as the last child; the node must have a parent.
template <class TNode> bool is_last_child(const TNode& node)
{
    const auto& siblings = node.parent()->children();
    return !siblings.empty() && siblings.rbegin()->second->value().Name() == node.value().Name();
}

template <class TNode> void print_tree(const TNode& node, int iDepth)
{
    std::cout << "NodeID: " << node.value().GetNodeID() << " - NodeName: " << node.value().Name()
              << " - NodeType: " << static_cast<int>(node.value().GetType()) << std::endl;
    // The node and its ancestors up to the first level, nearest first.
    std::vector<const TNode*> vChain;
    for (const TNode* pNode = &node; pNode != nullptr && vChain.size() < static_cast<size_t>(iDepth);
         pNode = pNode->parent())
        vChain.push_back(pNode);
    for (const auto& child : node.children())
    {
        for (int i = 0; i < iDepth; ++i)
        {
            const size_t uUp = static_cast<size_t>(iDepth - 1 - i);
            const TNode* pAncestor = uUp < vChain.size() ? vChain[uUp] : nullptr;
            std::cout << (pAncestor != nullptr && pAncestor->parent() != nullptr && is_last_child(*pAncestor) ? " " : "|")
                      << "  ";
        }
        std::cout << "|" << std::endl;
        std::cout << std::string(static_cast<size_t>(3 * iDepth + 1), ' ') << "- ";
        print_tree(*child.second, iDepth + 1);
    }
}

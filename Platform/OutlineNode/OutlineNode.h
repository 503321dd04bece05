#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// A node of a tree shown in an outline: the record it represents (shared, as a
// record can be shown in two places) and its children in the order they were
// put there. Children belong to their parent; ids may repeat.
template <class T>
class OutlineNode
{
public:
    explicit OutlineNode(std::shared_ptr<T> pRecord) : m_pRecord(std::move(pRecord)), m_uSerial(++s_uLastSerial) {}
    OutlineNode(const OutlineNode&) = delete;
    OutlineNode& operator=(const OutlineNode&) = delete;

    static std::unique_ptr<OutlineNode> Make(std::shared_ptr<T> pRecord)
    {
        return std::make_unique<OutlineNode>(std::move(pRecord));
    }

    const std::shared_ptr<T>& Record() const { return m_pRecord; }
    T* operator->() const { return m_pRecord.get(); }
    OutlineNode* Parent() const { return m_pParent; }
    // Unique among all nodes of the process, unlike an address that a later
    // node may reuse; views key their rows by it.
    unsigned long long Serial() const { return m_uSerial; }

    size_t ChildCount() const { return m_Children.size(); }
    bool HasChildren() const { return !m_Children.empty(); }
    OutlineNode* ChildAt(size_t index) const { return m_Children[index].get(); }

    // The children as they are now; safe to walk while removing from this node.
    std::vector<OutlineNode*> Snapshot() const
    {
        std::vector<OutlineNode*> children;
        children.reserve(m_Children.size());
        for (const auto& pChild : m_Children)
            children.push_back(pChild.get());
        return children;
    }

    // Position among the parent's children, or ChildCount() when not a child.
    size_t IndexOf(const OutlineNode* pChild) const
    {
        const auto it = std::find_if(m_Children.begin(), m_Children.end(),
                                     [pChild](const auto& p) { return p.get() == pChild; });
        return static_cast<size_t>(it - m_Children.begin());
    }

    // Inserts at index, or appends when index is at or past the end.
    OutlineNode* Insert(size_t index, std::unique_ptr<OutlineNode> pChild)
    {
        pChild->m_pParent = this;
        OutlineNode* pAdded = pChild.get();
        m_Children.insert(m_Children.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_Children.size())),
                          std::move(pChild));
        return pAdded;
    }

    OutlineNode* Append(std::unique_ptr<OutlineNode> pChild) { return Insert(m_Children.size(), std::move(pChild)); }

    // Takes a child out; null when it is not a child of this node.
    std::unique_ptr<OutlineNode> Remove(const OutlineNode* pChild)
    {
        const size_t index = IndexOf(pChild);
        if (index == m_Children.size())
            return nullptr;
        std::unique_ptr<OutlineNode> pTaken = std::move(m_Children[index]);
        m_Children.erase(m_Children.begin() + static_cast<std::ptrdiff_t>(index));
        pTaken->m_pParent = nullptr;
        return pTaken;
    }

    void SwapChildren(size_t first, size_t second) { std::swap(m_Children[first], m_Children[second]); }

private:
    static inline std::atomic<unsigned long long> s_uLastSerial{0};

    std::shared_ptr<T> m_pRecord;
    unsigned long long m_uSerial;
    OutlineNode* m_pParent = nullptr;
    std::vector<std::unique_ptr<OutlineNode>> m_Children;
};

#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace tcl
{
// The key of a value is the value itself unless a tree is given another rule.
template <class T> struct identity_key
{
    const T& operator()(const T& value) const { return value; }
};

// An ordered tree of values with one root. Every node knows its parent and
// keeps its children ordered by key. Keys are unique in the whole tree, the
// root included: a whole-tree index from key to node makes finding a key a
// lookup, never a walk. Copies are deep.
template <class T, class KeyOf = identity_key<T>> class unique_tree
{
public:
    using key_type = std::decay_t<decltype(std::declval<KeyOf>()(std::declval<const T&>()))>;

    class node
    {
    public:
        const T& value() const { return m_value; }
        node* parent() const { return m_pParent; }
        bool is_root() const { return m_pParent == nullptr; }
        // Children in ascending key order.
        const std::map<key_type, std::unique_ptr<node>>& children() const { return m_mChildren; }

    private:
        friend class unique_tree;
        node(const T& value, node* pParent) : m_value(value), m_pParent(pParent) {}

        T m_value;
        node* m_pParent;
        std::map<key_type, std::unique_ptr<node>> m_mChildren;
    };

    // Visits a subtree node before its children, children in key order.
    class preorder_iterator
    {
    public:
        preorder_iterator() : m_pNode(nullptr), m_pTop(nullptr) {}
        preorder_iterator(const node* pNode, const node* pTop) : m_pNode(pNode), m_pTop(pTop) {}
        const node& operator*() const { return *m_pNode; }
        const node* operator->() const { return m_pNode; }
        bool operator==(const preorder_iterator& other) const { return m_pNode == other.m_pNode; }
        bool operator!=(const preorder_iterator& other) const { return m_pNode != other.m_pNode; }
        preorder_iterator& operator++()
        {
            m_pNode = next(m_pNode);
            return *this;
        }

    private:
        const node* next(const node* pNode) const
        {
            if (!pNode->m_mChildren.empty())
                return pNode->m_mChildren.begin()->second.get();
            KeyOf keyOf;
            while (pNode != m_pTop && pNode->m_pParent != nullptr)
            {
                const auto& siblings = pNode->m_pParent->m_mChildren;
                auto after = siblings.upper_bound(keyOf(pNode->m_value));
                if (after != siblings.end())
                    return after->second.get();
                pNode = pNode->m_pParent;
            }
            return nullptr;
        }

        const node* m_pNode;
        const node* m_pTop;
    };

    unique_tree() : unique_tree(T()) {}

    explicit unique_tree(const T& rootValue) : m_pRoot(new node(rootValue, nullptr))
    {
        m_mIndex.emplace(m_keyOf(rootValue), m_pRoot.get());
    }

    unique_tree(const unique_tree& other) : m_pRoot(new node(other.m_pRoot->m_value, nullptr))
    {
        m_mIndex.emplace(m_keyOf(m_pRoot->m_value), m_pRoot.get());
        copy_children(*other.m_pRoot, *m_pRoot);
    }

    unique_tree(unique_tree&& other) noexcept : unique_tree() { swap(other); }

    unique_tree& operator=(unique_tree other) noexcept
    {
        swap(other);
        return *this;
    }

    void swap(unique_tree& other) noexcept
    {
        m_pRoot.swap(other.m_pRoot);
        m_mIndex.swap(other.m_mIndex);
    }

    node* root() { return m_pRoot.get(); }
    const node* root() const { return m_pRoot.get(); }
    size_t size() const { return m_mIndex.size(); }

    // Replaces a node's value; refused (false) when the new key stands on
    // another node.
    bool set_value(node* pNode, const T& value)
    {
        key_type oldKey = m_keyOf(pNode->m_value);
        key_type newKey = m_keyOf(value);
        if (!(oldKey < newKey) && !(newKey < oldKey))
        {
            pNode->m_value = value;
            return true;
        }
        if (m_mIndex.count(newKey) != 0)
            return false;
        if (pNode->m_pParent != nullptr)
        {
            auto& siblings = pNode->m_pParent->m_mChildren;
            auto owned = siblings.extract(oldKey);
            owned.key() = newKey;
            siblings.insert(std::move(owned));
        }
        m_mIndex.erase(oldKey);
        m_mIndex.emplace(newKey, pNode);
        pNode->m_value = value;
        return true;
    }

    // The new child, or null when the value's key already stands in the tree.
    node* insert(node* pParent, const T& value)
    {
        key_type key = m_keyOf(value);
        auto place = m_mIndex.lower_bound(key);
        if (place != m_mIndex.end() && !(key < place->first))
            return nullptr;
        node* pChild = new node(value, pParent);
        // Children mostly come in rising key order: the end is then their place.
        pParent->m_mChildren.emplace_hint(pParent->m_mChildren.end(), key, std::unique_ptr<node>(pChild));
        m_mIndex.emplace_hint(place, key, pChild);
        return pChild;
    }

    // The node with that key anywhere in the tree, or null.
    node* find_key(const key_type& key) const
    {
        auto found = m_mIndex.find(key);
        return found == m_mIndex.end() ? nullptr : found->second;
    }

    // The descendant of pFrom (not pFrom itself) whose key equals the value's.
    node* find_deep(const node* pFrom, const T& value) const
    {
        node* pFound = find_key(m_keyOf(value));
        if (pFound == nullptr || pFound == pFrom)
            return nullptr;
        for (const node* pUp = pFound->m_pParent; pUp != nullptr; pUp = pUp->m_pParent)
        {
            if (pUp == pFrom)
                return pFound;
        }
        return nullptr;
    }

    // Takes a node and its whole subtree out; the root cannot be erased.
    bool erase(node* pNode)
    {
        if (pNode == nullptr || pNode->m_pParent == nullptr)
            return false;
        unindex(*pNode);
        pNode->m_pParent->m_mChildren.erase(m_keyOf(pNode->m_value));
        return true;
    }

    preorder_iterator preorder_begin(const node* pTop) const { return preorder_iterator(pTop, pTop); }
    preorder_iterator preorder_end() const { return preorder_iterator(); }

private:
    void copy_children(const node& from, node& to)
    {
        std::vector<std::pair<const node*, node*>> vPending{{&from, &to}};
        while (!vPending.empty())
        {
            auto [pFrom, pTo] = vPending.back();
            vPending.pop_back();
            for (const auto& child : pFrom->m_mChildren)
            {
                node* pCopy = new node(child.second->m_value, pTo);
                pTo->m_mChildren.emplace(child.first, std::unique_ptr<node>(pCopy));
                m_mIndex.emplace(child.first, pCopy);
                vPending.emplace_back(child.second.get(), pCopy);
            }
        }
    }

    void unindex(const node& top)
    {
        for (auto it = preorder_begin(&top); it != preorder_end(); ++it)
            m_mIndex.erase(m_keyOf(it->m_value));
    }

    KeyOf m_keyOf;
    std::unique_ptr<node> m_pRoot;
    std::map<key_type, node*> m_mIndex;
};
} // namespace tcl

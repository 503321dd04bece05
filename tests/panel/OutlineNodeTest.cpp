// The tree node of the outlines: arrival order, repeated ids, ownership.
#include "OutlineNode/OutlineNode.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Node = OutlineNode<std::string>;

std::unique_ptr<Node> Leaf(const std::string& name) { return Node::Make(std::make_shared<std::string>(name)); }

// Joins the children's records in child order, so one string comparison checks order, repeats and
// count together.
std::string Names(const Node& node)
{
    std::string names;
    for (const Node* pChild : node.Snapshot())
        names += *pChild->Record();
    return names;
}
}

TEST(OutlineNodeTest, ChildrenKeepArrivalOrderAndRepeatedRecords)
{
    Node root(std::make_shared<std::string>("root"));
    root.Append(Leaf("b"));
    root.Append(Leaf("a"));
    root.Append(Leaf("b"));
    root.Insert(0, Leaf("c"));
    // An index beyond the end appends: with four children, 99 puts "z" last and "cbab" becomes
    // "cbabz".
    root.Insert(99, Leaf("z"));
    EXPECT_EQ(Names(root), "cbabz");
    EXPECT_EQ(root.ChildAt(1)->Parent(), &root);
    root.SwapChildren(0, 4);
    EXPECT_EQ(Names(root), "zbabc");
}

TEST(OutlineNodeTest, RemovingWhileWalkingASnapshotAndForeignNodes)
{
    Node root(std::make_shared<std::string>("root"));
    for (const char* pName : {"x", "y", "x", "x"})
        root.Append(Leaf(pName));
    // The loop walks the snapshot, not the live child list, so removing a child inside it does not
    // upset the iteration. Three of the four rows go and "y" stays.
    for (Node* pChild : root.Snapshot())
    {
        if (*pChild->Record() == "x")
        {
            EXPECT_NE(root.Remove(pChild), nullptr);
        }
    }
    EXPECT_EQ(Names(root), "y");

    Node other(std::make_shared<std::string>("other"));
    Node* pForeign = other.Append(Leaf("f"));
    EXPECT_EQ(root.Remove(pForeign), nullptr);
    // For a node that is not its child, IndexOf answers the child count, here 1, which is one past
    // the last valid index.
    EXPECT_EQ(root.IndexOf(pForeign), root.ChildCount());
    EXPECT_EQ(other.ChildCount(), 1u);
}

TEST(OutlineNodeTest, ASharedRecordOutlivesOneOfItsNodes)
{
    auto pRecord = std::make_shared<std::string>("index.html");
    Node first(std::make_shared<std::string>("open files"));
    Node second(std::make_shared<std::string>("pop-up"));
    first.Append(Node::Make(pRecord));
    second.Append(Node::Make(pRecord));
    // Only the first tree's node goes. The record stays alive through pRecord and the second
    // tree's node, which both see the later write.
    first.Remove(first.ChildAt(0));
    *pRecord = "renamed";
    EXPECT_EQ(*second.ChildAt(0)->Record(), "renamed");
}

// The kinds, names and categories of the project panel's row records.
#include "FileTypeNodeData.h"
#include "ProjectNodeData.h"

#include <gtest/gtest.h>

namespace
{
// What a row is apart from its node type. A header or a bookmark overrides the type, which is why
// the cases combine both.
enum ERowMark
{
    Plain,
    Header,
    Bookmark
};

struct SKindCase
{
    ENodeType eType;
    ERowMark eMark;
    bool bProject, bFolder, bFile, bReference, bLink, bContainer;
};

std::shared_ptr<ProjectNodeData> RowOf(const SKindCase& c)
{
    // Being a header is decided by the factory, while the bookmark flag and the node type are set
    // afterwards. A header therefore carries a node type too, and the test shows that its kind
    // ignores it.
    auto pData = c.eMark == Header ? ProjectNodeData::headerDataWithName("h", 0)
                                   : ProjectNodeData::nodeDataWithName("n");
    pData->setNodeType(c.eType);
    pData->setIsBookmark(c.eMark == Bookmark);
    return pData;
}
}

TEST(ProjectNodeDataTest, KindsFollowNodeTypeHeaderAndBookmark)
{
    // References and links keep their folder or file kind and add a flag. A header is none of the
    // kinds but still a container, even with type ENT_File. A bookmark is not even that:
    // ENT_FolderLink is a container when plain and not when bookmarked.
    const SKindCase cases[] = {
        {ENT_Project, Plain, true, false, false, false, false, true},
        {ENT_Folder, Plain, false, true, false, false, false, true},
        {ENT_FolderReference, Plain, false, true, false, true, false, true},
        {ENT_FolderLink, Plain, false, true, false, false, true, true},
        {ENT_File, Plain, false, false, true, false, false, false},
        {ENT_FileReference, Plain, false, false, true, true, false, false},
        {ENT_FileLink, Plain, false, false, true, false, true, false},
        {ENT_File, Header, false, false, false, false, false, true},
        {ENT_Project, Header, false, false, false, false, false, true},
        {ENT_File, Bookmark, false, false, false, false, false, false},
        {ENT_FolderLink, Bookmark, false, false, false, false, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "node type " << c.eType << ", mark " << c.eMark);
        const auto pRow = RowOf(c);
        EXPECT_EQ(pRow->isProject(), c.bProject);
        EXPECT_EQ(pRow->isFolder(), c.bFolder);
        EXPECT_EQ(pRow->isFile(), c.bFile);
        EXPECT_EQ(pRow->isReference(), c.bReference);
        EXPECT_EQ(pRow->isLink(), c.bLink);
        EXPECT_EQ(pRow->isContainer(), c.bContainer);
    }
}

TEST(ProjectNodeDataTest, FreshRecordIsAValidFileWithNoIdAndHeaderKeepsItsType)
{
    const auto pRow = ProjectNodeData::nodeDataWithName("index.html");
    EXPECT_EQ(pRow->name(), "index.html");
    EXPECT_EQ(pRow->nodeType(), ENT_File);
    // -1 stands for "none" in both the id and the line, so 0 is not mistaken for an unset value.
    EXPECT_EQ(pRow->itemId(), -1);
    EXPECT_EQ(pRow->line(), -1);
    EXPECT_TRUE(pRow->isValid());
    EXPECT_FALSE(pRow->isHeaderNode());
    EXPECT_EQ(pRow->progressIndicator(), nullptr);

    const auto pHeader = ProjectNodeData::headerDataWithName("Bookmarks", 1);
    EXPECT_TRUE(pHeader->isHeaderNode());
    EXPECT_EQ(pHeader->headerType(), 1);
    EXPECT_FALSE(pHeader->image().IsOk());
}

TEST(FileTypeNodeDataTest, KindsFollowFileType)
{
    struct
    {
        int iFileType;
        bool bProject, bCategory, bFile, bReference, bLink, bContainer;
    } const cases[] = {
        {0, true, false, false, false, false, true},  {1, false, true, false, false, false, true},
        {2, false, false, true, false, false, false}, {3, false, false, true, true, false, false},
        {4, false, false, true, false, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.iFileType);
        const auto pRow = FileTypeNodeData::fileTypeDataWithName("x");
        pRow->setFileType(c.iFileType);
        EXPECT_EQ(pRow->isProject(), c.bProject);
        EXPECT_EQ(pRow->isCategory(), c.bCategory);
        EXPECT_EQ(pRow->isFile(), c.bFile);
        EXPECT_EQ(pRow->isReference(), c.bReference);
        EXPECT_EQ(pRow->isLink(), c.bLink);
        EXPECT_EQ(pRow->isContainer(), c.bContainer);
    }
}

TEST(FileTypeNodeDataTest, CategoryRowsTakeTheirShownName)
{
    // Without a core the translated names are the English words.
    const struct
    {
        int iType;
        const char* pName;
    } cases[] = {{3, "XML"}, {12, "cat"}, {-1, "Images"}, {9, "Others"}, {0, "HTML"}, {8, "C++"}, {-2, "cat"}};
    // Known types replace the name passed in: 3 turns "cat" into "XML". Types outside the known
    // ones, here 12 and -2, keep "cat". The type is stored as given in either case, and -1 is a
    // real category, not a missing value.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.iType);
        const auto pRow = FileTypeNodeData::categoryDataWithName("cat", c.iType);
        EXPECT_EQ(pRow->name(), c.pName);
        EXPECT_EQ(pRow->categoryType(), c.iType);
        EXPECT_TRUE(pRow->isCategory());
    }
}

TEST(FileTypeNodeDataTest, LanguagesMapToCategories)
{
    // Pairs of language and category, using the category numbers of the test above. Several
    // languages share one category: 1, 11, 12 and 13 all give 0, "HTML". Language 9 gives 8,
    // "C++", so the two numberings must not be mixed up. -1 and 0 give -1, "Images", while -2, 10
    // and 15 fall into 9, "Others".
    const std::pair<int, int> cases[] = {{-2, 9}, {-1, -1}, {0, -1}, {1, 0},  {2, 1},  {9, 8},
                                         {11, 0}, {12, 0},  {13, 0}, {14, 1}, {10, 9}, {15, 9}};
    for (const auto& [iLanguage, iCategory] : cases)
        EXPECT_EQ(FileTypeNodeData::getCategoryForLanguage(iLanguage), iCategory) << "language " << iLanguage;
}

/*
 * Tests the three favourite lists and the code templates on a seeded store. The rules for
 * nicknames are the same for local, remote and hybrid favourites, so one typed test runs for each
 * of them through small adapter structs that give the differing method names a common form. The
 * other tests insert rows for two applications, bind the lists to kApp and check that clean-ups
 * and saves leave the other application's rows untouched. Where stored content matters, a second
 * list object is opened on the same database, so that the values come from the file and not from
 * the first object's memory.
 */
#include "HybridFavorites.h"
#include "LocalFavorites.h"
#include "RemoteFavorites.h"
#include "SeedStore.h"
#include "TemplatesInfo.h"

namespace
{
class TemplatesFavoritesTest : public SeedStoreTest
{
};

// One favourite kind as the nickname table sees it.
struct SLocalKind
{
    using List = LocalFavorites;
    using Record = LocalFavorite;
    static constexpr const char* TABLE = "TLocalFavorites";
    static Record Make(const std::string& sName)
    {
        Record record;
        // Quotes, a line break and non-ASCII letters have to survive the way through the database
        // unchanged.
        record.Set(sName, "/sites/" + sName + "/ \"q\"\n/ünï", EOS_Linux);
        return record;
    }
    static int Save(List& rList, const std::string& sName, Record& rRecord) { return rList.SaveLocalFavorite(sName, rRecord); }
    static Record ByName(List& rList, const std::string& sName) { return rList.GetLocalFavoriteByName(sName); }
    static bool Delete(List& rList, const std::string& sName) { return rList.DeleteLocalFavorite(sName); }
    static int Id(const Record& rRecord) { return rRecord.IDLocalFavorite; }
    // Leaves the row id out, so a stored record can be compared with a freshly made one that has
    // no id yet.
    static std::string Text(const Record& r) { return r.NickName + "|" + r.Url + "|" + std::to_string(r.SO); }
};

struct SRemoteKind
{
    using List = RemoteFavorites;
    using Record = RemoteFavorite;
    static constexpr const char* TABLE = "TRemoteFavorites";
    static Record Make(const std::string& sName)
    {
        Record record;
        record.Set(sName, "/www/" + sName, 4);
        return record;
    }
    static int Save(List& rList, const std::string& sName, Record& rRecord) { return rList.SaveRemoteFavorite(sName, rRecord); }
    static Record ByName(List& rList, const std::string& sName) { return rList.GetRemoteFavoriteByName(sName); }
    static bool Delete(List& rList, const std::string& sName) { return rList.DeleteRemoteFavorite(sName); }
    static int Id(const Record& rRecord) { return rRecord.IDRemoteFavorite; }
    static std::string Text(const Record& r) { return r.NickName + "|" + r.RemoteFolder + "|" + std::to_string(r.IDServer); }
};

struct SHybridKind
{
    using List = HybridFavorites;
    using Record = HybridFavorite;
    static constexpr const char* TABLE = "THybridFavorites";
    static Record Make(const std::string& sName)
    {
        Record record;
        record.Set(sName, 3, 4);
        return record;
    }
    static int Save(List& rList, const std::string& sName, Record& rRecord) { return rList.SaveHybridFavorite(sName, rRecord); }
    static Record ByName(List& rList, const std::string& sName) { return rList.GetHybridFavoriteByName(sName); }
    static bool Delete(List& rList, const std::string& sName) { return rList.DeleteHybridFavorite(sName); }
    static int Id(const Record& rRecord) { return rRecord.IDHybridFavorite; }
    static std::string Text(const Record& r)
    {
        return r.NickName + "|" + std::to_string(r.IDLocalFavorite) + "|" + std::to_string(r.IDRemoteFavorite);
    }
};

template <class TKind> class FavoritesTest : public SeedStoreTest
{
};
using FavoriteKinds = ::testing::Types<SLocalKind, SRemoteKind, SHybridKind>;
// Runs each TYPED_TEST below once per kind; a further kind needs an adapter with the same members
// and an entry in FavoriteKinds.
TYPED_TEST_SUITE(FavoritesTest, FavoriteKinds);
} // namespace

// The name passed to Save picks the favourite to change, while the record's NickName is the name
// it has afterwards. If the two differ, the call is a rename, and it is refused when another
// favourite holds the new name.
TYPED_TEST(FavoritesTest, ANicknameBelongsToOneFavorite)
{
    using K = TypeParam;
    const std::string sNames = std::string("SELECT NickName FROM ") + K::TABLE + " ORDER BY 1";
    typename K::List list;
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    list.OpenDB(this->m_pDB.get(), this->kApp);
    typename K::Record a = K::Make("A");
    const int iA = K::Save(list, "A", a);
    ASSERT_GT(iA, 0);
    EXPECT_EQ(K::Id(a), iA);
    typename K::Record aAgain = K::Make("A");
    // The second record starts without an id, yet the name leads to the existing row: same id, no
    // second "A".
    EXPECT_EQ(K::Save(list, "A", aAgain), iA);
    EXPECT_EQ(this->Rows(sNames), "A");

    typename K::Record b = K::Make("B");
    const int iB = K::Save(list, "B", b);
    ASSERT_GT(iB, iA);
    typename K::Record aAsB = K::Make("B");
    // Renaming "A" to "B" fails because "B" is taken, and both rows stay as they are.
    EXPECT_EQ(K::Save(list, "A", aAsB), -1);
    typename K::Record newAsB = K::Make("B");
    // No favourite is called "C", so this would be a new one; the taken nickname blocks that as
    // well, and the record gets no id.
    EXPECT_EQ(K::Save(list, "C", newAsB), -1);
    EXPECT_EQ(K::Id(newAsB), -1);
    EXPECT_EQ(this->Rows(sNames), "A;B");

    typename K::Record aAsD = K::Make("D");
    // "D" is free, so the row is renamed in place and keeps its id.
    EXPECT_EQ(K::Save(list, "A", aAsD), iA);
    EXPECT_EQ(this->Rows(sNames), "B;D");
    EXPECT_EQ(K::Id(K::ByName(list, "D")), iA);
    // A lookup that finds nothing gives a record with id -1.
    EXPECT_EQ(K::Id(K::ByName(list, "A")), -1);

    typename K::List fresh;
    fresh.OpenDB(this->m_pDB.get(), this->kApp);
    typename K::Record stored = K::ByName(fresh, "D");
    EXPECT_EQ(K::Id(stored), iA);
    EXPECT_EQ(K::Text(stored), K::Text(K::Make("D")));
    // The first delete removes the row, so the repeated one finds no such name and reports false.
    EXPECT_TRUE(K::Delete(fresh, "D"));
    EXPECT_FALSE(K::Delete(fresh, "D"));
    EXPECT_EQ(this->Rows(sNames), "B");
}

TEST_F(TemplatesFavoritesTest, CleanUpsLeaveOtherApplicationsAlone)
{
    // Rows 1 and 4 belong to server 4 in application 1; row 2 has the same server in application
    // 2, and row 3 another server with the same folder as row 1.
    Exec("INSERT INTO TRemoteFavorites (IDRemoteFavorite, IDApp, IDServer, RemoteFolder, NickName) VALUES "
         "(1, 1, 4, '/a', 'a'), (2, 2, 4, '/b', 'b'), (3, 1, 5, '/a', 'c'), (4, 1, 4, '/d', 'd')");
    RemoteFavorites remote;
    remote.OpenDB(m_pDB.get(), kApp);
    // Folder "/a" exists on servers 4 and 5, so the server has to match too: 5 gives row 3.
    EXPECT_EQ(remote.GetRemoteFavoriteByServerPath(5, "/a").IDRemoteFavorite, 3);
    EXPECT_EQ(remote.GetRemoteFavoriteByServerPath(6, "/a").IDRemoteFavorite, -1);
    EXPECT_EQ(remote.GetRemoteFavoriteByName("missing").IDServer, -1);
    EXPECT_TRUE(remote.OnDeleteServer(4));
    EXPECT_EQ(remote.GetRemoteFavoritesCount(), 1);
    // Rows 1 and 4 are gone. Row 2 stays although its server is also 4, since it is not kApp's.
    EXPECT_EQ(Rows("SELECT IDRemoteFavorite FROM TRemoteFavorites ORDER BY 1"), "2;3");

    Exec("INSERT INTO THybridFavorites (IDHybridFavorite, IDApp, IDLocalFavorite, IDRemoteFavorite, NickName) VALUES "
         "(1, 1, 7, 8, 'x'), (2, 2, 7, 8, 'y'), (3, 1, 9, 8, 'z')");
    HybridFavorites hybrid;
    hybrid.OpenDB(m_pDB.get(), kApp);
    // Local favourite 7 takes "x" along; "z" uses local 9 and goes only with remote favourite 8
    // below. Row 2 names both ids but belongs to application 2.
    EXPECT_TRUE(hybrid.OnDeleteLocalFav(7));
    EXPECT_TRUE(hybrid.ExistsHybridFavorite("z"));
    EXPECT_FALSE(hybrid.ExistsHybridFavorite("x"));
    EXPECT_TRUE(hybrid.OnDeleteRemoteFav(8));
    EXPECT_EQ(hybrid.GetHybridFavoritesCount(), 0);
    EXPECT_EQ(Rows("SELECT IDHybridFavorite FROM THybridFavorites"), "2");

    Exec("INSERT INTO TLocalFavorites (IDLocalFavorite, IDApp, SO, Url, NickName) VALUES (1, 1, NULL, '/l', 'l')");
    LocalFavorites local;
    local.OpenDB(m_pDB.get(), kApp);
    // A NULL in SO reads as EOS_Unknown, which differs from the EOS_Linux of a newly constructed
    // record.
    EXPECT_EQ(local.GetLocalFavoriteByPath("/l").SO, EOS_Unknown);
    // Paths are compared with case.
    EXPECT_EQ(local.GetLocalFavoriteByPath("/L").IDLocalFavorite, -1);
    EXPECT_EQ(LocalFavorite().SO, EOS_Linux);
}

TEST_F(TemplatesFavoritesTest, TemplatesRoundTripAndMatchOnTheKeyOnly)
{
    Exec("INSERT INTO TTemplates (IDTemplate, IDAPP, TemplateName, Code) VALUES (1, 2, 'other', 'x')");
    TemplatesInfo templates;
    templates.OpenDB(m_pDB.get(), kApp);
    const std::string sCode = "<p class=\"a\">It's</p>\r\n\t€ ünï 日本\n";
    TemplateInfo info;
    info.Set("page", "a \"page\"", sCode, 7);
    const int iFirst = templates.SaveTemplateInfo(info);
    // Id 1 is taken by the other application's row, so the new id has to be above it.
    ASSERT_GT(iFirst, 1);
    EXPECT_EQ(info.iIDTemplate, iFirst);

    // A key of another application is not loaded here: a new row.
    TemplateInfo foreign;
    foreign.Set("page", "", "y", 0);
    foreign.iIDTemplate = 1;
    const int iSecond = templates.SaveTemplateInfo(foreign);
    EXPECT_GT(iSecond, iFirst);
    EXPECT_EQ(Rows("SELECT IDAPP, Code FROM TTemplates WHERE IDTemplate=1"), "2|x");

    TemplatesInfo fresh;
    fresh.OpenDB(m_pDB.get(), kApp);
    // "page" and the copy saved from foreign share a name but are two templates, since matching
    // goes by id; row 1 is not among them.
    ASSERT_EQ(fresh.GetTemplatesInfo().size(), 2u);
    TemplateInfo read = fresh.GetTemplateInfoById(iFirst);
    EXPECT_EQ(read.sCode, sCode);
    EXPECT_EQ(read.sDescription, "a \"page\"");
    EXPECT_EQ(read.iCodeType, 7);
    read.sCode = "changed";
    // The id is known to this list, so the save updates the row and returns the same id.
    EXPECT_EQ(fresh.SaveTemplateInfo(read), iFirst);
    EXPECT_EQ(Rows("SELECT Code FROM TTemplates WHERE IDTemplate=" + std::to_string(iFirst)), "changed");
    EXPECT_TRUE(fresh.DeleteTemplateInfo(iFirst));
    EXPECT_FALSE(fresh.DeleteTemplateInfo(iFirst));
    EXPECT_EQ(fresh.GetTemplateInfoById(iFirst).iIDTemplate, -1);

    Exec("DROP TABLE TTemplates");
    TemplatesInfo missing;
    missing.OpenDB(m_pDB.get(), kApp);
    // Without the table nothing can be loaded, and the save reports -1 instead of adding a row.
    EXPECT_EQ(missing.SaveTemplateInfo(info), -1);
    EXPECT_FALSE(missing.IsLoaded());
}

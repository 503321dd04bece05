/*
 * Tests how the settings store obtains its encryption key, keeps global settings and enciphers the
 * fields registered for it. The automatic key is derived from a seed stored as MagicNumber; a user
 * password replaces it and is itself stored enciphered under a built-in key. Tests usually write
 * through one handle and read through a new one, so results come from the file and not from
 * memory. Several break the key, the seed or a write on purpose and check that the stored
 * ciphertext survives and that unreadable fields come back empty.
 */
#include "Encrypter2.h"
#include "ProxiesInfo.h"
#include "StoreFixture.h"

#include <cstdlib>
#include <string>

namespace
{
// About one stored field in 256 deciphers to garbage under a wrong key, and
// the stored key differs from one database to the next: tests take a wrong
// key under which no stored field deciphers, so the outcome never depends on
// the key the database drew. The fields come as Rows() gives them.
bool AnyFieldDeciphers(const std::string& sKey, const std::string& sFields)
{
    CEncrypter2 oWrong(sKey);
    std::string sField;
    std::string sPlain;
    // Rows() separates columns with '|' and rows with ';'. The added ';' makes the loop test the
    // last field as well.
    for (char c : sFields + ";")
    {
        if (c != '|' && c != ';')
        {
            sField += c;
            continue;
        }
        if (!sField.empty() && oWrong.TryDeEncrypt(sField, sPlain))
            return true;
        sField.clear();
    }
    return false;
}

std::string WrongKeyForEveryField(const std::string& sFields)
{
    // There is no upper bound: the loop ends at the first candidate that deciphers none of the
    // fields, which for a handful of fields is nearly always the first or second.
    for (int i = 0;; ++i)
    {
        const std::string sKey = "not the key of the stored fields " + std::to_string(i);
        if (!AnyFieldDeciphers(sKey, sFields))
            return sKey;
    }
}

class KeyTest : public StoreTest
{
protected:
    // Two servers with user and password stored through a first handle.
    void StoreServers()
    {
        // The handle is local, so it is closed on return and later reads have to go to the file.
        auto pDB = OpenStore();
        ServersInfo oServers;
        oServers.OpenDB(pDB.get(), 1);
        ASSERT_TRUE(oServers.SetServerList({MakeServer(-1, "alpha", "pw-alpha"), MakeServer(-1, "beta", "pw-beta")}));
    }

    // "name:user:pass,..." as a new handle reads the servers.
    std::string ReadServers()
    {
        CLogDB oDB;
        EXPECT_TRUE(oDB.Init(Path()));
        ServersInfo oServers;
        oServers.OpenDB(&oDB, 1);
        std::string s;
        for (const ServerInfo& r : oServers.GetServerList(false))
            s += r.ServerName + ":" + r.ServerUser + ":" + r.ServerPass + ",";
        return s;
    }
};
} // namespace

TEST_F(KeyTest, FirstOpenStoresTheSeedAndLaterOpensBuildTheSameKey)
{
    MakeStore();
    // A new store has no seed; the first open below draws and saves one.
    EXPECT_EQ(Rows("SELECT count(*) FROM TGlobalSettings WHERE GlobalName='MagicNumber'"), "0");
    auto pFirst = OpenStore();
    const std::string sKey = pFirst->GetDbPassword();
    EXPECT_EQ(sKey.size(), 56u);
    // These are the limits of the key alphabet, codes 33 to 125.
    for (char c : sKey)
        EXPECT_TRUE(c >= '!' && c <= '}') << c;
    const std::string sSeed = Rows("SELECT GlobalValue || '|' || GlobalFormat || '|' || GlobalEncrypt FROM TGlobalSettings "
                                   "WHERE GlobalName='MagicNumber'");
    // Format 0 and encryption flag 0: the seed is stored in the clear, as it is needed to build
    // the key in the first place.
    EXPECT_EQ(sSeed.substr(sSeed.size() - 4), "|0|0");
    auto pSecond = OpenStore();
    EXPECT_EQ(pSecond->GetDbPassword(), sKey);
    // stoi stops at the first '|', so only the seed is converted.
    EXPECT_EQ(sKey, SharedSettsDB::AutoKeyFromSeed(static_cast<unsigned>(std::stoi(sSeed))));
}

TEST_F(KeyTest, PrivateGeneratorFollowsSrandAndRand)
{
    for (unsigned int uiSeed : {0u, 1u, 12345u, 1700000000u, 4294967295u})
    {
        // Reseeding on each pass makes the expected text depend on this seed alone. rand() % 93
        // gives 0 to 92, so the characters run from '!' (33) to '}' (125). Existing databases hold
        // only the seed, so a generator that strays from this sequence could no longer read them.
        srand(uiSeed);
        std::string sExpected;
        for (int i = 0; i < 56; ++i)
            sExpected += static_cast<char>(33 + rand() % 93);
        EXPECT_EQ(SharedSettsDB::AutoKeyFromSeed(uiSeed), sExpected) << uiSeed;
    }
}

TEST_F(KeyTest, UsesPasswordWithoutAKeyFallsBackToTheAutomaticKey)
{
    MakeStore();
    // The flag claims a password but no EncryptionKey is stored. The fixed seed 77 makes the
    // fallback key predictable.
    Exec("UPDATE TGlobalSettings SET GlobalValue='1' WHERE GlobalName='UsesPassword';"
         "INSERT INTO TGlobalSettings (GlobalName, GlobalValue, GlobalFormat, GlobalEncrypt) VALUES ('MagicNumber', '77', 0, 0)");
    auto pDB = OpenStore();
    EXPECT_EQ(pDB->GetDbPassword(), SharedSettsDB::AutoKeyFromSeed(77));
    // Opening also corrects the flag, so the file no longer claims a password it does not have.
    EXPECT_EQ(Rows("SELECT GlobalValue FROM TGlobalSettings WHERE GlobalName='UsesPassword'"), "0");
}

TEST_F(KeyTest, GlobalSettings)
{
    MakeStore();
    // The trigger exists before the store is opened, so Writes counts updates made by the open as
    // well as those of the calls below.
    Exec("CREATE TABLE Writes (n INTEGER);"
         "CREATE TRIGGER CountUpdates AFTER UPDATE ON TGlobalSettings BEGIN INSERT INTO Writes VALUES (1); END;"
         "INSERT INTO TGlobalSettings (GlobalName, GlobalValue, GlobalFormat, GlobalEncrypt) VALUES ('Mixed', '12abc', 0, 0)");
    auto pDB = OpenStore();
    EXPECT_EQ(pDB->GetGlobalSettingAsString("DataBaseVersion", ""), "1.0.10");
    // A number is read up to the first non-digit, so "12abc" gives 12; the default is for settings
    // that are absent.
    EXPECT_EQ(pDB->GetGlobalSettingAsInt("Mixed", 5), 12);
    EXPECT_EQ(pDB->GetGlobalSettingAsInt("Missing", 5), 5);
    EXPECT_EQ(pDB->GetGlobalSettingAsString("Missing", "dflt"), "dflt");

    // Storing the value that is already there must not touch the file: the count stays 0 and rises
    // to 1 only with the changed value.
    EXPECT_TRUE(pDB->SetGlobalSetting("DataBaseVersion", "1.0.10", false, EDT_String));
    EXPECT_EQ(Rows("SELECT count(*) FROM Writes"), "0");
    EXPECT_TRUE(pDB->SetGlobalSetting("DataBaseVersion", "1.0.11", false, EDT_String));
    EXPECT_EQ(Rows("SELECT count(*) FROM Writes"), "1");

    ASSERT_TRUE(pDB->SetGlobalSetting("Secret", "it's mine", true, EDT_String));
    const std::string sStored = Rows("SELECT GlobalValue || '|' || GlobalEncrypt || '|' || GlobalFormat FROM TGlobalSettings "
                                     "WHERE GlobalName='Secret'");
    EXPECT_EQ(sStored.find("it's"), std::string::npos);
    // Encryption flag 1, then format 2, the number under which EDT_String is stored.
    EXPECT_EQ(sStored.substr(sStored.size() - 4), "|1|2");
    auto pOther = OpenStore();
    EXPECT_EQ(pOther->GetGlobalSettingAsString("Secret", ""), "it's mine");
    EXPECT_EQ(pOther->GetGlobalSettingAsString("DataBaseVersion", ""), "1.0.11");

    EXPECT_TRUE(pDB->IsFieldEncrypted("TServers", "ServerPass"));
    // Table and field names are matched with regard to case.
    EXPECT_FALSE(pDB->IsFieldEncrypted("tservers", "ServerPass"));
    EXPECT_FALSE(pDB->IsFieldEncrypted("TServers", "serverpass"));
    EXPECT_EQ(pDB->IsTableEncrypted("TProxies"), 1);
    // IsTableEncrypted answers with a number and uses -1 for a table that is not registered, so
    // its result must not be taken as a plain yes or no.
    EXPECT_EQ(pDB->IsTableEncrypted("TOther"), -1);
}

TEST_F(KeyTest, RegisteredFieldsAreStoredEnciphered)
{
    MakeStore();
    StoreServers();
    const std::string sRaw = Rows("SELECT ServerUser, ServerPass, ServerName FROM TServers ORDER BY IDServer");
    EXPECT_EQ(sRaw.find("pw-alpha"), std::string::npos);
    EXPECT_EQ(sRaw.find("user-alpha"), std::string::npos);
    // "user-alpha" was ruled out just above, so this match is the server name, which is not
    // registered and stays readable.
    EXPECT_NE(sRaw.find("alpha"), std::string::npos);
    EXPECT_EQ(ReadServers(), "alpha:user-alpha:pw-alpha,beta:user-beta:pw-beta,");

    // A query started without its table name reads the stored text as it is.
    auto pDB = OpenStore();
    ASSERT_TRUE(pDB->ExecQuery("SELECT ServerPass FROM TServers ORDER BY IDServer"));
    // Comparing with a fresh encryption works because Encrypt gives the same text for the same key
    // and input.
    EXPECT_EQ(pDB->GetStringFieldQuery("ServerPass", ""), CEncrypter2(pDB->GetDbPassword()).Encrypt("pw-alpha"));
    // Reads the same row again, this time naming the table, which lets the registry be consulted
    // and the field deciphered.
    EXPECT_EQ(pDB->GetStringFieldQueryFromTable("TServers", "ServerPass", ""), "pw-alpha");
}

TEST_F(KeyTest, PasswordChangeAndReset)
{
    MakeStore();
    StoreServers();
    auto pDB = OpenStore();
    const std::string sAuto = pDB->GetDbPassword();
    // Setting the current key again, or an empty one, reports success and leaves the key alone.
    EXPECT_TRUE(pDB->SetDbPassword(sAuto));
    EXPECT_TRUE(pDB->SetDbPassword(""));
    EXPECT_EQ(pDB->GetDbPassword(), sAuto);

    ASSERT_TRUE(pDB->SetDbPassword("user's password"));
    EXPECT_EQ(pDB->GetDbPassword(), "user's password");
    EXPECT_EQ(Rows("SELECT GlobalValue FROM TGlobalSettings WHERE GlobalName='UsesPassword'"), "1");
    EXPECT_EQ(Rows("SELECT GlobalEncrypt FROM TGlobalSettings WHERE GlobalName='EncryptionKey'"), "1");
    // The new password contains the word "password", so a hit would mean it was stored in the
    // clear.
    EXPECT_EQ(Rows("SELECT count(*) FROM TGlobalSettings WHERE GlobalValue LIKE '%password%'"), "0");
    // A new handle can read the old values only if the rows were enciphered anew under the new
    // password.
    EXPECT_EQ(ReadServers(), "alpha:user-alpha:pw-alpha,beta:user-beta:pw-beta,");
    EXPECT_EQ(OpenStore()->GetDbPassword(), "user's password");

    ASSERT_TRUE(pDB->ResetDbPassword());
    EXPECT_EQ(pDB->GetDbPassword(), sAuto);
    // Sorted by name, EncryptionKey comes first: it is empty and UsesPassword is 0, which Rows()
    // prints as ";0".
    EXPECT_EQ(Rows("SELECT GlobalValue FROM TGlobalSettings WHERE GlobalName IN ('UsesPassword', 'EncryptionKey') "
                   "ORDER BY GlobalName"),
              ";0");
    // A reset does not convert the registered fields, it empties them. Server names are kept.
    EXPECT_EQ(ReadServers(), "alpha::,beta::,");
    // Writes after the reset are readable at the next open.
    ASSERT_TRUE(pDB->UpdateTable("TServers", {"ServerPass"}, {"fresh"}, "IDServer=1"));
    EXPECT_EQ(ReadServers(), "alpha::fresh,beta::,");
}

TEST_F(KeyTest, FailedKeyChangeLeavesEverythingAsItWas)
{
    MakeStore();
    StoreServers();
    // Refusing server 2 lets the change to server 1 go through first, so a key change that is not
    // rolled back would leave the two under different keys.
    Exec("CREATE TRIGGER Stop BEFORE UPDATE ON TServers WHEN OLD.IDServer = 2 BEGIN SELECT RAISE(ABORT, 'stop'); END");
    const std::string sGlobals = Rows("SELECT * FROM TGlobalSettings ORDER BY IDGlobal");
    const std::string sServers = Rows("SELECT * FROM TServers ORDER BY IDServer");
    auto pDB = OpenStore();
    const std::string sAuto = pDB->GetDbPassword();

    EXPECT_FALSE(pDB->SetDbPassword("new password"));
    EXPECT_EQ(pDB->GetDbPassword(), sAuto);
    // Asked through the handle that failed, so its own view of the settings must be the old one
    // too, not just the file's.
    EXPECT_EQ(pDB->GetGlobalSettingAsInt("UsesPassword", -1), 0);
    EXPECT_EQ(pDB->GetGlobalSettingAsString("EncryptionKey", "none"), "none");
    EXPECT_EQ(Rows("SELECT * FROM TGlobalSettings ORDER BY IDGlobal"), sGlobals);
    EXPECT_EQ(Rows("SELECT * FROM TServers ORDER BY IDServer"), sServers);
    EXPECT_EQ(ReadServers(), "alpha:user-alpha:pw-alpha,beta:user-beta:pw-beta,");

    // The reset also has to update server 2 and so runs into the same trigger.
    EXPECT_FALSE(pDB->ResetDbPassword());
    EXPECT_EQ(Rows("SELECT * FROM TGlobalSettings ORDER BY IDGlobal"), sGlobals);
    EXPECT_EQ(Rows("SELECT * FROM TServers ORDER BY IDServer"), sServers);

    // The handle stays usable.
    EXPECT_TRUE(pDB->SetGlobalSetting("After", "1", false, EDT_Int));
    // A second handle sees the new setting, so the failed calls left no transaction open on the
    // first.
    EXPECT_EQ(OpenStore()->GetGlobalSettingAsInt("After", 0), 1);
}

TEST_F(KeyTest, ChangedSeedIsDetectedAndNothingDecryptsToGarbage)
{
    MakeStore();
    StoreServers();
    const std::string sFields = Rows("SELECT ServerUser, ServerPass FROM TServers");
    // Starts from the next seed and moves on while its key happens to decipher a stored field,
    // which would upset the exact results below.
    int iSeed = std::stoi(Rows("SELECT GlobalValue FROM TGlobalSettings WHERE GlobalName='MagicNumber'")) + 1;
    while (AnyFieldDeciphers(SharedSettsDB::AutoKeyFromSeed(static_cast<unsigned>(iSeed)), sFields))
        ++iSeed;
    Exec("UPDATE TGlobalSettings SET GlobalValue = '" + std::to_string(iSeed) + "' WHERE GlobalName='MagicNumber'");
    auto pDB = OpenStore();
    // From here on the log holds only what reading the servers produces.
    pDB->m_vLines.clear();
    ServersInfo oServers;
    oServers.OpenDB(pDB.get(), 1);
    const std::vector<ServerInfo> vList = oServers.GetServerList(false);
    ASSERT_EQ(vList.size(), 2u);
    EXPECT_EQ(vList[0].ServerName, "alpha");
    EXPECT_EQ(vList[0].ServerPass, "");
    EXPECT_EQ(vList[0].ServerUser, "");
    EXPECT_EQ(pDB->GetLastErrorCode(), SharedSettsDB::CIPHER_ERROR);
    // Two servers with two registered fields each give four lines, the user before the password.
    ASSERT_EQ(pDB->m_vLines.size(), 4u);
    EXPECT_EQ(pDB->m_vLines[0], "Cannot decipher or encipher field ServerUser of TServers\n");
    EXPECT_EQ(pDB->m_vLines[1], "Cannot decipher or encipher field ServerPass of TServers\n");
}

TEST_F(KeyTest, AnotherBuiltInKeyCannotReadTheStoredPassword)
{
    MakeStore();
    StoreServers();
    ASSERT_TRUE(OpenStore()->SetDbPassword("the password"));

    // Has to be set before the store is opened, since the stored password is deciphered during the
    // open.
    m_env.SetVariable("PREFVAULT_BUILTIN_KEY", "a different built-in key");
    auto pDB = OpenStore();
    // A password is stored but cannot be read, so the key stays empty. Falling back to the
    // automatic key, as happens when no password is stored, would write fields that do not match
    // the existing rows.
    EXPECT_EQ(pDB->GetDbPassword(), "");
    EXPECT_EQ(pDB->GetGlobalSettingAsString("EncryptionKey", "dflt"), "dflt");
    // The flag is left at 1, so the password is found again once the right built-in key is back.
    EXPECT_EQ(Rows("SELECT GlobalValue FROM TGlobalSettings WHERE GlobalName='UsesPassword'"), "1");
    const std::string sBefore = Rows("SELECT * FROM TServers ORDER BY IDServer");
    ServersInfo oServers;
    oServers.OpenDB(pDB.get(), 1);
    const std::vector<ServerInfo> vList = oServers.GetServerList(false);
    ASSERT_EQ(vList.size(), 2u);
    EXPECT_EQ(vList[1].ServerPass, "");
    // No key: registered fields cannot be written, and nothing is lost.
    EXPECT_FALSE(oServers.SetServerList({vList[0], MakeServer(-1, "gamma", "pw")}));
    EXPECT_FALSE(pDB->InsertIntoTable("TServers", {"ServerName", "ServerPass"}, {"x", "y"}));
    EXPECT_EQ(Rows("SELECT * FROM TServers ORDER BY IDServer"), sBefore);

    m_env.SetVariable("PREFVAULT_BUILTIN_KEY", std::nullopt);
    // With the usual built-in key the same file opens in full, which shows that the refused writes
    // cost nothing.
    EXPECT_EQ(ReadServers(), "alpha:user-alpha:pw-alpha,beta:user-beta:pw-beta,");
}

TEST_F(KeyTest, NoCipherWhenTheSeedCannotBeStored)
{
    // There is no TGlobalSettings here, so a seed has nowhere to be saved. A key built from it
    // would be lost on closing, and the store therefore works without one.
    Exec("CREATE TABLE TEncryptedTables (IDTable INTEGER PRIMARY KEY, TableName TEXT);"
         "CREATE TABLE TEncryptedFields (IDEncField INTEGER PRIMARY KEY, IDEncTable INTEGER, FieldName TEXT);"
         "CREATE TABLE TServers (IDServer INTEGER PRIMARY KEY, ServerName TEXT, ServerPass TEXT);");
    Exec(REGISTRY);
    auto pDB = OpenStore();
    EXPECT_EQ(pDB->GetDbPassword(), "");
    EXPECT_FALSE(pDB->InsertIntoTable("TServers", {"ServerName", "ServerPass"}, {"x", "y"}));
    // Without a key just the registered fields are refused; a row that leaves them out is stored,
    // with ServerPass as NULL, shown as "~".
    EXPECT_TRUE(pDB->InsertIntoTable("TServers", {"ServerName"}, {"x"}));
    EXPECT_EQ(Rows("SELECT ServerName, ServerPass FROM TServers"), "x|~");
}

TEST_F(KeyTest, DatabaseWithoutRegistryOpensWithNothingEncrypted)
{
    Exec(SCHEMA);
    Exec("DROP TABLE TEncryptedTables; DROP TABLE TEncryptedFields;");
    auto pDB = OpenStore();
    // The key is still created; with no registry there is simply no field it applies to.
    EXPECT_EQ(pDB->GetDbPassword().size(), 56u);
    EXPECT_TRUE(pDB->InsertIntoTable("TServers", {"ServerName", "ServerPass"}, {"x", "plain"}));
    EXPECT_EQ(Rows("SELECT ServerPass FROM TServers"), "plain");
}


TEST_F(KeyTest, ListReadWithAWrongKeyRefusesToWriteOverTheCiphertext)
{
    MakeStore();
    Exec("CREATE TABLE TProxies (IDProxy INTEGER PRIMARY KEY, IDApp INTEGER, ProxyName TEXT, ProxyUrl TEXT, "
         "ProxyUser TEXT, ProxyPass TEXT, ProxyPort INTEGER)");
    StoreServers();
    {
        auto pDB = OpenStore();
        ProxiesInfo oProxies(EPI_WholeTable);
        oProxies.OpenDB(pDB.get(), 1);
        ProxyInfo oProxy;
        oProxy.SetProxy("gate", "proxy.example", "user", "pw-proxy", 3128);
        oProxy.IDProxy = -1;
        ASSERT_TRUE(oProxies.SetProxyList({oProxy}));
        // The key changed behind the store's back: nothing was enciphered anew.
        ASSERT_TRUE(pDB->SetGlobalSetting("UsesPassword", 1, false));
        // The key is chosen so that none of the stored server or proxy fields deciphers under it,
        // which makes the failures below certain.
        const std::string sWrongKey = WrongKeyForEveryField(Rows("SELECT ServerUser, ServerPass FROM TServers") + ";" +
                                                            Rows("SELECT ProxyUser, ProxyPass FROM TProxies"));
        // Writing the settings directly skips the conversion that SetDbPassword performs, so the
        // rows stay enciphered under the automatic key. The block then closes this handle, and the
        // next open picks up the wrong key.
        ASSERT_TRUE(pDB->SetGlobalSetting("EncryptionKey", sWrongKey, true, EDT_String));
    }
    // Covers ciphertext and plain columns of both tables, so an overwritten password shows as well
    // as a changed port.
    const auto fnDump = [this]
    {
        return Rows("SELECT IDServer, ServerUser, ServerPass FROM TServers ORDER BY IDServer") + "/" +
               Rows("SELECT IDProxy, ProxyPort, ProxyPass FROM TProxies");
    };
    const std::string sStored = fnDump();
    auto pDB = OpenStore();
    ServersInfo oServers;
    oServers.OpenDB(pDB.get(), 1);
    std::vector<ServerInfo> vServers = oServers.GetServerList(false);
    ASSERT_EQ(vServers.size(), 2u);
    EXPECT_EQ(vServers[0].ServerPass, "");
    EXPECT_EQ(pDB->GetLastErrorCode(), SharedSettsDB::CIPHER_ERROR);
    // Only an unencrypted field is edited, but saving the list would also write the blank user and
    // password over the stored ciphertext, so the whole write must be refused.
    vServers[1].comment = "edited";
    EXPECT_FALSE(oServers.SetServerList(vServers));
    EXPECT_FALSE(oServers.WriteToDB());
    EXPECT_NE(pDB->AllLog().find("could not be deciphered"), std::string::npos);

    ProxiesInfo oProxies(EPI_WholeTable);
    oProxies.OpenDB(pDB.get(), 1);
    std::vector<ProxyInfo> vProxies = oProxies.GetProxies();
    ASSERT_EQ(vProxies.size(), 1u);
    // The same rule for proxies: the port is not enciphered, yet the list came back with
    // unreadable fields and may not be saved.
    vProxies[0].ProxyPort = 8080;
    EXPECT_FALSE(oProxies.SetProxyList(vProxies));
    EXPECT_EQ(fnDump(), sStored);
}

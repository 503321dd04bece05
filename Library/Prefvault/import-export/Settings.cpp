/*
 * Carries servers, proxies and editor colours between a settings database and JSON documents. Init
 * opens the store and CheckAppName picks the application whose id is handed to each table object,
 * so both come before an export or import. Exports load the records, build a JSON tree and pass it
 * to WriteDocument. Imports read and check the whole document first, then, inside one transaction,
 * load the current records, merge the file's values into a copy and hand the complete copy back.
 * Failures return false and leave their text in m_sLastError.
 */
#include "Settings.h"

#include "DocumentCheck.h"
#include "DocumentFile.h"

#include "CppSQLite3.h"
#include "EditorExtraSettings.h"
#include "EditorTypesInfo.h"
#include "ProxiesInfo.h"
#include "ServersInfo.h"
#include "SharedSettsDB.h"

#include <json/json.h>

#include <cstdio>
#include <sys/stat.h>
#include <vector>

namespace
{
// ExistsTable is asked about this table before the extras are exported or imported, so a store
// without it is still usable.
const char* const EXTRAS_TABLE = "TEditorExtraSetts";

// Reads only what the check has let through: present members of the
// expected type.
void TakeString(const Json::Value& rElement, const char* szKey, std::string& rsField)
{
    if (rElement.isMember(szKey))
        rsField = rElement[szKey].asString();
}

// A missing member leaves the field as it was, which lets an update change only what the file
// names.
void TakeInt(const Json::Value& rElement, const char* szKey, int& riField)
{
    if (rElement.isMember(szKey))
        riField = rElement[szKey].asInt();
}

// Just the number 1 means true; 0, 2 or -1 all clear the flag. The export writes 1 and 0.
void TakeFlag(const Json::Value& rElement, const char* szKey, bool& rbField)
{
    if (rElement.isMember(szKey))
        rbField = rElement[szKey].asInt() == 1;
}

void Say(const std::string& sText)
{
    fputs(sText.c_str(), stdout);
}

// A new server starts from empty text and 0 for everything the file leaves
// out, not from the record's defaults.
ServerInfo BlankServer(const std::string& sName)
{
    ServerInfo oServer;
    oServer.ServerName = sName;
    oServer.Url.clear();
    oServer.Protocol = 0;
    oServer.port = 0;
    oServer.connections = 0;
    oServer.comment.clear();
    return oServer;
}

// Returns the first match, or null. The pointer leads into the vector, so it is valid only until
// the vector grows.
ProxyInfo* FindProxyByName(std::vector<ProxyInfo>& vProxies, const std::string& sName)
{
    for (ProxyInfo& rProxy : vProxies)
    {
        if (rProxy.ProxyName == sName)
            return &rProxy;
    }
    return nullptr;
}

// A proxy's password counts only together with its user.
void TakeProxyValues(const Json::Value& rElement, ProxyInfo& rProxy)
{
    TakeString(rElement, "proxy", rProxy.ProxyUrl);
    TakeInt(rElement, "port", rProxy.ProxyPort);
    // An export in secure mode has no "user", so updating from such a file keeps the stored login.
    if (!rElement.isMember("user"))
        return;
    rProxy.ProxyUser = rElement["user"].asString();
    TakeString(rElement, "passwrd", rProxy.ProxyPass);
}

// The index is not taken here: it is the map key under which ImportTypes found or made the record.
void TakeTypeValues(const Json::Value& rElement, EditorTypeInfo& rType)
{
    TakeString(rElement, "name", rType.TypeName);
    TakeInt(rElement, "foreground", rType.Foreground);
    TakeInt(rElement, "background", rType.Background);
    TakeString(rElement, "fontname", rType.Fontname);
    TakeInt(rElement, "fontsize", rType.Fontsize);
    TakeInt(rElement, "fontstyle", rType.FontStyle);
    TakeInt(rElement, "case", rType.LetterCase);
    TakeInt(rElement, "languageid", rType.IDLang);
}

// Language id and setting name are left alone, as ImportExtras uses them as the keys of the
// record.
void TakeExtraValues(const Json::Value& rElement, EdExtraSett& rExtra)
{
    TakeString(rElement, "displayname", rExtra.DisplayName);
    TakeInt(rElement, "foreground", rExtra.Foreground);
    TakeInt(rElement, "background", rExtra.Background);
    TakeString(rElement, "fontname", rExtra.Fontname);
    TakeInt(rElement, "fontsize", rExtra.Fontsize);
    TakeInt(rElement, "fontstyle", rExtra.Fontstyle);
}
} // namespace

// An id of -1 stands for no application chosen; CheckAppName replaces it.
Settings::Settings() : m_pDB(nullptr), m_iAppId(-1), m_bSecure(false) {}

Settings::~Settings()
{
    ReleaseDB();
}

// Returns 0 on success, 1 for a null path and 2 when the file is missing or the store cannot be
// opened. The first two checks come before the release, so a store opened earlier stays in place
// when they fail.
int Settings::Init(const char* szPath, bool bSecure)
{
    m_bSecure = bSecure;
    if (szPath == nullptr)
        return 1;
    // The store would create a missing file; the tool never does.
    struct stat oStat;
    if (stat(szPath, &oStat) != 0)
        return 2;
    ReleaseDB();
    m_pDB = new SharedSettsDB();
    return m_pDB->Init(szPath) ? 0 : 2;
}

// Returns 0 when the name is found, 2 when there is no open store, no name or no such application,
// and 3 on a database error. The id is reset first, so a failed lookup cannot leave the previous
// application selected.
int Settings::CheckAppName(const char* szName)
{
    m_iAppId = -1;
    if (m_pDB == nullptr || m_pDB->GetDB() == nullptr || szName == nullptr)
        return 2;
    try
    {
        // The %Q format adds the quotes and doubles those inside the name, so O'Neil reaches the
        // query as 'O''Neil'.
        CppSQLite3Buffer oSQL;
        CppSQLite3Query oQuery =
            m_pDB->GetDB()->execQuery(oSQL.format("SELECT IDApp FROM TApplications WHERE AppName=%Q", szName));
        if (oQuery.eof())
            return 2;
        m_iAppId = oQuery.getIntField(0, 0);
        m_sAppName = szName;
        return 0;
    }
    catch (const CppSQLite3Exception&)
    {
        return 3;
    }
}

// The return value says whether the state could be read, and rbProtected holds the answer. Without
// an open store the result is true and unprotected. rsPassword is written only when protection is
// on.
bool Settings::ReadProtection(bool& rbProtected, std::string& rsPassword)
{
    rbProtected = false;
    if (m_pDB == nullptr || m_pDB->GetDB() == nullptr)
        return true;
    if (!m_pDB->ReadUsesPassword(rbProtected))
        return false;
    if (rbProtected)
        rsPassword = m_pDB->GetDbPassword();
    return true;
}

// False covers both an unprotected store and a failed read; a caller that must tell them apart
// needs ReadProtection.
bool Settings::IsPasswordProtected(std::string& rsPassword)
{
    bool bProtected = false;
    return ReadProtection(bProtected, rsPassword) && bProtected;
}

// A database error counts as a missing table, so callers skip the table instead of failing.
bool Settings::ExistsTable(const std::string& sTable)
{
    if (m_pDB == nullptr || m_pDB->GetDB() == nullptr)
        return false;
    try
    {
        return m_pDB->GetDB()->tableExists(sTable.c_str());
    }
    catch (const CppSQLite3Exception&)
    {
        return false;
    }
}

// Resetting the pointer makes a second call harmless, since deleting null does nothing; both Init
// and the destructor rely on this.
void Settings::ReleaseDB()
{
    delete m_pDB;
    m_pDB = nullptr;
}

// ---------------------------------------------------------------- documents

bool Settings::ReadDocument(const char* szFile, Json::Value& rRoot)
{
    if (szFile == nullptr)
    {
        m_sLastError = "no data file";
        return false;
    }
    return DocumentFile::Read(szFile, rRoot, m_sLastError);
}

// Without a file name the styled form goes to standard output under a heading; with one, the
// compact form is written. bPrivate limits a new file to its owner (0600), while 0666 is narrowed
// by the umask. m_sLastError is touched only on failure.
bool Settings::WriteDocument(const char* szFile, const Json::Value& rRoot, bool bPrivate)
{
    std::string sError;
    if (szFile == nullptr)
    {
        if (DocumentFile::WriteStdout("\nOutput:\n" + DocumentFile::Styled(rRoot), sError))
            return true;
    }
    else if (DocumentFile::Write(szFile, DocumentFile::Compact(rRoot), bPrivate ? 0600 : 0666, sError))
    {
        return true;
    }
    m_sLastError = sError;
    return false;
}

// Runs fnWrites between begin and commit, and rolls back if either the writes or the commit fail.
// fnWrites must report failure by returning false, as no exception is caught here.
template <class F> bool Settings::InOneTransaction(F&& fnWrites)
{
    if (m_pDB == nullptr || !m_pDB->BeginTransaction())
    {
        m_sLastError = "the settings file could not be locked for writing";
        return false;
    }
    if (fnWrites() && m_pDB->CommitTransaction())
        return true;
    m_pDB->RollbackTransaction();
    // A more exact message set by fnWrites is kept. This works only because the imports clear
    // m_sLastError at their start; an old text would otherwise be reported again.
    if (m_sLastError.empty())
        m_sLastError = "the settings could not be written; nothing was changed";
    return false;
}

// ---------------------------------------------------------------- servers

bool Settings::ExportServers(const char* szFile)
{
    m_sLastError.clear();
    ServersInfo oServers;
    ProxiesInfo oProxies(EPI_WholeTable);
    oServers.OpenDB(m_pDB, m_iAppId);
    oProxies.OpenDB(m_pDB, m_iAppId);
    const std::vector<ServerInfo> vServers = oServers.GetServerList(false);
    const std::vector<ProxyInfo> vProxies = oProxies.GetProxies();
    // Must follow the two list calls: an empty list alone does not tell whether the table is empty
    // or could not be read.
    if (!oServers.IsLoaded() || !oProxies.IsLoaded())
    {
        m_sLastError = "the servers or proxies could not be read";
        return false;
    }
    Json::Value oRoot(Json::objectValue);
    Json::Value oServerArray(Json::arrayValue);
    for (const ServerInfo& rServer : vServers)
    {
        Json::Value oServer(Json::objectValue);
        oServer["name"] = rServer.ServerName;
        oServer["url"] = rServer.Url;
        // In secure mode the login is left out altogether rather than written empty, so an update
        // from that file leaves the stored one alone.
        if (!m_bSecure)
        {
            oServer["user"] = rServer.ServerUser;
            // An empty password is omitted, so importing the file does not overwrite a stored
            // password with nothing.
            if (!rServer.ServerPass.empty())
                oServer["passwrd"] = rServer.ServerPass;
        }
        oServer["proto"] = rServer.Protocol;
        oServer["localdir"] = rServer.localDir;
        oServer["remotedir"] = rServer.remoteDir;
        oServer["port"] = rServer.port;
        oServer["connections"] = rServer.connections;
        oServer["comment"] = rServer.comment;
        oServer["usepassive"] = rServer.PassiveMode ? 1 : 0;
        oServer["moddateup"] = rServer.ModDateSet ? 1 : 0;
        oServer["moddatedown"] = rServer.ModDateGet ? 1 : 0;
        // The server refers to its proxy by name, not by id, and the import looks the id up again
        // in its own store. If no proxy has the id, the member is left out.
        ProxyInfo oProxy;
        if (oProxies.GetProxyById(rServer.IDProxy, oProxy))
            oServer["proxy"] = oProxy.ProxyName;
        oServerArray.append(oServer);
    }
    oRoot["servers"] = oServerArray;
    if (!vProxies.empty())
    {
        Json::Value oProxyArray(Json::arrayValue);
        for (const ProxyInfo& rProxy : vProxies)
        {
            Json::Value oProxy(Json::objectValue);
            oProxy["name"] = rProxy.ProxyName;
            oProxy["proxy"] = rProxy.ProxyUrl;
            if (!m_bSecure)
            {
                oProxy["user"] = rProxy.ProxyUser;
                oProxy["passwrd"] = rProxy.ProxyPass;
            }
            oProxy["port"] = rProxy.ProxyPort;
            // Written for information: the import matches proxies by name and does not read this
            // id.
            oProxy["id"] = rProxy.IDProxy;
            oProxyArray.append(oProxy);
        }
        oRoot["proxies"] = oProxyArray;
    }
    oRoot["applicationname"] = m_sAppName;
    return WriteDocument(szFile, oRoot, true);
}

// Serves both new and updated servers. Members missing from the file keep the value the record
// came with, except the proxy, which is always set anew.
void Settings::AssignServerValues(const Json::Value& rElement, ServerInfo* pServer, ProxiesInfo* pProxies)
{
    TakeString(rElement, "url", pServer->Url);
    TakeString(rElement, "user", pServer->ServerUser);
    if (rElement.isMember("passwrd"))
        pServer->SetServerPass(rElement["passwrd"].asString(), false);
    TakeInt(rElement, "proto", pServer->Protocol);
    TakeString(rElement, "localdir", pServer->localDir);
    TakeString(rElement, "remotedir", pServer->remoteDir);
    TakeInt(rElement, "port", pServer->port);
    TakeInt(rElement, "connections", pServer->connections);
    TakeString(rElement, "comment", pServer->comment);
    TakeFlag(rElement, "usepassive", pServer->PassiveMode);
    TakeFlag(rElement, "moddateup", pServer->ModDateSet);
    TakeFlag(rElement, "moddatedown", pServer->ModDateGet);
    // The export leaves "proxy" out exactly when there is none.
    pServer->IDProxy = -1;
    if (rElement.isMember("proxy") && pProxies != nullptr)
        pServer->IDProxy = pProxies->GetProxyId(rElement["proxy"].asString());
}

// Merges the file's proxies into a copy of the stored list and saves that copy once at the end. A
// file without the array is a success with nothing to do; false makes the caller roll back.
bool Settings::ImportProxies(const Json::Value& rRoot, IMPORT_MODE eMode, ProxiesInfo& rProxies)
{
    const Json::Value& rArray = rRoot["proxies"];
    if (!rArray.isArray())
    {
        Say("\nProxies - none\n");
        return true;
    }
    Say("\nProxies:\n");
    std::vector<ProxyInfo> vWorking = rProxies.GetProxies();
    // Stops before anything is saved, so a failed read is not mistaken for an empty list and
    // written back.
    if (!rProxies.IsLoaded())
        return false;
    for (const Json::Value& rElement : rArray)
    {
        const std::string sName = rElement["name"].asString();
        // Searches the working copy, so it also finds names added earlier in this loop: when a new
        // name occurs twice in the file, the first entry adds it and the second updates or skips
        // it.
        ProxyInfo* pFound = FindProxyByName(vWorking, sName);
        if (pFound != nullptr && eMode == IMPORT_UPDATE)
        {
            TakeProxyValues(rElement, *pFound);
            Say("updating......" + sName + "\n");
        }
        else if (pFound != nullptr)
        {
            Say("skipping......" + sName + "\n");
        }
        else
        {
            ProxyInfo oProxy;
            oProxy.ProxyName = sName;
            TakeProxyValues(rElement, oProxy);
            vWorking.push_back(oProxy);
            Say("adding........" + sName + "\n");
        }
    }
    return rProxies.SetProxyList(vWorking);
}

// Follows the same pattern as ImportProxies, but needs rProxies already saved, because
// AssignServerValues turns proxy names into ids through it.
bool Settings::ImportServerList(const Json::Value& rRoot, IMPORT_MODE eMode, ProxiesInfo& rProxies)
{
    const Json::Value& rArray = rRoot["servers"];
    if (!rArray.isArray())
    {
        Say("\nServers - none\n");
        return true;
    }
    Say("\nServers:\n");
    ServersInfo oServers;
    oServers.OpenDB(m_pDB, m_iAppId);
    std::vector<ServerInfo> vWorking = oServers.GetServerList(false);
    if (!oServers.IsLoaded())
        return false;
    for (const Json::Value& rElement : rArray)
    {
        const std::string sName = rElement["name"].asString();
        // Existence is asked of the loaded table object, while changes go to vWorking, so the
        // table object stays unchanged until SetServerList.
        if (oServers.ServerExists(sName) && eMode == IMPORT_SKIP)
        {
            Say("skipping......" + sName + "\n");
            continue;
        }
        if (oServers.ServerExists(sName))
        {
            // Changes the record in place, by reference, so the rest of the list keeps its order.
            for (ServerInfo& rServer : vWorking)
            {
                if (rServer.ServerName != sName)
                    continue;
                AssignServerValues(rElement, &rServer, &rProxies);
                break;
            }
            Say("updating......" + sName + "\n");
            continue;
        }
        ServerInfo oServer = BlankServer(sName);
        AssignServerValues(rElement, &oServer, &rProxies);
        vWorking.push_back(oServer);
        Say("adding........" + sName + "\n");
    }
    return oServers.SetServerList(vWorking);
}

bool Settings::ImportServers(const char* szFile, IMPORT_MODE eMode)
{
    m_sLastError.clear();
    Json::Value oRoot;
    // Reading and checking finish before the transaction starts, so a bad file never takes the
    // write lock. CheckServers also guarantees the required names and the integer ranges that the
    // later conversions count on.
    if (!ReadDocument(szFile, oRoot) || !DocumentCheck::CheckServers(oRoot, m_sLastError))
        return false;
    return InOneTransaction(
        [&]
        {
            // Created inside the transaction, so the lists are loaded, merged and saved under the
            // same lock.
            ProxiesInfo oProxies(EPI_WholeTable);
            oProxies.OpenDB(m_pDB, m_iAppId);
            // Proxies first, so a server may name a proxy the same file adds.
            return ImportProxies(oRoot, eMode, oProxies) && ImportServerList(oRoot, eMode, oProxies);
        });
}

// ---------------------------------------------------------------- colours

bool Settings::ExportColors(const char* szFile)
{
    m_sLastError.clear();
    EditorTypesInfo oTypes;
    oTypes.OpenDB(m_pDB, m_iAppId);
    if (!oTypes.ReloadDB())
    {
        m_sLastError = "the style types could not be read";
        return false;
    }
    Json::Value oRoot(Json::objectValue);
    // Starts as null and becomes an array with the first append. With no types the document
    // therefore holds null, which the import treats as no array and passes over.
    Json::Value oTypeArray(Json::nullValue);
    for (const auto& rEntry : oTypes.GetEditorTypesInfoMap())
    {
        const EditorTypeInfo& rType = rEntry.second;
        Json::Value oType(Json::objectValue);
        oType["index"] = rType.TypeIndex;
        oType["name"] = rType.TypeName;
        oType["foreground"] = rType.Foreground;
        oType["background"] = rType.Background;
        oType["fontname"] = rType.Fontname;
        oType["fontsize"] = rType.Fontsize;
        oType["fontstyle"] = rType.FontStyle;
        oType["case"] = rType.LetterCase;
        oType["languageid"] = rType.IDLang;
        oTypeArray.append(oType);
    }
    oRoot["types"] = oTypeArray;
    // Without the table the document simply has no "extras", and the export still succeeds.
    if (ExistsTable(EXTRAS_TABLE))
    {
        EditorExtraSettings oExtras;
        oExtras.OpenDB(m_pDB, m_iAppId);
        if (!oExtras.ReloadDB())
        {
            m_sLastError = "the extra colour settings could not be read";
            return false;
        }
        Json::Value oExtraArray(Json::nullValue);
        // The settings are nested by language and then by setting name; the export flattens them
        // into one array whose elements carry both keys.
        for (const auto& rLanguage : oExtras.GetEdExtraMap())
        {
            for (const auto& rEntry : rLanguage.second)
            {
                const EdExtraSett& rExtra = rEntry.second;
                Json::Value oExtra(Json::objectValue);
                oExtra["langid"] = rExtra.IDLang;
                oExtra["settingname"] = rExtra.SettName;
                oExtra["displayname"] = rExtra.DisplayName;
                oExtra["foreground"] = rExtra.Foreground;
                oExtra["background"] = rExtra.Background;
                oExtra["fontname"] = rExtra.Fontname;
                oExtra["fontsize"] = rExtra.Fontsize;
                oExtra["fontstyle"] = rExtra.Fontstyle;
                oExtraArray.append(oExtra);
            }
        }
        oRoot["extras"] = oExtraArray;
    }
    oRoot["applicationname"] = m_sAppName;
    // Not private, unlike the server export, since no login data is in this document.
    return WriteDocument(szFile, oRoot, false);
}

// Loads all stored types, overlays the file's values by index and saves the whole map. A missing
// array returns true, so that ImportExtras still gets its turn.
bool Settings::ImportTypes(const Json::Value& rRoot)
{
    const Json::Value& rArray = rRoot["types"];
    if (!rArray.isArray())
        return true;
    Say("Importing Colors\n");
    EditorTypesInfo oTypes;
    oTypes.OpenDB(m_pDB, m_iAppId);
    if (!oTypes.ReloadDB())
        return false;
    std::map<int, EditorTypeInfo> mapTypes = oTypes.GetEditorTypesInfoMap();
    for (const Json::Value& rElement : rArray)
    {
        const int iIndex = rElement["index"].asInt();
        // Two elements with the same index end up in one record, where the later one overrides
        // only the members it contains.
        auto found = mapTypes.find(iIndex);
        if (found == mapTypes.end())
        {
            // Reaches no row: the import only updates.
            EditorTypeInfo oNew;
            oNew.TypeIndex = iIndex;
            oNew.Fontsize = 0;
            oNew.IDLang = 0;
            found = mapTypes.emplace(iIndex, oNew).first;
        }
        TakeTypeValues(rElement, found->second);
    }
    return oTypes.SetEditorTypesInfoMap(mapTypes);
}

bool Settings::ImportExtras(const Json::Value& rRoot)
{
    const Json::Value& rArray = rRoot["extras"];
    // Extras in the file are passed over without an error when this store has no table for them.
    if (!rArray.isArray() || !ExistsTable(EXTRAS_TABLE))
        return true;
    Say("Importing Extra Color settings.\n");
    EditorExtraSettings oExtras;
    oExtras.OpenDB(m_pDB, m_iAppId);
    if (!oExtras.ReloadDB())
        return false;
    std::map<int, EditorExtraSettings::SettingsOfLanguage> mapExtras = oExtras.GetEdExtraMap();
    for (const Json::Value& rElement : rArray)
    {
        const int iLang = rElement["langid"].asInt();
        const std::string sName = rElement["settingname"].asString();
        // Creates an empty inner map when the language is not there yet, so the lookup by name
        // needs no separate case.
        auto& rLanguage = mapExtras[iLang];
        auto found = rLanguage.find(sName);
        if (found == rLanguage.end())
        {
            // Both keys are copied into the record as well, because the values taken below do not
            // include them.
            EdExtraSett oNew;
            oNew.IDLang = iLang;
            oNew.SettName = sName;
            oNew.Fontsize = 0;
            found = rLanguage.emplace(sName, oNew).first;
        }
        TakeExtraValues(rElement, found->second);
    }
    return oExtras.SetEdExtraMap(mapExtras);
}

bool Settings::ImportColors(const char* szFile)
{
    m_sLastError.clear();
    Json::Value oRoot;
    if (!ReadDocument(szFile, oRoot) || !DocumentCheck::CheckColors(oRoot, m_sLastError))
        return false;
    // Extras run only after the types succeeded, and a failure in either undoes both, so the
    // colours are never left half imported.
    return InOneTransaction([&] { return ImportTypes(oRoot) && ImportExtras(oRoot); });
}

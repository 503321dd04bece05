/*
 * Lists folders, makes them and uploads files over FTP and SFTP, with m_bSftp choosing the command
 * syntax and the way a folder is probed. An upload normally goes to a temporary name and is
 * renamed on the same request; if the rename is refused, Upload either swaps the files in steps
 * or, on an FTP server without rename, sends the file again under its own name. An FTP file whose
 * name is known to be new is stored directly. That knowledge is built up by IsKnownNew and
 * NoteMissing and kept current by StoreNew.
 */
#include "FileLink.h"

#include "TraceSystem.h"

#include <cctype>

namespace
{
// SFTP quote arguments are double-quoted, with \ and " escaped.
std::string SftpQuoted(const std::string& sPath)
{
    std::string sOut = "\"";
    for (char c : sPath)
    {
        if (c == '"' || c == '\\')
            sOut += '\\';
        sOut += c;
    }
    return sOut + "\"";
}

// Names compared as a server that ignores case compares them.
std::string Folded(std::string sName)
{
    // The cast matters because tolower is undefined for negative values, which bytes above 127 can
    // be in a signed char. Folding errs on the careful side: "README.TXT" counts as present beside
    // "Readme.txt", so it takes the temporary-name route.
    for (char& c : sName)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return sName;
}

// The names of a names-only listing, with or without the folder before them.
std::unordered_set<std::string> NamesOfListing(const std::string& sText)
{
    std::unordered_set<std::string> setNames;
    size_t iStart = 0;
    while (iStart < sText.size())
    {
        size_t iEnd = sText.find('\n', iStart);
        // The last line may come without a line end.
        if (iEnd == std::string::npos)
            iEnd = sText.size();
        std::string sLine = sText.substr(iStart, iEnd - iStart);
        if (!sLine.empty() && sLine.back() == '\r')
            sLine.pop_back();
        // A line such as "site/a.txt" is cut to "a.txt", since lookups use the bare name.
        const size_t iSlash = sLine.rfind('/');
        if (iSlash != std::string::npos)
            sLine.erase(0, iSlash + 1);
        if (!sLine.empty())
            setNames.insert(Folded(sLine));
        iStart = iEnd + 1;
    }
    return setNames;
}

const size_t kListedFolders = 256;
}

FileLink::FileLink(CurlSession& session, const ServerAddress& address, bool bSftp)
    : RemoteLink(session, address)
    , m_bSftp(bSftp)
{
}

bool FileLink::List(const std::string& sFolder, std::vector<SRemoteEntry>& vEntries)
{
    std::string sText;
    const CURLcode eResult = ListRaw(sFolder, false, sText);
    if (eResult != CURLE_OK)
        return Fail(eResult, "Listing \"" + sFolder + "\"");
    // The entries replace whatever vEntries held; after a failure it is left as it was.
    vEntries = RemoteNames::ParseListing(sText);
    return true;
}

bool FileLink::IsFolder(const std::string& sPath)
{
    std::string sFolder = sPath;
    // libcurl takes a URL path as a folder only when it ends in a slash; otherwise it would ask
    // for a file. sPath must not be empty, as its last character is read here.
    if (sFolder.back() != '/')
        sFolder += "/";
    // SFTP has no change-folder command, so a listing that succeeds is the proof.
    if (m_bSftp)
    {
        std::string sIgnored;
        return ListRaw(sFolder, true, sIgnored) == CURLE_OK;
    }
    // FTP: whether the server lets us change into it.
    return Enter(sFolder) == CURLE_OK;
}

CURLcode FileLink::Enter(const std::string& sFolder)
{
    m_session.Prepare(m_address.Url(sFolder));
    // Without a body libcurl only changes into the folder and transfers no listing. A refused
    // change comes back as CURLE_REMOTE_ACCESS_DENIED, which NoteMissing relies on.
    curl_easy_setopt(m_session.Easy(), CURLOPT_NOBODY, 1L);
    return m_session.Perform();
}

bool FileLink::MakeFolder(const std::string& sFolder)
{
    // Changing into the folder makes every missing part of it.
    m_session.Prepare(m_address.Url(sFolder));
    // With RETRY libcurl tries the change again even when making the folder failed, so one made
    // meanwhile by another connection is accepted.
    curl_easy_setopt(m_session.Easy(), CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    if (m_bSftp)
    {
        std::string sIgnored;
        curl_easy_setopt(m_session.Easy(), CURLOPT_DIRLISTONLY, 1L);
        const CURLcode eListed = m_session.Perform();
        if (eListed == CURLE_OK)
            return true;
        // Make each part from the root down; those already there fail quietly.
        std::vector<std::string> vCommands;
        // For "/a/b/" this queues "/a" and then "/a/b"; a part is made only if a slash follows it.
        for (size_t i = sFolder.find('/', 1); i != std::string::npos; i = sFolder.find('/', i + 1))
            vCommands.push_back("*mkdir " + SftpQuoted(sFolder.substr(0, i)));
        // The commands run from the root because sFolder itself may not exist yet.
        const CURLcode eMade = Quote("/", vCommands);
        // The asterisk hides failed mkdir commands, so CURLE_OK alone does not show that the
        // folder exists; the listing does.
        if (eMade == CURLE_OK && ListRaw(sFolder, true, sIgnored) == CURLE_OK)
            return true;
        return Fail(eMade, "Making the folder \"" + sFolder + "\"");
    }
    curl_easy_setopt(m_session.Easy(), CURLOPT_NOBODY, 1L);
    const CURLcode eResult = m_session.Perform();
    return eResult == CURLE_OK || Fail(eResult, "Making the folder \"" + sFolder + "\"");
}

CURLcode FileLink::Quote(const std::string& sFolder, const std::vector<std::string>& vCommands)
{
    m_session.Prepare(m_address.Url(sFolder));
    // Quote commands run before the transfer itself, which is then kept small: a names-only
    // listing for SFTP, no body for FTP.
    m_session.SetQuote(CURLOPT_QUOTE, vCommands);
    if (m_bSftp)
        curl_easy_setopt(m_session.Easy(), CURLOPT_DIRLISTONLY, 1L);
    else
        curl_easy_setopt(m_session.Easy(), CURLOPT_NOBODY, 1L);
    return m_session.Perform();
}

std::vector<std::string> FileLink::RenameCommands(const std::string& sFrom, const std::string& sTo) const
{
    if (m_bSftp)
        return {"rename " + SftpQuoted(sFrom) + " " + SftpQuoted(sTo)};
    // RNTO must directly follow RNFR, so the pair stays in this order within one request. FTP
    // takes the rest of the line as the path, hence no quoting.
    return {"RNFR " + sFrom, "RNTO " + sTo};
}

// The leading asterisk makes libcurl ignore a failure, so deleting a file that is not there does
// not fail the request.
std::string FileLink::DeleteCommand(const std::string& sPath) const
{
    return m_bSftp ? "*rm " + SftpQuoted(sPath) : "*DELE " + sPath;
}

bool FileLink::Upload(int iLocalFd, uint64_t iSize, const std::string& sFolder, const std::string& sName)
{
    // Nothing to keep safe under the name: the file goes there directly,
    // without the two rename commands a replacement costs.
    if (!m_bSftp && IsKnownNew(sFolder, sName))
        return StoreNew(iLocalFd, iSize, sFolder, sName);
    const std::string sTemp = sFolder + "." + sName + ".lwpart";
    const std::string sTarget = sFolder + sName;
    // The rename follows the upload on the same request.
    const CURLcode eResult = SendFile(iLocalFd, iSize, m_address.Url(sTemp), RenameCommands(sTemp, sTarget));
    if (eResult == CURLE_OK)
        return true;
    // A quote error means that the file arrived under sTemp and only the rename was refused. After
    // any other error there may be just a part of it, which is removed once the failure has been
    // reported.
    if (eResult != CURLE_QUOTE_ERROR)
    {
        Fail(eResult, "Uploading to \"" + sTarget + "\"");
        RemovePartial([&] { Quote(sFolder, {DeleteCommand(sTemp)}); });
        return false;
    }
    const long iReply = m_session.ResponseCode();
    // 500 and 502 say that the server does not know the command, so swapping by rename would fail
    // too. Other refusals, such as a target that already exists, go on to SwapInto.
    if (!m_bSftp && (iReply == 500 || iReply == 502))
        return UploadStraight(iLocalFd, iSize, sFolder, sTemp, sTarget);
    return SwapInto(sFolder, sTemp, sTarget, sFolder + "." + sName + ".lwold");
}

bool FileLink::SwapInto(const std::string& sFolder, const std::string& sTemp, const std::string& sTarget,
                        const std::string& sAside)
{
    // For "/site/a.txt" the old file becomes "/site/.a.txt.lwold" before "/site/.a.txt.lwpart"
    // takes its name. Between the two renames nothing is stored under the target name. If this
    // first one fails, the old file is still in place and only the new copy is dropped.
    CURLcode eResult = Quote(sFolder, RenameCommands(sTarget, sAside));
    if (eResult != CURLE_OK)
    {
        Fail(eResult, "Replacing \"" + sTarget + "\"");
        Quote(sFolder, {DeleteCommand(sTemp)});
        return false;
    }
    eResult = Quote(sFolder, RenameCommands(sTemp, sTarget));
    if (eResult != CURLE_OK)
    {
        Fail(eResult, "Replacing \"" + sTarget + "\"");
        // The old file is moved back before the new copy is deleted.
        Quote(sFolder, RenameCommands(sAside, sTarget));
        Quote(sFolder, {DeleteCommand(sTemp)});
        return false;
    }
    // The outcome is ignored, because the new file is already in place and a leftover old one does
    // not undo that.
    Quote(sFolder, {DeleteCommand(sAside)});
    return true;
}

bool FileLink::UploadStraight(int iLocalFd, uint64_t iSize, const std::string& sFolder, const std::string& sTemp,
                              const std::string& sTarget)
{
    TraceSystem::GetInstance().Write("The server cannot rename files: \"" + sTarget +
                                     "\" is uploaded under its own name, and an interrupted upload can leave it short.");
    // The complete copy under sTemp cannot be renamed, so it is dropped and the file is sent a
    // second time.
    Quote(sFolder, {DeleteCommand(sTemp)});
    const CURLcode eResult = SendFile(iLocalFd, iSize, m_address.Url(sTarget));
    return eResult == CURLE_OK || Fail(eResult, "Uploading to \"" + sTarget + "\"");
}

// False means present or unknown, and Upload then takes the route through a temporary name. Only
// the first file of a folder costs a listing; later ones are answered from the map.
bool FileLink::IsKnownNew(const std::string& sFolder, const std::string& sName)
{
    // A names-only listing leaves hidden files out.
    if (sName.empty() || sName[0] == '.')
        return false;
    auto it = m_mapFolderNames.find(sFolder);
    if (it == m_mapFolderNames.end())
    {
        // A task's folders are few beside its files; a task of very many
        // starts again rather than holding every listing.
        if (m_mapFolderNames.size() >= kListedFolders)
        {
            m_mapFolderNames.clear();
            // The marks must go with the map. A folder filled since it was marked would otherwise
            // still count as missing and get an empty name set, so its existing files would pass
            // for new.
            m_setMissing.clear();
        }
        const bool bInsideMissing = IsInsideMissing(sFolder);
        std::string sText;
        const CURLcode eResult = bInsideMissing ? CURLE_REMOTE_ACCESS_DENIED : ListRaw(sFolder, true, sText);
        // Other errors, such as a lost connection, say nothing about the contents. Nothing is
        // remembered, so the next file asks again.
        if (eResult != CURLE_OK && eResult != CURLE_REMOTE_ACCESS_DENIED)
            return false;
        if (eResult == CURLE_REMOTE_ACCESS_DENIED && !bInsideMissing)
            NoteMissing(sFolder);
        // For a folder that could not be entered the set stays empty, so every name in it counts
        // as new.
        it = m_mapFolderNames.emplace(sFolder, std::unordered_set<std::string>()).first;
        if (eResult == CURLE_OK)
            it->second = NamesOfListing(sText);
    }
    return it->second.count(Folded(sName)) == 0;
}

void FileLink::NoteMissing(const std::string& sFolder)
{
    // A site's first upload goes into a folder that is not there yet: found
    // once, its other folders need no listing each.
    std::string sMissing = sFolder;
    for (;;)
    {
        // Starting two from the end skips the closing slash: "/a/b/c/" has 7 characters, the
        // search starts at 5 and finds 4, giving the parent "/a/b/". A slash at 0 ends the climb
        // below the root.
        const size_t iSlash = sMissing.rfind('/', sMissing.size() - 2);
        if (iSlash == std::string::npos || iSlash == 0)
            break;
        const std::string sParent = sMissing.substr(0, iSlash + 1);
        // Only a refused change continues the climb. If "/a/b/" is refused and "/a/" can be
        // entered, "/a/b/" is the folder noted.
        if (Enter(sParent) != CURLE_REMOTE_ACCESS_DENIED)
            break;
        sMissing = sParent;
    }
    m_setMissing.insert(sMissing);
}

bool FileLink::IsInsideMissing(const std::string& sFolder) const
{
    // Tests each leading folder and sFolder itself: "/a/b/" looks up "/a/" and then "/a/b/".
    for (size_t iSlash = sFolder.find('/', 1); iSlash != std::string::npos; iSlash = sFolder.find('/', iSlash + 1))
    {
        if (m_setMissing.count(sFolder.substr(0, iSlash + 1)) != 0)
            return true;
    }
    return false;
}

bool FileLink::StoreNew(int iLocalFd, uint64_t iSize, const std::string& sFolder, const std::string& sName)
{
    const std::string sTarget = sFolder + sName;
    const CURLcode eResult = SendFile(iLocalFd, iSize, m_address.Url(sTarget));
    // The name is recorded before the result is looked at, since even a failed upload may have
    // left a part there. A later upload of the same name then goes through a temporary file.
    m_mapFolderNames[sFolder].insert(Folded(sName));
    if (eResult == CURLE_OK)
        return true;
    Fail(eResult, "Uploading to \"" + sTarget + "\"");
    // Deleting the target itself is acceptable only because IsKnownNew found no earlier file under
    // that name.
    RemovePartial([&] { Quote(sFolder, {DeleteCommand(sTarget)}); });
    return false;
}

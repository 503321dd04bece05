#include "FileLink.h"

#include "TraceSystem.h"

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
    vEntries = RemoteNames::ParseListing(sText);
    return true;
}

bool FileLink::IsFolder(const std::string& sPath)
{
    std::string sFolder = sPath;
    if (sFolder.back() != '/')
        sFolder += "/";
    if (m_bSftp)
    {
        std::string sIgnored;
        return ListRaw(sFolder, true, sIgnored) == CURLE_OK;
    }
    // FTP: whether the server lets us change into it.
    m_session.Prepare(m_address.Url(sFolder));
    curl_easy_setopt(m_session.Easy(), CURLOPT_NOBODY, 1L);
    return m_session.Perform() == CURLE_OK;
}

bool FileLink::MakeFolder(const std::string& sFolder)
{
    // Changing into the folder makes every missing part of it.
    m_session.Prepare(m_address.Url(sFolder));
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
        for (size_t i = sFolder.find('/', 1); i != std::string::npos; i = sFolder.find('/', i + 1))
            vCommands.push_back("*mkdir " + SftpQuoted(sFolder.substr(0, i)));
        const CURLcode eMade = Quote("/", vCommands);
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
    return {"RNFR " + sFrom, "RNTO " + sTo};
}

std::string FileLink::DeleteCommand(const std::string& sPath) const
{
    return m_bSftp ? "*rm " + SftpQuoted(sPath) : "*DELE " + sPath;
}

bool FileLink::Upload(int iLocalFd, uint64_t iSize, const std::string& sFolder, const std::string& sName)
{
    const std::string sTemp = sFolder + "." + sName + ".lwpart";
    const std::string sTarget = sFolder + sName;
    // The rename follows the upload on the same request.
    const CURLcode eResult = SendFile(iLocalFd, iSize, m_address.Url(sTemp), RenameCommands(sTemp, sTarget));
    if (eResult == CURLE_OK)
        return true;
    if (eResult != CURLE_QUOTE_ERROR)
    {
        Fail(eResult, "Uploading to \"" + sTarget + "\"");
        RemovePartial([&] { Quote(sFolder, {DeleteCommand(sTemp)}); });
        return false;
    }
    const long iReply = m_session.ResponseCode();
    if (!m_bSftp && (iReply == 500 || iReply == 502))
        return UploadStraight(iLocalFd, iSize, sFolder, sTemp, sTarget);
    return SwapInto(sFolder, sTemp, sTarget, sFolder + "." + sName + ".lwold");
}

bool FileLink::SwapInto(const std::string& sFolder, const std::string& sTemp, const std::string& sTarget,
                        const std::string& sAside)
{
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
        Quote(sFolder, RenameCommands(sAside, sTarget));
        Quote(sFolder, {DeleteCommand(sTemp)});
        return false;
    }
    Quote(sFolder, {DeleteCommand(sAside)});
    return true;
}

bool FileLink::UploadStraight(int iLocalFd, uint64_t iSize, const std::string& sFolder, const std::string& sTemp,
                              const std::string& sTarget)
{
    TraceSystem::GetInstance().Write("The server cannot rename files: \"" + sTarget +
                                     "\" is uploaded under its own name, and an interrupted upload can leave it short.");
    Quote(sFolder, {DeleteCommand(sTemp)});
    const CURLcode eResult = SendFile(iLocalFd, iSize, m_address.Url(sTarget));
    return eResult == CURLE_OK || Fail(eResult, "Uploading to \"" + sTarget + "\"");
}

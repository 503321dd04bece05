/*
 * Keeps a listing path, a shown path and a depth in step while a browser walks remote folders.
 * serverRoot or initial sets the start, enter, link and upper move it, and listingPath gives the
 * text for the next request. On a server that is not hosted, the listing path reads "pub/x" after
 * listingPath while the shown path reads "/pub/x".
 */
#include "RemoteBrowserPath.h"

#include <algorithm>

namespace
{
// Empty parts are skipped, so "a//b/" gives "a" and "b".
std::vector<std::string> Segments(const std::string& path)
{
    std::vector<std::string> vSegments;
    size_t uStart = 0;
    while (uStart <= path.size())
    {
        const size_t uEnd = std::min(path.find('/', uStart), path.size());
        if (uEnd > uStart)
            vSegments.push_back(path.substr(uStart, uEnd - uStart));
        uStart = uEnd + 1;
    }
    return vSegments;
}

int Slashes(const std::string& path)
{
    return static_cast<int>(std::count(path.begin(), path.end(), '/'));
}

void DropFirst(std::string& text, char c)
{
    if (!text.empty() && text.front() == c)
        text.erase(0, 1);
}

const char* const kArrow = "->";
} // namespace

void RemoteBrowserPath::clear()
{
    m_sDirectoryPath.clear();
    m_sRemotePath.clear();
    m_iDirectoryLevel = 0;
}

void RemoteBrowserPath::serverRoot(bool bHosted)
{
    clear();
    if (bHosted)
        m_sDirectoryPath = "/";
}

std::string RemoteBrowserPath::listingPath(bool bHosted, bool bEmptyIsRoot)
{
    if (!bHosted)
        DropFirst(m_sDirectoryPath, '/');
    if (bHosted && bEmptyIsRoot && m_sDirectoryPath.empty())
        return "/";
    return m_sDirectoryPath;
}

void RemoteBrowserPath::upper()
{
    const size_t uDir = m_sDirectoryPath.rfind('/');
    // "pub/x" becomes "pub", which has no slash left, so the next step empties both paths.
    if (uDir == std::string::npos)
    {
        m_sDirectoryPath.clear();
        m_sRemotePath.clear();
    }
    else
    {
        m_sDirectoryPath.erase(uDir);
        const size_t uRemote = m_sRemotePath.rfind('/');
        if (uRemote != std::string::npos)
            m_sRemotePath.erase(uRemote);
    }
    // Nothing stops this at 0, so the caller checks the level first.
    --m_iDirectoryLevel;
}

void RemoteBrowserPath::link(const std::string& rowName)
{
    const size_t uArrow = rowName.find(kArrow);
    if (uArrow == std::string::npos)
    {
        enter(rowName);
        return;
    }
    // Skips "-> "; the min keeps substr in range for a name that ends at the arrow.
    std::string target = rowName.substr(std::min(rowName.size(), uArrow + 3));
    if (target.empty() || target.front() != '/')
    {
        // From "a/b" the target "../c" leaves "a" and then gives "a/c" at level 2.
        std::vector<std::string> vSegments = Segments(m_sDirectoryPath);
        for (const std::string& segment : Segments(target))
        {
            if (segment == "..")
            {
                if (!vSegments.empty())
                    vSegments.pop_back();
            }
            else if (segment != ".")
                vSegments.push_back(segment);
        }
        setSegments(vSegments);
        return;
    }
    DropFirst(target, '.');
    DropFirst(target, '/');
    if (!target.empty() && target.back() == '/')
        target.pop_back();
    // "/var/www/" has become "var/www" here, shown as "/var/www" at level 2.
    m_sDirectoryPath = target;
    m_sRemotePath = "/" + target;
    m_iDirectoryLevel = Slashes(m_sRemotePath);
}

void RemoteBrowserPath::setSegments(const std::vector<std::string>& vSegments)
{
    clear();
    for (const std::string& segment : vSegments)
    {
        m_sDirectoryPath += (m_sDirectoryPath.empty() ? "" : "/") + segment;
        m_sRemotePath += "/" + segment;
    }
    m_iDirectoryLevel = static_cast<int>(vSegments.size());
}

void RemoteBrowserPath::enter(const std::string& name)
{
    // Without this the hosted root would give "//name".
    if (m_sDirectoryPath == "/")
        m_sDirectoryPath.clear();
    m_sDirectoryPath += "/" + name;
    m_sRemotePath += "/" + name;
    ++m_iDirectoryLevel;
}

std::string RemoteBrowserPath::initial(const std::string& path, bool bHosted)
{
    clear();
    std::string rest = path;
    if (!bHosted)
        DropFirst(rest, '/');
    const size_t uLast = rest.rfind('/');
    if (uLast == std::string::npos)
        return rest;
    m_sDirectoryPath = rest.substr(0, uLast);
    m_sRemotePath = bHosted || m_sDirectoryPath.empty() ? m_sDirectoryPath : "/" + m_sDirectoryPath;
    // Not hosted, "/pub/www/site" leaves "pub/www" at level 1 + 1 = 2; hosted, "/blog/img/a"
    // leaves "/blog/img", whose two slashes are the level.
    m_iDirectoryLevel = Slashes(m_sDirectoryPath) + (bHosted ? 0 : 1);
    return rest.substr(uLast + 1);
}

std::string RemoteBrowserPath::okPath(const std::vector<SChosenRow>& vRows) const
{
    std::string path = m_sDirectoryPath;
    // At the hosted root "/" a site "blog" gives "/blog"; a folder "www" in "pub" gives "pub/www".
    for (const SChosenRow& row : vRows)
        path += (row.bIsSite && !path.empty() && path.front() == '/' ? "" : "/") + row.sName;
    return path;
}

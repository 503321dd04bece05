/*
 * Lists XML file templates and turns them into new files. Creation looks a template up by name,
 * loads it, takes the text of its content element, fills in the placeholders and saves the result;
 * a step that fails sets m_sLastError and ends the work. The listing reads the extension and two
 * flags of the files in a folder through the same loader. The date placeholders take their time
 * from m_fnClock when one is set, else from the system.
 */
#include "AlertText.h"
#include "ProjectManager.h"

#include "ExtraSettings.h"
#include "XmlFile.h"

#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <tinyxml.h>

namespace
{
const char* const kFileTemplateRoot = "loomwrightfile";

// The template's root element; null when the file does not load or has none.
const TiXmlElement* LoadFileTemplateRoot(const std::string& sPath, TiXmlDocument& document)
{
    std::string sError;
    if (!XmlFile::Load(sPath, document, sError))
        return nullptr;
    // The element belongs to document, so the pointer is good only while the caller keeps that
    // document alive.
    return document.FirstChildElement(kFileTemplateRoot);
}

// The result tells whether the element is present, bFlag what it says. Only the exact text "TRUE"
// sets the flag: "true" or an empty element returns true with bFlag false.
bool ReadTrueFlag(const std::string& sPath, const char* pszElement, bool& bFlag)
{
    bFlag = false;
    TiXmlDocument document;
    const TiXmlElement* pRoot = LoadFileTemplateRoot(sPath, document);
    const TiXmlElement* pFlag = pRoot ? pRoot->FirstChildElement(pszElement) : nullptr;
    if (pFlag == nullptr)
        return false;
    const char* pszText = pFlag->GetText();
    bFlag = pszText != nullptr && std::string(pszText) == "TRUE";
    return true;
}

// Cuts at the last dot: "a.b.xml" gives "a.b". Without a dot rfind returns npos and substr keeps
// the whole name.
std::string NameWithoutExtension(const std::string& sName)
{
    return sName.substr(0, sName.rfind('.'));
}

void ReplaceFirst(std::string& sText, const std::string& sPlaceholder, const std::string& sValue)
{
    size_t iAt = sText.find(sPlaceholder);
    if (iAt != std::string::npos)
        sText.replace(iAt, sPlaceholder.size(), sValue);
}

// "a:::1;;;b:::2" as its pairs; an entry without ":::" has the empty value,
// and an entry with an empty placeholder is dropped.
void AppendUserPlaceholders(std::string sRest, std::vector<std::pair<std::string, std::string>>& vPairs)
{
    // "a:::1;;;b:::2" has its first ";;;" at 5, so "a:::1" is taken and 8 characters are erased,
    // leaving "b:::2". The last entry is swapped out, which empties sRest and ends the loop.
    while (!sRest.empty())
    {
        std::string sEntry;
        size_t iEnd = sRest.find(";;;");
        if (iEnd != std::string::npos)
        {
            sEntry = sRest.substr(0, iEnd);
            sRest.erase(0, iEnd + 3);
        }
        else
        {
            sEntry.swap(sRest);
        }
        size_t iSplit = sEntry.find(":::");
        // The split is at the first ":::", so a later one stays in the value: "a:::b:::c" pairs
        // "a" with "b:::c".
        std::string sPlaceholder = sEntry.substr(0, iSplit);
        std::string sValue = iSplit == std::string::npos ? std::string() : sEntry.substr(iSplit + 3);
        if (!sPlaceholder.empty())
            vPairs.emplace_back(sPlaceholder, sValue);
    }
}
} // namespace

// An empty function brings the system time back.
void ProjectManager::SetClock(std::function<std::time_t()> fnClock)
{
    m_fnClock = std::move(fnClock);
}

bool ProjectManager::GetFileTemplateExtension(const std::string& sPath, std::string& sExtension)
{
    TiXmlDocument document;
    const TiXmlElement* pRoot = LoadFileTemplateRoot(sPath, document);
    const TiXmlElement* pExtension = pRoot ? pRoot->FirstChildElement("extension") : nullptr;
    if (pExtension == nullptr)
        return false;
    const char* pszText = pExtension->GetText();
    sExtension = pszText ? pszText : "";
    return true;
}

bool ProjectManager::GetFileTemplateDfltTemplateExt(const std::string& sPath, bool& bFlag)
{
    return ReadTrueFlag(sPath, "isdefaulttemplateforitsextension", bFlag);
}

bool ProjectManager::GetFileTemplateMainTemplateFlag(const std::string& sPath, bool& bFlag)
{
    return ReadTrueFlag(sPath, "ismaintemplate", bFlag);
}

// Entries are appended, and iMainIndex counts from the start of the whole vector: with 3 entries
// already there, a main template that is the second file gets index 4. If several files are marked
// main, the last one wins; if none is, iMainIndex keeps the caller's value.
bool ProjectManager::StoreFileTemplatesInfo(const std::string& sFolder, std::vector<STemplateInfo>& vTemplates,
                                            int& iMainIndex)
{
    std::vector<std::string> vNames;
    if (!GetFilesInFolder(sFolder, vNames, false, true))
        return false;
    std::string sBase = sFolder;
    AddPathTerminator(sBase);
    for (const std::string& sName : vNames)
    {
        const std::string sPath = sBase + sName;
        STemplateInfo info;
        // The results are not tested, so a file that is no template is still listed, under its
        // name.
        GetFileTemplateExtension(sPath, info.sExtension);
        GetFileTemplateDfltTemplateExt(sPath, info.bDefaultForExtension);
        info.sTemplateName = NameWithoutExtension(sName);
        vTemplates.push_back(info);
        bool bMain = false;
        GetFileTemplateMainTemplateFlag(sPath, bMain);
        if (bMain)
            iMainIndex = static_cast<int>(vTemplates.size()) - 1;
    }
    return true;
}

// The user's folder is searched first, so a user template hides a bundled one of the same name.
bool ProjectManager::FindFileTemplate(const std::string& sName, std::string& sPath)
{
    std::string sUser, sBundle;
    GetUserFileTemplatesFolder(sUser);
    GetBundleFileTemplatesFolder(sBundle);
    for (const std::string& sFolder : {sUser, sBundle})
    {
        const std::string sCandidate = sFolder + sName + ".xml";
        // An empty folder is skipped, as the candidate would then be looked for in the working
        // folder.
        if (!sFolder.empty() && m_pFileSystemHelper && m_pFileSystemHelper->FileExists(sCandidate))
        {
            sPath = sCandidate;
            return true;
        }
    }
    return false;
}

bool ProjectManager::CreateFileFromTemplate(int iInterfaceID, int iProjectID, const std::string& sPath,
                                            const std::string& sTemplateName)
{
    std::string sTemplatePath;
    if (!FindFileTemplate(sTemplateName, sTemplatePath))
    {
        m_sLastError = "The file template \"" + sTemplateName + "\" was not found.";
        return false;
    }
    TiXmlDocument document;
    const TiXmlElement* pRoot = LoadFileTemplateRoot(sTemplatePath, document);
    if (pRoot == nullptr)
    {
        m_sLastError = "\"" + sTemplatePath + "\" is not a file template.";
        return false;
    }
    std::string sText;
    const TiXmlElement* pContent = pRoot->FirstChildElement("content");
    const TiXmlNode* pFirst = pContent ? pContent->FirstChild() : nullptr;
    // For plain text the first child is the text node, and its value is the text itself. A
    // template without content or with an empty one produces an empty file.
    if (pFirst != nullptr && pFirst->Value() != nullptr)
        sText = pFirst->Value();
    if (pContent != nullptr)
        ManageFileTemplatePlaceHolders(iInterfaceID, iProjectID, sPath, sText);
    if (!m_pFileSystemHelper || !m_pFileSystemHelper->SaveFile(sPath, sText))
    {
        m_sLastError = m_pFileSystemHelper ? m_pFileSystemHelper->GetLastSystemError() : "not initialised";
        return false;
    }
    return true;
}

void ProjectManager::ManageFileTemplatePlaceHolders(int iInterfaceID, int iProjectID, const std::string& sPath,
                                                    std::string& sText)
{
    // The clock is read once, so both date values describe the same moment even around midnight.
    const std::time_t tNow = m_fnClock ? m_fnClock() : std::time(nullptr);
    std::tm local = {};
    localtime_r(&tNow, &local);
    char szNow[64];
    char szToday[32];
    // tm_mon starts at 0 and tm_year at 1900, so 5 March 2024 is held as 2 and 124 and printed as
    // 05/03/2024.
    std::snprintf(szNow, sizeof(szNow), "%02d/%02d/%04d - %02d:%02d:%02d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    std::snprintf(szToday, sizeof(szToday), "%02d/%02d/%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);

    std::string sProject = AlertText::Translated(L"No Project");
    int iInternalID = -1;
    GetInternalProjectID(iInterfaceID, iInternalID);
    // The internal project keeps the "No Project" text, and so does a project whose name cannot be
    // found.
    if (iProjectID != iInternalID)
        GetProjectName(iProjectID, sProject);

    std::vector<std::pair<std::string, std::string>> vPairs = {
        {"%NOW%", szNow}, {"%TODAY%", szToday}, {"%PROJECT%", sProject}, {"%FILEPATH%", sPath}};
    ExtraSettings* pSettings = GetProgramSettings();
    if (pSettings != nullptr)
        AppendUserPlaceholders(pSettings->GetProgramSettingAsString("Placeholders"), vPairs);
    // Pairs run in order, the built-in ones first, and each replaces just the first occurrence of
    // its placeholder. A value put in by one pair can therefore be changed by a later pair.
    for (const auto& pair : vPairs)
        ReplaceFirst(sText, pair.first, pair.second);
}

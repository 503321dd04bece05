/*
 * Answers a plug-ins manager's questions from plain members and logs its actions as text, so a
 * test sets the members first and reads m_vLines afterwards. The queries share one pattern: a
 * missing value returns false and leaves the output as it was. Editor changes are refused for an
 * unknown id or while m_bEditorRefuses is set, and a refused call logs nothing. Two of them also
 * write to the member maps, so a later query returns the new text.
 */
#include "RecordingPluginsNeighbours.h"

bool RecordingPluginsNeighbours::GetAppVersion(std::string& sVersion, int& iBuild)
{
    // Without a build number the version is refused too, even though m_sVersion has a value.
    if (!m_iBuild)
        return false;
    sVersion = m_sVersion;
    iBuild = *m_iBuild;
    return true;
}

bool RecordingPluginsNeighbours::GetBundlePluginsFolder(std::string& sFolder)
{
    if (!m_sBundleFolder)
        return false;
    sFolder = *m_sBundleFolder;
    return true;
}

bool RecordingPluginsNeighbours::GetUserPluginsFolder(std::string& sFolder)
{
    if (!m_sUserFolder)
        return false;
    sFolder = *m_sUserFolder;
    return true;
}

bool RecordingPluginsNeighbours::ShowTaskBarMessage()
{
    m_vLines.push_back("ShowTaskBarMessage");
    return true;
}

bool RecordingPluginsNeighbours::SendTaskBarMessage(const wxString& sText, bool bLink)
{
    // The text is logged as UTF-8, with a suffix for a link: "Done" with bLink set becomes
    // "SendTaskBarMessage Done (link)".
    m_vLines.push_back("SendTaskBarMessage " + std::string(sText.ToUTF8()) + (bLink ? " (link)" : ""));
    return true;
}

bool RecordingPluginsNeighbours::HideTaskBarMessage()
{
    m_vLines.push_back("HideTaskBarMessage");
    return true;
}

namespace
{
template <class TValue> bool Answer(const std::optional<TValue>& value, TValue& out)
{
    // An empty optional is a refusal, while a held -1 is a successful answer, as the active editor
    // and file give by default.
    if (!value)
        return false;
    out = *value;
    return true;
}

template <class TKey, class TValue> bool Lookup(const std::map<TKey, TValue>& mValues, const TKey& key, TValue& out)
{
    // find leaves the map as it is, where operator[] would add the missing key.
    auto it = mValues.find(key);
    if (it == mValues.end())
        return false;
    out = it->second;
    return true;
}
} // namespace

bool RecordingPluginsNeighbours::GetActiveEditorID(int& iEditorID)
{
    return Answer(m_iActiveEditor, iEditorID);
}

bool RecordingPluginsNeighbours::GetActiveEditorFileID(int& iFileID)
{
    return Answer(m_iActiveFile, iFileID);
}

bool RecordingPluginsNeighbours::GetCurStrContent(int iEditorID, std::string& sText)
{
    return !m_bEditorRefuses && Lookup(m_mTexts, iEditorID, sText);
}

bool RecordingPluginsNeighbours::GetSelectedText(int iEditorID, std::string& sText)
{
    return !m_bEditorRefuses && Lookup(m_mSelections, iEditorID, sText);
}

bool RecordingPluginsNeighbours::ModifyCurStrContent(int iEditorID, const std::string& sText, bool bFocus, bool bActivate)
{
    // The count check comes before operator[], which would otherwise create a text for an unknown
    // editor and make later queries for it succeed. For id 1, "new" and bFocus alone the line is
    // "ModifyCurStrContent 1 new focus".
    if (m_bEditorRefuses || m_mTexts.count(iEditorID) == 0)
        return false;
    m_mTexts[iEditorID] = sText;
    m_vLines.push_back("ModifyCurStrContent " + std::to_string(iEditorID) + " " + sText + (bFocus ? " focus" : "") +
                       (bActivate ? " activate" : ""));
    return true;
}

bool RecordingPluginsNeighbours::ReplaceSelectedText(int iEditorID, const std::string& sText)
{
    if (m_bEditorRefuses || m_mSelections.count(iEditorID) == 0)
        return false;
    m_mSelections[iEditorID] = sText;
    m_vLines.push_back("ReplaceSelectedText " + std::to_string(iEditorID) + " " + sText);
    return true;
}

bool RecordingPluginsNeighbours::InsertTextAndSetPos(int iEditorID, const std::string& sText, int iPosition)
{
    if (m_bEditorRefuses || m_mTexts.count(iEditorID) == 0)
        return false;
    // Only the call is logged; the stored text stays unchanged, so GetCurStrContent does not show
    // the insertion.
    m_vLines.push_back("InsertTextAndSetPos " + std::to_string(iEditorID) + " " + sText + " " + std::to_string(iPosition));
    return true;
}

bool RecordingPluginsNeighbours::GoToLine(int iEditorID, int iLine)
{
    if (m_bEditorRefuses || m_mTexts.count(iEditorID) == 0)
        return false;
    m_vLines.push_back("GoToLine " + std::to_string(iEditorID) + " " + std::to_string(iLine));
    return true;
}

bool RecordingPluginsNeighbours::ShowTooltip(int iEditorID, const std::string& sText)
{
    if (m_bEditorRefuses || m_mTexts.count(iEditorID) == 0)
        return false;
    m_vLines.push_back("ShowTooltip " + std::to_string(iEditorID) + " " + sText);
    return true;
}

bool RecordingPluginsNeighbours::GetFileName(int iFileID, std::string& sPath)
{
    return Lookup(m_mFileNames, iFileID, sPath);
}

bool RecordingPluginsNeighbours::GetLangInfo(int iFileID, int& iLangID, std::string& sName, std::string& sShortName)
{
    SLanguage language;
    if (!Lookup(m_mLanguages, iFileID, language))
        return false;
    iLangID = language.iID;
    sName = language.sName;
    sShortName = language.sShortName;
    return true;
}

bool RecordingPluginsNeighbours::GetBundleSnippetsFolder(std::string& sFolder)
{
    return Answer(m_sBundleSnippets, sFolder);
}

bool RecordingPluginsNeighbours::GetUserSnippetsFolder(std::string& sFolder)
{
    return Answer(m_sUserSnippets, sFolder);
}

bool RecordingPluginsNeighbours::GetTags(const std::string& sLanguage, std::map<std::string, STagNode>& mTags)
{
    std::vector<std::string> vNames;
    if (!Lookup(m_mTags, sLanguage, vNames))
        return false;
    // The names are merged into mTags: other entries already there stay, and a name already
    // present gets a fresh STagNode.
    for (const std::string& sName : vNames)
        mTags[sName] = STagNode();
    return true;
}

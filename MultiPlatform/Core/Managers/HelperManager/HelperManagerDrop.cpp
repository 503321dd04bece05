// The text inserted where a project item is dropped on an editor view.
#include "HelperManager.h"

namespace
{
// The templates below must contain exactly this text, since CreateDropTextFromPTNodes searches for
// it to place the path.
const char* const kPlaceholder = "%@qbplaceholder";

// The values index the strings within a row of m_vDropTemplates, so both orders must change
// together.
enum EDropColumn
{
    kMarkupColumn = 0,
    kStyleColumn = 1,
    kOtherColumn = 2,
};

// The values index the rows of m_vDropTemplates in the same way.
enum EDropKind
{
    kImageKind = 0,
    kStyleKind = 1,
    kScriptKind = 2,
    kOtherKind = 3,
};

int ColumnOfLanguage(int iLangID)
{
    switch (iLangID)
    {
    case 1:
    case 11:
    case 12:
    case 13:
        return kMarkupColumn;
    case 2:
    case 14:
        return kStyleColumn;
    default:
        return kOtherColumn;
    }
}

// Gives no image kind, as the caller settles images by their flag before it asks for a language.
int KindOfLanguage(int iLangID)
{
    if (iLangID == 2 || iLangID == 14)
        return kStyleKind;
    return iLangID == 3 ? kScriptKind : kOtherKind;
}
} // namespace

void HelperManager::InitDropTemplates()
{
    m_vDropTemplates = {
        {"<img src=\"%@qbplaceholder\" alt=\"\">", "url(\"%@qbplaceholder\");", ""},
        {"<link rel=\"stylesheet\" href=\"%@qbplaceholder\" type=\"text/css\">", "@import url(\"%@qbplaceholder\");", ""},
        {"<script src=\"%@qbplaceholder\" type=\"text/javascript\"></script>", "", ""},
        {"", "", ""},
    };
}

bool HelperManager::CreateDropTextFromPTNodes(int iEditorID, std::string& sText)
{
    if (!m_bInitialized)
        return false;
    // The ids start at -1 and keep it when a lookup finds nothing; language -1 then falls into the
    // "other" kind or column.
    int iDroppedID = -1;
    bool bImage = false;
    m_pNeighbours->GetNodeID(sText, iDroppedID);
    m_pNeighbours->GetFileImageFlag(iDroppedID, bImage);
    int iKind = kImageKind;
    if (!bImage)
    {
        int iDroppedLang = -1;
        m_pNeighbours->GetFileLangID(iDroppedID, iDroppedLang);
        iKind = KindOfLanguage(iDroppedLang);
    }
    int iTargetID = -1;
    int iTargetLang = -1;
    m_pNeighbours->GetFileID(iEditorID, iTargetID);
    m_pNeighbours->GetFileLangID(iTargetID, iTargetLang);
    const int iColumn = ColumnOfLanguage(iTargetLang);

    std::string sRelative;
    if (iKind != kOtherKind && iColumn != kOtherColumn)
    {
        std::string sTargetPath;
        m_pNeighbours->GetFileName(iTargetID, sTargetPath);
        m_pNeighbours->GetRelativePaths(sTargetPath, sText, sRelative);
    }
    std::string sTemplate = m_vDropTemplates[iKind][iColumn];
    // sText arrives as the dropped path and is replaced only if the template has a placeholder. A
    // script dropped on a style sheet picks row 2, column 1, which is empty, so the path itself
    // remains as the text.
    const size_t uAt = sTemplate.find(kPlaceholder);
    if (uAt != std::string::npos)
        sText = sTemplate.replace(uAt, std::char_traits<char>::length(kPlaceholder), sRelative);
    return true;
}

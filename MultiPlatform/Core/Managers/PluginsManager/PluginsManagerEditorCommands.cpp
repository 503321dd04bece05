/*
 * Answers plug-in requests that read or change an editor, or ask about a file or the tags of a
 * language. A handler parses the request, does its work through m_pNeighbours and writes a success
 * or failure answer into sResponse; a failure also returns false. Where a request takes an editor
 * or file id, -1 means the active one, which ActiveEditor or ActiveFile puts in its place. Having
 * none active is no error: the work is skipped and the answer reports success with the id still
 * -1. Code -5 marks a request that could not be parsed, and the other negative codes tell which
 * step failed.
 */
#include "PluginsManager.h"

#include <climits>
#include <cstdint>

namespace
{
// Handlers receive the manager as void*, so the caller must have passed a PluginsManager pointer;
// the cast has no way to check it.
PluginsManager& Self(void* pManager)
{
    return *static_cast<PluginsManager*>(pManager);
}

// Writes a failure through the command's writer and answers false.
template <class TWrite> bool Fail(std::string& sErrors, const std::string& sLine, TWrite fnWrite)
{
    // The line is added before the writer runs, because the writers hold sErrors by reference and
    // read it when called. An empty line leaves just what the parser reported.
    sErrors += sLine;
    fnWrite();
    return false;
}
} // namespace

// Turns an id of -1 into the active editor's id. Any other id is taken as given, without checking
// here that such an editor exists. EPA_Refused means the query itself failed, while EPA_None means
// it worked and no editor is active.
PluginsManager::EPA_Active PluginsManager::ActiveEditor(int& iEditorID)
{
    if (iEditorID != -1)
        return EPA_Found;
    int iActive = -1;
    if (!m_pNeighbours->GetActiveEditorID(iActive))
        return EPA_Refused;
    // Reached only after the query succeeded, so a refusal leaves the caller's id at -1.
    iEditorID = iActive;
    return iActive == -1 ? EPA_None : EPA_Found;
}

// Follows the same rule as ActiveEditor, but for the id of the file in the active editor.
PluginsManager::EPA_Active PluginsManager::ActiveFile(int& iFileID)
{
    if (iFileID != -1)
        return EPA_Found;
    int iActive = -1;
    if (!m_pNeighbours->GetActiveEditorFileID(iActive))
        return EPA_Refused;
    iFileID = iActive;
    return iActive == -1 ? EPA_None : EPA_Found;
}

// Returns the whole text or just the selection, as the request asks. With no active editor the
// answer is a success with empty text.
bool PluginsManager::TreatGetEditorTextMessage(void* pManager, int, SMessageHeader&, const std::string& sRequest,
                                               std::string& sResponse)
{
    std::string sErrors, sText;
    int iEditorID = -1;
    bool bSelectionOnly = false;
    int iCode = -5;
    // Captures by reference, so each failure reports the values held at that moment. That is why
    // iCode is set ahead of the step it belongs to.
    const auto Write = [&] { GenerateGetEditorTextResponse(false, iCode, iEditorID, sText, sErrors, sResponse); };
    if (!ParseGetEditorTextParameters(sRequest, iEditorID, bSelectionOnly, sErrors))
        return Fail(sErrors, std::string(), Write);
    const EPA_Active eActive = Self(pManager).ActiveEditor(iEditorID);
    iCode = -10;
    if (eActive == EPA_Refused)
        return Fail(sErrors, ErrorLine(L"Can't get the active editor."), Write);
    if (eActive == EPA_Found)
    {
        PluginsNeighbours& neighbours = *Self(pManager).m_pNeighbours;
        // The code is chosen before the call, so one failure branch serves both: -12 for the
        // selection, -11 for the whole content.
        iCode = bSelectionOnly ? -12 : -11;
        const bool bRead = bSelectionOnly ? neighbours.GetSelectedText(iEditorID, sText)
                                          : neighbours.GetCurStrContent(iEditorID, sText);
        if (!bRead)
            return Fail(sErrors,
                        ErrorLine(bSelectionOnly ? L"Can't get the selected text." : L"Can't get the file content."),
                        Write);
    }
    return GenerateGetEditorTextResponse(true, 0, iEditorID, sText, sErrors, sResponse);
}

// Replaces the whole content or just the selection, with the same flow as
// TreatGetEditorTextMessage. With no active editor nothing is written, yet the answer is a success
// whose editor id is -1, which is how a plug-in can tell.
bool PluginsManager::TreatPutEditorTextMessage(void* pManager, int, SMessageHeader&, const std::string& sRequest,
                                               std::string& sResponse)
{
    std::string sErrors, sText;
    int iEditorID = -1;
    bool bSelectionOnly = false;
    int iCode = -5;
    const auto Write = [&] { GeneratePutEditorTextResponse(false, iCode, iEditorID, sErrors, sResponse); };
    if (!ParsePutEditorTextParameters(sRequest, iEditorID, bSelectionOnly, sText, sErrors))
        return Fail(sErrors, std::string(), Write);
    const EPA_Active eActive = Self(pManager).ActiveEditor(iEditorID);
    iCode = -20;
    if (eActive == EPA_Refused)
        return Fail(sErrors, ErrorLine(L"Can't get the active editor."), Write);
    if (eActive == EPA_Found)
    {
        PluginsNeighbours& neighbours = *Self(pManager).m_pNeighbours;
        // Set ahead of the call, as in the reading handler: -22 for the selection, -21 for the
        // whole content.
        iCode = bSelectionOnly ? -22 : -21;
        const bool bPut = bSelectionOnly ? neighbours.ReplaceSelectedText(iEditorID, sText)
                                         : neighbours.ModifyCurStrContent(iEditorID, sText, false, false);
        if (!bPut)
            return Fail(sErrors,
                        ErrorLine(bSelectionOnly ? L"Can't replace the selected text."
                                                 : L"Can't put the content in the editor."),
                        Write);
    }
    return GeneratePutEditorTextResponse(true, 0, iEditorID, sErrors, sResponse);
}

// Shared body of the commands that only act on an editor and return no data. The command supplies
// the parser, the action, the answer writer, the failure text and one base code. A refused active
// editor reports the base code and a failed action the base code less one, so a base of -60 gives
// -60 and -61. New base codes must therefore leave the next lower number free.
bool PluginsManager::EditorOperation(void* pManager, const std::string& sRequest, std::string& sResponse,
                                     const SEditorCommand& command)
{
    std::string sErrors, sText;
    int iEditorID = -1;
    int iArgument = 0;
    // Reads iEditorID and sErrors when called, so the answer carries the resolved id and the lines
    // added by then.
    const auto Write = [&](bool bSuccess, int iCode) { command.fnWrite(bSuccess, iCode, iEditorID, sErrors, sResponse); };
    if (!command.fnParse(sRequest, iEditorID, iArgument, sText, sErrors))
        return Write(false, -5), false;
    const EPA_Active eActive = Self(pManager).ActiveEditor(iEditorID);
    if (eActive == EPA_Refused)
        return Fail(sErrors, ErrorLine(L"Can't get the active editor."), [&] { Write(false, command.iActiveCode); });
    // The action runs only for a resolved editor; with EPA_None the test stops early and the
    // success answer below is written.
    if (eActive == EPA_Found && !command.fnRun(*Self(pManager).m_pNeighbours, iEditorID, iArgument, sText))
        return Fail(sErrors, ErrorLine(command.pszFailure), [&] { Write(false, command.iActiveCode - 1); });
    Write(true, 0);
    return true;
}

// Fills the sText slot of the shared operation and leaves the number unused. Failures report -60
// or -61.
bool PluginsManager::TreatInsertTextMessage(void* pManager, int, SMessageHeader&, const std::string& sRequest,
                                            std::string& sResponse)
{
    SEditorCommand command{
        -60, L"Can't insert the text.",
        [](const std::string& sIn, int& iEditorID, int&, std::string& sText, std::string& sErrors)
        { return ParseInsertTextParameters(sIn, iEditorID, sText, sErrors); },
        [](PluginsNeighbours& neighbours, int iEditorID, int, const std::string& sText)
        {
            // The caret moves by the text's length in bytes.
            const int iLength = sText.size() > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(sText.size());
            // The length is clamped to INT_MAX above, since casting a larger size to int could
            // turn it negative.
            return neighbours.InsertTextAndSetPos(iEditorID, sText, iLength);
        },
        GenerateInsertTextResponse};
    return EditorOperation(pManager, sRequest, sResponse, command);
}

// Uses sText for the tooltip's text and leaves the number unused. Failures report -140 or -141.
bool PluginsManager::TreatShowTooltipMessage(void* pManager, int, SMessageHeader&, const std::string& sRequest,
                                             std::string& sResponse)
{
    SEditorCommand command{
        -140, L"Can't show the tooltip.",
        [](const std::string& sIn, int& iEditorID, int&, std::string& sText, std::string& sErrors)
        { return ParseShowTooltipParameters(sIn, iEditorID, sText, sErrors); },
        [](PluginsNeighbours& neighbours, int iEditorID, int, const std::string& sText)
        { return neighbours.ShowTooltip(iEditorID, sText); },
        GenerateShowTooltipResponse};
    return EditorOperation(pManager, sRequest, sResponse, command);
}

// Uses the number slot for the line and leaves the text unused. Failures report -150 or -151.
bool PluginsManager::TreatGotoLineMessage(void* pManager, int, SMessageHeader&, const std::string& sRequest,
                                          std::string& sResponse)
{
    SEditorCommand command{
        -150, L"Can't go to line.",
        [](const std::string& sIn, int& iEditorID, int& iLine, std::string&, std::string& sErrors)
        { return ParseGotoLineParameters(sIn, iEditorID, iLine, sErrors); },
        [](PluginsNeighbours& neighbours, int iEditorID, int iLine, const std::string&)
        {
            // Lines count from 1 here and from 0 in the editor; the lowest
            // line must not overflow.
            const int64_t iZeroBased = static_cast<int64_t>(iLine) - 1;
            return neighbours.GoToLine(iEditorID, static_cast<int>(iZeroBased < INT_MIN ? INT_MIN : iZeroBased));
        },
        GenerateGotoLineResponse};
    return EditorOperation(pManager, sRequest, sResponse, command);
}

// Reports the language id and both names of a file. With no active file the language id stays -1
// and the names stay empty in a success answer.
bool PluginsManager::TreatGetFileLangMessage(void* pManager, int, SMessageHeader&, const std::string& sRequest,
                                             std::string& sResponse)
{
    std::string sErrors, sName, sShortName;
    int iFileID = -1, iLangID = -1;
    int iCode = -5;
    const auto Write = [&] { GenerateGetFileLangResponse(false, iCode, iFileID, iLangID, sName, sShortName, sErrors, sResponse); };
    if (!ParseGetFileLangParameters(sRequest, iFileID, sErrors))
        return Fail(sErrors, std::string(), Write);
    const EPA_Active eActive = Self(pManager).ActiveFile(iFileID);
    iCode = -50;
    if (eActive == EPA_Refused)
        return Fail(sErrors, ErrorLine(L"Can't get the active file."), Write);
    // Set before the test because FileLanguage runs inside the condition and Write reads iCode
    // right after it fails.
    iCode = -51;
    if (eActive == EPA_Found && !Self(pManager).FileLanguage(iFileID, iLangID, sName, sShortName))
        return Fail(sErrors, ErrorLine(L"Can't get the language info."), Write);
    return GenerateGetFileLangResponse(true, 0, iFileID, iLangID, sName, sShortName, sErrors, sResponse);
}

// Reports the path of a file; with no active file it answers success with an empty path.
bool PluginsManager::TreatGetFilePathMessage(void* pManager, int, SMessageHeader&, const std::string& sRequest,
                                             std::string& sResponse)
{
    std::string sErrors, sPath;
    int iFileID = -1;
    int iCode = -5;
    const auto Write = [&] { GenerateGetFilePathResponse(false, iCode, iFileID, sPath, sErrors, sResponse); };
    if (!ParseGetFilePathParameters(sRequest, iFileID, sErrors))
        return Fail(sErrors, std::string(), Write);
    const EPA_Active eActive = Self(pManager).ActiveFile(iFileID);
    iCode = -70;
    if (eActive == EPA_Refused)
        return Fail(sErrors, ErrorLine(L"Can't get the active file."), Write);
    iCode = -71;
    if (eActive == EPA_Found && !Self(pManager).FilePath(iFileID, sPath))
        return Fail(sErrors, ErrorLine(L"Can't get the file path."), Write);
    return GenerateGetFilePathResponse(true, 0, iFileID, sPath, sErrors, sResponse);
}

// Joins the path and the language in one answer, using the helpers of the two handlers above. Both
// must succeed for a success answer.
bool PluginsManager::TreatGetFileInfoMessage(void* pManager, int, SMessageHeader&, const std::string& sRequest,
                                             std::string& sResponse)
{
    std::string sErrors, sPath, sName, sShortName;
    int iFileID = -1, iLangID = -1;
    int iCode = -5;
    const auto Write = [&]
    { GenerateGetFileInfoResponse(false, iCode, iFileID, sPath, iLangID, sName, sShortName, sErrors, sResponse); };
    if (!ParseGetFileInfoParameters(sRequest, iFileID, sErrors))
        return Fail(sErrors, std::string(), Write);
    PluginsManager& self = Self(pManager);
    const EPA_Active eActive = self.ActiveFile(iFileID);
    iCode = -160;
    if (eActive == EPA_Refused)
        return Fail(sErrors, ErrorLine(L"Can't get the active file."), Write);
    if (eActive == EPA_Found)
    {
        // Each step has its own code: -161 for the path, -162 for the language. When the language
        // fails, the failure writer is still handed the path already read.
        iCode = -161;
        if (!self.FilePath(iFileID, sPath))
            return Fail(sErrors, ErrorLine(L"Can't get the file path."), Write);
        iCode = -162;
        if (!self.FileLanguage(iFileID, iLangID, sName, sShortName))
            return Fail(sErrors, ErrorLine(L"Can't get the language info."), Write);
    }
    return GenerateGetFileInfoResponse(true, 0, iFileID, sPath, iLangID, sName, sShortName, sErrors, sResponse);
}

// An empty path counts as a failure even when the call succeeds, so a success for a real file id
// carries a non-empty path.
bool PluginsManager::FilePath(int iFileID, std::string& sPath)
{
    sPath.clear();
    return m_pNeighbours->GetFileName(iFileID, sPath) && !sPath.empty();
}

// The outputs are reset first, so nothing left from an earlier use can pass for a result. A
// language id still at -1 counts as a failure even when the call succeeds.
bool PluginsManager::FileLanguage(int iFileID, int& iLangID, std::string& sName, std::string& sShortName)
{
    iLangID = -1;
    sName.clear();
    sShortName.clear();
    return m_pNeighbours->GetLangInfo(iFileID, iLangID, sName, sShortName) && iLangID != -1;
}

// Needs a language name instead of an id, so there is no active editor or file to fall back on.
bool PluginsManager::TreatGetTagsMessage(void* pManager, int, SMessageHeader&, const std::string& sRequest,
                                         std::string& sResponse)
{
    std::string sErrors, sLanguage;
    std::map<std::string, STagNode> mTags;
    // An empty language is refused with the parser's code, -5, and never reaches GetTags.
    if (!ParseGetTagsParameters(sRequest, sLanguage, sErrors) || sLanguage.empty())
        return GenerateGetTagsResponse(false, -5, mTags, sErrors, sResponse), false;
    if (!Self(pManager).m_pNeighbours->GetTags(sLanguage, mTags))
    {
        sErrors += ErrorLine(L"Can't get the tags.");
        return GenerateGetTagsResponse(false, -80, mTags, sErrors, sResponse), false;
    }
    return GenerateGetTagsResponse(true, 0, mTags, sErrors, sResponse);
}

#pragma once

#include "HTMLParserLib/HTMLParser.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Tells from a page's text whether the page uses one resource, as far as
// its text can tell: its markup links the resource, directly or through the
// @import chain of the style sheets it links; or its own scripts, inline or
// linked, name the resource's file name, which only loading the page can
// settle. The style sheets and scripts it follows are read through the
// reader given, and what it learnt of each is kept for the next pages, up to
// a bound. One thread at a time.
class ResourceUseFinder
{
public:
    enum EUse
    {
        EU_None,
        EU_Linked,
        EU_NamedByScript,
    };
    using FReadText = std::function<bool(const std::string& sPath, std::string& sText)>;

    ResourceUseFinder(const std::string& sResourcePath, FReadText readText);

    EUse UseOf(const std::string& sPagePath, const std::string& sText);

    // The absolute path that an address written in the document at
    // sDocumentPath stands for, the document being loaded from its file
    // address; false for another scheme or host, or an empty address.
    static bool LocalPath(const std::string& sDocumentPath, const std::string& sAddress, std::string& sPath);

private:
    bool SheetLeadsToResource(const std::string& sSheetPath);
    const std::vector<std::string>& ImportsOf(const std::string& sSheetPath);
    bool ScriptNamesResource(const std::string& sScriptPath);
    bool NamesResource(std::string_view sText) const;
    bool StyleLeadsToResource(const std::string& sBase, std::string_view sStyle);
    void Remember(std::unordered_map<std::string, bool>& mMemory, const std::string& sPath, bool bAnswer);

    std::string m_sResourcePath;
    std::string m_sFileName;
    FReadText m_readText;
    SPageReferences m_references;
    std::string m_sFollowed;
    std::unordered_map<std::string, std::vector<std::string>> m_mImports;
    std::unordered_map<std::string, bool> m_mSheetLeads;
    std::unordered_map<std::string, bool> m_mScriptNames;
};

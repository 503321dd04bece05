#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

// One declaration of a rule and the line of the ";" or "}" that ends it.
struct SProps
{
    std::string sProp;
    int32_t iLine;
};

// One rule: its declarations in source order and the line of its "{".
struct STags
{
    std::vector<SProps> vProps;
    int32_t iLine;
};

// Single-pass scanner of style sheets. It records per file key the rules,
// the class and id names of the selectors and whether the sheet uses CSS3,
// and maps a caret to a selector and a selector to its rule.
class CSSParser
{
public:
    CSSParser();
    ~CSSParser();

    bool Init();
    bool RegisterCallback();

    bool Parse(const std::string& sFileKey, const std::string& sText);

    bool GetElementsClassIdByFile(const std::string& sFileKey, std::vector<std::string>& vClasses,
                                  std::vector<std::string>& vIds);
    bool IsCSS3(const std::string& sFileKey);
    bool GetElementsByFile(const std::string& sFileKey, std::vector<std::string>& vSelectors);
    bool GetElementLineByName(const std::string& sFileKey, const std::string& sSelector, int& iLine);
    bool GetPropertiesByName(const std::string& sFileKey, const std::string& sSelector, std::vector<std::string>& vProps);
    bool GetPropertyLineByName(const std::string& sFileKey, const std::string& sSelector,
                               const std::string& sDeclaration, int& iLine);

    // The addresses of the sheet's @import rules, in order: those before its
    // first block, which are the ones a browser follows.
    static void GetImports(std::string_view sText, std::vector<std::string>& vAddresses);

    bool GetCSSSelectorCLicked(const std::string& sText, int iLine, int iPosition, int iColumn, std::string& sSelector);
    bool GetTextOfSelector(const std::string& sText, const std::string& sSelector, std::string& sRule, int& iLine);

private:
    typedef std::map<std::string, STags> RulesMap;

    void ResetScan();
    void TreatFile(const std::string& sText);
    void StartRule();
    void AddDeclaration();
    bool CSS3() const;
    void GetClassInElement(const std::string& sSelector);
    void GetIdInElement(const std::string& sSelector);
    static void AddName(std::string& sName, std::vector<std::string>& vNames, size_t& uUsed,
                        std::unordered_set<std::string>& sSeen);

    bool m_bInit;
    bool m_bInComment;
    bool m_bInRule;
    RulesMap m_mCurrentRules;
    std::map<std::string, RulesMap> m_mRulesByFile;
    std::map<std::string, std::list<std::string>> m_mSelectorsByFile;
    std::list<std::string> m_lCurrentSelectors;
    std::map<std::string, std::vector<std::string>> m_mClassesByFile;
    std::map<std::string, std::vector<std::string>> m_mIdsByFile;
    std::vector<std::string> m_vCurrentClasses;
    std::vector<std::string> m_vCurrentIds;
    int32_t m_iLine;
    std::string m_sBuffer;
    std::string m_sCurrentSelector;
    std::map<std::string, bool> m_mCSS3ByFile;

    // Beside the ordered name vectors, for the "once each" test.
    std::unordered_set<std::string> m_sClassesSeen;
    std::unordered_set<std::string> m_sIdsSeen;
    STags* m_pCurrentRule;

    // Storage of the key's previous scan, filled again by the next one: rule
    // nodes, selector nodes, and the names past those of this scan.
    RulesMap m_mSpareRules;
    std::list<std::string> m_lSpareSelectors;
    size_t m_uClassesUsed;
    size_t m_uIdsUsed;
    // Each start of a rule in this scan with the declarations it has so far.
    std::vector<std::pair<STags*, size_t>> m_vRuleUses;
};

// What a page and a style sheet have a browser fetch, as their texts say.
#include "CSSParserLib/CSSParser.h"
#include "HTMLParserLib/HTMLParser.h"

#include <gtest/gtest.h>

namespace
{
typedef std::vector<std::string> Lines;

// "s:" style sheets, "j:" scripts, "o:" other resources; "base:" the base;
// "script:" and "style:" the inline bodies.
Lines Fetched(const std::string& sPage)
{
    // The result is grouped, not in page order: the base, then the references, then the inline
    // scripts, then the inline styles. Expected lists in the table must follow that grouping.
    SPageReferences references;
    HTMLParser::GetPageReferences(sPage, references);
    Lines vOut;
    // The flag, not the text, tells whether there is a base, so a base with an empty address would
    // still be listed.
    if (references.bHasBase)
        vOut.push_back("base:" + references.sBase);
    for (const SPageReference& reference : references.vReferences)
        vOut.push_back(std::string(reference.eKind == EPR_StyleSheet ? "s:"
                                   : reference.eKind == EPR_Script   ? "j:"
                                                                     : "o:") +
                       reference.sAddress);
    for (const auto& script : references.vInlineScripts)
        vOut.push_back("script:" + sPage.substr(script.first, script.second - script.first));
    for (const auto& style : references.vInlineStyles)
        vOut.push_back("style:" + sPage.substr(style.first, style.second - style.first));
    return vOut;
}

TEST(PageReferencesTest, TheAddressesAPageFetchesAndItsInlineScriptsAndStyles)
{
    struct SCase
    {
        const char* pPage;
        Lines vExpected;
    };
    // Names and rel words match in any case, and "Alternate StyleSheet" counts because one of its
    // words does. A preload is an other resource even with as=script, and an input fetches its src
    // just for type=image. The first base and the first of two src attributes win, "&amp;" is
    // decoded to "&", and an empty href gives no entry.
    const SCase aCases[] = {
        {"<link rel=\"stylesheet\" href=\"a.css\"><script src='b.js'></script>", {"s:a.css", "j:b.js"}},
        {"<LINK REL=\"Alternate StyleSheet\" HREF=a.css title=x>", {"s:a.css"}},
        {"<link rel=\"canonical\" href=\"a.css\"><link rel=preload href=\"p.js\" as=script>", {"o:p.js"}},
        {"<a href=\"a.css\">a</a><img src=\"i.php\"><object data=\"o.php\"></object><video poster=\"v.php\"></video>",
         {"o:i.php", "o:o.php", "o:v.php"}},
        {"<input type=text src=\"t.php\"><input type=image src=\"i.php\">", {"o:i.php"}},
        // Markup in comments, in the text of raw-text elements and in attribute values fetches nothing.
        {"<!-- <link rel=stylesheet href=c.css> --><textarea><script src=t.js></script></textarea>"
         "<div title=\"<script src=q.js>\"></div>",
         {}},
        {"<script>var s = '<link rel=stylesheet href=x.css>';</script><style>@import 'y.css';</style>",
         {"script:var s = '<link rel=stylesheet href=x.css>';", "style:@import 'y.css';"}},
        // A script with a source runs the source, not its text.
        {"<script src=\"s.js\">ignored()</script><SCRIPT type=module>go()</SCRIPT >", {"j:s.js", "script:go()"}},
        {"<base href=\"sub/\"><base href=\"other/\"><link rel=stylesheet href=\"a&amp;b.css\">", {"base:sub/", "s:a&b.css"}},
        {"<script src=\"first.js\" src=\"second.js\"></script><link rel=stylesheet href=\"\">", {"j:first.js"}},
        // Cut off: whatever was read so far.
        {"<link rel=stylesheet href=\"a.css", {"s:a.css"}},
        {"<script>never closed", {"script:never closed"}},
        {"<<<a<b</", {}},
    };
    for (const SCase& test : aCases)
        EXPECT_EQ(test.vExpected, Fetched(test.pPage)) << test.pPage;
}

TEST(PageReferencesTest, TheImportsOfAStyleSheetAreThoseBeforeItsFirstBlock)
{
    struct SCase
    {
        const char* pSheet;
        Lines vExpected;
    };
    // Imports may follow a charset rule or a comment, but not a block: late.css comes after the p
    // rule and is left out. The media word after an address is dropped and spaces inside url() are
    // trimmed, while a backslash escape is kept as written. "@importer" is a different rule, and
    // an "@import" with no address adds nothing.
    const SCase aCases[] = {
        {"@import url(\"a.css\");\n@import 'b.css' screen;\n@IMPORT url( c.css );", {"a.css", "b.css", "c.css"}},
        {"@charset \"utf-8\";/* @import 'no.css'; */@import url(d\\'e.css);", {"d\\'e.css"}},
        {"@import\"f.css\";p { color: red; }\n@import 'late.css';", {"f.css"}},
        {"p:after { content: \"@import 'x.css'\"; }", {}},
        {"@importer 'x.css'; @import", {}},
        {"", {}},
    };
    for (const SCase& test : aCases)
    {
        // The stale entry must vanish even for the empty sheet, so the call has to clear the list
        // before it adds to it.
        Lines vImports{"stale"};
        CSSParser::GetImports(test.pSheet, vImports);
        EXPECT_EQ(test.vExpected, vImports) << test.pSheet;
    }
}
} // namespace

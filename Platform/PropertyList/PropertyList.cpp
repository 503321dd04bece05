#include "PropertyList.h"

#include <glib.h>

#include <cstring>

namespace
{
enum EPK_Kind
{
    EPK_Root,
    EPK_Container,
    EPK_Text,
    EPK_Empty,
    EPK_Unknown
};

EPK_Kind KindOf(const std::string& sElement)
{
    if (sElement == "plist")
        return EPK_Root;
    if (sElement == "dict" || sElement == "array")
        return EPK_Container;
    if (sElement == "key" || sElement == "string" || sElement == "integer" || sElement == "real" || sElement == "date" ||
        sElement == "data")
        return EPK_Text;
    if (sElement == "true" || sElement == "false")
        return EPK_Empty;
    return EPK_Unknown;
}

bool IsBlank(const char* pText, gsize nSize)
{
    for (gsize i = 0; i < nSize; ++i)
        if (!g_ascii_isspace(pText[i]))
            return false;
    return true;
}
} // namespace

// Builds the value tree from GMarkup's events with an explicit stack, so that
// neither building nor freeing goes deeper than the nesting bound allows.
class PropertyListBuilder
{
public:
    static const GMarkupParser kParser;

    std::unique_ptr<PropertyList> TakeRoot() { return std::move(m_pRoot); }

private:
    struct SFrame
    {
        std::string m_sElement;
        EPK_Kind m_eKind;
        std::unique_ptr<PropertyList> m_pValue;
        std::string m_sText;
        bool m_bHasKey = false;
        std::string m_sKey;
    };

    static void OnStart(GMarkupParseContext*, const gchar* pName, const gchar**, const gchar**, gpointer pSelf, GError** ppError)
    {
        static_cast<PropertyListBuilder*>(pSelf)->Start(pName, ppError);
    }
    static void OnEnd(GMarkupParseContext*, const gchar*, gpointer pSelf, GError** ppError)
    {
        static_cast<PropertyListBuilder*>(pSelf)->End(ppError);
    }
    static void OnText(GMarkupParseContext*, const gchar* pText, gsize nSize, gpointer pSelf, GError** ppError)
    {
        static_cast<PropertyListBuilder*>(pSelf)->Text(pText, nSize, ppError);
    }

    static void Fail(GError** ppError, const char* pMessage)
    {
        g_set_error_literal(ppError, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, pMessage);
    }

    const char* StartProblem(const std::string& sName, EPK_Kind eKind) const
    {
        if (m_vStack.size() >= static_cast<size_t>(PropertyList::kMaxDepth))
            return "The property list is nested too deeply.";
        if (eKind == EPK_Unknown)
            return "The property list holds an unknown element.";
        if (m_vStack.empty())
            return eKind == EPK_Root && !m_bDone ? nullptr : "The document is not a property list.";
        const SFrame& parent = m_vStack.back();
        if (eKind == EPK_Root || parent.m_eKind == EPK_Text || parent.m_eKind == EPK_Empty)
            return "An element stands where it is not allowed.";
        const bool bDictionary = parent.m_pValue && parent.m_pValue->IsDictionary();
        if (sName == "key")
            return bDictionary && !parent.m_bHasKey ? nullptr : "A key stands where it is not allowed.";
        if (bDictionary && !parent.m_bHasKey)
            return "A dictionary value has no key.";
        if (parent.m_eKind == EPK_Root && m_pRoot)
            return "A property list holds more than one value.";
        return nullptr;
    }

    void Start(const std::string& sName, GError** ppError)
    {
        const EPK_Kind eKind = KindOf(sName);
        if (const char* pProblem = StartProblem(sName, eKind))
            return Fail(ppError, pProblem);
        SFrame frame;
        frame.m_sElement = sName;
        frame.m_eKind = eKind;
        if (eKind == EPK_Container)
            frame.m_pValue.reset(new PropertyList(sName == "dict" ? PropertyList::EPL_Dictionary : PropertyList::EPL_Array));
        m_vStack.push_back(std::move(frame));
    }

    void End(GError** ppError)
    {
        SFrame frame = std::move(m_vStack.back());
        m_vStack.pop_back();
        if (frame.m_eKind == EPK_Root)
        {
            m_bDone = true;
            if (!m_pRoot)
                Fail(ppError, "The property list is empty.");
            return;
        }
        if (frame.m_bHasKey)
            return Fail(ppError, "A dictionary key has no value.");
        if (frame.m_sElement == "key")
        {
            m_vStack.back().m_sKey = frame.m_sText;
            m_vStack.back().m_bHasKey = true;
            return;
        }
        std::unique_ptr<PropertyList> pValue = std::move(frame.m_pValue);
        if (frame.m_sElement == "string")
        {
            pValue.reset(new PropertyList(PropertyList::EPL_String));
            pValue->m_sText = frame.m_sText;
        }
        else if (!pValue)
            pValue.reset(new PropertyList(PropertyList::EPL_Other));
        Attach(std::move(pValue));
    }

    void Attach(std::unique_ptr<PropertyList> pValue)
    {
        SFrame& parent = m_vStack.back();
        if (parent.m_eKind == EPK_Root)
        {
            m_pRoot = std::move(pValue);
            return;
        }
        PropertyList& container = *parent.m_pValue;
        if (container.IsArray())
        {
            container.m_vItems.push_back(std::move(pValue));
            return;
        }
        parent.m_bHasKey = false;
        for (PropertyList::TEntry& entry : container.m_vEntries)
            if (entry.first == parent.m_sKey)
            {
                entry.second = std::move(pValue);
                return;
            }
        container.m_vEntries.emplace_back(parent.m_sKey, std::move(pValue));
    }

    void Text(const gchar* pText, gsize nSize, GError** ppError)
    {
        if (!m_vStack.empty() && m_vStack.back().m_eKind == EPK_Text)
            m_vStack.back().m_sText.append(pText, nSize);
        else if (!IsBlank(pText, nSize))
            Fail(ppError, "Text stands where a property list allows none.");
    }

    std::vector<SFrame> m_vStack;
    std::unique_ptr<PropertyList> m_pRoot;
    bool m_bDone = false;
};

const GMarkupParser PropertyListBuilder::kParser = {&PropertyListBuilder::OnStart, &PropertyListBuilder::OnEnd,
                                                    &PropertyListBuilder::OnText, nullptr, nullptr};

PropertyList::PropertyList(EPL_Type eType) : m_eType(eType) {}

const PropertyList* PropertyList::Find(const std::string& sKey) const
{
    for (const TEntry& entry : m_vEntries)
        if (entry.first == sKey)
            return entry.second.get();
    return nullptr;
}

std::unique_ptr<PropertyList> PropertyList::Parse(const std::string& sText, std::string& sError)
{
    static const char kBom[] = "\xEF\xBB\xBF";
    const size_t nSkip = sText.compare(0, 3, kBom) == 0 ? 3 : 0;
    PropertyListBuilder builder;
    // GMarkup passes the declaration, comments and the DOCTYPE through
    // unread (no DTD is fetched), refuses text that is not UTF-8 and decodes
    // only XML's own entities and character references.
    GMarkupParseContext* pContext =
        g_markup_parse_context_new(&PropertyListBuilder::kParser, G_MARKUP_TREAT_CDATA_AS_TEXT, &builder, nullptr);
    GError* pError = nullptr;
    const bool bOk =
        g_markup_parse_context_parse(pContext, sText.data() + nSkip, static_cast<gssize>(sText.size() - nSkip), &pError) &&
        g_markup_parse_context_end_parse(pContext, &pError);
    g_markup_parse_context_free(pContext);
    std::unique_ptr<PropertyList> pRoot = builder.TakeRoot();
    if (!bOk || !pRoot)
    {
        sError = pError ? pError->message : "The document is not a property list.";
        if (pError)
            g_error_free(pError);
        return nullptr;
    }
    return pRoot;
}

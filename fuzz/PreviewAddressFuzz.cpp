#include "FuzzInput.h"
#include "PreviewFixture.h"
#include "SpecialProtocol.h"

#include "Paths/Paths.h"

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

// Input: a form byte (even: an address below the fixture's root, odd: a
// whole address), then the text, also fed to the selector index as a style
// sheet and a selector, and as markup a page sends back.
namespace
{
// The preview tests' fixture, made once: a project "site" with a page, a
// style sheet, an image, hidden files and a link out, and files outside it.
class SPreviewHost : public PreviewTest
{
public:
    void TestBody() override {}

    void SetUpFiles()
    {
        m_iPage = FileWith("site/index.html", "<p>page</p>");
        m_iSheet = FileWith("site/style.css", "a { }");
        m_env.WriteFile("site/img/logo.png", "PNG");
        m_env.WriteFile("site/.hidden.css", "h { }");
        m_env.WriteFile("site/sub/.x/deep.css", "d { }");
        m_env.WriteFile("secret.txt", "secret");
        symlink((m_env.Root() + "secret.txt").c_str(), (m_env.Root() + "site/link.css").c_str());
        m_preview.RenderDocument(m_iPage, PathOf(m_iPage), "<p>page</p>");
        Paths::GetResourcesFolder(m_sResources);
    }

    // The serving rule: the page's folder and below, or the resources, with
    // no hidden component below them, after links are followed.
    bool MayServe(const std::string& sDiskPath) const
    {
        char szReal[PATH_MAX];
        if (realpath(sDiskPath.c_str(), szReal) == nullptr)
            return false;
        const std::string sReal = szReal;
        for (const std::string& sAllowed : {Real(m_env.Root() + "site/"), Real(m_sResources)})
        {
            if (sReal.compare(0, sAllowed.size(), sAllowed) == 0 && sReal.find("/.", sAllowed.size() - 1) == std::string::npos)
                return true;
        }
        return false;
    }

    void Feed(const std::string& sUrl, const std::string& sText)
    {
        const SPreviewResponse response = SpecialProtocol::Serve(sUrl, PathOf(m_iPage), *m_pPreviewNeighbours);
        if (!response.sDiskPath.empty())
            LW_FUZZ_CHECK(MayServe(response.sDiskPath));
        std::string sPath;
        SpecialProtocol::PathOfAddress(sUrl, sPath);

        Edit(m_iSheet, sText);
        m_preview.ParseCssFile(m_iSheet);
        m_preview.NormalizeSelector(sText);
        std::string sMarkup = sText;
        m_preview.PreParseNodeHTML(sMarkup);
        ClearCodes();
    }

    std::string Root() const { return m_env.Root(); }

private:
    static std::string Real(const std::string& sFolder)
    {
        char szReal[PATH_MAX];
        return realpath(sFolder.c_str(), szReal) == nullptr ? sFolder : std::string(szReal) + "/";
    }

    int m_iPage = -1;
    int m_iSheet = -1;
    std::string m_sResources;
};

SPreviewHost& Host()
{
    static std::unique_ptr<SPreviewHost> pHost;
    if (!pHost)
    {
        pHost = std::make_unique<SPreviewHost>();
        pHost->SetUpFiles();
    }
    return *pHost;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Host();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const bool bWhole = (input.TakeInt(0xFF) & 1) != 0;
    const std::string sText = input.TakeRest();
    SPreviewHost& host = Host();
    host.Feed(bWhole ? sText : SpecialProtocol::PageAddress(host.Root()) + sText, sText);
    return 0;
}

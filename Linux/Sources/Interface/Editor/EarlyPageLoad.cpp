#include "EarlyPageLoad.h"

#include "DocumentLoad.h"
#include "ScintillaConstants.h"
#include "Text/TextBuffer.h"

#include <wx/frame.h>
#include <wx/stc/stc.h>

#include <memory>
#include <sys/stat.h>

namespace
{
// The page chosen; empty while none is.
std::string g_sPagePath;
size_t g_uPageBytes = 0;

long AskLoader(size_t uBytes)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, wxString());
    auto* pComponent = new wxStyledTextCtrl(pFrame, wxID_ANY);
    const long lLoader = static_cast<long>(pComponent->SendMsg(SCI_CREATELOADER, static_cast<wxUIntPtr>(uBytes)));
    pFrame->Destroy();
    return lLoader;
}
} // namespace

std::function<void(const std::string&)> EarlyPageLoad::Choose(const std::string& sPath)
{
    struct stat info {};
    if (!g_sPagePath.empty() || stat(sPath.c_str(), &info) != 0 ||
        static_cast<size_t>(info.st_size) <= DocumentLoad::kBackgroundBytes)
        return nullptr;
    g_sPagePath = sPath;
    g_uPageBytes = static_cast<size_t>(info.st_size);
    // The editor's copy is the load's own read: the read ahead, whose text
    // goes to the project, makes room for the preview's only.
    return [](const std::string&) {};
}

// The load reads the file itself rather than wait for the read ahead's
// text and copy it: its first pieces go into the document while the rest
// is read.
void EarlyPageLoad::Start()
{
    if (g_sPagePath.empty())
        return;
    const long lLoader = AskLoader(TextBuffer::WithRoomToGrow(g_uPageBytes));
    if (lLoader == 0 || lLoader == -1)
        return;
    auto pLoad = std::make_unique<DocumentLoad>(lLoader);
    pLoad->StartReading(g_sPagePath, g_uPageBytes);
    DocumentLoad::Prepare(std::move(pLoad));
}

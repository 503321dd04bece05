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
// The size of the page chosen; 0 while none is.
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

std::function<void(const std::string&)> EarlyPageLoad::Begin(const std::string& sPath)
{
    struct stat info {};
    if (g_uPageBytes != 0 || stat(sPath.c_str(), &info) != 0 ||
        static_cast<size_t>(info.st_size) <= DocumentLoad::kBackgroundBytes)
        return nullptr;
    g_uPageBytes = static_cast<size_t>(info.st_size);
    return [](const std::string& sText) { DocumentLoad::StartPrepared(sText); };
}

void EarlyPageLoad::MakeLoader()
{
    if (g_uPageBytes == 0)
        return;
    const long lLoader = AskLoader(TextBuffer::WithRoomToGrow(g_uPageBytes));
    DocumentLoad::Prepare(lLoader == 0 || lLoader == -1 ? nullptr : std::make_unique<DocumentLoad>(lLoader));
}

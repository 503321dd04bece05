#include "DavLink.h"
#include "FuzzInput.h"
#include "RemoteNames.h"

#include <filesystem>
#include <string>

// Input: a form byte (even: an FTP LIST reply, odd: a WebDAV multistatus
// reply), the listed folder up to a NUL, then the reply.
namespace
{
const std::string kLocal = "/local/site/";

// A name or path the rules accept, joined to a folder and standardised,
// stays inside that folder.
void CheckStaysInside(const std::string& sJoined)
{
    const std::string sNormal = std::filesystem::path(sJoined).lexically_normal().string();
    LW_FUZZ_CHECK(sNormal.compare(0, kLocal.size(), kLocal) == 0);
}

void CheckNameRule(const std::string& sRow)
{
    const std::string sName = RemoteNames::RowName(sRow);
    if (RemoteNames::IsAcceptableName(sName))
        CheckStaysInside(kLocal + sName);
    if (RemoteNames::IsAcceptableRelativePath(sRow))
        CheckStaysInside(kLocal + sRow);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const bool bDav = (input.TakeInt(0xFF) & 1) != 0;
    const std::string sFolder = "/" + input.TakeField();
    const std::string sReply = input.TakeRest();

    std::vector<SRemoteEntry> vEntries;
    if (bDav)
        DavLink::ParseMultistatus(sReply, sFolder, vEntries);
    else
        vEntries = RemoteNames::ParseListing(sReply);
    for (const SRemoteEntry& entry : vEntries)
        CheckNameRule(entry.sName);
    // A download item's relative path comes from the same kind of bytes.
    CheckNameRule(sFolder.substr(1));
    return 0;
}

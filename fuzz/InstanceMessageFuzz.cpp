/*
 * Reads arbitrary bytes as an instance message and checks both outcomes: a refused message leaves
 * its output empty, and an accepted one holds only absolute paths and reads back equal after being
 * written again.
 */
#include "FuzzInput.h"
#include "InstanceMessage.h"

#include <string>

// Input: the bytes a later launch sends to the running instance.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SInstanceMessage message;
    const bool bRead = InstanceMessage::Read(reinterpret_cast<const char*>(data), size, message);
    if (!bRead)
    {
        LW_FUZZ_CHECK(message.sStartupId.empty() && message.vPaths.empty());
        return 0;
    }
    LW_FUZZ_CHECK(size <= InstanceMessage::kMaxSize);
    LW_FUZZ_CHECK(message.sStartupId.find('\0') == std::string::npos);
    for (const std::string& sPath : message.vPaths)
        LW_FUZZ_CHECK(!sPath.empty() && sPath[0] == '/' && sPath.find('\0') == std::string::npos);
    // What is kept survives a second trip unchanged.
    const std::string sBytes = InstanceMessage::Write(message);
    // Together with the kMaxSize check above, this keeps the rewritten message within the limit,
    // so the second Read has no reason to refuse it.
    LW_FUZZ_CHECK(sBytes.size() <= size);
    SInstanceMessage again;
    LW_FUZZ_CHECK(InstanceMessage::Read(sBytes.data(), sBytes.size(), again));
    LW_FUZZ_CHECK(again.sStartupId == message.sStartupId && again.vPaths == message.vPaths);
    return 0;
}

#include "Text/TextBuffer.h"

#include <cstdint>
#include <future>
#include <mutex>
#include <sys/mman.h>
#include <vector>

namespace
{
constexpr uintptr_t kHugePageBytes = uintptr_t(2) << 20;
// A shorter text is faulted in quickly enough.
constexpr size_t kLongText = 4 * kHugePageBytes;

struct SRooms
{
    std::mutex mutex;
    std::vector<std::string> vecReady;
};

// Never destroyed: a read ahead still under way at exit may yet add a room.
SRooms& Rooms()
{
    static SRooms* s_pRooms = new SRooms();
    return *s_pRooms;
}

void AdviseRoom(const std::string& sRoom)
{
    if (sRoom.capacity() >= kLongText)
        TextBuffer::AdviseHugePages(sRoom.data(), sRoom.capacity());
}

std::string MadeRoom(size_t uBytes)
{
    std::string sRoom;
    sRoom.reserve(uBytes);
    AdviseRoom(sRoom);
    // Written once, so that no page faults when the text comes.
    sRoom.resize(uBytes);
    sRoom.clear();
    return sRoom;
}

// The smallest ready room of at least uBytes; false when there is none.
bool TakeReady(size_t uBytes, std::string& sRoom)
{
    SRooms& rooms = Rooms();
    std::lock_guard<std::mutex> lock(rooms.mutex);
    auto itBest = rooms.vecReady.end();
    for (auto it = rooms.vecReady.begin(); it != rooms.vecReady.end(); ++it)
        if (it->capacity() >= uBytes && (itBest == rooms.vecReady.end() || it->capacity() < itBest->capacity()))
            itBest = it;
    if (itBest == rooms.vecReady.end())
        return false;
    sRoom.swap(*itBest);
    rooms.vecReady.erase(itBest);
    return true;
}
} // namespace

// Only whole huge pages inside the block, and only those not yet written
// take the advice; without huge pages the block is faulted in as before.
void TextBuffer::AdviseHugePages(const void* pBlock, size_t uBytes)
{
    const uintptr_t uStart = reinterpret_cast<uintptr_t>(pBlock);
    const uintptr_t uFirst = (uStart + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    const uintptr_t uEnd = (uStart + uBytes) & ~(kHugePageBytes - 1);
    if (uEnd > uFirst)
        madvise(reinterpret_cast<void*>(uFirst), uEnd - uFirst, MADV_HUGEPAGE);
}

void TextBuffer::Prepare(size_t uBytes, int iCount)
{
    if (uBytes < kLongText || iCount <= 0)
        return;
    // Each room is faulted in by a thread of its own.
    std::vector<std::future<std::string>> vecOthers;
    for (int i = 1; i < iCount; ++i)
        vecOthers.push_back(std::async(std::launch::async, MadeRoom, uBytes));
    std::vector<std::string> vecMade;
    vecMade.push_back(MadeRoom(uBytes));
    for (std::future<std::string>& room : vecOthers)
        vecMade.push_back(room.get());
    SRooms& rooms = Rooms();
    std::lock_guard<std::mutex> lock(rooms.mutex);
    for (std::string& sRoom : vecMade)
        rooms.vecReady.push_back(std::move(sRoom));
}

void TextBuffer::Reserve(std::string& sText, size_t uBytes)
{
    if (sText.capacity() >= uBytes)
        return;
    if (uBytes >= kLongText && sText.empty() && TakeReady(uBytes, sText))
        return;
    ReserveFresh(sText, uBytes);
}

void TextBuffer::ReserveFresh(std::string& sText, size_t uBytes)
{
    if (sText.capacity() >= uBytes)
        return;
    sText.reserve(uBytes);
    AdviseRoom(sText);
}

void TextBuffer::Assign(std::string& sTarget, const std::string& sSource)
{
    Reserve(sTarget, sSource.size());
    sTarget.assign(sSource);
}

void TextBuffer::Forget()
{
    std::vector<std::string> vecReady;
    SRooms& rooms = Rooms();
    {
        std::lock_guard<std::mutex> lock(rooms.mutex);
        vecReady.swap(rooms.vecReady);
    }
}

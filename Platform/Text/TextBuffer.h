#pragma once

#include <cstddef>
#include <string>

// Room for long texts that are about to be written whole. Memory new to the
// process is faulted in page by page as it is first written, and for a text
// of tens of megabytes that costs many times the copy itself: room can be
// made and written beforehand on a worker, and is otherwise asked of the
// kernel in huge pages where it has them.
class TextBuffer
{
public:
    // Makes iCount rooms of uBytes for texts to come; called on a worker,
    // it returns once they are ready. A short text needs none.
    static void Prepare(size_t uBytes, int iCount);
    // As std::string::reserve; an empty text takes a room made beforehand
    // when one is ready and big enough.
    static void Reserve(std::string& sText, size_t uBytes);
    // As Reserve, but never a room made beforehand: those are for the
    // texts the window waits for.
    static void ReserveFresh(std::string& sText, size_t uBytes);
    // A copy of sSource in sTarget, made in such room when it is long.
    static void Assign(std::string& sTarget, const std::string& sSource);
    // Drops the rooms nobody took.
    static void Forget();
    // Asks for huge pages in the whole ones of a long block not yet written.
    static void AdviseHugePages(const void* pBlock, size_t uBytes);
    // A text's size with room for the edits to come: an eighth more, at the
    // most a megabyte, which many keystrokes take to fill.
    static size_t WithRoomToGrow(size_t uBytes) { return uBytes + (uBytes / 8 < kMaxRoom ? uBytes / 8 : kMaxRoom); }

private:
    static constexpr size_t kMaxRoom = 1 << 20;
};

// Blocks of many megabytes that the program asks of new (the editing
// component's text and its styles, a page read from disk, a page marked for
// the preview) get huge pages before they are first written: memory new to
// the process is otherwise faulted in 4 KB at a time, which for a 50 MB page
// costs a second and more where faults are dear.
#include "Text/TextBuffer.h"

#include <cstdlib>
#include <new>

// The sanitizer's own allocator is left alone.
#if !defined(__SANITIZE_ADDRESS__)
namespace
{
constexpr std::size_t kLargeBlock = std::size_t(8) << 20;
} // namespace

void* operator new(std::size_t uBytes)
{
    for (;;)
    {
        void* pBlock = std::malloc(uBytes == 0 ? 1 : uBytes);
        if (pBlock != nullptr)
        {
            if (uBytes >= kLargeBlock)
                TextBuffer::AdviseHugePages(pBlock, uBytes);
            return pBlock;
        }
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr)
            throw std::bad_alloc();
        handler();
    }
}
#endif

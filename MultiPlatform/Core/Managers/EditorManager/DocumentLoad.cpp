/*
 * Fills a Scintilla document through its ILoader on a thread of its own, from a given text or from
 * a file that a second thread is still reading. The reader appends pieces to m_sText and publishes
 * their end in m_uRead under m_mutex; the filler waits on m_read and passes on what has arrived.
 * Done turns the loader into a document or releases it, and TakeDocument hands the result to the
 * caller. One load can be parked with Prepare and claimed through TakePrepared by whoever holds
 * the same text.
 */
#include "DocumentLoad.h"

#include "Text/TextBuffer.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A cancel is seen between two pieces.
constexpr size_t kPieceBytes = 4 << 20;

// Under its mutex: the load begun before any view asked for it.
struct SPrepared
{
    std::mutex mutex;
    std::unique_ptr<DocumentLoad> pLoad;
};

// Never destroyed: a load may be dropped at exit after the statics went.
SPrepared& Prepared()
{
    static SPrepared* s_pPrepared = new SPrepared();
    return *s_pPrepared;
}
} // namespace

DocumentLoad::DocumentLoad(long lLoader, const std::string& sText) : m_pLoader(reinterpret_cast<ILoader*>(lLoader))
{
    TextBuffer::Assign(m_sText, sText);
    m_bSupplied = true;
}

DocumentLoad::DocumentLoad(long lLoader) : m_pLoader(reinterpret_cast<ILoader*>(lLoader))
{
}

DocumentLoad::~DocumentLoad()
{
    // The threads use the members, so both are stopped and joined before anything goes. The
    // loader's reference is given up here if no filling began or the document was not taken; a
    // failed load has released it in Done.
    Cancel();
    if (m_reader.joinable())
        m_reader.join();
    if (!m_bStarted)
        m_pLoader->Release();
    const long lDocument = TakeDocument();
    // A finished document holds the loader's one reference.
    if (lDocument != 0)
        m_pLoader->Release();
}

void DocumentLoad::Start(std::function<void()> fnDone)
{
    // Stored before the thread exists, so that even a very short load finds it.
    m_fnDone = std::move(fnDone);
    m_bStarted = true;
    m_thread = std::thread([this] { Fill(); });
}

void DocumentLoad::StartReading(const std::string& sPath, size_t uBytes)
{
    TextBuffer::ReserveFresh(m_sText, TextBuffer::WithRoomToGrow(uBytes));
    m_bReading = true;
    // The filler reads through this pointer and leaves the string object alone, which the reader
    // keeps resizing.
    m_pRoom = m_sText.data();
    m_reader = std::thread([this, sPath, uBytes] { Read(sPath, uBytes); });
    Start(nullptr);
}

// Piece by piece, each made part of the text before the filler may see it;
// the text's room was made whole beforehand, so its bytes never move.
void DocumentLoad::Read(const std::string& sPath, size_t uBytes)
{
    // O_NONBLOCK keeps the open from hanging on a pipe without a writer; the check on the open
    // descriptor then admits regular files alone.
    const int fd = open(sPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    bool bRegular = fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    size_t uAt = 0;
    while (bRegular && uAt < uBytes && !m_bCancel)
    {
        const size_t uPiece = std::min(kPieceBytes, uBytes - uAt);
        m_sText.resize(uAt + uPiece);
        size_t uDone = 0;
        while (uDone < uPiece)
        {
            const ssize_t iRead = read(fd, &m_sText[uAt + uDone], uPiece - uDone);
            // A read may deliver less than asked or be interrupted, so it is repeated until the
            // piece is full.
            if (iRead < 0 && errno == EINTR)
                continue;
            if (iRead <= 0)
                break;
            uDone += static_cast<size_t>(iRead);
        }
        // The file ended early or failed. uAt stays short of uBytes, so the load counts as not
        // supplied.
        if (uDone < uPiece)
            break;
        uAt += uPiece;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_uRead = uAt;
        m_read.notify_all();
    }
    if (fd >= 0)
        close(fd);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Reached on failure too, since the filler and Holds would otherwise wait for ever.
    m_bReadEnded = true;
    m_bSupplied = uAt == uBytes;
    m_read.notify_all();
}

bool DocumentLoad::AddPiecesAsRead()
{
    size_t uAt = 0;
    for (;;)
    {
        size_t uRead = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_read.wait(lock, [&] { return m_bCancel || m_bReadEnded || m_uRead > uAt; });
            if (m_bCancel || (m_bReadEnded && !m_bSupplied))
                return false;
            if (m_bReadEnded && uAt == m_uRead)
                return true;
            // Copied so that the lock is free while the loader works and the reader can go on.
            uRead = m_uRead;
        }
        for (; uAt < uRead; uAt += std::min(kPieceBytes, uRead - uAt))
            if (m_bCancel ||
                m_pLoader->AddData(const_cast<char*>(m_pRoom + uAt), static_cast<int>(std::min(kPieceBytes, uRead - uAt))) != 0)
                return false;
    }
}

// Runs fnDone at once on the calling thread if the load has ended, otherwise later on the filling
// thread. There it must not call TakeDocument or destroy the load, as both join that same thread.
void DocumentLoad::WhenDone(std::function<void()> fnDone)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bFilled)
        {
            m_fnDone = std::move(fnDone);
            return;
        }
    }
    fnDone();
}

// A read under way is let end: the file is the one just read for sText.
bool DocumentLoad::Holds(const std::string& sText)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_read.wait(lock, [this] { return !m_bReading || m_bReadEnded || m_bCancel; });
    return m_bSupplied && m_sText == sText;
}

void DocumentLoad::Fill()
{
    Done(m_bReading ? AddPiecesAsRead() : AddPieces(m_sText));
}

bool DocumentLoad::AddPieces(const std::string& sText)
{
    bool bWhole = true;
    for (size_t uAt = 0; uAt < sText.size() && bWhole; uAt += kPieceBytes)
    {
        const size_t uBytes = std::min(kPieceBytes, sText.size() - uAt);
        // A nonzero status from the loader or a cancel ends the filling; an empty text passes as
        // whole.
        bWhole = !m_bCancel && m_pLoader->AddData(const_cast<char*>(&sText[uAt]), static_cast<int>(uBytes)) == 0;
    }
    return bWhole;
}

void DocumentLoad::Done(bool bWhole)
{
    const long lDocument = bWhole ? reinterpret_cast<long>(m_pLoader->ConvertToDocument()) : 0;
    if (!bWhole)
        m_pLoader->Release();
    std::function<void()> fnDone;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lDocument = lDocument;
        m_bFilled = true;
        // Taken in the same locked step that sets m_bFilled, so WhenDone either gets its function
        // in before this or calls it itself. The call follows after unlocking, so the function may
        // use the mutex again.
        fnDone = std::move(m_fnDone);
    }
    if (fnDone)
        fnDone();
}

long DocumentLoad::TakeDocument()
{
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    const long lDocument = m_lDocument;
    // Ownership passes to the caller; a second call, or the destructor, then finds 0 and releases
    // nothing.
    m_lDocument = 0;
    return lDocument;
}

void DocumentLoad::Cancel()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bCancel = true;
    // Wakes a filler or a Holds that is waiting for the reader, so they see the flag at once.
    m_read.notify_all();
}

void DocumentLoad::Prepare(std::unique_ptr<DocumentLoad> pLoad)
{
    SPrepared& prepared = Prepared();
    std::lock_guard<std::mutex> lock(prepared.mutex);
    // A load already parked here is destroyed, which cancels it and waits for its threads.
    prepared.pLoad = std::move(pLoad);
}

// A load for another text is dropped.
std::unique_ptr<DocumentLoad> DocumentLoad::TakePrepared(const std::string& sText)
{
    std::unique_ptr<DocumentLoad> pLoad;
    {
        SPrepared& prepared = Prepared();
        std::lock_guard<std::mutex> lock(prepared.mutex);
        pLoad.swap(prepared.pLoad);
    }
    // Holds may wait for the file to be read, so it is asked after the mutex is free.
    if (pLoad == nullptr || !pLoad->Holds(sText))
        return nullptr;
    return pLoad;
}

void DocumentLoad::DropPrepared()
{
    // Declared before the lock and so destroyed after it: joining the threads does not hold up
    // others at the mutex.
    std::unique_ptr<DocumentLoad> pLoad;
    SPrepared& prepared = Prepared();
    std::lock_guard<std::mutex> lock(prepared.mutex);
    pLoad.swap(prepared.pLoad);
}

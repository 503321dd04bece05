#include "DocumentLoad.h"

#include "Text/TextBuffer.h"

#include <algorithm>
#include <condition_variable>

namespace
{
// A cancel is seen between two pieces.
constexpr size_t kPieceBytes = 4 << 20;

struct SPrepared
{
    std::mutex mutex;
    std::condition_variable decided;
    bool bDecided = false;
    std::unique_ptr<DocumentLoad> pLoad;
};

// Never destroyed: a read still under way at exit may yet supply its text.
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
    Cancel();
    if (!m_bStarted)
        m_pLoader->Release();
    const long lDocument = TakeDocument();
    // A finished document holds the loader's one reference.
    if (lDocument != 0)
        m_pLoader->Release();
}

void DocumentLoad::Start(std::function<void()> fnDone)
{
    m_fnDone = std::move(fnDone);
    m_bStarted = true;
    m_thread = std::thread([this] { Fill(); });
}

void DocumentLoad::StartWith(const std::string& sText)
{
    std::string sCopy;
    TextBuffer::Assign(sCopy, sText);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sText.swap(sCopy);
        m_bSupplied = true;
    }
    Start(nullptr);
}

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

bool DocumentLoad::Holds(const std::string& sText)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bSupplied && m_sText == sText;
}

void DocumentLoad::Fill()
{
    Done(AddPieces(m_sText));
}

bool DocumentLoad::AddPieces(const std::string& sText)
{
    bool bWhole = true;
    for (size_t uAt = 0; uAt < sText.size() && bWhole; uAt += kPieceBytes)
    {
        const size_t uBytes = std::min(kPieceBytes, sText.size() - uAt);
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
    m_lDocument = 0;
    return lDocument;
}

void DocumentLoad::Cancel()
{
    m_bCancel = true;
}

void DocumentLoad::Prepare(std::unique_ptr<DocumentLoad> pLoad)
{
    SPrepared& prepared = Prepared();
    {
        std::lock_guard<std::mutex> lock(prepared.mutex);
        prepared.pLoad = std::move(pLoad);
        prepared.bDecided = true;
    }
    prepared.decided.notify_all();
}

// Under the lock: a load is dropped, or taken, only once its worker runs.
void DocumentLoad::StartPrepared(const std::string& sText)
{
    SPrepared& prepared = Prepared();
    std::unique_lock<std::mutex> lock(prepared.mutex);
    prepared.decided.wait(lock, [&prepared] { return prepared.bDecided; });
    if (prepared.pLoad != nullptr && !prepared.pLoad->m_bStarted)
        prepared.pLoad->StartWith(sText);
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
    if (pLoad == nullptr || !pLoad->Holds(sText))
        return nullptr;
    return pLoad;
}

void DocumentLoad::DropPrepared()
{
    std::unique_ptr<DocumentLoad> pLoad;
    SPrepared& prepared = Prepared();
    {
        std::lock_guard<std::mutex> lock(prepared.mutex);
        pLoad.swap(prepared.pLoad);
        prepared.bDecided = true;
    }
    prepared.decided.notify_all();
}

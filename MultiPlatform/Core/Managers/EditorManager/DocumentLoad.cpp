#include "DocumentLoad.h"

#include "Text/TextBuffer.h"

#include <algorithm>

namespace
{
// A cancel is seen between two pieces.
constexpr size_t kPieceBytes = 4 << 20;
} // namespace

DocumentLoad::DocumentLoad(long lLoader, const std::string& sText) : m_pLoader(reinterpret_cast<ILoader*>(lLoader))
{
    TextBuffer::Assign(m_sText, sText);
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

void DocumentLoad::Fill()
{
    bool bWhole = true;
    for (size_t uAt = 0; uAt < m_sText.size() && bWhole; uAt += kPieceBytes)
    {
        const size_t uBytes = std::min(kPieceBytes, m_sText.size() - uAt);
        bWhole = !m_bCancel && m_pLoader->AddData(&m_sText[uAt], static_cast<int>(uBytes)) == 0;
    }
    if (bWhole)
        m_lDocument = reinterpret_cast<long>(m_pLoader->ConvertToDocument());
    else
        m_pLoader->Release();
    if (m_fnDone)
        m_fnDone();
}

long DocumentLoad::TakeDocument()
{
    if (m_thread.joinable())
        m_thread.join();
    const long lDocument = m_lDocument;
    m_lDocument = 0;
    return lDocument;
}

void DocumentLoad::Cancel()
{
    m_bCancel = true;
}

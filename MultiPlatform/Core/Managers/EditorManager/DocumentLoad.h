#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// A document of the editing component filled on a worker thread: a long text
// is split into lines there, and the main thread only swaps the finished
// document into its view. The document is no view's until then, so nothing
// else touches it meanwhile.
class DocumentLoad
{
public:
    // lLoader: what the component's loader message answered. The text is
    // copied: the caller's may change while the worker reads.
    DocumentLoad(long lLoader, const std::string& sText);
    // A load whose text comes later, through StartReading.
    explicit DocumentLoad(long lLoader);
    // Cancels and waits for the workers; a document nobody took is released.
    ~DocumentLoad();
    DocumentLoad(const DocumentLoad&) = delete;
    DocumentLoad& operator=(const DocumentLoad&) = delete;

    // fnDone runs on the worker once the document is whole or failed.
    void Start(std::function<void()> fnDone);
    bool Started() const { return m_bStarted; }
    // Of a load made without a text: reads the first uBytes of the file at
    // sPath on a worker of its own, and fills the document from each piece
    // as soon as it is read. The text is the file's bytes as read; a load
    // whose file could not be read holds no text.
    void StartReading(const std::string& sPath, size_t uBytes);
    // fnDone runs once the document is whole or failed: on the worker, or
    // here when it already is.
    void WhenDone(std::function<void()> fnDone);
    // True when the document is, or is being, filled from sText; waits for
    // the end of a read under way.
    bool Holds(const std::string& sText);
    // Waits for the worker. The whole document, now the caller's; 0 when it
    // failed or was cancelled.
    long TakeDocument();
    void Cancel();
    const std::string& Text() const { return m_sText; }

    // Texts longer than this are made documents on a worker.
    static constexpr size_t kBackgroundBytes = 2 << 20;
    // A load begun before any view asked for it (a page of the command line,
    // while the window is built), kept for the view that asks for its text.
    static void Prepare(std::unique_ptr<DocumentLoad> pLoad);
    // The load prepared for sText, begun; none when it was for another text.
    static std::unique_ptr<DocumentLoad> TakePrepared(const std::string& sText);
    static void DropPrepared();

private:
    void Fill();
    bool AddPieces(const std::string& sText);
    void Read(const std::string& sPath, size_t uBytes);
    bool AddPiecesAsRead();
    void Done(bool bWhole);

    // The component's loader interface, as its vtable lays it out.
    class ILoader
    {
    public:
        virtual int Release() = 0;
        virtual int AddData(char* pData, int iLength) = 0;
        virtual void* ConvertToDocument() = 0;

    protected:
        ~ILoader() = default;
    };

    ILoader* m_pLoader;
    std::string m_sText;
    std::thread m_thread;
    std::thread m_reader;
    // Of a load that reads its text: the bytes read so far, and whether
    // the read has ended.
    std::condition_variable m_read;
    size_t m_uRead = 0;
    bool m_bReadEnded = false;
    bool m_bReading = false;
    // The text's room, which the reader writes and the filler reads.
    const char* m_pRoom = nullptr;
    std::atomic<bool> m_bCancel{false};
    long m_lDocument = 0;
    bool m_bStarted = false;
    std::mutex m_mutex;
    bool m_bSupplied = false;
    bool m_bFilled = false;
    std::function<void()> m_fnDone;
};

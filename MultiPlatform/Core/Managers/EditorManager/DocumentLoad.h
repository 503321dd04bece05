#pragma once

#include <atomic>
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
    // A load whose text comes later, through StartWith.
    explicit DocumentLoad(long lLoader);
    // Cancels and waits for the worker; a document nobody took is released.
    ~DocumentLoad();
    DocumentLoad(const DocumentLoad&) = delete;
    DocumentLoad& operator=(const DocumentLoad&) = delete;

    // fnDone runs on the worker once the document is whole or failed.
    void Start(std::function<void()> fnDone);
    bool Started() const { return m_bStarted; }
    // Any thread, of a load made without a text: copies sText and starts.
    void StartWith(const std::string& sText);
    // fnDone runs once the document is whole or failed: on the worker, or
    // here when it already is.
    void WhenDone(std::function<void()> fnDone);
    // True when the document is, or is being, filled from sText.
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
    // Any thread: starts the prepared load with sText, once the main thread
    // has prepared one or given up (a null pLoad).
    static void StartPrepared(const std::string& sText);
    // The load prepared for sText, begun; none when it was for another text.
    static std::unique_ptr<DocumentLoad> TakePrepared(const std::string& sText);
    static void DropPrepared();

private:
    void Fill();
    bool AddPieces(const std::string& sText);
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
    std::atomic<bool> m_bCancel{false};
    long m_lDocument = 0;
    bool m_bStarted = false;
    std::mutex m_mutex;
    bool m_bSupplied = false;
    bool m_bFilled = false;
    std::function<void()> m_fnDone;
};

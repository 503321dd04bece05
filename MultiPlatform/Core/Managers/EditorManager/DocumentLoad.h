#pragma once

#include <atomic>
#include <functional>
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
    // Cancels and waits for the worker; a document nobody took is released.
    ~DocumentLoad();
    DocumentLoad(const DocumentLoad&) = delete;
    DocumentLoad& operator=(const DocumentLoad&) = delete;

    // fnDone runs on the worker once the document is whole or failed.
    void Start(std::function<void()> fnDone);
    // Waits for the worker. The whole document, now the caller's; 0 when it
    // failed or was cancelled.
    long TakeDocument();
    void Cancel();
    const std::string& Text() const { return m_sText; }

private:
    void Fill();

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
    std::function<void()> m_fnDone;
};

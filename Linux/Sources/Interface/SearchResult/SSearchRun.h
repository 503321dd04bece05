#pragma once

#include "SAddSearchResult.h"
#include "SFileInfo.h"
#include "SearchMatcher.h"

#include <atomic>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class LastFolder;

// What a worker reports to, on the main thread only.
class ISearchRunSink
{
public:
    virtual ~ISearchRunSink() = default;
    // The find worker's hits so far: move them into the list, then the status.
    virtual void updateTableUI(std::vector<SAddSearchResult>& vPending, int iTotal) = 0;
    // The find worker's last hits and its end.
    virtual void findEnded(std::vector<SAddSearchResult>& vPending, int iTotal) = 0;
    // A stopped find worker has ended: search again with the current settings.
    virtual void findRestart() = 0;
    // The replace-all worker handed a file over and the model took it.
    virtual void fileReplaced(int iFileID) = 0;
    virtual void replaceProgress(int iTotal) = 0;
    virtual void replaceEnded(int iTotal) = 0;
};

// The project files as the workers see them; called on the main thread only.
class ISearchFileSource
{
public:
    virtual ~ISearchFileSource() = default;
    // The files of a scope: 1 the open files, 2 all project files.
    virtual bool ListFiles(int iScope, std::vector<SFileInfo>& vFiles) = 0;
    // The same list a part at a time, in file id order: at most uMax files
    // that follow the file id iAfterID, or the first ones for kFromStart;
    // none at its end. iLastID: files added from now on have higher ids. A
    // source that cannot part its list gives it whole at the first call.
    static constexpr int kFromStart = std::numeric_limits<int>::min();
    virtual bool ListFilesAfter(int iScope, int iAfterID, size_t /*uMax*/, std::vector<SFileInfo>& vFiles, int& iLastID)
    {
        vFiles.clear();
        iLastID = std::numeric_limits<int>::max();
        return iAfterID != kFromStart || ListFiles(iScope, vFiles);
    }
    virtual bool ReadFile(int iFileID, std::string& sText) = 0;
    // The text the model holds for a file without loading it; bHeld false
    // leaves sPath for the worker to read with ReadPath. A source that holds
    // every text answers with ReadFile.
    virtual bool TextOrPath(int iFileID, std::string& sText, std::string&, bool& bHeld)
    {
        bHeld = true;
        return ReadFile(iFileID, sText);
    }
    // Any thread: a file's bytes as they are on the disk, its folder kept
    // open in the thread's own LastFolder, and the text the model would make
    // of them (the bytes may be taken).
    virtual bool ReadPath(const std::string&, std::string& sBytes, LastFolder&)
    {
        sBytes.clear();
        return false;
    }
    virtual void TextOfBytes(std::string& sBytes, std::string& sText) { sText.swap(sBytes); }
    virtual bool HasFile(int iFileID) = 0;
    virtual bool StoreFile(int iFileID, const std::string& sText) = 0;
};

// Tells whether the window a run reports to still exists. The window clears
// pSink when it goes; both happen on the main thread.
struct SSearchWindowToken
{
    ISearchRunSink* pSink = nullptr;
};

// One find or replace-all run, made on the main thread when it starts: its
// own copies of the texts and options, its kill flag and its window.
struct SSearchRun
{
    std::string sFind;
    std::string sReplace;
    SSearchOptions options;
    int iScope = 2;
    std::atomic<bool> bKill{false};
    std::shared_ptr<SSearchWindowToken> pToken;
    ISearchFileSource* pSource = nullptr; // lives as long as the program
};

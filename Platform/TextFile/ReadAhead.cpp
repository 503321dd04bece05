/*
 * Runs file reads on worker threads and hands each result over at most once. Start puts a future
 * into a map keyed by path, under one mutex; Take removes it, waits for it outside the lock, and
 * gives the result out only if the file's stamp still matches the one taken around the read.
 * Forget empties the map and then drops the text room the workers prepared.
 */
#include "ReadAhead.h"

#include "Text/TextBuffer.h"
#include "TextFile.h"

#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <utility>

namespace
{
struct SStamp
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    long lSeconds = 0;
    long lNanoseconds = 0;

    bool operator==(const SStamp& other) const
    {
        return device == other.device && inode == other.inode && size == other.size && lSeconds == other.lSeconds &&
               lNanoseconds == other.lNanoseconds;
    }
};

bool StampOf(const std::string& sPath, SStamp& stamp)
{
    struct stat info {};
    if (stat(sPath.c_str(), &info) != 0)
        return false;
    stamp = SStamp{info.st_dev, info.st_ino, info.st_size, static_cast<long>(info.st_mtim.tv_sec),
                   static_cast<long>(info.st_mtim.tv_nsec)};
    return true;
}

struct SResult
{
    bool bStamped = false;
    SStamp stamp;
    bool bRead = false;
    std::string sText;
    STextForm form;
    std::string sError;
};

SResult ReadStamped(const std::string& sPath, const std::function<void(const std::string&)>& fnRead)
{
    SResult result;
    SStamp before;
    SStamp after;
    const bool bBefore = StampOf(sPath, before);
    result.bRead = TextFile::ReadFromDisk(sPath, result.sText, result.form, result.sError);
    // A stat that fails or differs on either side of the read leaves this false, so Take turns the
    // result down and its caller reads again.
    result.bStamped = bBefore && StampOf(sPath, after) && before == after;
    result.stamp = before;
    // The editor and the preview each copy a long text once as it opens:
    // the room for both is made here, while the window is being built. A
    // text passed on is copied for the editor meanwhile, by whoever took it.
    if (!result.bRead)
        return result;
    const size_t uRoom = TextBuffer::WithRoomToGrow(result.sText.size());
    if (!result.bStamped || !fnRead)
    {
        TextBuffer::Prepare(uRoom, 2);
        return result;
    }
    std::future<void> rooms = std::async(std::launch::async, TextBuffer::Prepare, uRoom, 1);
    fnRead(result.sText);
    rooms.wait();
    return result;
}

std::mutex g_mutex;
std::map<std::string, std::future<SResult>> g_mapPending;
} // namespace

void ReadAhead::Start(const std::string& sPath, std::function<void(const std::string&)> fnRead)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // Without this check emplace would drop a second future for the same path, and its destructor
    // would wait for that read with the mutex held.
    if (g_mapPending.count(sPath) == 0)
        g_mapPending.emplace(sPath, std::async(std::launch::async, ReadStamped, sPath, std::move(fnRead)));
}

bool ReadAhead::Take(const std::string& sPath, bool& bRead, std::string& sText, STextForm& form, std::string& sError)
{
    std::future<SResult> pending;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_mapPending.find(sPath);
        if (it == g_mapPending.end())
            return false;
        pending = std::move(it->second);
        g_mapPending.erase(it);
    }
    // Waits for a read still under way, with the mutex free so that other paths can go on.
    SResult result = pending.get();
    SStamp now;
    if (!result.bStamped || !StampOf(sPath, now) || !(now == result.stamp))
        return false;
    bRead = result.bRead;
    sText.swap(result.sText);
    form = result.form;
    sError.swap(result.sError);
    return true;
}

bool ReadAhead::Ready(const std::string& sPath)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_mapPending.find(sPath);
    return it == g_mapPending.end() || it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void ReadAhead::Forget()
{
    {
        // Declared before the lock, so destroyed after it: the futures' destructors wait for their
        // reads once the mutex is free.
        std::map<std::string, std::future<SResult>> mapPending;
        std::lock_guard<std::mutex> lock(g_mutex);
        mapPending.swap(g_mapPending);
    }
    // Comes last, since a worker still running could make room again after it was dropped.
    TextBuffer::Forget();
}

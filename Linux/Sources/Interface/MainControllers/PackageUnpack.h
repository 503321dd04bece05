#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// A theme or plug-in package unpacked into a private folder of its own, on a
// thread of its own. The object owns both: going, it stops the thread, joins
// it and removes the folder, and the outcome of a stopped unpack never
// arrives.
class PackageUnpack
{
public:
    enum EUnpack
    {
        EUP_Done,
        EUP_OpenError,
        EUP_ReadError,
        EUP_TooLarge,
    };
    // The outcome, the private folder and the archive's top folder in it
    // (the first component of its first entry), on the main thread.
    using Done = std::function<void(EUnpack eOutcome, const std::string& sFolder, const std::string& sTop)>;

    explicit PackageUnpack(std::string sArchive);
    ~PackageUnpack();
    PackageUnpack(const PackageUnpack&) = delete;
    PackageUnpack& operator=(const PackageUnpack&) = delete;

    // Makes the folder and starts the thread; false when the folder cannot
    // be made. fnDone runs on a later turn of the main loop while this
    // object is still there.
    bool Start(Done fnDone);
    // The private folder, ending with "/"; empty before Start.
    const std::string& Folder() const { return m_sFolder; }

    // Removes the tree without following links.
    static void RemoveTree(const std::string& sFolder);

private:
    EUnpack Unpack(std::string& sTop) const;

    std::string m_sArchive;
    std::string m_sFolder;
    std::atomic<bool> m_bStop{false};
    // The receiver's token: the outcome is dropped once it is gone.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
    std::thread m_thread;
};

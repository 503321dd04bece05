#pragma once

#include <atomic>
#include <cstdint>
#include <string>

// Reads a zip archive with minizip. Extraction checks every entry's name
// before it writes anything: nothing is written outside the folder given,
// no link or device is made, and no mode bit of the archive is kept.
class ZipArchive
{
public:
    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool Open(const std::string& path);
    void Close();
    // Nothing in the system sets one; an encrypted entry needs it.
    void SetPassword(const std::string& password) { m_sPassword = password; }

    // ExtractAll refuses an archive whose entries state more bytes than this
    // in all, and stops at an entry that turns out other than it states.
    void SetSizeLimit(uint64_t iBytes) { m_iSizeLimit = iBytes; }
    // Whether the last failure was such a refusal.
    bool Oversized() const { return m_bOversized; }
    // ExtractAll gives up, as a failure, soon after another thread sets the flag.
    void SetStopFlag(const std::atomic<bool>* pStop) { m_pStop = pStop; }

    // The name of the archive's first entry; false when there is none or it
    // cannot be opened.
    bool FirstEntryName(std::string& name);
    // Writes every entry into the folder, which must exist. Files get mode
    // 0644 and folders 0755; a later entry of the same name overwrites an
    // earlier one. False at the first refused or unreadable entry, before
    // anything is written when a name is refused.
    bool ExtractAll(const std::string& folder);

    const std::string& LastError() const { return m_sLastError; }

    // A name that stays inside the folder: not empty, not absolute, no NUL,
    // no ".." component ("/" and "\" both separate).
    static bool IsSafeEntryName(const std::string& name);
    // A Unix mode that is neither a regular file, a folder nor unset.
    static bool IsSpecialMode(unsigned long ulExternalAttributes);

private:
    bool Fail(const std::string& error);
    bool CheckAllEntries();
    bool ExtractCurrent(const std::string& folder, uint64_t& iWritten);
    bool Refuse(const std::string& error);
    bool OpenCurrent();
    bool Stopped() const;

    void* m_pZip = nullptr;
    std::string m_sPassword;
    std::string m_sLastError;
    uint64_t m_iSizeLimit = UINT64_MAX;
    bool m_bOversized = false;
    const std::atomic<bool>* m_pStop = nullptr;
};

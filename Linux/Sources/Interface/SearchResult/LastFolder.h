#pragma once

#include <string>

// The folder the last file was read from, kept open by one thread: the next
// file of the same folder is then looked up by its own name alone instead of
// its whole path, twice for each file (its type, then its opening).
class LastFolder
{
public:
    LastFolder() = default;
    ~LastFolder();
    LastFolder(const LastFolder&) = delete;
    LastFolder& operator=(const LastFolder&) = delete;

    // The folder of sPath, opened unless it is the last one, and the file's
    // name in it; -1 when the folder cannot be opened.
    int Of(const std::string& sPath, std::string& sName);

private:
    void Close();

    int m_iFolder = -1;
    std::string m_strFolder;
};

#pragma once

#include "SSearchRun.h"

// The project model through the project binder, for the search workers.
// Every call but ReadPath is made on the main thread, inside a worker's hop.
class ProjectSearchSource : public ISearchFileSource
{
public:
    // The one instance the program's runs share; it outlives them.
    static ProjectSearchSource& Instance();

    bool ListFiles(int iScope, std::vector<SFileInfo>& vFiles) override;
    bool ListFilesAfter(int iScope, int iAfterID, size_t uMax, std::vector<SFileInfo>& vFiles, int& iLastID) override;
    // The text is cleared first: the model answers true for a file it no
    // longer holds and leaves the text as it was.
    bool ReadFile(int iFileID, std::string& sText) override;
    bool TextOrPath(int iFileID, std::string& sText, std::string& sPath, bool& bHeld) override;
    bool ReadPath(const std::string& sPath, std::string& sBytes, LastFolder& folder) override;
    void TextOfBytes(std::string& sBytes, std::string& sText) override;
    bool HasFile(int iFileID) override;
    bool StoreFile(int iFileID, const std::string& sText) override;
};

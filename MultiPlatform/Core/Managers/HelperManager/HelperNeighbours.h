#pragma once

#include <string>

// Every call the helper manager makes to another binder. This default
// forwards each to that binder's singleton; tests put a stand-in in its
// place. The outputs are left as they are when the binder knows no answer.
class HelperNeighbours
{
public:
    virtual ~HelperNeighbours() = default;

    virtual bool GetNodeID(const std::string& sPath, int& iFileID);
    virtual bool GetFileImageFlag(int iFileID, bool& bImage);
    virtual bool GetFileLangID(int iFileID, int& iLangID);
    virtual bool GetFileName(int iFileID, std::string& sPath);
    virtual bool GetRelativePaths(const std::string& sFromFile, const std::string& sToPath, std::string& sRelative);
    virtual bool GetDailyTipsFile(std::string& sPath);

    // The file an editor view shows.
    virtual bool GetFileID(int iEditorID, int& iFileID);
};

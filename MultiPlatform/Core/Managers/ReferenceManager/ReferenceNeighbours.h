#pragma once

#include <string>

// Every call the reference manager makes to another binder. This default
// forwards each to that binder's singleton; tests put a stand-in in its
// place. The outputs are left as they are when the binder knows no answer.
class ReferenceNeighbours
{
public:
    virtual ~ReferenceNeighbours() = default;

    virtual bool GetActiveEditorID(int& iEditorID);

    virtual bool OnShowFile(int iInterfaceID, int iFileID, bool bActivate, bool bFocus);
    virtual bool IsFileLink(int iFileID, bool& bLink);
    virtual bool IsFileReference(int iFileID, bool& bReference);
    virtual bool IsModifiedFile(int iFileID, bool& bModified);
    virtual bool GetFileName(int iFileID, std::string& sPath);
};

#pragma once

#include <string>

class SharedSettsDB;

// The decimal text of a number ("-1" for -1).
std::string IntToStr(int iNumber);

// Base of every settings record: the store handle it reads and writes
// through, and the application whose rows it handles.
class SettsBase
{
public:
    SettsBase();
    SettsBase(const SettsBase&) = delete;
    SettsBase& operator=(const SettsBase&) = delete;
    virtual ~SettsBase();

    // Binds to a handle owned by someone else.
    void OpenDB(SharedSettsDB* pDB, int iIDApp);
    // Opens and owns a handle of its own; the application id is kept.
    void OpenDB(const std::string& sPath);

protected:
    SharedSettsDB* m_pDB;
    bool m_bOwnsDB;
    int m_iIDApp;
};

/*
 * Holds a pointer to a settings database, either borrowed from the caller or opened here from a
 * path; an ownership flag decides whether replacing it or destruction deletes it.
 */
#include "SettsBase.h"

#include "SharedSettsDB.h"

std::string IntToStr(int iNumber)
{
    return std::to_string(iNumber);
}

SettsBase::SettsBase() : m_pDB(nullptr), m_bOwnsDB(false), m_iIDApp(-1) {}

SettsBase::~SettsBase()
{
    if (m_bOwnsDB)
        delete m_pDB;
}

void SettsBase::OpenDB(SharedSettsDB* pDB, int iIDApp)
{
    if (m_bOwnsDB)
        delete m_pDB;
    m_pDB = pDB;
    m_bOwnsDB = false;
    m_iIDApp = iIDApp;
}

void SettsBase::OpenDB(const std::string& sPath)
{
    if (m_bOwnsDB)
        delete m_pDB;
    m_pDB = new SharedSettsDB(sPath);
    m_bOwnsDB = true;
}

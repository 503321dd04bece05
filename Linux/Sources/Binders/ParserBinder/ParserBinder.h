/*
 * Declares a binder around a ParserManager that is reached through static calls sharing one atomic
 * pointer; the manager pointer belongs to the single object, the refresh callback is static, and
 * both interface phases simply answer false.
 */
#pragma once

#include "BaseBinders.h"
#include "ParserManager.h"

#include <atomic>
#include <string>

// Owns the parser manager. Nothing in the application starts it.
class ParserBinder : public BaseBinders
{
public:
    static void CreateInstance();
    static ParserBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    ParserBinder();
    ~ParserBinder() override;

    bool Init() override;
    bool InitPreInterface() override { return false; }
    bool InitPostInterface() override { return false; }
    void Done() override;
    bool Clear() override;

    static bool ToInterfaceRefreshParser(void* pUserParam, int iCode, void* pRecord);

private:
    static std::atomic<ParserBinder*> m_pThis;
    ParserManager* m_pManager;
};

/*
 * Gives the parser manager one shared binder with a single-step start. Init starts the manager,
 * registers the callback and only then sets m_bInitialized, which Clear requires. Done hands the
 * manager to DeleteManager and also runs on destruction.
 */
#include "ParserBinder.h"

std::atomic<ParserBinder*> ParserBinder::m_pThis{nullptr};

void ParserBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

ParserBinder* ParserBinder::GetThis()
{
    return GetOne(m_pThis);
}

void ParserBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

bool ParserBinder::HasInstance()
{
    return m_pThis.load() != nullptr;
}

ParserBinder::ParserBinder() : m_pManager(nullptr) {}

ParserBinder::~ParserBinder()
{
    Done();
}

bool ParserBinder::Init()
{
    if (!BeginInit(m_pManager))
        return false;
    m_pManager->Init();
    m_pManager->RegisterCallback(ToInterfaceRefreshParser, this);
    m_bInitialized = true;
    return true;
}

void ParserBinder::Done()
{
    DeleteManager(m_pManager);
}

bool ParserBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

// Accepts every notification without looking at its arguments.
bool ParserBinder::ToInterfaceRefreshParser(void*, int, void*)
{
    return true;
}

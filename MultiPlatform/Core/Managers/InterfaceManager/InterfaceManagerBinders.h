#pragma once

// How the interface manager reaches the other binders. The manager runs on
// the main thread, the only thread that creates or releases binders, so a
// binder found here stays alive for the whole call.
namespace InterfaceManagerBinders
{
// The binder, or null when it does not exist.
template <class TBinder> TBinder* Find()
{
    return TBinder::HasInstance() ? TBinder::GetThis() : nullptr;
}

// The binder's answer; false when it does not exist.
template <class TBinder, class TCall> bool Ask(TCall call)
{
    TBinder* pBinder = Find<TBinder>();
    return pBinder != nullptr && call(*pBinder);
}

// The shapes of a command of an initialised manager: the binder's answer, or
// true whatever the binder answered. Both are false, calling nothing, while
// the manager is not initialised.
template <class TBinder, class TCall> bool Answer(bool bInitialized, TCall call)
{
    return bInitialized && Ask<TBinder>(call);
}

template <class TBinder, class TCall> bool Tell(bool bInitialized, TCall call)
{
    if (bInitialized)
        Ask<TBinder>(call);
    return bInitialized;
}
} // namespace InterfaceManagerBinders

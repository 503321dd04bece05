#pragma once

#include "AppController.h"

// Table entries that only hand the record on. Every receiver field is
// checked: a report can come before the outlets are connected or after a
// window has gone.

// The record behind the pointer, to a method of a receiver field.
template <typename T, auto pField, auto pfnMethod> void PassTo(AppController& c, void* p)
{
    auto* pReceiver = c.*pField;
    if (p != nullptr && pReceiver != nullptr)
        (pReceiver->*pfnMethod)(*static_cast<T*>(p));
}

// The record behind the pointer, to a method of the controller itself.
template <typename T, auto pfnMethod> void PassToSelf(AppController& c, void* p)
{
    if (p != nullptr)
        (c.*pfnMethod)(*static_cast<T*>(p));
}

// A message without arguments to a receiver field.
template <auto pField, auto pfnMethod> void CallOn(AppController& c, void*)
{
    auto* pReceiver = c.*pField;
    if (pReceiver != nullptr)
        (pReceiver->*pfnMethod)();
}

// A message without arguments to the controller itself.
template <auto pfnMethod> void CallSelf(AppController& c, void*)
{
    (c.*pfnMethod)();
}

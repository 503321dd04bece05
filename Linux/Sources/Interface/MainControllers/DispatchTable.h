#pragma once

#include <cstddef>
#include <cstdint>

class AppController;

// How a table entry treats the pointer it is given.
enum EDP_Kind
{
    EDP_Direct,     // the record goes to the receiver as it is
    EDP_Guarded,    // only when the receiving dialog exists
    EDP_Value,      // the pointer is itself the value (an int or a flag)
    EDP_Converted,  // one field of the record is passed
    EDP_Copied,     // a copy of the record is passed
    EDP_Hop,        // run on the main thread while the sender waits
    EDP_Nothing     // acknowledged, nothing to do
};

// One code of a manager: what kind it is, who receives it and how. The
// receiver and method names are there so that tests can read the table.
struct SDispatchEntry
{
    int iCode;
    EDP_Kind eKind;
    const char* pszReceiver;
    const char* pszMethod;
    void (*pfnHandler)(AppController& controller, void* pUserParam);
};

// A manager's table: entry i handles code iFirstCode + i.
struct SDispatchTable
{
    const SDispatchEntry* pEntries;
    std::size_t nCount;
    int iFirstCode;
};

// Runs the entry of iCode, if the table has one; codes outside the table,
// negative ones included, do nothing.
void DispatchThroughTable(AppController& controller, const SDispatchTable& table, int iCode, void* pUserParam);

// The tables, one per manager that has one.
const SDispatchTable& InterfaceCodesTable();
const SDispatchTable& EditorCodesTable();
const SDispatchTable& SettingsCodesTable();
const SDispatchTable& ReferenceCodesTable();
const SDispatchTable& HelperCodesTable();
const SDispatchTable& WebRenderCodesTable();
const SDispatchTable& ProjectCodesTable();
const SDispatchTable& RemoteCodesTable();

// The int that a value entry carries in place of a pointer.
inline int PointerValue(void* pUserParam)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(pUserParam));
}

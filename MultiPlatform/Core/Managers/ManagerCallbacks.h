#pragma once

#include "EEM_TypeInfo.h"
#include "EIM_TypeInfo.h"
#include "ERM_TypeInfo.h"
#include "ESM_SettingsType.h"

#include <string>

// The callbacks a binder hands to its manager. The first argument is always
// the user pointer registered with the callback (the binder); every callback
// answers a bool. Records passed with a refresh belong to the sender and live
// only for the duration of the call.

// A report to the interface: a code of the manager's own enumeration and a record.
template <class ECode> using PFN_RefreshCallback = bool (*)(void* pUserParam, ECode eCode, void* pRecord);

// A message to the editing component view with that editor id; its answer lands in lResult.
typedef bool (*PFN_SendScMsgCallback)(void* pUserParam, int iEditorId, int iMessage, long lWParam, long lLParam, long& lResult);

// A settings record by type id; the record stays the settings manager's.
typedef bool (*PFN_SettingsQueryCallback)(void* pUserParam, ESM_SettingsType eType, void*& pRecord);

// Bookmark and fold-block state for the editor manager, and changes of it.
typedef bool (*PFN_ReferenceQueryCallback)(void* pUserParam, ERM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber);
typedef bool (*PFN_ReferenceCommandCallback)(void* pUserParam, ERM_TypeInfo eCode, void* pInput, int iNumber);

// Editor state for the reference manager, and editor changes for the reference and helper managers.
typedef bool (*PFN_EditorQueryCallback)(void* pUserParam, EEM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber);
typedef bool (*PFN_EditorCommandCallback)(void* pUserParam, EEM_TypeInfo eCode, void* pInput, int iNumber);

// Window-area state of the interface manager.
typedef bool (*PFN_InterfaceQueryCallback)(void* pUserParam, EIM_TypeInfo eCode, int& iValue);

// The path and text of the document shown in a window's main editor.
typedef bool (*PFN_MainEditorDocumentCallback)(void* pUserParam, int iInterfaceId, std::string& sPath, std::string& sText);

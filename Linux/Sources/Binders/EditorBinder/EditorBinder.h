#pragma once

#include "BaseBinders.h"
#include "ERM_TypeInfo.h"
#include "ESM_SettingsType.h"
#include "EditorManager.h"

#include <atomic>
#include <string>

// Owns the editor manager: the editing component views and their documents.
class EditorBinder : public BaseBinders
{
public:
    static void CreateInstance();
    static EditorBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    EditorBinder();
    ~EditorBinder() override;

    bool Init() override { return false; }
    bool InitPreInterface() override;
    bool InitPostInterface() override;
    void Done() override;
    bool Clear() override;

    bool GetInfo(EEM_TypeInfo eCode, void* pInput, void* pOutput, int& iNumber);
    bool SetInfo(EEM_TypeInfo eCode, void* pInput, int iNumber);

    static bool ToInterfaceRefreshEditor(void* pUserParam, EEM_RefreshCode eCode, void* pRecord);
    // False, with the result untouched, when no controller took the message.
    static bool ToInterfaceSendScMsg(void* pUserParam, int iEditorId, int iMessage, long lWParam, long lLParam, long& lResult);
    static bool ToSettingsGetInfo(void* pUserParam, ESM_SettingsType eType, void*& pRecord);
    static bool ToReferenceGetInfo(void* pUserParam, ERM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber);
    static bool ToReferenceSetInfo(void* pUserParam, ERM_TypeInfo eCode, void* pInput, int iNumber);

private:
    static std::atomic<EditorBinder*> m_pThis;
    EditorManager* m_pManager;
};

#pragma once

#include "SettingsHelper.h"

// This application's settings helper: moves data of older versions into
// the current shape after an upgrade or a newer application version.
class MySettingsHelper : public SettingsHelper
{
public:
    ~MySettingsHelper() override;

    // False when the editor options could not be moved; the caller then
    // keeps the old application version so the next start tries again.
    bool UpdateApplicationData() override;
    void SetRecordOwnership();
    // The open settings file, owned by the helper; null before a start.
    SharedSettsDB* GetDataBase() const { return m_pSettingsDB; }
    bool UpgradeEditorSettingsTable();

private:
    void CopyOldEditorRows();
};

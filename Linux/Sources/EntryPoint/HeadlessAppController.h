#pragma once

#include "IAppController.h"

// Takes the core's reports while the application shows no window controller
// of its own: every report is dropped and the editors answer nothing.
class HeadlessAppController : public IAppController
{
public:
    void refreshInterfaceManagerWithIUserParam(int, void*) override {}
    void refreshEditorManagerWithIUserParam(int, void*) override {}
    void refreshSettingsManagerWithIUserParam(int, void*) override {}
    void refreshReferenceManagerWithIUserParam(int, void*) override {}
    void refreshHelperManagerWithIUserParam(int, void*) override {}
    void refreshWebRenderManagerWithIUserParam(int, void*) override {}
    void refreshProjectManagerWithIUserParam(int, void*) override {}
    void refreshRemoteManagerWithIUserParam(int, void*) override {}
    void refreshPluginsManagerWithIUserParam(int, void*) override {}
    long sendScintilla(int, int, long, long) override { return 0; }
};

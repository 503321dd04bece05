#include "AppController.h"

void AppController::refreshInterfaceManagerWithIUserParam(int, void*) {}
void AppController::refreshEditorManagerWithIUserParam(int, void*) {}
void AppController::refreshSettingsManagerWithIUserParam(int, void*) {}
void AppController::refreshReferenceManagerWithIUserParam(int, void*) {}
void AppController::refreshHelperManagerWithIUserParam(int, void*) {}
void AppController::refreshWebRenderManagerWithIUserParam(int, void*) {}
void AppController::refreshProjectManagerWithIUserParam(int, void*) {}
void AppController::refreshRemoteManagerWithIUserParam(int, void*) {}
void AppController::refreshPluginsManagerWithIUserParam(int, void*) {}

long AppController::sendScintilla(int, int, long, long)
{
    return -1;
}

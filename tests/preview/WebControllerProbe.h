#pragma once

#include "PWebView.h"
#include "PageScript.h"
#include "WebController.h"

#include <webkit2/webkit2.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

// The controller's queue behind a script's answer, the answer itself, and
// whether the page shown is the one last asked for.
struct WebControllerProbe
{
    struct SAnswer
    {
        bool bArrived = false;
        bool bCurrent = false;
        bool bOk = false;
        std::string sAnswer;
    };

    static std::deque<std::function<void()>>& Queue(WebController& controller) { return controller.m_vDeferred; }
    static const std::string& Token(const WebController& controller) { return controller.m_sBridgeToken; }

    // Takes over the only call the main view's script waits for: its answer
    // is kept in held, and the controller's continuation is handed back.
    static PageScript::Continuation Hold(WebController& controller, std::shared_ptr<SAnswer> pHeld)
    {
        PageScript* pScript = controller.m_pMainScript;
        if (pScript == nullptr || pScript->m_mPending.size() != 1)
            return {};
        PageScript::Continuation& then = pScript->m_mPending.begin()->second.then;
        PageScript::Continuation original = std::move(then);
        then = [pHeld](bool bCurrent, bool bOk, const std::string& sAnswer) {
            *pHeld = SAnswer{true, bCurrent, bOk, sAnswer};
        };
        return original;
    }

    // The main view shows the completed load of the last render asked for,
    // and no render waits: for the views, the pause after a key, the page's
    // scroll or a script's answer. A load started without the buffer's cover
    // leaves the scroll state as it was: the engine says whether it still runs.
    static bool Settled(const WebController& controller)
    {
        return controller.m_pWebView != nullptr && controller.m_ePendingLoad == WebController::EPL_None &&
               !controller.m_delayTimer.IsRunning() && !controller.m_bScrollReadPending &&
               !controller.m_bLoadPendingOnRead && !controller.m_bAwaitingAnswer && controller.m_vDeferred.empty() &&
               controller.m_scroll.bOriginalEnded && controller.mainViewShown() &&
               !webkit_web_view_is_loading(WEBKIT_WEB_VIEW(controller.m_pWebView->GetNativeBackend()));
    }

    static bool DelayedRenderPending(const WebController& controller) { return controller.m_delayTimer.IsRunning(); }

    // Changes with every load the main view starts; -1 before the views.
    static long long PageGeneration(const WebController& controller)
    {
        return controller.m_pMainScript != nullptr ? controller.m_pMainScript->Generation() : -1;
    }
};

// Keeps the plug-ins object alive, and passes on the application's changes of focus and pause.
#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Log.h"

namespace lark {

class QZPAppFocusRelay : public Component {
public:
    Event<> OnApplicationFocusEvent, OnApplicationPauseEvent;

protected:
    // At once: a level may load before the first frame.
    void OnCreate() override { Object().KeepAcrossLevels(); }
    void OnDestroy() override { Log::Info("QZPAppFocusRelay::OnDestroy"); }

    void OnApplicationFocus(bool focused) override {
        Log::Info("QZPAppFocusRelay::OnApplicationFocus: {}", focused);
        OnApplicationFocusEvent();
    }

    void OnApplicationPause(bool paused) override {
        Log::Info("QZPAppFocusRelay::OnApplicationPause: {}", paused);
        OnApplicationPauseEvent();
    }
};

}  // namespace lark

// A facade's line to its unit on the native side, and the ways in which its delegate answers that unit's messages.
#pragma once

#include "publisher/core/QZPCore.h"

namespace lark {

class QZPUnit {
public:
    // `included` is the unit's switch, if it has one.
    QZPUnit(const char* facade, const char* getter, bool QZPIncludedServices::*included = nullptr)
        : mFacade(facade), mGetter(getter), mIncluded(included) {}

    // The unit is native, or switched off and so empty. Off a device it is neither, which is logged.
    bool HasImpl();
    // None unless it is native and the Java side has it; the next use asks again.
    JavaRef Service();

    // Null without the service.
    template <class... Args>
    JavaValue Call(const char* method, Args&&... args) {
        const JavaRef service = Service();
        return service ? service->Call(method, std::forward<Args>(args)...) : JavaValue();
    }

    // Asks the unit to show. `onContinue` is stored only if it does, and otherwise runs at once with `refused`.
    template <class Function, class... Args>
    bool Show(const char* method, const std::string& location, Function& stored, Function onContinue, Args... refused) {
        std::swap(stored, onContinue);
        if (Call(method, location).Bool()) return true;
        std::swap(stored, onContinue);
        CallIfSet(onContinue, refused...);
        return false;
    }

private:
    enum class Impl { None, Empty, Native };

    const char* mFacade;
    const char* mGetter;
    bool QZPIncludedServices::*mIncluded;
    Impl mImpl = Impl::None;
    JavaRef mService;
};

// Logs `line`, if given, and raises the event.
void Relay(Component& delegate, const char* message, const char* line, const Event<>& event);
// Logs `prefix`, if given, with the text. The handler hears only a text that is a JSON object.
void AnswerJson(Component& delegate, const char* message, const char* prefix,
                std::function<void(const JsonMessage&)> handler);

inline void PauseGameMusic(bool pause, QZPSoundMgr::Caller caller) {
    Shared<QZPCore>().SoundMgr().PauseGameMusic(pause, caller);
}

}  // namespace lark

/*
 * Settles whether a unit's calls reach Java, fetches its service object on demand, and wires
 * native messages to handlers. Service() relies on HasImpl() having settled the unit's state
 * first.
 */
#include "publisher/core/QZPUnit.h"

#include "engine/system/Application.h"
#include "engine/system/Log.h"

namespace lark {

bool QZPUnit::HasImpl() {
    // The switch is tested before the platform, so a switched-off unit is Empty on a device too.
    // Any state but None is final.
    if (mImpl == Impl::None && mIncluded && !Shared<QZPCore>().Includes(mIncluded)) mImpl = Impl::Empty;
    if (mImpl == Impl::None && Shared<Application>().IsAndroid()) mImpl = Impl::Native;
    if (mImpl == Impl::None) Log::Error("{}::Impl: failed to create native impl", mFacade);
    return mImpl != Impl::None;
}

JavaRef QZPUnit::Service() {
    if (!HasImpl() || mImpl == Impl::Empty) return nullptr;
    if (!mService) mService = Shared<QZPCore>().Impl().GetServiceJavaObject(mGetter);
    if (!mService) Log::Error("{}::AndroidImpl: failed to get native instance.", mFacade);
    return mService;
}

// The handler keeps `line` as a pointer and `event` as a reference, so both must outlive it.
void Relay(Component& delegate, const char* message, const char* line, const Event<>& event) {
    delegate.Answer(message, [line, &event] {
        if (line) Log::Info("{}", line);
        event();
    });
}

void AnswerJson(Component& delegate, const char* message, const char* prefix,
                std::function<void(const JsonMessage&)> handler) {
    delegate.Answer(message, [prefix, handler = std::move(handler)](const std::string& text) {
        if (prefix) Log::Info("{}{}", prefix, text);
        if (const JsonMessage json{text}) handler(json);
    });
}

}  // namespace lark

/*
 * Forwards Java calls to the hub by name; a call without a usable answer gets an empty value and a
 * logged reason.
 */
#include "publisher/hsdk/VantaSyncDelegate.h"

#include "publisher/hsdk/HsdkEventSystem.h"

namespace lark {
namespace {

JavaValue NoAnswer(const std::string& why) {
    Log::Info("VantaSyncDelegate::sendSyncMessageWithReturn - {}", why);
    return {};
}

}  // namespace

VantaSyncDelegate::VantaSyncDelegate() : JavaObject("com.drovane.hubsdk.services.VantaSyncDelegate") {
    // Both lambdas use only static methods and capture nothing, so they do not depend on this
    // object's lifetime.
    Define("sendSyncMessage", [](const JavaArgs& args) { sendSyncMessage(args[0].String(), args[1].String()); });
    Define("sendSyncMessageWithReturn",
           [](const JavaArgs& args) { return sendSyncMessageWithReturn(args[0].String(), args[1].String()); });
}

void VantaSyncDelegate::sendSyncMessage(const std::string& methodName, const std::string& message) {
    Log::Info("VantaSyncDelegate::sendSyncMessage - {} - {}", methodName, message);
    HsdkEventSystem::Tell(methodName, message);
}

// The try block spans the whole body, so a standard exception from a handler becomes an empty
// answer instead of travelling on into the Java call.
JavaValue VantaSyncDelegate::sendSyncMessageWithReturn(const std::string& methodName, const std::string& message) try {
    if (methodName.empty()) return NoAnswer("methodName is null.");
    const std::optional<JavaValue> answer = HsdkEventSystem::Instance()->Dispatch(methodName, message);
    if (!answer) return NoAnswer("method info is null.");
    // An empty text is treated like a missing answer.
    return answer->String().empty() ? NoAnswer("return object is not of type string or null.") : *answer;
} catch (const std::exception& fault) {
    return NoAnswer(fmt::format("invocation failed. Exception - {}, in {}", fault.what(), methodName));
}

}  // namespace lark

/*
 * Forwards sharing, analytics and device questions to the Java plug-in, and raises events from the
 * share results it sends back. The methods are static and reach the plug-in through CallPlugin(),
 * which creates the receiving component when there is none yet. Event parameters travel as one
 * flat list of texts, and the overloads that take pairs flatten them first and then join the same
 * path.
 */
#include "platform/ZimoCommonAndroid.h"

namespace lark {
namespace {

JavaValue ToJava(const ZimoCommonAndroid::Texts& texts) { return JavaValue::ArrayOf({texts.begin(), texts.end()}); }

// Puts each key right before its value, in the given order: {a,1},{b,2} becomes a,1,b,2. Repeated
// keys are kept.
ZimoCommonAndroid::Texts Flatten(const ZimoCommonAndroid::Parameters& parameters) {
    ZimoCommonAndroid::Texts texts;
    for (const auto& [key, value] : parameters) texts.insert(texts.end(), {key, value});
    return texts;
}

}  // namespace

void ZimoCommonAndroid::OnCreate() {
    Answer("ShareContentSucceeded", [this] { shareContentSucceeded(); });
    Answer("ShareContentCancelled", [this] { shareContentCancelled(); });
    Answer("ShareContentFailed", [this](const std::string& error) { shareContentFailed(error); });
}

bool ZimoCommonAndroid::IsAppInstalled(const std::string& pAppPackageName) {
    return CallPlugin("isAppInstalled", pAppPackageName).Bool();
}

bool ZimoCommonAndroid::CanOpenUrl(const std::string& pUrl) { return CallPlugin("canOpenUrl", pUrl).Bool(); }

std::string ZimoCommonAndroid::GetCurrentLanguage() {
    // A null answer, as off Android, becomes "en-US", so callers get a usable code on every
    // platform.
    const JavaValue language = CallPlugin("getCurrentLanguage");
    return language.IsNull() ? "en-US" : language.String();
}

void ZimoCommonAndroid::ShareContentByFacebook(const std::string& pImagePath, const std::string& pText) {
    CallPlugin("shareContent", pImagePath, pText);
}

void ZimoCommonAndroid::ShareContentBySinaWeibo(const std::string& pImagePath, const std::string& pText) {
    // The same plug-in call as for Facebook; the network is not among its arguments.
    CallPlugin("shareContent", pImagePath, pText);
}

void ZimoCommonAndroid::FlurryStartSession(const std::string& pApiKey) { CallPlugin("flurryStartSession", pApiKey); }

void ZimoCommonAndroid::FlurryEndSession() { CallPlugin("flurryEndSession"); }

void ZimoCommonAndroid::LogEventNotWithPara(const std::string& pEvents) { CallPlugin("onEvent", pEvents); }

void ZimoCommonAndroid::LogEventTimedNotWithPara(const std::string& pEvents, bool pTime) {
    CallPlugin("onEventTime", pEvents, pTime);
}

void ZimoCommonAndroid::EndTimedEventNotWithPara(const std::string& pEvents) { CallPlugin("onEventEndTime", pEvents); }

void ZimoCommonAndroid::EndTimedEventNotWithPara(const std::string& pEvents, const Texts& pParameters) {
    CallPlugin("onEventEndTimeUseMap", pEvents, ToJava(pParameters));
}

void ZimoCommonAndroid::LogEvent(const std::string& pEvents, const Texts& pParameters) {
    CallPlugin("onEventUseMap", pEvents, ToJava(pParameters));
}

void ZimoCommonAndroid::LogEventTimed(const std::string& pEvents, const Texts& pParameters, bool pTime) {
    CallPlugin("onEventTimeUseMap", pEvents, ToJava(pParameters), pTime);
}

// Takes the timed call even when timed is false; the flag goes along as an argument.
void ZimoCommonAndroid::LogEvent(const std::string& eventName, const Parameters& eventParams, bool timed) {
    LogEventTimed(eventName, Flatten(eventParams), timed);
}

void ZimoCommonAndroid::EndLogEvent(const std::string& eventName, const Parameters& eventParams) {
    EndTimedEventNotWithPara(eventName, Flatten(eventParams));
}

}  // namespace lark

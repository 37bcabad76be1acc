// The bridge to the studio's Java plug-in. The share events are on Instance().
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/JavaReceiver.h"

namespace lark {

// The class is static towards its callers, but the events live on the one component, so listeners
// need Instance() to subscribe.
class ZimoCommonAndroid : public JavaReceiver<ZimoCommonAndroid> {
public:
    static constexpr const char* kName = "ZimoCommonAndroid";
    static constexpr const char* kJavaClass = "com.quillby.zimocommonplugin.ZimoCommonPlugin";

    using Texts = std::vector<std::string>;
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Creating the component is all this does. Without it, the first call to the plug-in would do
    // the same.
    static void InitApp() { Instance(); }
    static bool IsAppInstalled(const std::string& pAppPackageName);
    static bool CanOpenUrl(const std::string& pUrl);
    static std::string GetCurrentLanguage();

    // On Android exactly one of the three events follows.
    static void ShareContentByFacebook(const std::string& pImagePath, const std::string& pText);
    static void ShareContentBySinaWeibo(const std::string& pImagePath, const std::string& pText);
    // Mail goes through the native kit's composer in this edition.
    static void ShareContentByMail(const std::string& pImagePath, const std::string& pTitle, const std::string& pText,
                                   const std::string& pAddress) {}

    static void FlurryStartSession(const std::string& pApiKey);
    static void FlurryEndSession();
    static void LogEventNotWithPara(const std::string& pEvents);
    static void LogEventTimedNotWithPara(const std::string& pEvents, bool pTime);
    static void EndTimedEventNotWithPara(const std::string& pEvents);
    // The flat list is passed on as it stands. To match what Flatten() builds, keys and values
    // must alternate.
    static void EndTimedEventNotWithPara(const std::string& pEvents, const Texts& pParameters);
    // Another name for the form without parameters.
    static void EndTimedEvent(const std::string& pEvents) { EndTimedEventNotWithPara(pEvents); }
    static void LogEvent(const std::string& pEvents, const Texts& pParameters);
    static void LogEventTimed(const std::string& pEvents, const Texts& pParameters, bool pTime);
    // The number of arguments picks the overload: two take a flat list, three take pairs and the
    // timed flag.
    static void LogEvent(const std::string& eventName, const Parameters& eventParams, bool timed);
    static void EndLogEvent(const std::string& eventName, const Parameters& eventParams);

    // These carry no mark of the share they belong to, so with two shares under way a listener
    // cannot tell them apart.
    Event<> shareContentSucceeded;
    Event<> shareContentCancelled;
    Event<const std::string&> shareContentFailed;

protected:
    void OnCreate() override;
};

}  // namespace lark

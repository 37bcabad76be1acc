// The analytics facade's two implementations.
#include <fmt/format.h>

#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "platform/Utils.h"
#include "publisher/facades/QZPAnalytics.h"
#include "publisher/support/QZPUtils.h"

namespace lark {

// Forwards each call to the Java service through mUnit. Maps cross as JSON text and key lists as
// one joined text, so the Java side receives plain strings, numbers and flags, except for the
// arrays of SetUserProperties.
class QZPAnalytics::AndroidImpl final : public IAnalytics {
public:
    void LogEvent(int64_t targets, Text eventName, Map eventParams, bool timed, bool qzpInternal) override {
        mUnit.Call("logEvent", targets, eventName, QZPJson::SerializeMap(eventParams), timed, qzpInternal);
    }
    void EndLogEvent(Text eventName, Map eventParams) override {
        mUnit.Call("endLogEvent", eventName, QZPJson::SerializeMap(eventParams));
    }
    void AddExtras(Map extras) override { mUnit.Call("addExtras", QZPJson::SerializeMap(extras)); }
    void RemoveExtras(const Keys& keys) override {
        // An empty list would be sent as an empty text, so it is not sent at all.
        if (!keys.empty()) mUnit.Call("removeExtras", Joined(keys));
    }
    bool GetRemoteValue(Text key, double timeoutInSecs) override {
        return mUnit.Call("getRemoteValue", key, timeoutInSecs).Bool();
    }
    std::string GetRemoteStringSync(Text key) override { return mUnit.Call("getStringValue", key).String(); }
    bool GetRemoteDictionary(const Keys& keys, double timeoutInSecs) override {
        // No keys means no request: the answer is false without asking Java.
        return !keys.empty() && mUnit.Call("getRemoteDictionaryForKeys", Joined(keys), timeoutInSecs).Bool();
    }
    bool IsRemoteFetchComplete() override { return mUnit.Call("didFetchComplete").Bool(); }
    std::string GetFirebaseInstanceId() override { return mUnit.Call("getFirebaseInstanceId").String(); }
    std::string GetCurrentConfig() override { return mUnit.Call("getFirebaseCurrentConfig").String(); }
    void DdnaIsReady(bool isReady, Text userId) override { mUnit.Call("ddnaIsReady", isReady, userId); }
    // The answer comes back as the OnGotGeoCode message, which AnalyticsDelegate passes to the
    // stored callback.
    void GetGeo() override { mUnit.Call("getAndSendGeoCodeAsync"); }
    std::string GetAdditionalParams() override { return mUnit.Call("getAdditionalEventParamsJson").String(); }

    void SetUserProperties(const TextMap& properties) override {
        JavaValue::Array keys, values;
        // The two arrays run in parallel: the value at an index belongs to the key at the same
        // index, so both must be filled in the same pass.
        for (const auto& [key, value] : properties) {
            keys.emplace_back(key);
            values.emplace_back(value);
        }
        mUnit.Call("setUserProperties", JavaValue::ArrayOf(keys), JavaValue::ArrayOf(values));
    }

private:
    // The keys "a" and "b" become "a;b". A key that itself holds a semicolon could not be told
    // from two keys.
    static std::string Joined(const Keys& keys) { return fmt::to_string(fmt::join(keys, ";")); }

    // Built without an inclusion switch, so this unit is never Empty; QZPAnalytics::Impl() tests
    // the analytics switch before it creates this class.
    QZPUnit mUnit{"QZPAnalytics", "getAnalytics"};
};

// Stands in wherever AndroidImpl is not chosen, which includes a device whose build leaves
// analytics out. Events end in the log, and the remote value calls keep the interface's defaults.
class QZPAnalytics::EditorImpl final : public IAnalytics {
public:
    void LogEvent(int64_t, Text eventName, Map eventParams, bool timed, bool) override {
        Log::Info("QZPAnalytics::EditorImpl::LogEvent: eventName: {}\neventParams: {}\ntimed: {}", eventName,
                  QZPJson::Serialize(eventParams), timed);
    }
    void EndLogEvent(Text eventName, Map eventParams) override {
        Log::Info("QZPAnalytics::EditorImpl::EndLogEvent: eventName: {}\neventParams: {}", eventName,
                  QZPJson::Serialize(eventParams));
    }
    std::string GetCurrentConfig() override {
        const std::string file =
            QZPUtils::CombinePaths({"Assets", "StreamingAssets", "qzpGameConfig", "keyvalue", "deafults.json"});
        // A file that cannot be read gives an empty text, not an error.
        return ReadFile(Utils::ProjectFile(file)).value_or("");
    }
    void DdnaIsReady(bool isReady, Text userId) override {
        Log::Info("QZPAnalytics::EditorImpl::DdnaIsReady: isReady={} userId={}", isReady, userId);
    }
    // Runs the callback before GetGeo returns, so the facade must have stored it by then.
    void GetGeo() override { CallIfSet(Shared<QZPAnalytics>()._getGeoCallback, "US"); }
    std::string GetAdditionalParams() override { return R"({"fakeAdditionalParams":"howdy"})"; }
    void SetUserProperties(const TextMap&) override { Log::Info("QZPAnalytics::EditorImpl::SetUserProperties"); }
};

// The choice is made on first use and then kept, so the included services must be set before that;
// a later change to them has no effect here. The second test also catches every case the first one
// turned down, so the result is never null.
IAnalytics& QZPAnalytics::Impl() {
    if (!_impl && Shared<Application>().IsAndroid() && Shared<QZPCore>().Includes(&QZPIncludedServices::analytics))
        _impl = std::make_unique<AndroidImpl>();
    if (!_impl) _impl = std::make_unique<EditorImpl>();
    return *_impl;
}

}  // namespace lark

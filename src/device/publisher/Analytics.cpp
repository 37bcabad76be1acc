// The publisher's analytics. Events go into the game's log and nowhere else; remote values come from the configuration.
#include "device/publisher/Cards.h"
#include "device/publisher/PublisherSide.h"
#include "engine/assets/JsonData.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/system/Text.h"

namespace lark {
namespace {

using Side = PublisherSide;
using Json = Side::Json;

// One shared journal serves all the methods, so extras added through one of them appear in the
// events logged by another.
struct Journal {
    Json extras = Json::object();  // added to every event
    // Start times of running timed events, by event name.
    std::map<std::string, float> startTimes;
    std::string instanceId;
};

// Falls back on an empty object, because a JSON update accepts nothing but objects.
Json ObjectOf(const JavaValue& text) { return JsonObjectOr(text.String(), Json::object()); }

void LogEvent(const JavaArgs& args) {
    Journal& journal = Shared<Journal>();
    // Works on a copy, so an event's own parameters do not stay in the extras. They also win over
    // them: extras {"a":1,"b":2} with the parameters {"b":3} are logged as {"a":1,"b":3}.
    Json parameters = journal.extras;
    parameters.update(ObjectOf(args[2]));
    const bool timed = args[3].Bool();
    // Starting the same event again replaces its earlier start time.
    if (timed) journal.startTimes[args[1].String()] = Time::UnscaledNow();
    Log::Info("Device: {}event {} to {} {}", timed ? "timed " : "", args[1].String(), args[0].Long(),
              parameters.dump());
}

void EndLogEvent(const JavaArgs& args) {
    // Takes the entry out of the map while reading it, so ending an event twice gives a warning
    // the second time. The extracted node still owns the name used below.
    const auto started = Shared<Journal>().startTimes.extract(args[0].String());
    if (!started) return Log::Warning("Device: no timed event {} is running", args[0].String());
    Log::Info("Device: timed event {} ends after {:.1f} s {}", started.key(), Time::UnscaledNow() - started.mapped(),
              args[1].String());
}

std::string RemoteValue(const std::string& key) {
    const Json& value = MemberOf(Shared<Side>().Setting("/remoteValues"), key.c_str());
    // Strings are returned bare, since a dump would put quotes around them. Null becomes empty
    // text, and other values their JSON form: 5 gives "5" and true gives "true".
    return value.is_string() || value.is_null() ? TextOf(value) : value.dump();
}

// What follows the language in a locale such as "en_GB".
std::string Region() {
    const std::vector<std::string> parts = SplitAt(Shared<Application>().language, '_');
    // "en_GB" gives "GB", "zh_Hant_TW" gives "TW", and a bare "en" gives nothing.
    return parts.size() > 1 ? parts.back() : "";
}

void DefineRemoteValues(JavaObject& service, Side& side) {
    service.Define("getStringValue", [](const JavaArgs& args) { return RemoteValue(args[0].String()); });
    service.Define("getRemoteValue", [](const JavaArgs& args) {
        // The value travels in the message, without its key. The returned true only says that the
        // request was taken.
        Side::Tell("onRequestValueComplete", RemoteValue(args[0].String()));
        return true;
    });
    service.Define("getRemoteDictionaryForKeys", [](const JavaArgs& args) {
        Json values = Json::object();
        // Keys arrive as one text, such as "a;b". The values are all strings, even where the
        // configuration has numbers.
        for (const std::string& key : SplitAt(args[0].String(), ';')) values[key] = RemoteValue(key);
        Side::TellJson("onRequestValueDictionaryComplete", values);
        return true;
    });
    // Nothing is fetched: the answer is yes as soon as the configuration holds an object of remote
    // values.
    service.Define("didFetchComplete", [&side](const JavaArgs&) { return side.Setting("/remoteValues").is_object(); });
    service.Define("getFirebaseCurrentConfig",
                   [&side](const JavaArgs&) { return side.Setting("/remoteValues").dump(); });
}

}  // namespace

void DefineAnalytics(PublisherSide& side) {
    // This refers to the shared journal and not to a local one, so the methods below may capture
    // it by reference and use it after this function has returned.
    Journal& journal = Shared<Journal>();
    JavaObject& service = side.Service("getAnalytics");
    service.Define("logEvent", LogEvent).Define("endLogEvent", EndLogEvent);
    service.Define("addExtras", [&](const JavaArgs& args) { journal.extras.update(ObjectOf(args[0])); });
    service.Define("removeExtras", [&](const JavaArgs& args) {
        // A key that is not among the extras is passed over.
        for (const std::string& key : SplitAt(args[0].String(), ';')) journal.extras.erase(key);
    });
    service.Define("getAdditionalEventParamsJson", [&](const JavaArgs&) { return journal.extras.dump(); });
    service.Define("getFirebaseInstanceId", [&](const JavaArgs&) { return journal.instanceId; });
    service.Define("setFirebaseInstanceId", [&](const JavaArgs& args) {
        // The identifier is whatever the game last set, empty before that, and is sent straight
        // back as the installation id.
        journal.instanceId = args[0].String();
        Side::TellJson("OnReceivedInstallationId", {{"installationId", journal.instanceId}});
    });
    service.Define("ddnaIsReady",
                   [](const JavaArgs& args) { Log::Info("Device: decision points ready: {}", args[0].Bool()); });
    service.Define("getAndSendGeoCodeAsync", [](const JavaArgs&) {
        // The region comes from the language setting, with no location lookup, and may be empty.
        Side::TellJson("OnGotGeoCode", {{"geo", Region()}});
    });
    service.Define("setUserProperties", [](const JavaArgs& args) {
        // Keys and values come as two parallel arrays, paired by index. The number of keys sets
        // the length of the loop.
        const JavaValue::Array keys = args[0].Elements();
        const JavaArgs values{args[1].Elements()};
        for (size_t i = 0; i < keys.size(); ++i)
            Log::Info("Device: user property {} = {}", keys[i].String(), values[i].String());
    });
    DefineRemoteValues(service, side);
}

}  // namespace lark

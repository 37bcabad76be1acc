/*
 * Checks the JSON text of a logged event and passes its name and parameters to the subscribers of
 * FirebaseLogEvent. OnCreate ties the message to CallFirebaseLogEvent, which answers bad input
 * with a warning and raises nothing. In the other direction, the static SetInstanceIdFirebase
 * hands an id to the Java analytics object and needs no agent for it.
 */
#include "publisher/facades/QZPFirebaseEchoAgent.h"

#include <nlohmann/json.hpp>

#include "engine/system/Log.h"
#include "publisher/core/QZPCore.h"

namespace lark {

void QZPFirebaseEchoAgent::OnCreate() {
    Answer("CallFirebaseLogEvent", [this](const std::string& text) { CallFirebaseLogEvent(text); });
}

void QZPFirebaseEchoAgent::CallFirebaseLogEvent(const std::string& text) {
    const auto refuse = [](const char* why) { Log::Warning("CallFirebaseLogEvent:: {}", why); };
    Log::Info("CallFirebaseLogEvent:: {}", text);
    if (!FirebaseLogEvent.HasSubscribers()) return refuse("called but not implemented");
    if (text.empty()) return refuse("message null");
    const JsonMessage json(text);
    if (!json) return refuse("dictionary null");
    // A copy, because the loop below rewrites values in it while json stays const.
    QZPValue parameters = json.Member("params");
    if (json.Member("name").is_null() || parameters.is_null()) return refuse("keys missing");
    if (!json.FindText("name") || !parameters.is_object()) return refuse("incorrect values");

    // Subscribers get text in place of a null: {"a": null} becomes {"a": "NULL"}. Nulls nested
    // deeper stay as they are.
    for (QZPValue& value : parameters) {
        if (value.is_null()) value = "NULL";
    }
    FirebaseLogEvent(json.Text("name"), parameters);
}

void QZPFirebaseEchoAgent::SetInstanceIdFirebase(const std::string& id) {
    Log::Info("QZPFirebaseEchoAgent::SetInstanceIdFirebase: {}", id);
    const JavaRef analytics = Shared<QZPCore>().Impl().GetServiceJavaObject("getAnalytics");
    if (!analytics) return Log::Error("QZPAnalytics::SetInstanceIdFirebase: failed to get analytics native instance.");
    analytics->Call("setFirebaseInstanceId", id);
}

}  // namespace lark

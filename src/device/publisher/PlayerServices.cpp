// The publisher's privacy settings, game services and on-demand bundles. All that they know stays in the preferences.
#include "device/DeviceScreen.h"
#include "device/publisher/PublisherSide.h"
#include "engine/assets/JsonData.h"
#include "engine/assets/Resources.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Localization.h"

namespace lark {
namespace {

using Side = PublisherSide;
using Json = Side::Json;

constexpr const char* kConsentKey = "device.consent";
constexpr const char* kAudienceKey = "device.audience";
constexpr const char* kSignedInKey = "device.signed_in";
constexpr const char* kScoresKey = "device.scores";
constexpr const char* kAchievementsKey = "device.achievements";
// The last age that counts as a child's: 12 gives "mixed-children", 13 gives "mixed-non-children".
constexpr int kOldestChild = 12;
constexpr int kNoSuchBundle = 404;

// `onClosed` serves both the button and a cancelled dialog, so a caller that waits for the closing
// message gets it either way.
void ShowNotice(const char* name, const char* titleKey, const std::string& text,
                const std::function<void()>& onClosed = {}) {
    DeviceScreen::Get().Show({.name = name,
                              .title = Localize(titleKey),
                              .text = text,
                              .buttons = {{"OK", Localize("txt_prompt_button_ok"), onClosed}},
                              .onCancelled = onClosed});
}

void DefinePrivacy(Side& side, Preferences& saved) {
    // Without the age gate the answer is "children", whatever age was saved. With it, the saved
    // mode holds, or "mixed" until an age is given. The closures below copy this lambda because it
    // is a local, while `side` and `saved` refer to shared objects.
    const auto audience = [&] { return side.Flag("/ageGate") ? saved.GetString(kAudienceKey, "mixed") : "children"; };
    JavaObject& service = side.Service("getPrivacySettings");
    service.Define("setConsent", [&](const JavaArgs& args) {
        saved.SetString(kConsentKey, args[0].String());
        Side::Tell("OnConsentUpdate");
    });
    service.Define("getConsentStr", [&](const JavaArgs&) { return saved.GetString(kConsentKey, "ua"); });
    // A new key that holds something about the player belongs in this list, or it survives the
    // request. Dropping the audience also brings the age gate back where it is configured.
    service.Define("forgetUser", [&](const JavaArgs&) {
        for (const char* key : {kConsentKey, kAudienceKey, kSignedInKey, kScoresKey, kAchievementsKey})
            saved.DeleteKey(key);
        Side::Tell("OnForgetMe");
    });
    service.Define("showPrivacySettings", [](const JavaArgs&) {
        ShowNotice("Privacy", "publisher_privacy_title", Localize("publisher_privacy_text"),
                   [] { Side::Tell("OnPrivacySettingsPopUpClosed"); });
    });
    service.Define("setAge", [&](const JavaArgs& args) {
        saved.SetString(kAudienceKey, args[0].Int() > kOldestChild ? "mixed-non-children" : "mixed-children");
    });
    service.Define("getAudienceModeStr", [audience](const JavaArgs&) { return audience(); });
    // Only the unanswered "mixed" asks for the gate; both modes that `setAge` saves end it.
    service.Define("shouldShowAgeGate", [audience](const JavaArgs&) { return audience() == "mixed"; });
    service.Define("isCcpaJurisdiction", [&](const JavaArgs&) { return side.Flag("/ccpa"); });
}

// The best figure for each id, under one preference.
Json Records(const char* key) { return JsonObjectOr(Shared<Preferences>().GetString(key), Json::object()); }

// Reads the whole record, raises one entry and writes everything back, so nothing is cached
// between calls.
void Record(const char* key, const std::string& id, const Json& figure) {
    Json records = Records(key);
    // A new id starts as JSON null, which sorts below every number, so its first figure is taken
    // even when it is 0. After 900, a 700 changes nothing.
    records[id] = std::max(records[id], figure);
    // Ids come from the game; the replace handler swaps invalid UTF-8 for a substitute character
    // where the default would throw.
    Shared<Preferences>().SetString(key, records.dump(-1, ' ', true, Json::error_handler_t::replace));
}

// An empty `onlyId` lists every entry, one "id: figure" per line. An id without a record gives an
// empty text.
void ShowRecords(const char* key, const std::string& onlyId) {
    const Json records = Records(key);
    std::string lines;
    for (const auto& entry : records.items()) {
        if (onlyId.empty() || entry.key() == onlyId) lines += entry.key() + ": " + entry.value().dump() + "\n";
    }
    ShowNotice("Records", "publisher_records_title", lines);
}

void DefineSocial(Side& side, Preferences& saved) {
    JavaObject& service = side.Service("getSocial");
    // The key's presence is what counts, not its value, so signing out must delete it rather than
    // store 0.
    service.Define("isSignedIn", [&](const JavaArgs&) { return saved.HasKey(kSignedInKey); });
    service.Define("shouldShowSignInButton", [&](const JavaArgs&) { return !saved.HasKey(kSignedInKey); });
    // A true argument signs the player in at once. A false one changes nothing and only reports
    // how things stand, so it still succeeds for a player who signed in earlier.
    service.Define("signIn", [&](const JavaArgs& args) {
        if (args[0].Bool()) saved.SetInt(kSignedInKey, 1);
        Side::Tell(saved.HasKey(kSignedInKey) ? "OnSocialSignInSuccess" : "OnSocialSignInFail");
    });
    service.Define("signOut", [&](const JavaArgs&) {
        saved.DeleteKey(kSignedInKey);
        Side::Tell("OnSocialSignOut");
    });
    // The figure comes first and the id second here, the reverse of `reportProgress`.
    service.Define("setPlayerScore",
                   [](const JavaArgs& args) { Record(kScoresKey, args[1].String(), args[0].Long()); });
    service.Define("reportProgress",
                   [](const JavaArgs& args) { Record(kAchievementsKey, args[0].String(), args[1].Double()); });
    service.Define("showLeaderboard", [](const JavaArgs& args) { ShowRecords(kScoresKey, args[0].String()); });
    service.Define("showAchievements", [](const JavaArgs&) { ShowRecords(kAchievementsKey, ""); });
}

// Every bundle that there is ships with the game.
JavaValue BundleData(const JavaArgs& args) {
    // A name that leads out of the folder yields no path, and is then treated like a bundle that
    // does not exist: the answer is null.
    const auto file = PathInside(Shared<Paths>().Streaming() / "assetbundles", args[0].String());
    auto bytes = file ? ReadFile(*file) : std::nullopt;
    return bytes ? JavaValue(std::move(*bytes)) : JavaValue();
}

void DefineOnDemandResources(Side& side) {
    JavaObject& service = side.Service("getOnDemandResources");
    service.Define("getBundleData", BundleData);
    service.Define("isBundleInstalled", [](const JavaArgs& args) { return !BundleData(args).IsNull(); });
    // Nothing is fetched or copied. The call looks for the file and reports one of two messages,
    // both with the bundle's name so that the game can match them to its request.
    service.Define("installBundle", [](const JavaArgs& args) {
        if (BundleData(args).IsNull())
            return Side::TellJson("OnODRFailed", {{"bundleName", args[0].String()}, {"errorCode", kNoSuchBundle}});
        Side::TellJson("OnODRInstalled", {{"bundleName", args[0].String()}});
    });
}

}  // namespace

// The closures made here keep references to `side` and the preferences, so both must outlive the
// Java objects.
void DefinePlayerServices(PublisherSide& side) {
    DefinePrivacy(side, Shared<Preferences>());
    DefineSocial(side, Shared<Preferences>());
    DefineOnDemandResources(side);
}

}  // namespace lark

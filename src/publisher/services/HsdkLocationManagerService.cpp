/*
 * Serves named locations from three ad units; ChooseSource picks the unit, and attributes,
 * readiness and showing all follow from its choice. Setup restores the last session shown and
 * reads the configured locations, then subscribes to the units' ready events, which become loaded
 * or failed messages. Show enforces the session rule, starts the unit and reports the opening, and
 * the continuation it hands over reports the closing.
 */
#include "publisher/services/HsdkLocationManagerService.h"

#include <nlohmann/json.hpp>

#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "publisher/HSDKMgr.h"
#include "publisher/hsdk/HsdkEventSystem.h"
#include "publisher/units/QZPCrossPromotion.h"
#include "publisher/units/QZPInterstitials.h"
#include "publisher/units/QZPPromotion.h"

namespace lark {
namespace {

using Self = HsdkLocationManagerService;
using Source = Self::Source;
using namespace LocationMgrAttributes;

// DetermineSessionStart returns this in place of a session number, so no real session may be
// numbered -1.
constexpr int64_t kSameSession = -1;

int64_t AttributesOf(const std::string& location) {
    // LocationStatus returns this value for a ready location, so neither attribute may equal
    // LOCATION_MGR_ATTR_NO_SOURCE.
    return Self::ChooseSource(location) == Source::PROMOTION_STAND ? LOCATION_MGR_ATTR_SOURCE_EXIST
                                                                   : LOCATION_MGR_ATTR_PLAYING_MUSIC;
}

void TellHub(const char* message, const std::string& location, int64_t attributes) {
    HsdkEventSystem::Tell(message,
                          fmt::format(R"({{"location":{},"attributes":{}}})", QZPJson::Quote(location), attributes));
}

void ReportLoad(const std::string& location, bool loaded, const char* error) {
    if (loaded) return TellHub("OnLocationLoaded", location, AttributesOf(location));
    HsdkEventSystem::Tell("OnLocationFailed", fmt::format(R"({{"location":{},"hsdkError":{}}})",
                                                          QZPJson::Quote(location), QZPJson::Quote(error)));
}

bool ShowUnit(const std::string& location, Action onContinue) {
    switch (Self::ChooseSource(location)) {
        case Source::CROSS_PROMOTION: return Shared<QZPCrossPromotion>().Show(location, std::move(onContinue));
        case Source::INTERSTITIAL: return Shared<QZPInterstitials>().Show(location, std::move(onContinue));
        // Takes PROMOTION_STAND, and would take PROMOTION, which ChooseSource does not return.
        default: return Shared<QZPPromotion>().ShowStand(location, std::move(onContinue));
    }
}

bool UnitIsReady(const std::string& location) {
    switch (Self::ChooseSource(location)) {
        case Source::CROSS_PROMOTION: return Shared<QZPCrossPromotion>().IsReady();
        case Source::INTERSTITIAL: return Shared<QZPInterstitials>().IsReady();
        default: return Shared<QZPPromotion>().IsReady();
    }
}

}  // namespace

// Any name other than the two fixed ones counts as an interstitial, so an unknown "levelEnd" is
// not refused here.
Source HsdkLocationManagerService::ChooseSource(Text location) {
    if (location == SESSION_START) return Source::CROSS_PROMOTION;
    return location == MORE_APPS ? Source::PROMOTION_STAND : Source::INTERSTITIAL;
}

bool HsdkLocationManagerService::Setup() {
    // The number is kept as a float, which holds whole numbers exactly only up to 16,777,216.
    _lastSessionNumber = int64_t(Shared<Preferences>().GetFloat(PLAYER_PREFS_SESSION_KEY));
    // Read before subscribing: the interstitial handler walks this list, and an event that came
    // sooner would report no location.
    ReadHsdkJson();
    Shared<QZPCrossPromotion>().ReadyEvent.Subscribe(this, &Self::QZPCrossPromotion_ReadyEvent);
    Shared<QZPPromotion>().ReadyEvent.Subscribe(this, &Self::QZPPromotion_ReadyEvent);
    Shared<QZPInterstitials>().ReadyEvent.Subscribe(this, &Self::QZPInterstitials_ReadyEvent);
    return true;
}

void HsdkLocationManagerService::ReadHsdkJson() {
    // Elsewhere the list stays empty, and GetLocations names just the two fixed locations.
    if (!Shared<Application>().IsAndroid()) return;
    const JsonMessage config(HSDKMgr::ReadHsdkConfig().value_or(""));
    const QZPValue& manager = config.Member("locationMgr");
    if (!manager.contains("locations") || !manager["locations"].is_object()) return;
    for (const auto& entry : manager["locations"].items()) {
        // The fixed names are left out because GetLocations appends them and their units have
        // their own handlers; kept here, they would be listed twice.
        if (ChooseSource(entry.key()) == Source::INTERSTITIAL) _interstitialLocations.push_back(entry.key());
    }
}

int64_t HsdkLocationManagerService::GetQZPSessionNumber() { return Shared<QZPCore>().GetSessionNumber(); }

int64_t HsdkLocationManagerService::DetermineSessionStart() const {
    const int64_t current = GetQZPSessionNumber();
    Log::Info("HsdkLocationManagerService:: DetermineSessionStart: {}, {}", current, _lastSessionNumber);
    // With 7 stored, session 7 gives -1 and session 8 gives 8.
    return current == _lastSessionNumber ? kSameSession : current;
}

void HsdkLocationManagerService::QZPCrossPromotion_ReadyEvent(bool ready) {
    // A failure is passed on in any session, a success only while the session's showing is still
    // unused. Otherwise the hub is told that loading failed, although the unit is ready.
    if (!ready || DetermineSessionStart() != kSameSession)
        return ReportLoad(SESSION_START, ready, "QZP Cross Promotion failed to load.");
    Log::Warning(
        "HsdkLocationManagerService:: QZPCrossPromotion_ReadyEvent called for sessionStart but session hasnt pass. "
        "Blocking call.");
    ReportLoad(SESSION_START, false, "QZP Cross Promotion loaded but block because its the same session.");
}

void HsdkLocationManagerService::QZPPromotion_ReadyEvent(bool ready) {
    ReportLoad(MORE_APPS, ready, "QZP Promotion failed to load.");
}

void HsdkLocationManagerService::QZPInterstitials_ReadyEvent(bool ready) {
    // One unit serves all of these locations, so its single event becomes a message for each.
    for (Text location : _interstitialLocations) ReportLoad(location, ready, "QZP Interstitial failed to load.");
}

int64_t HsdkLocationManagerService::Show(Text location) {
    const int64_t session = DetermineSessionStart();
    if (session == kSameSession && location == SESSION_START) {
        Log::Warning(
            "HsdkLocationManagerService:: Show called for sessionStart but session hasnt pass. Blocking show.");
        return LOCATION_MGR_ATTR_NO_SOURCE;
    }

    // A unit that refuses continues at once, but then nothing has closed.
    const int64_t attributes = AttributesOf(location);
    // Shared with the continuation, which may run after Show has returned. It turns true only once
    // ShowUnit has returned true, so a continuation run inside that call reports no closing.
    const auto accepted = std::make_shared<bool>(false);
    *accepted = ShowUnit(location, [this, location, attributes, accepted] {
        if (*accepted) CallLocationClosed(location, attributes);
    });
    if (!*accepted) return LOCATION_MGR_ATTR_NO_SOURCE;

    // Only an accepted show uses up the session; a refused one may be tried again. The stored copy
    // keeps the rule across a restart within the same session number.
    if (location == SESSION_START) {
        _lastSessionNumber = session;
        Shared<Preferences>().SetFloat(PLAYER_PREFS_SESSION_KEY, float(session));
    }
    if (const auto hub = HsdkEventSystem::Instance())
        hub->PauseGameMusicEventNotification(attributes, true, HsdkEventSystem::MUSIC_PAUSE_CALLER_LOC_MGR);
    _shown = true;
    TellHub("OnShown", location, attributes);
    return attributes;
}

void HsdkLocationManagerService::CallLocationClosed(Text location, int64_t attributes) {
    // Cleared before the hub is told, so a listener that asks IsViewVisible gets false.
    _shown = false;
    TellHub("OnClosed", location, attributes);
}

int64_t HsdkLocationManagerService::LocationStatus(Text location) {
    return UnitIsReady(location) ? AttributesOf(location) : LOCATION_MGR_ATTR_NO_SOURCE;
}

std::string HsdkLocationManagerService::GetLocations() const {
    std::string all;
    for (Text location : _interstitialLocations) all += location + ",";
    // With "levelEnd" configured this gives "levelEnd,sessionStart,moreApps"; the fixed names come
    // last, so no comma trails.
    return all + SESSION_START + "," + MORE_APPS;
}

}  // namespace lark

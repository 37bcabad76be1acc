/*
 * Decides whether the player may be asked for a rating, from satisfaction points, a cooldown and a
 * lasting refusal. Both point methods first let UpdateInfo clear the points after a version
 * change, then count, then return ShouldShow's verdict. They open nothing themselves: Show does,
 * and it restarts the cooldown.
 */
#include "publisher/services/HsdkRateUsService.h"

#include "engine/system/Application.h"
#include "engine/system/DateTime.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/system/Text.h"

namespace lark {
namespace {

constexpr const char* kPointsKey = "satisfactionPoints";
constexpr const char* kDisplayedKey = "lastDisplayed";
constexpr const char* kVersionKey = "lastUpdatedVersion";

bool NotDue(const std::string& why) {
    Log::Info("ShouldShow return false since {}", why);
    return false;
}

}  // namespace

// A missing or unreadable date becomes 0, a time so long past that the cooldown counts as over.
HsdkRateUsService::HsdkRateUsService()
    : _satisfactionPoints(Shared<Preferences>().GetInt(kPointsKey)),
      _neverShow(Shared<Preferences>().GetInt(PLAYER_PREFS_NEVER) == 1),
      _lastDisplayed(ParseDateTime(Shared<Preferences>().GetString(kDisplayedKey)).value_or(0)) {}

bool HsdkRateUsService::SmallSatisfactionPointReached() {
    // Must precede the count, or a version change would wipe the point just earned.
    UpdateInfo();
    ++_satisfactionPoints;
    return ShouldShow(false);
}

bool HsdkRateUsService::LargeSatisfactionPointReached() {
    UpdateInfo();
    // Sets the points instead of adding, so one large success passes the threshold whatever the
    // count was.
    _satisfactionPoints = _satisfactionPointsThreshold + 1;
    return ShouldShow(false);
}

void HsdkRateUsService::Show(Action) {
    _lastDisplayed = std::time(nullptr);
    Shared<Preferences>().SetString(kDisplayedKey, FormatDateTime(_lastDisplayed));
    Shared<QZPRateUs>().Button();
}

void HsdkRateUsService::NeverShow() {
    _neverShow = true;
    Shared<Preferences>().SetInt(PLAYER_PREFS_NEVER, 1);
}

void HsdkRateUsService::UpdateInfo() {
    std::string digits = Shared<Application>().version;
    // Without its dots "1.4.2" compares as 142; a version that is not a number then counts as 0.
    std::erase(digits, '.');
    const int current = ParseInt(digits).value_or(0), stored = Shared<Preferences>().GetInt(kVersionKey, -1);
    if (stored == -1) Log::Warning("[RateUsService] Warning - Could not parse last version updated by rate us service");
    // Points survive while the stored number is not lower. On a first run -1 is lower, so the
    // version is saved and the points start at zero.
    if (stored >= current) return;
    Shared<Preferences>().SetInt(kVersionKey, current);
    ResetPoints();
}

bool HsdkRateUsService::ShouldShow(bool resetPoints) {
    if (_neverShow) return NotDue("_neverShow = true");
    // Seconds become minutes here, so _coolDown is in minutes: 5400 seconds count as 90.
    if (std::difftime(std::time(nullptr), _lastDisplayed) / 60 < _coolDown) return NotDue("CoolDown is not over");
    if (_satisfactionPoints < _satisfactionPointsThreshold) {
        return NotDue(fmt::format("_satisfactionPoints '{}' < _satisfactionPointsThreshold '{}'", _satisfactionPoints,
                                  _satisfactionPointsThreshold));
    }
    if (resetPoints) ResetPoints();
    return true;
}

void HsdkRateUsService::ResetPoints() {
    _satisfactionPoints = 0;
    Shared<Preferences>().SetInt(kPointsKey, 0);
}

}  // namespace lark

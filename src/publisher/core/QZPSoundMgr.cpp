/*
 * Remembers each caller's latest wish and raises PauseGameMusicEvent from all of them together.
 */
#include "publisher/core/QZPSoundMgr.h"

#include "engine/system/Log.h"
#include "publisher/core/QZPCore.h"

namespace lark {

void QZPSoundMgr::PauseGameMusic(bool pause, Caller caller) {
    // Indexed by the Caller value; 1 has no caller, hence the gap.
    constexpr const char* kNames[] = {"INTERSTITIAL", "", "BANNERS", "OPEN_ADS"};
    _musicPauseDic[caller] = pause;
    bool held = false;
    for (const auto& [holder, pauses] : _musicPauseDic) {
        Log::Info("QZPSoundMgr::PauseGameMusic: current music pause dictionary entry :: {}, {}", kNames[int(holder)],
                  pauses);
        held |= pauses;
    }
    // After INTERSTITIAL and BANNERS have both paused, the first resume raises nothing and the
    // second raises false.
    if (pause || !held) Shared<QZPCore>().PauseGameMusicEvent(pause);
}

}  // namespace lark

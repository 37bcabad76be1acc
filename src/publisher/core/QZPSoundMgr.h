// Passes on every unit's wish to pause the music, and a wish to resume once none holds a pause. QZPCore owns it.
#pragma once

#include "publisher/support/PublisherTypes.h"

namespace lark {

class QZPSoundMgr {
public:
    enum class Caller { INTERSTITIAL = 0, BANNERS = 2, OPEN_ADS = 3 };

    void PauseGameMusic(bool pause, Caller caller);

private:
    OrderedMap<Caller, bool> _musicPauseDic;
};

}  // namespace lark

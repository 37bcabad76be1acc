// A set of idle clips with its progress. Whoever built it owns it; handed out again, it goes on where it stopped.
#pragma once

#include "core/anim/ZimoRoleIdleAnimData.h"

namespace lark {

class ZimoRoleIdleAnimPlayerData {
public:
    enum class AnimSwitchMode {
        SpecialRandom,
        SpecialRandomDifferently,
        SpecialRandomDifferentlyOnce,
        SpecialOneByOne,
        SpecialOneByOneOnce,
    };
    enum class PlayStatus { Non, Basic, BasicToSpecial, Special, SpecialToBasic };

    ZimoRoleIdleAnimPlayerData(AnimSwitchMode switchMode, float switchProbability, IdleAnimRef basic,
                               IdleAnimListRef specials, IdleAnimRef basicToSpecial = {},
                               IdleAnimRef specialToBasic = {});
    // Shares the other's clips and its list of specials, and starts afresh.
    ZimoRoleIdleAnimPlayerData(const ZimoRoleIdleAnimPlayerData& other);

    void Reset();
    // None when the set has run dry.
    IdleAnimRef NextAnimData(bool isSpecial);
    IdleAnimRef NextSpecialAnimData();
    IdleAnimRef NextNotPlayedSpecialAnimData(bool isRandom);

    AnimSwitchMode SwitchMode;
    float SwitchProbability;  // of leaving the basic clip each time it ends; from 1 on, specials follow each other
    IdleAnimRef BasicAnimData;
    IdleAnimListRef SpecialAnimDatas;
    IdleAnimRef BasicToSpecialAnimData, SpecialToBasicAnimData;

private:
    IdleAnimRef Enter(PlayStatus status, IdleAnimRef clip);
    IdleAnimRef TowardsBasic();
    IdleAnimRef Basic();
    IdleAnimRef Special();

    PlayStatus mStatus = PlayStatus::Non;
    std::vector<IdleAnimRef> mNotPlayedAnimDatas;
};

using IdleAnimSetRef = std::shared_ptr<ZimoRoleIdleAnimPlayerData>;

}  // namespace lark

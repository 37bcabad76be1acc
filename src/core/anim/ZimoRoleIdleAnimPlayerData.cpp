/*
 * Decides which idle clip comes next, as a small state machine over basic clips, specials and the
 * transitions between them. NextAnimData moves on from mStatus, and the helpers below it step over
 * clips the set doesn't have. Specials not yet played are kept in a private list, so sets sharing
 * the same specials progress independently. An empty result tells the caller that the set has run
 * dry.
 */
#include "core/anim/ZimoRoleIdleAnimPlayerData.h"

#include "engine/system/Random.h"

namespace lark {

ZimoRoleIdleAnimPlayerData::ZimoRoleIdleAnimPlayerData(AnimSwitchMode switchMode, float switchProbability,
                                                       IdleAnimRef basic, IdleAnimListRef specials,
                                                       IdleAnimRef basicToSpecial, IdleAnimRef specialToBasic)
    : SwitchMode(switchMode),
      SwitchProbability(switchProbability),
      BasicAnimData(std::move(basic)),
      SpecialAnimDatas(std::move(specials)),
      BasicToSpecialAnimData(std::move(basicToSpecial)),
      SpecialToBasicAnimData(std::move(specialToBasic)) {
    Reset();
}

ZimoRoleIdleAnimPlayerData::ZimoRoleIdleAnimPlayerData(const ZimoRoleIdleAnimPlayerData& other)
    : ZimoRoleIdleAnimPlayerData(other.SwitchMode, other.SwitchProbability, other.BasicAnimData, other.SpecialAnimDatas,
                                 other.BasicToSpecialAnimData, other.SpecialToBasicAnimData) {}

void ZimoRoleIdleAnimPlayerData::Reset() {
    mNotPlayedAnimDatas = SpecialAnimDatas ? *SpecialAnimDatas : std::vector<IdleAnimRef>();
    mStatus = PlayStatus::Non;
}

IdleAnimRef ZimoRoleIdleAnimPlayerData::NextAnimData(bool isSpecial) {
    if (isSpecial) {
        // A special asked for cuts in without its transition clip; if none is left, the status is
        // untouched and the normal order goes on.
        if (IdleAnimRef special = NextSpecialAnimData()) return Enter(PlayStatus::Special, special);
    }
    switch (mStatus) {
        // With a SwitchProbability of .3, a draw of .5 goes towards the basic clip and one of .2
        // to a special.
        case PlayStatus::Non: return Random::Float() > SwitchProbability ? TowardsBasic() : Special();
        case PlayStatus::Basic:
            if (Random::Float() > SwitchProbability && BasicAnimData) return BasicAnimData;
            return BasicToSpecialAnimData ? Enter(PlayStatus::BasicToSpecial, BasicToSpecialAnimData) : Special();
        case PlayStatus::BasicToSpecial: return Special();
        case PlayStatus::Special: return SwitchProbability < 1 ? TowardsBasic() : Special();
        case PlayStatus::SpecialToBasic: return Basic();
    }
    return {};
}

// The plain random mode may repeat a clip at once. The others use up the list: with A and B, one
// by one gives A, B, A, B, while its once variant gives A, B and then nothing.
IdleAnimRef ZimoRoleIdleAnimPlayerData::NextSpecialAnimData() {
    using enum AnimSwitchMode;
    if (!SpecialAnimDatas || SpecialAnimDatas->empty()) return {};

    const bool once = SwitchMode == SpecialRandomDifferentlyOnce || SwitchMode == SpecialOneByOneOnce;
    if (!once && SwitchMode != SpecialRandomDifferently && SwitchMode != SpecialOneByOne) {
        return Random::Pick(*SpecialAnimDatas);
    }
    if (mNotPlayedAnimDatas.empty()) {
        if (once) return {};
        mNotPlayedAnimDatas = *SpecialAnimDatas;
    }
    return NextNotPlayedSpecialAnimData(SwitchMode == SpecialRandomDifferently ||
                                        SwitchMode == SpecialRandomDifferentlyOnce);
}

IdleAnimRef ZimoRoleIdleAnimPlayerData::NextNotPlayedSpecialAnimData(bool isRandom) {
    // The upper bound is exclusive. The list must not be empty here, or at() throws.
    const int index = isRandom ? Random::Int(0, int(mNotPlayedAnimDatas.size())) : 0;
    IdleAnimRef clip = mNotPlayedAnimDatas.at(index);
    mNotPlayedAnimDatas.erase(mNotPlayedAnimDatas.begin() + index);
    return clip;
}

IdleAnimRef ZimoRoleIdleAnimPlayerData::Enter(PlayStatus status, IdleAnimRef clip) {
    // Running dry puts the status back to Non, so a later call begins afresh instead of continuing
    // from a clip that never played.
    mStatus = clip ? status : PlayStatus::Non;
    return clip;
}

IdleAnimRef ZimoRoleIdleAnimPlayerData::TowardsBasic() {
    return SpecialToBasicAnimData ? Enter(PlayStatus::SpecialToBasic, SpecialToBasicAnimData) : Basic();
}

IdleAnimRef ZimoRoleIdleAnimPlayerData::Basic() {
    return BasicAnimData ? Enter(PlayStatus::Basic, BasicAnimData) : Special();
}

IdleAnimRef ZimoRoleIdleAnimPlayerData::Special() { return Enter(PlayStatus::Special, NextSpecialAnimData()); }

}  // namespace lark

// How the character answers a change: sparkles, the suit effect and the choice of her idle clips.
#include "dress/controller/ZimoDressController.h"
#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "dress/controller/ZimoSkinnedMeshParticleEffect.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

// Answers a change of clothes with particles and sound, and picks the idle clips that suit what is
// worn. A change, a tap or a photo leads to DressShowSuitEffect for the character as a whole, to
// DressShowDressedEffect for single items, or to both. Sparkles are attached to an item's
// renderer, so they need the item to be on already. The idle clips are worked out afresh from the
// worn items, and the result is handed to the current character's player.
constexpr float kSuitEffectSeconds = 10;
constexpr float kPhotoSuitEffectSeconds = 5;
constexpr float kRichSparkleFactor = 4;

}  // namespace

void ZimoDressController::SetMainCharacterSuitEffect(Handle<ParticleSystem> effect) {
    mCharacterSuitEffect = std::move(effect);
    mCharacterSuitEffectId = -1;
}

// Sound is optional: an effect without an AudioSource stays silent, and the disabled flag is read
// when the effect starts, so setting it later does not cut off a sound that already plays.
void ZimoDressController::PlayEffectSound(const SceneObject& effect) const {
    const auto sound = effect.Get<AudioSource>();
    if (sound && !mDressSoundEffectDisabled) sound->Play();
}

Routine ZimoDressController::DressShowSuitEffect(bool pIsShowed, float pDuration) {
    // The local handle keeps this routine on the effect it started with, even if
    // SetMainCharacterSuitEffect puts another one in the member during the wait.
    const Handle<ParticleSystem> effect = mCharacterSuitEffect;
    if (!effect) {
        Log::Warning(
            "ZimoDressMainController->DressShowSuitEffect: main character suit effect object not be set, will not show "
            "any effect.");
        co_return;
    }
    if (pIsShowed) {
        PlayEffectSound(effect->Object());
        const int show = ++mCharacterSuitEffectId;
        effect->Play();
        co_await Seconds(pDuration);
        if (show != mCharacterSuitEffectId || !effect) co_return;
    } else if (const auto sound = effect->Object().Get<AudioSource>()) {
        // Hiding does not wait: the sound is stopped here and the particles just below.
        sound->Stop();
    }
    effect->Stop();
    mCharacterSuitEffectId = -1;
}

void ZimoDressController::DressShowDressedEffect(const StyleItem* pItemData, float pFactor, bool pIsLooped,
                                                 bool pSoundEnabled) {
    if (!DressLightEffectObjectPrefab) {
        return Log::Warning(
            "ZimoDressMainController->DressShowDressedEffect: dress light effect prefab is null, will not show any "
            "effect.");
    }
    const auto renderer = pItemData ? RendererOfItem(pItemData->Name()) : nullptr;
    if (!renderer) return;
    // Sparkles left from an earlier call go first, inactive ones included, so that they do not
    // pile up on the same renderer.
    for (const auto& earlier : renderer->Object().GetAllInChildren<ZimoSkinnedMeshParticleEffect>(Inactive::Include))
        earlier->Object().Destroy();

    SceneObject& effect = DressLightEffectObjectPrefab->Instantiate(renderer->Object());
    if (const auto sparkle = effect.Get<ZimoSkinnedMeshParticleEffect>()) {
        sparkle->isLooped = pIsLooped;
        // The ratios are scaled on the new instance, so the prefab keeps its own. With a factor of
        // 4, a range of 0.5 to 1 becomes 2 to 4.
        sparkle->emitCountRatioMin *= pFactor;
        sparkle->emitCountRatioMax *= pFactor;
    }
    if (pSoundEnabled) PlayEffectSound(effect);
}

// False when the item's category does not sparkle.
bool ZimoDressController::ShowCategorySparkle(const StyleItem& item, bool soundEnabled) {
    bool looped = false;
    if (!mAssetManager->ShouldShowDressedEffect(item.Category(), looped)) return false;
    DressShowDressedEffect(&item, looped ? kRichSparkleFactor : 1, looped, soundEnabled);
    return true;
}

// A change makes one sound at most: the suit's, or else its first sparkle's.
void ZimoDressController::ShowEffectsOfChange() {
    const bool wearsSuit =
        std::ranges::any_of(CurrStyleItemDatas(), [](const auto& worn) { return worn.second->CompletesSuit(); });
    // This is started without a suit too: the false then stops a suit effect that may still be
    // playing from the outfit before.
    Start(DressShowSuitEffect(wearsSuit, kSuitEffectSeconds));
    bool hasSounded = wearsSuit;
    for (const auto& [name, item] : mCurr->willAddedStyleItemDatas)
        hasSounded |= ShowCategorySparkle(*item, !hasSounded);
}

void ZimoDressController::ShowTappedDressEffect(const StyleItem* pItemData) {
    if (!pItemData) return Log::Warning("No Item to Show Dress Effect.");
    const bool completesSuit = pItemData->CompletesSuit();
    Start(DressShowSuitEffect(completesSuit, kSuitEffectSeconds));
    ShowCategorySparkle(*pItemData, !completesSuit);
}

void ZimoDressController::DressShowPhotoSuitEffect() { Start(DressShowSuitEffect(true, kPhotoSuitEffectSeconds)); }

void ZimoDressController::DressShowPhotoDressedEffect() {
    for (const auto& [name, item] : CurrStyleItemDatas()) {
        if (mAssetManager->ShouldShowPhotoDressedEffect(item->Category()))
            DressShowDressedEffect(item, kRichSparkleFactor, false, true);
    }
}

DressNames ZimoDressController::GetStyleItemSpecialAnimationNames(const StyleItem* pItemData) const {
    if (!pItemData) return {};
    const DressNames& own = pItemData->StyleItemInfo().specAnims;
    const auto* category = mAssetManager->GetDressCategoryInfo(pItemData->Category());
    // The item's own list wins, and its category's list is used only when the item has none.
    return own.empty() && category ? category->specAnims : own;
}

void ZimoDressController::UpdateCharacterIdleAnimations() {
    const auto& available = mAssetManager->RoleAvailableIdleAnimPlayerData();
    if (!available || !mCurr->characterAnimPlayer) return;

    // No value means that no worn item has restricted the clips yet, which differs from an empty
    // list, where the restrictions have nothing in common.
    std::optional<DressNames> allowedByAll;
    for (const auto& [name, item] : CurrStyleItemDatas()) {
        const DressNames allowed = GetStyleItemSpecialAnimationNames(item);
        if (allowed.empty()) continue;
        if (!allowedByAll) allowedByAll = allowed;
        // This keeps what both lists share: if one item allows clips a and b and the next allows b
        // and c, only b is left.
        std::erase_if(*allowedByAll, [&](const std::string& clip) { return std::ranges::count(allowed, clip) == 0; });
    }

    const auto set = std::make_shared<ZimoRoleIdleAnimPlayerData>(*available);
    // When the items agree on no clip, the full set stays in use.
    if (allowedByAll && !allowedByAll->empty() && available->SpecialAnimDatas) {
        // The copied set gets a list of its own here, because filtering the list it came with
        // could change the catalogue's data.
        set->SpecialAnimDatas = std::make_shared<std::vector<IdleAnimRef>>();
        for (const auto& clipName : *allowedByAll) {
            std::ranges::copy_if(*available->SpecialAnimDatas, std::back_inserter(*set->SpecialAnimDatas),
                                 [&](const IdleAnimRef& clip) { return clip->AnimName == clipName; });
        }
    }
    set->Reset();
    mCurr->characterAnimPlayer->UpdateAnimationDatas(set, true, true);
}

void ZimoDressController::SwitchCharacterIdleAnimation() {
    if (mCurr->characterAnimPlayer) mCurr->characterAnimPlayer->SwitchAnimation(true);
}

void ZimoDressController::StopCharacterIdleAnimation(bool pIsStoped) {
    const auto player = mCurr->characterAnimPlayer;
    if (!player) return;
    const auto animator = player->Object().Get<Animator>();
    player->SetEnabled(!pIsStoped);
    if (pIsStoped) {
        player->StopAnimation();
        if (animator) animator->Stop();
    } else {
        // The animator runs again before the player is asked for a clip; stopping goes the other
        // way, with the player first and the animator last.
        if (animator) animator->Play();
        player->SwitchAnimation(true);
    }
}

}  // namespace lark

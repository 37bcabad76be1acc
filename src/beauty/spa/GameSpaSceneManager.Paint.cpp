// What goes on her face and comes off it, and the marks that tell when that is enough.
#include "beauty/spa/GameSpaSceneManager.h"

#include "beauty/spa/widgets/GameUIDragButton.h"
#include "core/GameData.h"
#include "core/GameGlobalDefs.h"
#include "engine/assets/Resources.h"

namespace lark {
namespace {

using FillMode = ZimoMakeupPattern::FillMode;

// How far from a mark a tool may be, in 512ths of the texture.
constexpr float kSmearReach = 45, kRinseReach = 40, kPouchReach = 20, kPimpleReach = 6;
constexpr float kPimpleTexels = 32;
// Times the width of the brush's own mask: a mask 100 wide gives a brush of 180.
constexpr float kRinseBrushScale = 1.8f;

// Ends the stroke at once, so that a dab is a stroke of its own and is not joined to the next one.
void Dab(ZimoMakeupPaintKit& kit, Vec2 uv) {
    kit.Paint(uv);
    kit.PaintEnd();
}

// With a hard brush, since a soft one would fade towards the edges of her face, and more so in a small window.
void FloodLayer(ZimoMakeupPaintKit& kit) {
    if (!kit.TargetTexture()) return;
    // Twice the width, so that one dab in the middle reaches the corners. On a square texture of
    // 512 the brush is 1024, which reaches 512 from the centre, while the edges are 256 away and
    // the corners about 362.
    const float size = 2 * float(kit.TargetTexture()->Pixels().width);
    kit.SetCurrentBrush(std::make_shared<ZimoMakeupBrush>(nullptr, size, ZimoMakeupBrush::kNeutral));
    Dab(kit, Vec2(.5f));
}

// Leaves the wiped layer selected, so a caller that paints afterwards must choose its layer again.
void WipeLayer(ZimoMakeupPaintKit& kit, int layer) {
    kit.SetCurrentCanvasLayer(layer);
    kit.ResetCurrentLayer();
}

}  // namespace

GameSpaSceneManager::MakeupStepData::MakeupStepData()
    : brushMask(Load<Texture>("brush/brush")), eraseMask(Load<Texture>("brush/brush_a10")) {}

// Lays down what the treatments will take off, for the categories that have a start picture:
// pimples as dabs at their marks, the rest over the whole layer. PrepareFace calls it before it
// points mMakeupKit at the detail kit, because SwitchMakeupStepCategory points it at the main one.
void GameSpaSceneManager::PaintInitialDirt() {
    mCurrMakeupStepData.emplace();
    const TextureRef water = Load<Texture>("Spa/water_001");
    // Kept for the whole scene, since OnShowerCollision uses the same water for whichever step is
    // being rinsed.
    mWaterZimoMakeupMask = std::make_shared<ZimoMakeupMask>(water);
    mWaterZimoMakeupPattern = std::make_shared<ZimoMakeupPattern>(water, FillMode::CanvasArea);
    mNozzileCleanZimoMakeupBrush = std::make_shared<ZimoMakeupBrush>(mCurrMakeupStepData->eraseMask);
    mNozzileCleanZimoMakeupBrush->SetSize(kRinseBrushScale * float(mNozzileCleanZimoMakeupBrush->MaskWidth()));

    // Paints on whatever layer and picture are selected, which lets it run twice below with
    // different ones.
    const auto paintPimples = [this] {
        mMainMakeupKit->CurrentBrush()->SetSize(kPimpleTexels);
        for (const Vec2& pimple : GameData::SharedData().mRandPimplePos) Dab(*mMainMakeupKit, pimple);
    };
    for (const SpaCategoryPropModel& category : mSpaPropManager->SpaCategoryPropModels()) {
        if (category.startMaskPath.empty()) continue;
        SwitchMakeupStepCategory(category);
        // A missing picture would paint all of her face white.
        if (!mCurrMakeupStepData->patternMask) continue;
        if (SpaStepOf(category.category) == SpaStep::Pimple) {
            paintPimples();
            // The faded pimples go on a layer of their own at the same marks. SelectStepLayer
            // leaves the brush alone, so the small pimple brush stays in use.
            SelectStepLayer(kFadedPimpleLayer, Load<Texture>("Spa/pimple_002"));
            paintPimples();
        } else {
            FloodLayer(*mMainMakeupKit);
        }
    }
}

void GameSpaSceneManager::SwitchMakeupStepCategory(const SpaCategoryPropModel& category) {
    MakeupStepData& step = *mCurrMakeupStepData;
    step.stepType = category.category;
    // Must be set before SelectStepLayer, which builds the pattern with this mode.
    step.patternFillMode = SpaStepOf(step.stepType) == SpaStep::Pimple ? FillMode::BrushArea : FillMode::CanvasArea;
    mMakeupKit = mMainMakeupKit.get();
    mMakeupKit->SetCurrentBrush(std::make_shared<ZimoMakeupBrush>(step.brushMask));
    SelectStepLayer(category.layer, Load<Texture>(category.startMaskPath));
}

// One picture serves as both the mask and the pattern. The layer, mask and pattern are set
// together, so no paint goes on with those of the step before.
void GameSpaSceneManager::SelectStepLayer(int layer, TextureRef picture) {
    MakeupStepData& step = *mCurrMakeupStepData;
    step.layerId = layer;
    step.canvasMask = step.patternMask = std::move(picture);
    mMainMakeupKit->SetCurrentCanvasLayer(step.layerId);
    mMainMakeupKit->SetCurrentPaintMask(std::make_shared<ZimoMakeupMask>(step.canvasMask));
    mMainMakeupKit->SetCurrentPattern(std::make_shared<ZimoMakeupPattern>(step.patternMask, step.patternFillMode));
}

// The reach is a square, not a circle, as the larger of the two distances decides. With a reach of
// 45 the limit is about .088, so a point .05 across and .08 down from the mark is a hit; with 40
// the limit is about .078 and it misses. The index must lie inside the table.
bool GameSpaSceneManager::IsHitMark(Vec2 uv, std::span<const Vec2> table, size_t index, float hitSize) {
    const Vec2 away = glm::abs(uv - table[index]);
    return std::max(away.x, away.y) <= hitSize / 512;
}

// Goes through the whole table, since one dab can reach several marks that lie close together.
// Marks and table share their indices and must be in the same order. The result tells whether the
// marks are now complete.
bool GameSpaSceneManager::TickOff(MarksResult& marks, std::span<const Vec2> table, Vec2 uv, float hitSize) {
    for (size_t i = 0; i < table.size(); ++i) {
        if (IsHitMark(uv, table, i, hitSize)) marks.SomeFinished(i);
    }
    return marks.AllFinished(true);
}

// Null for a tool that is not one of the two for pimples. NextThingToUse relies on that to tell
// them from the tools that share mIsCurrentMaskFinished.
MarksResult* GameSpaSceneManager::PimpleMarksOf(const SpaItemPropModel& item) {
    if (item.name == kFirstPimpleTool) return &mPimpleSmearResult;
    return item.name == kSecondPimpleTool ? &mPimpleScourResult : nullptr;
}

// Works from the tool's effect point rather than the finger. Pimple tools go their own way because
// they sound once for a pimple they treat, while the others sound for as long as they are on her
// face and fall silent off it.
void GameSpaSceneManager::PaintSomething(GameUIDragButton& button) {
    const auto hit = FaceUnder(mMainCamera->ScreenPointToRay(EffectPoint(button)));
    const SpaItemPropModel& item = *button.ItemData();
    if (StepOf(item) == SpaStep::Pimple && hit) return TreatPimples(button, hit->uv);
    if (!hit) return StopSounding(button);
    Smear(item, hit->uv);
    KeepSounding(button);
}

void GameSpaSceneManager::TreatPimples(GameUIDragButton& button, Vec2 uv) {
    MarksResult* marks = PimpleMarksOf(*button.ItemData());
    if (!marks) return;
    const GameData& data = GameData::SharedData();
    for (size_t i = 0; i < data.mRandPimplePos.size(); ++i) {
        // A pimple already treated with this tool is passed over, so holding the tool there does
        // not repeat the sound, the particles or the dab.
        if (marks->marksResults[i] || !IsHitMark(uv, data.mRandPimplePos, i, kPimpleReach)) continue;
        marks->SomeFinished(i);
        // Dabs at the pimple's own mark, not at the tool, so a touch up to 20/512 off still covers
        // it.
        Dab(*mMakeupKit, data.mRandPimplePos[i]);
        GameGlobalDefs::PlayAudioSource(button.Object());
        // She winces at the first tool and not at the second.
        if (marks == &mPimpleSmearResult) PalyOperationAnimation(data.mCharacterPain);
        Start(PlayPimpleParticle(i));
        // The step needs both tools on all the pimples, so finishing one set of marks is not
        // enough.
        if (mPimpleSmearResult.AllFinished(false) && mPimpleScourResult.AllFinished(false))
            mIsCurrentMaskFinished = true;
        CleanSign();
    }
}

// Paints one dab and ticks off the marks it reaches. When the marks are complete, blemishes are
// cleared at once, while the cleanser, corneum and mask steps stay on her face for the shower to
// rinse off.
void GameSpaSceneManager::Smear(const SpaItemPropModel& item, Vec2 uv) {
    const SpaStep step = StepOf(item);
    // These tools take paint off instead of adding it. OnOperationFinlshed turns erasing off
    // again.
    if (TreatsBlemishes(step)) mMakeupKit->SetIsEraseMode(true);
    Dab(*mMakeupKit, uv);
    // After the step is complete the tool still paints, but the marks and the effect are left
    // alone.
    if (mIsCurrentMaskFinished) return;

    const GameData& data = GameData::SharedData();
    // A reference to the member, so the assignments below set the flag that OnShowerCollision and
    // NextThingToUse read.
    bool& done = mIsCurrentMaskFinished;
    switch (step) {
        case SpaStep::Cleanser: done = TickOff(mCleanserSmearResult, data.mRandMaskMarkPos, uv, kSmearReach); break;
        case SpaStep::Corneum: done = TickOff(mCorneumSmearResult, data.mRandMaskMarkPos, uv, kSmearReach); break;
        case SpaStep::Mask: done = TickOff(mMaskSmearResult, data.mRandMaskMarkPos, uv, kSmearReach); break;
        case SpaStep::Pouch: done = TickOff(mPouchSmearResult, data.mRandPouchMarkPos, uv, kPouchReach); break;
        case SpaStep::Concealer:
            done = TickOff(mConcealerSmearResult, data.mRandconcealerMarkPos, uv, kSmearReach);
            break;
        default: break;
    }
    if (!done || !TreatsBlemishes(step)) return;
    // The marks cover just part of the layer, so what the dabs left between them is wiped in one
    // go.
    WipeLayer(*mMakeupKit, item.layer);
    FaceEffectShow();
}

// Follows the line from the camera through the middle of the spray's box to her face, then dabs
// twice at that point: first to erase the treatment from its layer, then to put water on the layer
// for it. A box that is not in front of her face does nothing.
void GameSpaSceneManager::OnShowerCollision(const AlignedBox& box) {
    const Vec3 eye = mMainCamera->Object().Position();
    const auto hit = FaceUnder({eye, glm::normalize(box.Center() - eye)});
    if (!hit) return;
    const SpaItemPropModel& item = *mSpaItemPropModel;
    ZimoMakeupPaintKit& kit = *mDetailTexMakeupKit;

    kit.SetIsEraseMode(true);
    kit.SetCurrentCanvasLayer(item.categoryModel->layer);
    kit.SetCurrentBrush(mNozzileCleanZimoMakeupBrush);
    kit.SetCurrentPaintMask(item.Mask());
    kit.SetCurrentPattern(item.Pattern());
    Dab(kit, hit->uv);

    // Both dabs use the same kit, so erasing must be off before the water goes on, or the second
    // dab would take water away.
    kit.SetIsEraseMode(false);
    kit.SetCurrentCanvasLayer(kWaterLayer);
    item.Brush()->SetSize(float(item.Brush()->MaskWidth()));
    kit.SetCurrentBrush(item.Brush());
    kit.SetCurrentPaintMask(mWaterZimoMakeupMask);
    kit.SetCurrentPattern(mWaterZimoMakeupPattern);
    Dab(kit, hit->uv);

    // The marks are checked first, so rinsing is counted even if the treatment was not yet spread
    // everywhere. The step ends when both are complete, and once in a rinse: isCollisionFinished
    // holds further hits back until EndRinse uses it up.
    if (!CheckScourIsOver(item, hit->uv) || isCollisionFinished || !mIsCurrentMaskFinished) return;
    isCollisionFinished = true;
    mIsCurrentMaskFinished = false;
    FaceEffectShow();
    // The rinse marks can be complete while traces remain between them, so the rest of the layer
    // is wiped.
    CleanMask();
}

bool GameSpaSceneManager::CheckScourIsOver(const SpaItemPropModel& item, Vec2 uv) {
    const auto& table = GameData::SharedData().mRandMaskMarkPos;
    switch (StepOf(item)) {
        case SpaStep::Cleanser: return TickOff(mCleanserScourResult, table, uv, kRinseReach);
        case SpaStep::Corneum: return TickOff(mCorneumScourResult, table, uv, kRinseReach);
        // While mCukeFinished is false TickOff is not called, so rinsing a mask before both slices
        // have been used ticks no marks.
        case SpaStep::Mask: return mCukeFinished && TickOff(mMaskScourResult, table, uv, kRinseReach);
        default: return false;
    }
}

// Wipes the layer of the tool last used. It returns false and leaves the layer alone if no tool
// has been used, the kit has no brush yet, or all the tools in the tray are in update mode.
bool GameSpaSceneManager::CleanMask() {
    const auto paints = [](const SpaItemPropModel* item) { return item->operateMode != OperateMode::update; };
    if (!mSpaItemPropModel || !mDetailTexMakeupKit->CurrentBrush() || std::ranges::none_of(resTargets, paints))
        return false;
    WipeLayer(*mDetailTexMakeupKit, mSpaItemPropModel->categoryModel->layer);
    return true;
}

void GameSpaSceneManager::CleanWater() {
    // The flag is cleared as it is read, so a second call without a new rinse wipes nothing.
    if (std::exchange(mWaterUsed, false)) WipeLayer(*mDetailTexMakeupKit, kWaterLayer);
}

// The dust goes with the first rinse of the cleanser. In other steps this returns false and leaves
// isDustCleaned as it is, so BeginRinse asks again next time.
bool GameSpaSceneManager::CleanDust() {
    if (!mSpaItemPropModel || StepOf(*mSpaItemPropModel) != SpaStep::Cleanser) return false;
    WipeLayer(*mMainMakeupKit, kDustLayer);
    return isDustCleaned = true;
}

}  // namespace lark

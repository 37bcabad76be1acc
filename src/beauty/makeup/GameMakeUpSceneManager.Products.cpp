// Choosing a category and a product, and loading the paint kit with it.
#include "beauty/makeup/GameMakeUpSceneManager.h"
#include "core/GameMainController.h"
#include "core/anim/HeadTurner.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/assets/Resources.h"

namespace lark {
namespace {

// By the step index that GameData gives for a category.
constexpr struct Step {
    // A row is found by its position, not by its type, so the rows must stay in the order of the
    // indices GetDressMakeUpIndex returns.
    MakeupStepType type;
    MakeupLayerId layer;
    const char *brush, *mask;
    bool isBroad = false;
} kSteps[] = {
    {MakeupStepType::LipGloss, LayerId_LipGloss, "brush/brush", "Makeup/lipstick_mask"},
    {MakeupStepType::Rouge, LayerId_Rouge, "brush/brush", "Makeup/cheek_mask", true},
    {MakeupStepType::EyeShadow, LayerId_EyeShadow, "brush/brush_a10", "Makeup/eyeshadow_mask"},
    {MakeupStepType::LipStick, LayerId_LipStick, "brush/brush", "Makeup/lipstick_mask"},
    {MakeupStepType::EyeLine, LayerId_EyeLine, "brush/brush", "Makeup/eyeline_mask"},
};

// The cast turns a negative index into a huge one, so a single comparison rejects both ends: -1
// and 5 give null.
const Step* StepAt(int index) { return size_t(index) < std::size(kSteps) ? &kSteps[index] : nullptr; }

}  // namespace

void GameMakeUpSceneManager::SwitchDressUiCategoryButtons() {
    mCategoryBar.Rebuild(mSteps.Current().AvailableUICategoryDatas(), mCurrUICategoryData, uiCategoryButtonObjectPrefab,
                         mNeedMatchedUIAtlas);
}

void GameMakeUpSceneManager::SwitchUICategoryButton(const Handle<DressCategoryBar::Button>& button) {
    mCurrUICategoryData = mCategoryBar.Select(button);
}

void GameMakeUpSceneManager::OnDressCategoryButtonClicked(DressCategoryBar::Button& button) {
    // A click on the category already selected stops here, so it does not reload the panel or drop
    // the product in use.
    if (!AllowUITouch() || mCategoryBar.Selected() == &button) return;
    SwitchUICategoryButton(button);
    UpdateDressPanel(false);
}

TemplateRef* GameMakeUpSceneManager::IconPrefabOf(std::string_view category) {
    const std::pair<std::string_view, TemplateRef*> prefabs[] = {
        {"eyebrow", &uiIconItemObjectPrefab_eyebrows_shap}, {"eyelash", &uiIconItemObjectPrefab_eyelash},
        {"eyeliner", &uiIconItemObjectPrefab_eyeline},      {"eyeshadow", &uiIconItemObjectPrefab_eyeshadow},
        {"lip_gloss", &uiIconItemObjectPrefab_lip_gloss},   {"lipstick", &uiIconItemObjectPrefab_lipstick},
        {"painting", &uiIconItemObjectPrefab_painting},     {"eyecolor", &uiIconItemObjectPrefab_pupil},
        {"cheek", &uiIconItemObjectPrefab_rouge},
    };
    for (const auto& [name, prefab] : prefabs) {
        if (name == category) return prefab;
    }
    return nullptr;
}

void GameMakeUpSceneManager::getCurUiIconItemObject(std::string_view category) {
    // A category without a template of its own keeps the one that was current.
    if (const TemplateRef* prefab = IconPrefabOf(category)) mCurrUiIconItemObjectPrefab = *prefab;
}

void GameMakeUpSceneManager::SwitchUiDressIconButtons(ZimoUIDressCategoryData* category) {
    // Comes first because it needs the old product, paint mode and step data, all of which
    // AddIconsOf may replace.
    DropProduct();
    mIconPanel.Clear();
    if (category) AddIconsOf(*category);
    // Released after the new icons are in, so an atlas used by both the old and the new ones can
    // stay loaded.
    mIconPanel.ReleaseUnusedAtlases();
}

void GameMakeUpSceneManager::AddIconsOf(ZimoUIDressCategoryData& category) {
    RemoveTutorialHand();
    DestroyTool();
    mCurrItemDataName = category.Name();
    SceneObject& panel = mIconPanel.GetPanel()->Object();
    panel.SetLocalPosition({Category().panelX, panel.LocalPosition().y, 0});
    getCurUiIconItemObject(mCurrItemDataName);

    const DressIconItems items = mSteps.Current().GetAvailableIconItemDatas(&category);
    for (auto* item : items) {
        const auto button = mIconPanel.AddIcon(mCurrUiIconItemObjectPrefab, *item);
        // Restores the product in use from the icon that is already selected; should several be,
        // the last one wins.
        if (button && button->Selected() && AsStyleItem(item)) mCurStyleItemData = AsStyleItem(item);
    }
    mIconPanel.Arrange(int(items.size()), category.IsNew());

    // With no selected product the paint mode keeps its former value and no tool is brought in.
    if (mCurStyleItemData) mMakeUpMode = CategoryPaints();
    if (mCurStyleItemData && mMakeUpMode) {
        SwitchMakeupStep(GameData::SharedData().GetDressMakeUpIndex(mCurrItemDataName));
        BringInTool();
    }
}

void GameMakeUpSceneManager::OnDressIconItemClicked(DressIconPanel::Button& button) {
    if (!AllowUITouch()) return;
    if (StyleItem* item = AsStyleItem(button.ItemData())) {
        ChooseProduct(*item);
    } else if (auto* skin = dynamic_cast<ZimoDressSkinCategoryItemData*>(button.ItemData())) {
        // A skin already worn ends the click here, before the popularity count, the tool and the
        // camera focus are touched.
        if (mDressController->StyleItemIsSkinned(skin->Name())) return;
        mDressController->PrepareSwitchSkin(skin);
        mPlayStatus = PlayStatus::DressSkinSwitch;
    }

    GameData& data = GameData::SharedData();
    data.AddPopularValue(GameSceneId::MakeUp, mCurrItemDataName);
    DestroyTool();
    mMakeUpMode = CategoryPaints();
    if (mMakeUpMode) {
        // The step is equipped before the tool is shown. The product's pattern may still be
        // loading at this point; iconClick runs the step again to fetch it.
        SwitchMakeupStep(data.GetDressMakeUpIndex(mCurrItemDataName));
        PresentTool();
    } else if (mCurrItemDataName == "painting") {
        mHeadTurner->StopPalyOperationAnimation(data.mCharacterLeftORRight->AnimName);
        PlayAudio(data.mCharacterLeftORRight->AnimAudioData);
    }
    const auto* info =
        ZimoDressAssetManager::SharedManager().GetDressCategoryInfo(mCurrUICategoryData->Categories().at(0));
    if (info) FocusSceneContent(FocusTarget::Of(*info));
}

void GameMakeUpSceneManager::ChooseProduct(StyleItem& item) {
    if (mCurStyleItemData) mCurStyleItemData->MarkSelected(false);
    // Must run before mCurStyleItemData is overwritten, as it returns the pattern texture to the
    // old product's pack.
    DropProduct();
    mCurStyleItemData = &item;
    item.MarkSelected(true);
    // Choosing works as a switch: an item that is worn is queued for removal, any other for being
    // put on.
    if (mDressController->StyleItemIsDressed(item.Name())) {
        mDressController->PrepareRemoveStyleItem(item.Name(), &item);
    } else {
        mDressController->PrepareAddStyleItem(item.Name(), &item);
    }
    mMakeupOptionResult.insert(item.Category());
    mPlayStatus = PlayStatus::DressPrepare;
}

// A paint product is queued only so that its texture gets loaded, and is never worn.
void GameMakeUpSceneManager::iconClick() {
    // Runs the same step again so that the product's texture is picked up as the pattern. The
    // index is passed by value, so CleanAssets can reset the member to -1 on the way without
    // losing it.
    SwitchMakeupStep(mCurrMakeupStepIndex);
    if (mCurStyleItemData) mDressController->removePrepareAddStyleItem(mCurStyleItemData->Name());
}

void GameMakeUpSceneManager::DropProduct() {
    // CleanAssets reaches the pack through mCurStyleItemData, so it has to come before the
    // exchange that empties it.
    CleanAssets();
    const StyleItem* product = std::exchange(mCurStyleItemData, nullptr);
    // Outside paint mode the product may be worn, so its model data is left loaded.
    if (!product || !mMakeUpMode || !product->IsLinkedToModel()) return;
    if (mDressController) mDressController->removePrepareAddStyleItem(product->Name());
    product->linkedModelPackBundleData->CleanAllUnusedDatas();
    ZimoDressAssetManager::SharedManager().CleanAllUnusedModelDatas();
}

// Gives the first texture of the product's first material. An empty result stands for no pattern,
// whether the product, its model link, the materials or the textures are lacking.
std::string GameMakeUpSceneManager::ProductTextureName() const {
    if (!mCurStyleItemData || !mCurStyleItemData->IsLinkedToModel()) return {};
    const auto& materials = mCurStyleItemData->linkedModelItemInfo->materialInfos;
    if (materials.empty() || !materials.front().commonPropertyInfo) return {};
    const DressNames& textures = materials.front().commonPropertyInfo->textures;
    return textures.empty() ? "" : textures.front();
}

void GameMakeUpSceneManager::SwitchMakeupStep(int index) {
    // A negative index, as for a category without a step, leaves the present step and its masks
    // untouched.
    if (index < 0) return;
    initMakeUpStepData(index);
    // Set after initMakeUpStepData, whose call to CleanAssets has just reset it to -1.
    mCurrMakeupStepIndex = index;
    const MakeupStepData& step = mCurrMakeupStepData;
    mMakeupKit->Equip(step.layerId, step.brushMask, step.canvasMask, step.patternMask, step.patternFillMode);
    initMakeUpBrushSize(index);
}

void GameMakeUpSceneManager::initMakeUpStepData(int index) {
    // The old pattern is given back before new data overwrites the reference to it. For an index
    // without a row the masks then stay null, while the step type and layer keep their previous
    // values.
    CleanAssets();
    const Step* step = StepAt(index);
    if (!step) return;
    const TextureRef brush = Load<Texture>(step->brush);
    // The whole struct is replaced, so patternMask is null unless the product supplies one below.
    // Brush and eraser share one mask.
    mCurrMakeupStepData = {.stepType = step->type,
                           .layerId = step->layer,
                           .brushMask = brush,
                           .eraseMask = brush,
                           .canvasMask = Load<Texture>(step->mask)};
    // Each UseTexture here is matched by an UnuseTexture in CleanAssets, which works out the name
    // again from the current product; the product must therefore not change in between.
    if (const std::string pattern = ProductTextureName(); !pattern.empty())
        mCurrMakeupStepData.patternMask = mCurStyleItemData->linkedModelPackBundleData->UseTexture(pattern);
}

void GameMakeUpSceneManager::initMakeUpBrushSize(int index) {
    ZimoMakeupBrush& brush = *mMakeupKit->CurrentBrush();
    const Step* step = StepAt(index);
    const bool isBroad = step ? step->isBroad : index == int(MakeupStepType::Foundation);
    // With a mask 127 wide, a broad brush is 127, one of the other listed steps 128 / 2 = 64, and
    // a step outside the table 128 / 8 = 16, unless it is Foundation, which is broad too.
    brush.SetSize(float(isBroad ? brush.MaskWidth() : (brush.MaskWidth() + 1) / (step ? 2 : 8)));
}

// The pattern is the pack's: it is given back, and stays whole for whoever else uses it.
void GameMakeUpSceneManager::CleanAssets() {
    MakeupStepData& step = mCurrMakeupStepData;
    // A pattern is only ever set from the current product, so when there is one the product
    // pointer is valid here.
    if (step.patternMask) mCurStyleItemData->linkedModelPackBundleData->UnuseTexture(ProductTextureName());
    step.brushMask = step.eraseMask = step.canvasMask = step.patternMask = nullptr;
    mCurrMakeupStepIndex = -1;
}

}  // namespace lark

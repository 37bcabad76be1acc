/*
 * Turns the slider's value into a height on the palette sprite, reads the colour there and writes
 * it to the materials of the renderer that wears the item. Init comes first in a visit, then
 * SetItemData and UpdateDressColorSlider before the slider is shown. ValueChange keeps a value for
 * each item name, so an item picked again finds its thumb where it was left. Values near zero
 * bring back the item's own colour, which SetItemData has noted.
 */
#include "dress/widgets/GameDressColorController.h"

#include "core/GameData.h"
#include "core/ZimoGlobalDefs.h"
#include "core/widgets/ZimoUITransitionPlayer.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/system/Log.h"
#include "engine/ui/Slider.h"

namespace lark {
namespace {

// At the slider's very start the item has its own colour.
bool IsDefault(float value) { return value <= .01f; }

}  // namespace

Color SamplePalette(const SpriteWidget& palette, Vec2 place) {
    const AtlasSprite* sprite = palette.Sprite();
    if (!sprite || sprite->height <= 0 || !palette.atlas->texture) return Color::White;
    const Texture& texture = *palette.atlas->texture;
    // The sprite's y counts from the top of the texture, whereas Pixel gets a row counted from the
    // bottom. In a texture 256 high, a sprite at y 10 that is 100 high has its bottom row at 256 -
    // 10 - 100 = 146.
    const int bottomRow = texture.Height() - sprite->y - sprite->height;
    const glm::ivec2 size(sprite->width, sprite->height);
    // Place 1 would fall just outside: for a height of 100 it gives row 100, which is clamped to
    // 99.
    const glm::ivec2 texel = glm::clamp(glm::ivec2(place * Vec2(size)), glm::ivec2(0), size - 1);
    return texture.Pixel(sprite->x + texel.x, bottomRow + texel.y).WithAlpha(1);
}

void GameDressColorController::Init() {
    mColorSliderInitFinished = false;
    mIsSlideringBlock = false;
    mItemData = nullptr;
    mStyleItemDefaultColor.clear();
    mStyleItemColorSliderValue.clear();

    mColorSlider = FindWithTag(kSliderTag);
    mUiColorSliderTransition = ZimoGlobalDefs::FindInParents<ZimoUITransitionPlayer>(mColorSlider);
    if (!mColorSlider) return Log::Warning("Can't find ColorSlider in Dress Scene.");

    if (const auto slider = mColorSlider->Get<Slider>()) {
        // Set before subscribing, so that this reset does not reach ValueChange and use up the
        // first change, which is ignored there.
        slider->SetValue(0);
        slider->onChange.Subscribe(this, &GameDressColorController::ValueChange);
        slider->onDragFinished.Subscribe(this, &GameDressColorController::SliderDragFinished);
    }
    mSliderBlock = mColorSlider->FindDescendant("Thumb");
    mDefalutSliderBlock = mColorSlider->FindDescendant("Thumb-Default");
    ZimoGlobalDefs::EnableClickSounds(mColorSlider, ZimoGlobalDefs::Settings_MusicIsOn());
}

void GameDressColorController::SetItemData(ZimoDressIconCategoryItemData* item) {
    mItemData = item;
    const auto renderer = FindRenderer();
    // A colour already noted under this name stays, so picking the item again cannot replace it
    // with one read later. With no item, FindRenderer gives none and the name is not asked for.
    if (renderer && renderer->SharedMaterial())
        mStyleItemDefaultColor.try_emplace(item->Name(), renderer->SharedMaterial()->MainColor());
}

bool GameDressColorController::UpdateDressColorSlider() {
    const auto slider = mColorSlider ? mColorSlider->Get<Slider>() : nullptr;
    if (!mItemData || !slider) return false;

    const auto stored = mStyleItemColorSliderValue.find(mItemData->Name());
    const float value = stored == mStyleItemColorSliderValue.end() ? 0 : stored->second;
    slider->SetValue(value);
    // Cleared after SetValue, so that a change which that call may send through ValueChange does
    // not count as a drag.
    mIsSlideringBlock = false;

    const std::string palette = GameData::SharedData().GetDressColorSliderPalette(ItemCategory());
    if (palette.empty()) {
        Log::Error("Get the Palette for [ {} ] Failed.", mItemData->Name());
        return false;
    }
    if (const auto sprite = mColorSlider->Get<SpriteWidget>()) sprite->spriteName = palette;
    ShowDefaultThumb(IsDefault(value));
    return true;
}

void GameDressColorController::ShowColorSlider(bool show) {
    if (!mUiColorSliderTransition) return;
    if (show) return mUiColorSliderTransition->Appear();
    mItemData = nullptr;
    mUiColorSliderTransition->Disappear();
}

void GameDressColorController::RemoveUnusedStyleItemColors() {
    const auto controller = ZimoDressController::SharedController();
    // An item that is no longer worn starts at 0 when it comes back. Its noted own colour is kept.
    std::erase_if(mStyleItemColorSliderValue,
                  [&](const auto& entry) { return !controller->RendererOfItem(entry.first); });
}

void GameDressColorController::ValueChange(Slider& slider) {
    // The first change after Init only shows the default thumb, whatever its value: nothing is
    // stored or coloured.
    if (!std::exchange(mColorSliderInitFinished, true)) return ShowDefaultThumb(true);
    if (!mItemData || !mUiColorSliderTransition || !mUiColorSliderTransition->IsShowed()) return;

    mIsSlideringBlock = true;
    ShowDefaultThumb(IsDefault(slider.Value()));
    // True only when the name had no value yet. If an item gets .4 and then .5, the first is
    // stored and the second is stored and applied; if the touch ends after .4, SliderDragFinished
    // applies it.
    const bool isFirst = mStyleItemColorSliderValue.insert_or_assign(mItemData->Name(), slider.Value()).second;
    if (!isFirst) ApplyValue(slider.Value());
}

void GameDressColorController::SliderDragFinished() {
    // A plain tap on the palette changes the value once, and an item's first change is only stored.
    if (std::exchange(mIsSlideringBlock, false) && mItemData && mStyleItemColorSliderValue.contains(mItemData->Name()))
        ApplyValue(mStyleItemColorSliderValue.at(mItemData->Name()));
}

void GameDressColorController::ApplyValue(float value) {
    // A value of .5 samples the middle column halfway up the palette. The callers have checked
    // that there is an item.
    if (!IsDefault(value)) {
        if (const auto palette = mColorSlider->Get<SpriteWidget>()) Recolor(SamplePalette(*palette, {.5f, value}));
    } else if (const auto own = mStyleItemDefaultColor.find(mItemData->Name()); own != mStyleItemDefaultColor.end()) {
        Recolor(own->second.WithAlpha(0));
    } else {
        Log::Warning("Can't Find Default Color for item [ {} ].", mItemData->Name());
    }
}

void GameDressColorController::Recolor(Color color) {
    const auto renderer = FindRenderer();
    if (!renderer) return Log::Warning("Can't find SkinnedMeshRenderer for ColorSlider");

    const bool isHair = ItemCategory() == GameData::SharedData().GetCategoryName(GameDressSubCategory::Hair);
    for (const MaterialRef& material : renderer->OwnMaterials()) {
        // Hair takes the colour as _Graycolor, on its first material in any case and on others
        // that have the property. Other items take it on each material, as _Discolor where there
        // is one and otherwise as _Color.
        if (!isHair) {
            material->SetColor(material->HasProperty("_Discolor") ? "_Discolor" : "_Color", color);
        } else if (material->HasProperty("_Graycolor") || material == renderer->SharedMaterials().front()) {
            material->SetColor("_Graycolor", color);
        }
    }
}

void GameDressColorController::ShowDefaultThumb(bool showDefault) {
    if (!mSliderBlock || !mDefalutSliderBlock) return;
    mSliderBlock->SetActive(!showDefault);
    mDefalutSliderBlock->SetActive(showDefault);
}

Handle<SkinnedMeshRenderer> GameDressColorController::FindRenderer() const {
    return mItemData ? ZimoDressController::SharedController()->RendererOfItem(mItemData->Name()) : nullptr;
}

std::string GameDressColorController::ItemCategory() const {
    const auto* item = AsStyleItem(mItemData);
    return item ? item->Category() : "";
}

}  // namespace lark

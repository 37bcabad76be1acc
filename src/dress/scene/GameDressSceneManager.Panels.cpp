// The wardrobe: the category buttons, the item icons and the colour slider.
#include "dress/scene/GameDressSceneManager.h"
#include "core/GameMainController.h"
#include "core/effects/GameSceneContentAutoEvade.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "dress/controller/ZimoDressController.h"
#include "dress/widgets/GameDressColorController.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

// A category with 4 items gets 6 empty cells behind them, and one with 10 or more gets none. The
// clear cell is not counted.
constexpr int kFewestCells = 10;
constexpr float kSuitHighlightSeconds = 2.5f;

}  // namespace

void GameDressSceneManager::InitPanels() {
    mCategoryBar.Bind();
    mCategoryBar.onClicked.Subscribe(this, &GameDressSceneManager::OnDressCategoryButtonClicked);
    mCategoryBar.Transition()->onUIAppeared.Subscribe(this, &GameDressSceneManager::OnDressCategoryPanelAppeared);
    // The evasion has the content's x to itself. Dragging, zooming and focusing all keep the
    // root's x and change only its other axes, so neither side undoes the other.
    if (const auto evade = mCategoryBar.Transition()->Object().Get<GameSceneContentAutoEvade>()) {
        evade->evadedHorizontally = true;
        evade->evadedVertically = false;
        evade->SetEvadedRootTrans(mContentRootTrans);
    }

    mIconPanel.Bind();
    mIconPanel.allowsTouch = [this] { return AllowUITouch(); };
    mIconPanel.onClicked.Subscribe(this, &GameDressSceneManager::OnDressIconItemClicked);
    mIconPanel.Transition()->onUIDisappeared.Subscribe(this, &GameDressSceneManager::OnDressIconPanelDisappeared);
}

// A reload runs: icons out, categories out, both rebuilt, categories in, icons in. Otherwise only the icons change.
void GameDressSceneManager::UpdateDressPanel(bool reloadCategories) {
    // Stored before the icons start to go, because OnDressIconPanelDisappeared reads it to decide
    // whether the categories follow. PlayUpdate also waits for the bar while it is set, and
    // FinishDressIconPrepare clears it.
    mUICategoryPanelShouldReload = reloadCategories;
    mIconPanel.Transition()->Disappear();
    DisableDressColorSlider();
}

void GameDressSceneManager::OnDressIconPanelDisappeared(ZimoUITransitionPlayer&) {
    // With the flag clear the bar stays, and PlayUpdate refills the hidden icon panel. PlayEnd
    // uses the same chain to empty the screen: its status None keeps PlayUpdate from bringing
    // anything back.
    if (mUICategoryPanelShouldReload) mCategoryBar.Transition()->Disappear();
}

void GameDressSceneManager::OnDressCategoryPanelAppeared(ZimoUITransitionPlayer&) {
    // A change of category that came meanwhile waits for hidden icons, and shows its own.
    if (mIconPanel.IsHided() && mPlayStatus == PlayStatus::DressPlay) mIconPanel.Transition()->Appear();
}

// Called once the bar is hidden, so the exchange of buttons is not seen. The step and
// mCurrUICategoryData must both be set by then, as they give the list and the selected entry.
void GameDressSceneManager::SwitchDressUiCategoryButtons() {
    mCategoryBar.Rebuild(mSteps.Current().AvailableUICategoryDatas(), mCurrUICategoryData, uiCategoryButtonObjectPrefab,
                         mNeedMatchedUIAtlas);
}

void GameDressSceneManager::SwitchUICategoryButton(const Handle<DressCategoryBar::Button>& button) {
    mCurrUICategoryData = mCategoryBar.Select(button);
}

// Null empties the panel, as CleanUI does. The atlases are released after the new icons are in,
// since only then is it settled which ones are still used, and the purge is asked for last.
void GameDressSceneManager::SwitchUiDressIconButtons(ZimoUIDressCategoryData* category) {
    mIconPanel.Clear();
    if (category) AddIconsOf(*category);
    mIconPanel.ReleaseUnusedAtlases();
    if (mGameMainController) mGameMainController->RequestCleanAssets();
}

void GameDressSceneManager::AddIconsOf(ZimoUIDressCategoryData& category) {
    if (mData->DressUICategoryAllowCleaned(category.Name()))
        mIconPanel.AddPlainCell(uiIconClearItemObjectPrefab, "__Clear", [this] { OnDressIconClearItemClicked(); });

    // A garment that belongs to a suit is left out unless this category may show suit members.
    // Items that are not garments give a null style and are always shown.
    const bool showsSuitMembers = mData->DressAllowShowSuitUICategories(category.Name());
    const DressIconItems items = mSteps.Current().GetAvailableIconItemDatas(&category);
    for (auto* item : items) {
        const StyleItem* style = AsStyleItem(item);
        if (showsSuitMembers || !style || style->StyleItemInfo().inSuits.empty())
            mIconPanel.AddIcon(uiIconItemObjectPrefab, *item);
    }
    for (int cells = int(items.size()); cells < kFewestCells; ++cells)
        mIconPanel.AddPlainCell(uiIconItemEmptyObjectPrefab, "zEmpty");
    mIconPanel.Arrange(int(items.size()), category.IsNew());
}

void GameDressSceneManager::OnDressCategoryButtonClicked(DressCategoryBar::Button& button) {
    if (!AllowUITouch() || !mCategoryBar.IsShowed() || mCategoryBar.Selected() == &button) return;
    SwitchUICategoryButton(button);
    UpdateDressPanel(false);
    // AllowUITouch now refuses further clicks until PlayUpdate has refilled the icons and set
    // DressPlay again.
    mPlayStatus = PlayStatus::DressIconPrepare;
}

// A click on a garment toggles it: what she wears comes off, anything else goes on. Here the
// controller is only asked to prepare; PlayUpdate waits for it, and FinishDressPrepare applies the
// change.
void GameDressSceneManager::OnDressIconItemClicked(DressIconPanel::Button& button) {
    if (!AllowUITouch()) return;
    if (StyleItem* item = AsStyleItem(button.ItemData())) {
        if (mDressController->StyleItemIsDressed(item->Name())) {
            mDressController->PrepareRemoveStyleItem(item->Name(), item);
        } else {
            button.SetIsNew(false);
            PrepareToPutOn(*item);
        }
        mPlayStatus = PlayStatus::DressPrepare;
    } else if (auto* skin = dynamic_cast<ZimoDressSkinCategoryItemData*>(button.ItemData())) {
        // Unlike a garment, a skin in use cannot be clicked off, so the status stays at DressPlay.
        if (mDressController->StyleItemIsSkinned(skin->Name())) return;
        mDressController->PrepareSwitchSkin(skin);
        mPlayStatus = PlayStatus::DressSkinSwitch;
    }
}

// A garment without a suit goes on alone. One that belongs to suits brings the members of the
// first suit listed: a piece in suits A and B puts on A.
void GameDressSceneManager::PrepareToPutOn(StyleItem& item) {
    const DressNames& suits = item.StyleItemInfo().inSuits;
    if (suits.empty()) {
        mDressController->PrepareAddStyleItem(item.Name(), &item);
        // New hair comes in its own colour, so the role scene's hair slider goes back to its middle.
        if (item.Category() == mData->GetCategoryName(GameDressSubCategory::Hair)) mData->mUisliderValue[0] = .5f;
        return;
    }

    // Runs by itself, so the highlight does not hold up the change of clothes. The at() below
    // throws on an unknown name, so the first name in inSuits must be a key of SuitDatas.
    Start(SuitItemClicked(&item));
    for (const auto& [name, member] : mDressAssetManager->SuitDatas().at(suits.front())) {
        if (member->Category() != mData->GetCategoryName(GameDressSubCategory::Suit))
            mDressController->PrepareAddStyleItem(name, member);
    }
    mDressController->PrepareRemoveAllStyleItems();
}

// Keeps the plain pointer across the wait, so the item has to live at least that long.
Routine GameDressSceneManager::SuitItemClicked(StyleItem* item) {
    item->MarkSelected(true);
    co_await Seconds(kSuitHighlightSeconds);
    item->MarkSelected(false);
}

// Ends in FinishDressPrepare just as putting something on does, so the slider, the idle animation
// and the focus are renewed here too.
void GameDressSceneManager::OnDressIconClearItemClicked() {
    if (!AllowUITouch()) return;
    mDressController->PrepareRemoveStyleItemsByUICategory(mCurrUICategoryData);
    mPlayStatus = PlayStatus::DressPrepare;
}

// The first dressed item in the category's own order wins. A null category counts as an empty list
// and gives null.
GameDressSceneManager::StyleItem* GameDressSceneManager::GetSelectedDressIconCategoryItem(
    const ZimoUIDressCategoryData* category) const {
    for (auto* item : category ? category->Items() : DressIconItems()) {
        if (mDressController->StyleItemIsDressed(item->Name())) return AsStyleItem(item);
    }
    return nullptr;
}

void GameDressSceneManager::EnableDressColorSlider() {
    if (!mCurrUICategoryData) return;
    const StyleItem* item = GetSelectedDressIconCategoryItem(mCurrUICategoryData);
    if (!item || !mData->GetDressSupportChangeColor(item->Category())) return DisableDressColorSlider();
    // An activation still waiting is stopped first, so two of them never compete for the slider.
    mColorSliderActivation.Stop();
    mColorSliderActivation = Start(ActiveDressColorSlider());
}

void GameDressSceneManager::DisableDressColorSlider() {
    // Or it would bring the slider back beside the next category, with nothing to recolour.
    mColorSliderActivation.Stop();
    mDressColorController->ShowColorSlider(false);
}

// Waits twice: for the category's atlases, then for the icon panel, so that the slider comes in
// beside icons already there. The item is looked up again after the first wait, as the clothes may
// have changed since EnableDressColorSlider checked them. If the slider's update returns false, it
// ends without showing it.
Routine GameDressSceneManager::ActiveDressColorSlider() {
    co_await Until([this] { return mDressController->UiCategoryIconUiAtlasesIsReady(mCurrUICategoryData); });
    StyleItem* item = GetSelectedDressIconCategoryItem(mCurrUICategoryData);
    if (!item) {
        Log::Info("Can't find any CategoryItem is selected.");
        DisableDressColorSlider();
        co_return;
    }
    mDressColorController->SetItemData(item);
    if (!mDressColorController->UpdateDressColorSlider()) co_return;

    co_await Until([this] { return mIconPanel.IsShowed(); });
    mDressColorController->ShowColorSlider(true);
}

}  // namespace lark

/*
 * Fills the grid with item icons, passes on their clicks and moves the panel in and out with a
 * spring. Clear notes the packs of the icons it removes, and ReleaseUnusedAtlases cleans them once
 * the new icons are in. Arrange leaves a new category's cells lifted, and the appear routine that
 * Bind hands to the transition player brings them down.
 */
#include "dress/panels/DressIconPanel.h"

#include "dress/catalogue/ZimoDressAssetManager.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/ui/ScrollView.h"

namespace lark {
namespace {

constexpr float kSpringStrength = 13;
// The spring creeps on for a while after the icons look still, and a child would tap them in vain.
constexpr float kLooksStill = 20;

}  // namespace

void DressIconPanel::Bind() {
    // Without a transition player there is nothing to run the slides, and IsShowed is then always
    // true.
    if (!BindTo(kTag) || !mTransition) return;
    mTransition->appearCoroutneFunc = [this](float, auto end) { return DressIconPanelAppear(end); };
    mTransition->disappearCoroutneFunc = [this](float, auto end) { return DressIconPanelDisappear(end); };
}

void DressIconPanel::Clear() {
    for (const auto& button : Buttons()) {
        const auto* item = button->ItemData();
        // Noted while the item is still on the button. A pack is entered once per icon, so it can
        // stand in the list many times.
        if (item && item->linkedIconPackBundleData) mReleasedPacks.push_back(item->linkedIconPackBundleData);
        button->SetItemData(nullptr);
        RemoveCell(*button);
    }
}

Handle<DressIconPanel::Button> DressIconPanel::AddIcon(const TemplateRef& prefab, ZimoDressIconCategoryItemData& item) {
    const auto button = AddCell<Button>(prefab, "_" + item.Name());
    if (!button) return {};
    Wire(*button, [this, button] { onClicked(*button); });
    button->SetItemData(&item);
    const auto controller = ZimoDressController::SharedController();
    // An item that is no style item is taken as a skin.
    button->SetSelected(AsStyleItem(&item) ? controller->StyleItemIsDressed(item.Name())
                                           : controller->StyleItemIsSkinned(item.Name()));
    button->SetIsNew(false);
    return button;
}

Handle<DressIconPanel::Button> DressIconPanel::AddPlainCell(const TemplateRef& prefab, const std::string& name,
                                                            std::function<void()> onClick) {
    const auto button = AddCell<Button>(prefab, name);
    if (button && onClick) Wire(*button, std::move(onClick));
    return button;
}

void DressIconPanel::Wire(Button& button, std::function<void()> onClick) {
    button.onWidgetClicked.Subscribe(this, [this, onClick](SpriteButtonWidget&) {
        // Tested at the click and not at the wiring, so clicks during a slide are dropped.
        if (IsShowed()) onClick();
    });
    button.onWidgetPressed.Subscribe(this, &DressIconPanel::OnDressIconItemPressed);
}

void DressIconPanel::OnDressIconItemPressed(SpriteButtonWidget& button, bool isDown) {
    // A release clears the pressed look whatever the other conditions say.
    button.SetPressed(isDown && IsShowed() && (!allowsTouch || allowsTouch()));
}

void DressIconPanel::Arrange(int itemCount, bool isNew) {
    if (!mGrid) return;
    // Set before Rewind, which lays the cells out.
    mGrid->sortByName = true;
    const int perLine = mGrid->maxPerLine;
    // Rounded up: 7 items at 3 per line make 3 rows, and the square below lifts them by 9 cell
    // heights. A category that is not new gets no lift.
    const int rows = isNew && perLine > 0 ? (itemCount + perLine - 1) / perLine : 0;
    Rewind(mGrid->cellSize.y * float(rows * rows));
}

void DressIconPanel::ReleaseUnusedAtlases() {
    for (auto* pack : std::exchange(mReleasedPacks, {})) pack->CleanAllUnusedDatas();
    ZimoDressAssetManager::SharedManager().CleanAllUnusedUiAtlasDatas();
}

Routine DressIconPanel::DressIconPanelDisappear(std::function<void()> endAction) {
    return Slide(mPanel->clip ? mPanel->clip->height : 0, std::move(endAction));
}

// To `drop` below where the cells rest when nothing is scrolled.
Routine DressIconPanel::Slide(float drop, std::function<void()> endAction) {
    // One that is overtaken must not report its end, or hidden icons would count as shown.
    const int slide = ++mLatestSlide;
    SceneObject& object = mPanel->Object();
    const Handle<ScrollView> scrollView = object.Get<ScrollView>();
    // Off during the slide, so that dragging does not work against the spring.
    if (scrollView) scrollView->SetEnabled(false);

    // Panel height plus clip offset gives the resting height: after a lift of 900 the offset is
    // -900, and the two cancel.
    const Vec3 target = object.LocalPosition() + kUp * (mPanel->clipOffset.y - drop);
    const Handle<PanelSpring> spring = PanelSpring::Begin(object, target, kSpringStrength);
    const auto hasStopped = [spring] { return !spring || !spring->Enabled(); };
    // The stop test comes first, since a spring that is gone cannot be asked for its position.
    co_await Until(
        [=] { return hasStopped() || glm::distance(spring->Object().LocalPosition(), target) < kLooksStill; });
    if (slide != mLatestSlide) co_return;
    endAction();

    // Another slide can begin during this wait; then that one, and not this, turns scrolling back
    // on.
    co_await Until(hasStopped);
    if (scrollView && slide == mLatestSlide) scrollView->SetEnabled(true);
}

}  // namespace lark

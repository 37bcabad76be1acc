// The strip of pictures.
#include "photo/background/GamePhotoSceneBgController.h"

#include "core/ZimoGlobalDefs.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/ui/Localization.h"
#include "platform/GamePluginManager.h"

namespace lark {
namespace {

constexpr float kSpacing = 2;
constexpr float kLimitMargin = .0005f;  // makes a move of exactly one slot count
constexpr float kScrollSeconds = 2;
constexpr float kArrivedWithin = 1e-6f;
constexpr int kLeftEnd = -1, kRightEnd = 1;
constexpr int kCentreDepth = 0, kNeighbourDepth = -1, kBackstageDepth = -2;

float PlaceOf(const SceneImageBackground& slot) { return slot.Object().LocalPosition().x; }

}  // namespace

Handle<TextureWidget> GamePhotoSceneBgController::GenerateWidget(int depth) const {
    auto& widget =
        ZimoGlobalDefs::AddChild(mBackgroundRootTrans, sceneBackgroundObjectPrefab).GetOrAdd<TextureWidget>();
    // One slot is as wide as the whole screen, so a centred picture fills it and its neighbours
    // lie just outside.
    widget.size = Vec2(kSpacing);
    widget.depth = depth;
    widget.texture = nullptr;
    return widget;
}

GamePhotoSceneBgController::Slot GamePhotoSceneBgController::GenerateImageBackground(Node node, int depth) {
    return std::make_unique<SceneImageBackground>(*this, GenerateWidget(depth), node);
}

// Adding the ring's size before the remainder keeps the index from going negative for steps down
// to minus that size: in a ring of five, step -1 from entry 0 gives entry 4. An image that is not
// in the ring has no neighbour.
GamePhotoSceneBgController::Node GamePhotoSceneBgController::Neighbour(Node node, int step) const {
    const auto& ring = mImageBackgroundAssetDatas;
    const auto found = std::ranges::find(ring, node, &std::unique_ptr<BackgroundImage>::get);
    if (found == ring.end()) return nullptr;
    return ring[(found - ring.begin() + step + std::ssize(ring)) % std::ssize(ring)].get();
}

Handle<SceneObject> GamePhotoSceneBgController::CurrImageBackgroundTrans() const {
    return mCurrImageBackground ? &mCurrImageBackground->Object() : nullptr;
}

void GamePhotoSceneBgController::InitFirstImageBackground() {
    CleanImageBackground();
    mShowedImageBackgrounds.push_back(GenerateImageBackground(ChooseFirstImage(), kCentreDepth));
    mCurrImageBackground = mShowedImageBackgrounds.front().get();
    // The first picture stays hidden, though its slot exists already, until
    // InitPreloadedImageBackground shows the strip.
    mCurrImageBackground->Object().SetActive(false);
    imageBackgroundPreloadedMaxCountPreSide = std::max(imageBackgroundPreloadedMaxCountPreSide, 0);

    mBackstage = GenerateWidget(kBackstageDepth);
    mBackstage->Object().SetName("Backstage");
    mBackstage->texture = backstageTexture;
}

// Builds the ring on the way.
GamePhotoSceneBgController::Node GamePhotoSceneBgController::ChooseFirstImage() {
    const DressNames preferredNames = ZimoDressController::SharedController()->DressPriorityBackgroundNames();
    const std::string preferred = preferredNames.empty() ? "" : Random::Pick(preferredNames);
    Node first = nullptr;
    for (const auto& [name, bundle] : ZimoDressAssetManager::SharedManager().BackgroundBundleDatas()) {
        mImageBackgroundAssetDatas.push_back(std::make_unique<BackgroundImage>(*bundle));
        if (name == preferred) first = mImageBackgroundAssetDatas.back().get();
    }
    if (!first && !preferred.empty())
        Log::Warning("GamePhotoSceneBgController->InitFirstImageBackground: there is no background {}.", preferred);
    // Null only when there are no backgrounds at all; a missing preference falls back to a random
    // one.
    return first || mImageBackgroundAssetDatas.empty() ? first : Random::Pick(mImageBackgroundAssetDatas).get();
}

void GamePhotoSceneBgController::InitPreloadedImageBackground() {
    mCurrImageBackground->Object().SetActive(true);
    RefitPictures();

    const int perSide = imageBackgroundPreloadedMaxCountPreSide;
    // With one neighbour per side the reach is 3.9995. A move by -2 takes slots at -2, 0 and 2 to
    // -4, -2 and 0; the first has passed the limit and is put at 2 again. Without the margin, -4
    // would not be less than -4.
    const float reach = kSpacing * float(perSide + 1) - kLimitMargin;
    mFirstImageBackgroundLimitPosX = PlaceOf(*mCurrImageBackground) - reach;
    mLastImageBackgroundLimitPosX = PlaceOf(*mCurrImageBackground) + reach;
    for (const int side : {kLeftEnd, kRightEnd}) {
        for (int i = 0; i < perSide; ++i) AddSlot(GenerateImageBackground(nullptr, kNeighbourDepth), side);
    }
    mImageBackgroundScrolledTime = mImageBackgroundScrollTargetDistance = mImageBackgroundScrolledDistance = 0;
    mStripIsShown = true;
}

// Puts the slot beyond that end of the strip, with the image that comes next there.
void GamePhotoSceneBgController::AddSlot(Slot slot, int side) {
    auto& slots = mShowedImageBackgrounds;
    // The strip is empty here when its only slot is being recycled; that slot then serves as its
    // own reference.
    const SceneImageBackground& end = slots.empty() ? *slot : side == kLeftEnd ? *slots.front() : *slots.back();
    slot->Object().SetLocalPosition(end.Object().LocalPosition() + Vec3(kSpacing * float(side), 0, 0));
    slot->SwitchLinkedAssetDataNode(Neighbour(end.LinkedAssetDataNode(), side));
    slots.insert(side == kLeftEnd ? slots.begin() : slots.end(), std::move(slot));
}

void GamePhotoSceneBgController::CleanPreloadedImageBackground() {
    // An alignment that is still on its way must not leave the picture off centre for the next time.
    mAlignment.Stop();
    // Moves the strip the whole remaining way at once, while mStripIsShown still lets it.
    MoveImagBackground({mImageBackgroundScrollTargetDistance - mImageBackgroundScrolledDistance, 0, 0});
    Settle();
    mStripIsShown = false;
    std::erase_if(mShowedImageBackgrounds, [this](const Slot& slot) { return slot.get() != mCurrImageBackground; });
    mCurrImageBackground->Object().SetActive(false);
}

void GamePhotoSceneBgController::CleanImageBackground() {
    mAlignment.Stop();
    mAlbumSwitch.Stop();
    mStripIsShown = false;
    mCurrImageBackground = nullptr;
    // The slots point to images in the ring, so they have to go before the images do.
    mShowedImageBackgrounds.clear();
    // Some arrived after their slot had moved on.
    for (const auto& image : mImageBackgroundAssetDatas) image->Data().CleanAllUnusedDatas();
    mImageBackgroundAssetDatas.clear();
    if (mBackstage) mBackstage->Object().Destroy();
    mBackstage = nullptr;
}

void GamePhotoSceneBgController::RefitPictures() {
    for (const auto& widget : mBackgroundRootTrans->GetAllInChildren<TextureWidget>(Inactive::Include))
        ZimoGlobalDefs::NormalizeUITextureUVRect(*widget, true);
}

void GamePhotoSceneBgController::MoveImagBackground(Vec3 delta) {
    if (!mStripIsShown) return;
    const auto& slots = mShowedImageBackgrounds;
    // All slots move first; the loops after this then recycle as often as a long move needs, one
    // slot each time.
    for (const Slot& slot : slots) slot->Object().SetLocalPosition(slot->Object().LocalPosition() + delta);
    while (PlaceOf(*slots.front()) < mFirstImageBackgroundLimitPosX) Recycle(kRightEnd);
    while (PlaceOf(*slots.back()) > mLastImageBackgroundLimitPosX) Recycle(kLeftEnd);
}

// The slot that has left the strip at one end joins it on the given side.
void GamePhotoSceneBgController::Recycle(int side) {
    if (!switchBackgroundAudio.empty()) ZimoGlobalDefs::PlaySound(switchBackgroundAudio);
    auto& slots = mShowedImageBackgrounds;
    const auto leaving = side == kLeftEnd ? slots.end() - 1 : slots.begin();
    Slot slot = std::move(*leaving);
    slots.erase(leaving);
    AddSlot(std::move(slot), side);
    // The strip has an odd number of slots, twice the neighbours per side plus one, so this index
    // is the middle: 1 of 3, 2 of 5.
    mCurrImageBackground = slots[slots.size() / 2].get();
}

void GamePhotoSceneBgController::BeginScroll() {
    mImageBackgroundScrollTotalTime = kScrollSeconds;
    mImageBackgroundScrolledTime = 0;
}

void GamePhotoSceneBgController::OnGestureStartDrag() {
    // Holds a running alignment without ending it; its clock stands still until the drag ends.
    mAllowAutoAlignMove = false;
    mGestureCanSwipe = true;
    BeginScroll();
}

void GamePhotoSceneBgController::OnGestureDraging(Vec3 offset) {
    float& moved = mImageBackgroundScrolledDistance;
    moved += offset.x;
    MoveImagBackground(offset);
    // Past half a slot the next picture is the nearer one, and a swipe would skip it.
    if (std::abs(moved) < kSpacing / 2) return;
    // A drag to -1.1 becomes 0.9: the alignment goes the remaining 0.9 to the left and so centres
    // the next picture instead of returning.
    moved -= std::copysign(kSpacing, moved);
    mGestureCanSwipe = false;
}

void GamePhotoSceneBgController::OnGestureEndDrag() {
    mAllowAutoAlignMove = true;
    StartAlignment();
}

void GamePhotoSceneBgController::OnGestureSwip(const SwipeGesture& swipe) {
    // A drag that has passed half a slot has chosen its picture already, so its swipe is dropped,
    // and the flag is ready for the next gesture.
    if (!std::exchange(mGestureCanSwipe, true)) return;
    // After a drag of -0.6, a swipe to the left makes this 1.4; on the way back to 0 the strip
    // moves another -1.4, which adds up to one slot.
    mImageBackgroundScrolledDistance += swipe.direction == SwipeDirection::Left ? kSpacing : -kSpacing;
    BeginScroll();
    StartAlignment();
}

void GamePhotoSceneBgController::Browse(int slots) {
    mImageBackgroundScrollTargetDistance += kSpacing * float(slots);
    BeginScroll();
    StartAlignment();
}

// One that runs already follows every change of the distances.
void GamePhotoSceneBgController::StartAlignment() {
    if (!ImageBackgroundIsMoving()) mAlignment = Start(AutoAlignImageBackground());
}

// Brings the scrolled distance to the target, moving the strip by the difference each frame. Both
// are read afresh after each wait, so drags, swipes and Browse steer it as it runs.
Routine GamePhotoSceneBgController::AutoAlignImageBackground() {
    float& moved = mImageBackgroundScrolledDistance;
    const float& target = mImageBackgroundScrollTargetDistance;
    while (moved != target) {
        do {
            co_await EndOfFrame();
        } while (!mAllowAutoAlignMove);
        mImageBackgroundScrolledTime += Time::Delta();
        // Testing for the end first also keeps a total time of zero out of the division. Arriving
        // takes the exact target, which is what ends the loop's comparison.
        const bool arrives = std::abs(target - moved) < kArrivedWithin ||
                             mImageBackgroundScrolledTime >= mImageBackgroundScrollTotalTime;
        const float next =
            arrives ? target : Lerp(moved, target, mImageBackgroundScrolledTime / mImageBackgroundScrollTotalTime);
        MoveImagBackground({next - moved, 0, 0});
        moved = next;
    }
    Settle();
}

// Also takes out the rounding of all those small moves, which would add up past the limits' margin.
void GamePhotoSceneBgController::Settle() {
    mImageBackgroundScrollTotalTime = mImageBackgroundScrolledTime = 0;
    mImageBackgroundScrollTargetDistance = mImageBackgroundScrolledDistance = 0;
    // Resting places are multiples of the spacing, so 1.9997 goes back to 2.
    for (const Slot& slot : mShowedImageBackgrounds)
        slot->Object().SetLocalPosition({std::round(PlaceOf(*slot) / kSpacing) * kSpacing, 0, 0});
}

void GamePhotoSceneBgController::SetImage(std::shared_ptr<ZimoTextureRefData> picture) {
    if (!picture) return;
    mAlbumTextureData = std::move(picture);
    mAlbumSwitch.Stop();
    mAlbumSwitch = Start(SwitchAlbumImage());
}

// The picture is read first, so that a file that is none never takes a place in the ring.
Routine GamePhotoSceneBgController::SwitchAlbumImage() {
    auto image = std::make_unique<BackgroundImage>(std::move(mAlbumTextureData));
    co_await image->Download();
    // Use doubles as the test for a readable picture. A success counts as one use, which Unuse
    // gives back below; a failure counts none.
    if (!image->Use()) {
        Log::Warning("GamePhotoSceneBgController->SwitchAlbumImage: no picture in {}", image->Data().Url());
        GamePluginManager::ShareManager().ShowPromptMessage(Localize("txt_prompt_info_picture_unreadable"), 1.5f);
        co_return;
    }
    image->Unuse();
    while (ImageBackgroundIsMoving()) co_await EndOfFrame();
    // An alignment could recycle slots and change the centre, so the insertion waits until it has
    // ended.
    InsertAtCentre(std::move(image));
}

void GamePhotoSceneBgController::InsertAtCentre(std::unique_ptr<BackgroundImage> image) {
    auto& ring = mImageBackgroundAssetDatas;
    const Node inserted = image.get();
    const auto centred =
        std::ranges::find(ring, mCurrImageBackground->LinkedAssetDataNode(), &std::unique_ptr<BackgroundImage>::get);
    // Placed just right of the centred image, so that image becomes the left neighbour of the new
    // one; at the end of the ring if the centre shows none of its images.
    ring.insert(centred == ring.end() ? centred : centred + 1, std::move(image));

    // From left to right, so that an image is taken by its new slot before its old one lets it go.
    int step = -int(mShowedImageBackgrounds.size() / 2);
    // The remainder keeps the step within what Neighbour can wrap: five slots on a ring of two
    // take steps 0, -1, 0, 1, 0.
    for (const Slot& slot : mShowedImageBackgrounds)
        slot->SwitchLinkedAssetDataNode(Neighbour(inserted, step++ % int(ring.size())));
}

bool GamePhotoSceneBgController::ScreenIsCovered() const {
    if (mBackgroundMode == BackgroundMode::CameraMode) return mCurrWebCamTexture && !mCameraIsSwitching;
    // All slots count, not only the centred one, since a drag brings the neighbours into view. In
    // the modes Non and ModeSwitch the backstage stays visible.
    return mBackgroundMode == BackgroundMode::ImageMode &&
           std::ranges::all_of(mShowedImageBackgrounds, &SceneImageBackground::BackgroundIsUpdated);
}

// A hidden picture would cost as much to draw as a visible one.
void GamePhotoSceneBgController::LateUpdate() {
    if (mBackstage) mBackstage->SetEnabled(!ScreenIsCovered());
}

}  // namespace lark

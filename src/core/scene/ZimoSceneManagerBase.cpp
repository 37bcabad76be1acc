/*
 * Drives a scene through its life, one status at a time, from Update. Elements are built one per
 * frame, shown by transitions, played, and cleaned in reverse order; PlayEnd is what moves a
 * playing scene towards its exit. Sets of flags record which elements are owned, built, shown and
 * hidden, and the steps compare these sets to know when to go on. A subclass names its elements in
 * InitSceneElementTypes and overrides the hooks for them. The controller must be set before the
 * first frame, and it is told of each entry and exit.
 */
#include "core/scene/ZimoSceneManagerBase.h"

#include <cxxabi.h>

#include "core/ZimoGlobalDefs.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/system/Log.h"
#include "engine/ui/TextureWidget.h"
#include "platform/ZimoPlatformSpecialSettings.h"

namespace lark {

void ZimoSceneManagerBase::SetMainController(Handle<IZimoSceneManagerController> controller) {
    mMainController = controller;
    // An empty controller leaves the camera and roots of the previous one in place.
    if (!controller) return;
    mMainCamera = controller->SceneMainCamera();
    mContentRootTrans = controller->SceneContentRootTrans();
    mBackgroundRootTrans = controller->SceneBackgroundRootTrans();
}

void ZimoSceneManagerBase::SwitchSceneSound(bool enabled) { ZimoGlobalDefs::EnableClickSounds(mUiRootTrans, enabled); }

void ZimoSceneManagerBase::Init() {
    if (!mMainController) {
        Log::Error("{}({})->Init: I need a Main Controller!!", TypeName(), Name());
        // Disabled as well as destroyed, because Update calls the controller without a check.
        SetEnabled(false);
        return Destroy();
    }
    // Must come before the test below, which reads the owned elements set here.
    InitSceneElementTypes();
    InitGestures();
    if (Owns(SceneElementType::Background)) InitBackgroundDistance();
}

void ZimoSceneManagerBase::Clean() {
    // Before the first element is built there is nothing to clean yet.
    if (mBuiltSceneElementTypes == SceneElementType::None || mSceneStatus == SceneStatus::SceneEnd) return;
    // With retention off CleanScene holds nothing back, so a scene destroyed before its end cleans
    // its content and background too.
    mIsSceneRetained = false;
    CleanScene(Spread::AtOnce);
}

// From None, Update walks through every step again. InitScene skips what is still marked as built,
// so a retained scene builds just the elements it cleaned on leaving.
void ZimoSceneManagerBase::OnEnable() {
    // A retained scene that is entered again.
    if (mSceneStatus == SceneStatus::SceneEnd) mSceneStatus = SceneStatus::None;
}

void ZimoSceneManagerBase::Update() {
    switch (mSceneStatus) {
        case SceneStatus::None:
            if (IsSceneReadyForInitialization()) mSceneStatus = SceneStatus::SceneInit;
            break;
        case SceneStatus::SceneInit:
            if (!InitScene()) break;
            // The status changes before the controller is called, so the controller sees the new
            // one. The exit steps do the same.
            mSceneStatus = SceneStatus::SceneEnter;
            mMainController->OnSceneWillEnter(*this);
            StartTransitions(mHidedSceneElementTypes, true);
            break;
        case SceneStatus::SceneEnter:
            // Waits until every owned element has been marked as shown. A transition that never
            // marks its element keeps the scene here.
            if (!IsSceneReadyForPlay() || mShowedSceneElementTypes != mOwnedSceneElementTypes) break;
            // The base PlayStart sets ScenePlay. An override that leaves it out would be called
            // again on the next frame.
            PlayStart();
            mMainController->OnSceneDidEnter(*this);
            break;
        case SceneStatus::ScenePlay: PlayUpdate(); break;
        case SceneStatus::SceneResume:
            if (!mIsSceneResumed) break;
            mSceneStatus = SceneStatus::SceneExit;
            mMainController->OnSceneWillExit(*this);
            // Content and background of a retained scene stay in view, so just the rest is sent
            // through a hiding transition.
            StartTransitions(mIsSceneRetained ? Without(mShowedSceneElementTypes,
                                                        SceneElementType::Content | SceneElementType::Background)
                                              : mShowedSceneElementTypes,
                             false);
            break;
        case SceneStatus::SceneExit:
            if (mHidedSceneElementTypes != mOwnedSceneElementTypes || !IsSceneReadyForExit()) break;
            if (!CleanScene(Spread::OverFrames)) break;
            mSceneStatus = SceneStatus::SceneEnd;
            mMainController->OnSceneDidExit(*this);
            break;
        case SceneStatus::SceneEnd: break;
    }
}

// Each element of a scene takes a frame of its own to build or to clean, behind the curtain, so that no frame takes the
// work of all three. The order stays background, content, UI and back.
bool ZimoSceneManagerBase::InitScene() {
    // Runs once per entry, before InitBackground changes the background root, so that
    // ResumeInitSceneInfos can put back the original values.
    if (!std::exchange(mIsSceneInitializing, true)) RecordInitSceneInfos();
    for (const SceneElementType element : kBuildOrder) {
        if (!Owns(element) || HasAll(mBuiltSceneElementTypes, element)) continue;
        InitElement(element);
        mBuiltSceneElementTypes |= element;
        // The last element falls through and finishes in its own frame. With all three owned,
        // frames one and two answer false and the third completes; a retained scene that lacks
        // just its UI needs one frame.
        if (mBuiltSceneElementTypes != mOwnedSceneElementTypes) return false;
    }
    if (mOwnedSceneElementTypes == SceneElementType::None) {
        Log::Warning("{}({})->InitScene: NOTHING scene elements is initialized!!", TypeName(), Name());
    }
    mIsSceneInitializing = false;
    // Needs the UI to be built, since the click sounds are switched on mUiRootTrans.
    ProcessWhenSceneInited();
    // Starting point for the entry: everything counts as hidden, so each owned element gets a show
    // transition, even one that was retained.
    mHidedSceneElementTypes = mOwnedSceneElementTypes;
    mShowedSceneElementTypes = SceneElementType::None;
    return true;
}

bool ZimoSceneManagerBase::CleanScene(Spread spread) {
    // A retained scene keeps its content and background for when it is entered again.
    const SceneElementType kept =
        mIsSceneRetained ? SceneElementType::Content | SceneElementType::Background : SceneElementType::None;
    for (auto element = std::rbegin(kBuildOrder); element != std::rend(kBuildOrder); ++element) {
        if (!HasAll(mBuiltSceneElementTypes, *element) || HasAll(kept, *element)) continue;
        CleanElement(*element);
        mBuiltSceneElementTypes = Without(mBuiltSceneElementTypes, *element);
        // Kept elements do not count as work left. With all three built and the scene retained,
        // cleaning the UI leaves content and background, both kept, and the job is done in one
        // frame.
        if (spread == Spread::OverFrames && Without(mBuiltSceneElementTypes, kept) != SceneElementType::None) {
            return false;
        }
    }
    // The roots come from the controller and are not destroyed here, so they go back to their
    // recorded place, for a retained scene too.
    ResumeInitSceneInfos();
    return true;
}

void ZimoSceneManagerBase::InitElement(SceneElementType element) {
    switch (element) {
        case SceneElementType::Background: return InitBackground();
        case SceneElementType::Content: return InitContent();
        case SceneElementType::UI: return InitUI();
        default: return;
    }
}

void ZimoSceneManagerBase::CleanElement(SceneElementType element) {
    switch (element) {
        case SceneElementType::Background: return CleanBackground();
        case SceneElementType::Content: return CleanContent();
        case SceneElementType::UI: return CleanUI();
        default: return;
    }
}

// The base owns nothing. An override has to set mOwnedSceneElementTypes, or InitScene builds
// nothing and logs a warning.
void ZimoSceneManagerBase::InitSceneElementTypes() {
    mOwnedSceneElementTypes = mHidedSceneElementTypes = mShowedSceneElementTypes = SceneElementType::None;
}

void ZimoSceneManagerBase::ProcessWhenSceneInited() { SwitchSceneSound(mMainController->MusicIsOn()); }

// Position and scale are recorded, rotation is not, so a scene that turns a root must turn it back
// itself.
void ZimoSceneManagerBase::RecordInitSceneInfos() {
    if (mContentRootTrans) {
        mContentRootOriginPos = mContentRootTrans->LocalPosition();
        mContentRootOriginScale = mContentRootTrans->LocalScale();
    }
    if (mBackgroundRootTrans) {
        mBackgroundRootOriginPos = mBackgroundRootTrans->LocalPosition();
        mBackgroundRootOriginScale = mBackgroundRootTrans->LocalScale();
    }
}

void ZimoSceneManagerBase::ResumeInitSceneInfos() {
    if (mContentRootTrans)
        mContentRootTrans->SetLocalPosition(mContentRootOriginPos).SetLocalScale(mContentRootOriginScale);
    if (mBackgroundRootTrans)
        mBackgroundRootTrans->SetLocalPosition(mBackgroundRootOriginPos).SetLocalScale(mBackgroundRootOriginScale);
}

bool ZimoSceneManagerBase::IsSceneReadyForInitialization() { return mMainController->IsReadyForSceneInit(); }

bool ZimoSceneManagerBase::IsSceneReadyForPlay() { return mMainController->IsReadyForScenePlay(); }

bool ZimoSceneManagerBase::IsSceneReadyForExit() { return mMainController->IsReadyForSceneExit(); }

void ZimoSceneManagerBase::PlayStart() {
    // Subscribed no earlier than this, so no gesture reaches the scene while it is still being
    // shown.
    RegisterTouchEvents();
    mSceneStatus = SceneStatus::ScenePlay;
}

void ZimoSceneManagerBase::PlayEnd() {
    if (!IsPlaying()) return;
    UnregisterTouchEvents();
    mSceneStatus = SceneStatus::SceneResume;
    // A retained scene may go on at once. For others this also clears the value left by an earlier
    // exit, and SceneResume then sets it.
    mIsSceneResumed = mIsSceneRetained;
    if (!mIsSceneRetained) Start(SceneResume());
}

// A place to hold back the exit. An override must call SetIsSceneResumed(true) in the end, or
// Update stays in SceneResume.
Routine ZimoSceneManagerBase::SceneResume() {
    mIsSceneResumed = true;
    co_await NextFrame();
}

// The transitions run side by side as separate routines, so none waits for another.
void ZimoSceneManagerBase::StartTransitions(SceneElementType elements, bool show) {
    if (HasAll(elements, SceneElementType::Background)) Start(BackgroundTransition(show));
    if (HasAll(elements, SceneElementType::Content)) Start(ContentTransition(show));
    if (HasAll(elements, SceneElementType::UI)) Start(UITransition(show));
}

// The default transition has no animation. An override that animates should add its element to
// mShowedSceneElementTypes when it is done showing, since Update waits for that.
Routine ZimoSceneManagerBase::MarkElement(SceneElementType element, bool show) {
    (show ? mShowedSceneElementTypes : mHidedSceneElementTypes) |= element;
    co_await NextFrame();
}

Routine ZimoSceneManagerBase::UITransition(bool show) { return MarkElement(SceneElementType::UI, show); }

Routine ZimoSceneManagerBase::ContentTransition(bool show) { return MarkElement(SceneElementType::Content, show); }

Routine ZimoSceneManagerBase::BackgroundTransition(bool show) {
    return MarkElement(SceneElementType::Background, show);
}

void ZimoSceneManagerBase::InitUI() {
    // Without a template the UI still counts as built, so the scene goes on with an empty
    // mUiRootTrans.
    if (!uiRootObjectPrefab || !Owns(SceneElementType::UI)) return;
    const auto parent = mMainController->SceneUIRootTrans();
    if (!parent) return Log::Warning("{}->InitUI: instance ui root failed!", TypeName());
    mUiRootTrans = ZimoGlobalDefs::AddChild(parent, uiRootObjectPrefab);
}

void ZimoSceneManagerBase::CleanUI() {
    if (mUiRootTrans) mUiRootTrans->Destroy();
    mUiRootTrans = nullptr;
}

void ZimoSceneManagerBase::InitBackgroundDistance() {
    const Ray ray = mMainCamera->ScreenPointToRay(Vec2(mMainCamera->PixelWidth() / 2, mMainCamera->PixelHeight() / 2));
    // The z gap divided by the ray's z direction is the distance to the content along the middle
    // of the view; the background goes twice as far. A camera at z -10 looking along +z at content
    // at 0 gives 10 / 1 * 2 = 20. The ray must not run parallel to the content plane, or this
    // divides by zero.
    mBackgroundDistance = (mContentRootTrans->Position().z - ray.origin.z) / ray.direction.z * 2;
}

void ZimoSceneManagerBase::InitBackground() {
    if (!mBackgroundRootTrans) return;
    ZimoGlobalDefs::AdjustTransformToFillCameraViewArea(*mBackgroundRootTrans, *mMainCamera, mBackgroundDistance, .5f);
    // The root outlives the scene's background, so its collider is switched on here and off again
    // in CleanBackground.
    if (const auto collider = mBackgroundRootTrans->Get<Collider>()) collider->SetEnabled(true);
}

void ZimoSceneManagerBase::CleanBackground() {
    if (!mBackgroundRootTrans) return;
    if (const auto collider = mBackgroundRootTrans->Get<Collider>()) collider->SetEnabled(false);
}

Handle<TextureWidget> ZimoSceneManagerBase::GenerateBackgroundUiTexture(Vec3 scale, int depth, TemplateRef prefab,
                                                                        const std::string& textureResName) {
    // prefab is a copy, so falling back on the default does not touch the caller's template.
    if (!prefab) prefab = sceneBackgroundObjectPrefab;
    if (!prefab) return {};
    const auto widget =
        ZimoGlobalDefs::AddChild(mBackgroundRootTrans, prefab).SetLocalScale(scale).Get<TextureWidget>();
    if (!widget) return {};

    widget->depth = depth;
    // The size is fixed and the scale does the rest: an x scale of 3 makes the picture 6 wide.
    widget->size = Vec2(2);
    widget->texture = textureResName.empty()
                          ? nullptr
                          : ZimoPlatformSpecialSettings::LoadResourceMatchDevice<Texture>(textureResName);
    ZimoGlobalDefs::NormalizeUITextureUVRect(*widget, false);
    return widget;
}

std::string ZimoSceneManagerBase::TypeName() const {
    // typeid on the object gives the actual subclass, so log lines name the real scene.
    const char* mangled = typeid(*this).name();
    // __cxa_demangle allocates with malloc, hence free as the deleter. It returns null on failure,
    // and then the mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                            &std::free);
    const std::string name = plain ? plain.get() : mangled;
    // "lark::GameSceneManagerBase" becomes "GameSceneManagerBase". Without a colon rfind gives
    // npos, npos + 1 wraps to 0, and the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace lark

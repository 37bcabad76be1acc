/*
 * Holds back the hub's ready event until three reports are in: the native resume, the end of the
 * opening ad and the end of the consent process. Init has to run first, or two of them are never
 * heard. A report starts a short delayed check, and CallHsdkReady raises the event if all three
 * flags are set by then.
 */
#include "publisher/hsdk/HsdkAppLifeCycleMgrStub.h"

#include "publisher/HSDKMgr.h"
#include "publisher/hsdk/HsdkEventSystem.h"

namespace lark {
namespace {

constexpr float kCheckDelaySeconds = .2f;

}  // namespace

void HsdkAppLifeCycleMgrStub::Init() {
    HSDKMgr::Instance().ConsentProcessDoneEvent.Subscribe(this,
                                                          &HsdkAppLifeCycleMgrStub::Instance_ConsentProcessDoneEvent);
    HSDKMgr::Instance().OpenAdsFinishedEvent.Subscribe(this, &HsdkAppLifeCycleMgrStub::InstanceOnOpenAdsFinishedEvent);
}

void HsdkAppLifeCycleMgrStub::Instance_ConsentProcessDoneEvent() {
    _consentProcessDone = true;
    StartCheck("the consent process is done", false);
}

void HsdkAppLifeCycleMgrStub::InstanceOnOpenAdsFinishedEvent() {
    _onOpenAdsFinished = true;
    StartCheck("the opening ad has finished", false);
}

AppLifeCycleResumeState HsdkAppLifeCycleMgrStub::OnResume() {
    // Resuming is what sets the third flag, hence true here and false in the two event handlers.
    StartCheck("the native side has resumed", true);
    return AppLifeCycleResumeState::ALCRS_RESUME;
}

bool HsdkAppLifeCycleMgrStub::OnBackPressed() { return HSDKMgr::Instance().OnBackPressed(); }

void HsdkAppLifeCycleMgrStub::StartCheck(const char* trigger, bool setOnHsdkReady) {
    Log::Info("HsdkAppLifeCycleMgrStub: {}", trigger);
    // Without a hub no check starts, and a resume then leaves its flag unset too, since the
    // routine sets it.
    if (const auto hub = HsdkEventSystem::Instance()) hub->ExecCoroutine(CallOnHsdkReadyAfterDelay(setOnHsdkReady));
}

Routine HsdkAppLifeCycleMgrStub::CallOnHsdkReadyAfterDelay(bool setOnHsdkReady) {
    co_await Seconds(kCheckDelaySeconds);
    // Set after the delay, and never cleared by a check that passes false.
    _onHsdkReady |= setOnHsdkReady;
    CallHsdkReady();
}

void HsdkAppLifeCycleMgrStub::CallHsdkReady() const {
    const bool open = _onHsdkReady && _onOpenAdsFinished && _consentProcessDone;
    Log::Info("HsdkAppLifeCycleMgrStub: the gate is {}", open ? "open" : "shut");
    // May be raised more than once. With consent done, a resume at 0 s and the ad's end at 0.1 s,
    // the checks at about 0.2 s and 0.3 s both find the gate open.
    if (open) HsdkEventSystem::Instance()->onHsdkReady();
}

}  // namespace lark

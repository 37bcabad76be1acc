// The ready gate: once the native side, the opening ad and the consent process have all reported, every check raises
// the hub's onHsdkReady. The manager owns it.
#pragma once

#include "engine/scene/Routine.h"
#include "publisher/services/IHsdkServices.h"

namespace lark {

class HsdkAppLifeCycleMgrStub : public IHsdkAppLifeCycleManager {
public:
    void Init();
    AppLifeCycleResumeState OnResume() override;
    bool OnBackPressed() override;
    IHsdkAppLifeCycleManager* GetImplementation() override { return this; }

private:
    void Instance_ConsentProcessDoneEvent();
    void InstanceOnOpenAdsFinishedEvent();
    void StartCheck(const char* trigger, bool setOnHsdkReady);
    Routine CallOnHsdkReadyAfterDelay(bool setOnHsdkReady);
    void CallHsdkReady() const;

    bool _consentProcessDone = false, _onHsdkReady = false, _onOpenAdsFinished = false;
};

}  // namespace lark

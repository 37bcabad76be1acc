// A ring that fills with time or with a count, and tells when it is full. Its owner sets its fields directly.
#pragma once

#include "engine/ui/SpriteWidget.h"

namespace lark {

class RingProgressBar : public Component {
public:
    enum class CountType { None, NumCount, TimeCount };
    enum class RingStatus { None, Stop, Work };
    using RingProgressBarEventHandle = Event<>::Handler;

    Event<> RingProgressBarFinlshed;
    Handle<SceneObject> ForeGround;  // carries the ring's sprite
    CountType mType = CountType::None;
    float mUseTime = 5, mStartTime = 0;
    float mAllNums = 5, mStartNum = 0;
    RingStatus mStatus = RingStatus::Work;

    RingStatus Status() const { return mStatus; }
    void SetStatus(RingStatus status) { mStatus = status; }

protected:
    void OnFirstFrame() override;
    void Update() override;

private:
    void Show(float fill);

    Handle<SpriteWidget> mRing;
};

}  // namespace lark

/*
 * Advances the ring each frame while its status is Work, and stops it once it is full.
 */
#include "beauty/spa/widgets/RingProgressBar.h"

namespace lark {

void RingProgressBar::OnFirstFrame() {
    if (ForeGround) mRing = ForeGround->Get<SpriteWidget>();
    if (!mRing) return;
    mRing->mode = SpriteWidget::Mode::FilledRadial;
    mRing->fillAmount = 0;
}

void RingProgressBar::Update() {
    if (mStatus != RingStatus::Work) return;
    if (mType == CountType::NumCount) {
        Show(mStartNum / mAllNums);
    } else if (mType == CountType::TimeCount && mStartTime < mUseTime) {
        mStartTime += Time::Delta();
        Show(mStartTime / mUseTime);
    }
}

void RingProgressBar::Show(float fill) {
    if (mRing) mRing->fillAmount = std::min(fill, 1.f);
    if (fill < 1) return;
    // Handlers run while the status is still Work, and Stop then replaces a status they set.
    RingProgressBarFinlshed();
    mStatus = RingStatus::Stop;
}

}  // namespace lark

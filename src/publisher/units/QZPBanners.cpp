/*
 * Connects the banner messages to the events of the shared QZPBanners unit. Ad height and revenue
 * are read from JSON first. An open modal view also pauses the game's music, under the caller
 * BANNERS, until the closing message resumes it.
 */
#include "publisher/units/QZPBanners.h"

#include "engine/system/Log.h"

namespace lark {

void QZPBanners::BannersDelegate::OnCreate() {
    auto& unit = Shared<QZPBanners>();
    AnswerJson(*this, "OnBannersStatusChange",
               "BannersDelegate::OnBannersStatusChange: ", [&unit](const JsonMessage& json) {
                   // A missing or fractional adHeight reads as 0.
                   const auto height = int(json.Integer("adHeight"));
                   Log::Info("BannersDelegate::OnBannersStatusChange: height {}", height);
                   unit.OnStatusChangeEvent(height);
               });
    Relay(*this, "OnBannersReady", nullptr, unit.OnBannersReadyEvent);
    Answer("BannersOnModalViewShown", [&unit] {
        PauseGameMusic(true, QZPSoundMgr::Caller::BANNERS);
        unit.OnBannersModalViewShownEvent();
    });
    Answer("BannersOnModalViewClosed", [&unit] {
        // Must name the same caller as the pause above.
        PauseGameMusic(false, QZPSoundMgr::Caller::BANNERS);
        unit.OnBannersModalViewClosedEvent();
    });
    AnswerJson(*this, "OnBannersILRD", nullptr,
               [&unit](const JsonMessage& json) { unit.OnBannerILRD(*QZPILRDData::From(json)); });
}

}  // namespace lark

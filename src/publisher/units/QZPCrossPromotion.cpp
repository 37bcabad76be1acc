/*
 * Handles the messages of the cross-promotion unit: readiness goes out as ReadyEvent, and music
 * pauses from shown to closed. Closing then runs the action stored by Show.
 */
#include "publisher/units/QZPCrossPromotion.h"

#include "engine/system/Log.h"

namespace lark {

void QZPCrossPromotion::CrossPromotionDelegate::OnCreate() {
    auto& unit = Shared<QZPCrossPromotion>();
    constexpr const char* kReady = "CrossPromotionDelegate::OnCrossPromotionReady: ";
    AnswerJson(*this, "OnCrossPromotionReady", kReady, [&unit](const JsonMessage& json) {
        // A missing flag counts as not ready, and listeners are still told.
        if (json.Bool("loaded")) {
            // The plus passes kReady as a value, so the lambda need not capture it.
            Log::Info("{}ready", +kReady);
        } else {
            Log::Warning("{}not ready. error - {}", +kReady, json.Text("error"));
        }
        unit.ReadyEvent(json.Bool("loaded"));
    });
    Answer("OnCrossPromotionShown", [] {
        Log::Info("CrossPromotionDelegate::OnCrossPromotionShown: ");
        PauseGameMusic(true, QZPSoundMgr::Caller::INTERSTITIAL);
    });
    Answer("OnCrossPromotionClosed", [&unit] {
        Log::Info("CrossPromotionDelegate::OnCrossPromotionClosed: ");
        PauseGameMusic(false, QZPSoundMgr::Caller::INTERSTITIAL);
        CallIfSet(unit._onContinueAction);
    });
}

}  // namespace lark

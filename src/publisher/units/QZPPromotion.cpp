/*
 * Turns the native side's two promotion messages into the shared unit's ReadyEvent and into a run
 * of the action that ShowStand was given.
 */
#include "publisher/units/QZPPromotion.h"

#include "engine/system/Log.h"

namespace lark {

void QZPPromotion::PromotionDelegate::OnCreate() {
    auto& unit = Shared<QZPPromotion>();
    AnswerJson(*this, "OnPromotionLoaded", "PromotionDelegate::OnPromotionLoaded: ", [&unit](const JsonMessage& json) {
        unit.ReadyEvent(json.Bool("loaded"));
    });
    Answer("OnPromotionClosed", [&unit] {
        Log::Info("PromotionDelegate::OnPromotionClosed");
        CallIfSet(unit._onContinueAction);
    });
}

}  // namespace lark

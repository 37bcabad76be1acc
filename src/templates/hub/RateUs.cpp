// The popup that asks for a rating, and the one that thanks for an opinion.
#include "core/hub/GameRetaus.h"
#include "templates/hub/HubTemplates.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Popups.h"

namespace lark {

namespace {

void BuildRating(SceneObject& root) {
    const auto card = MakePopup(root, {760, 660});
    Drift(AddTexture(card, "rate_picture").Size(420, 250).At(0, 158), {0, 8});
    AddCaption(card, "txt_rate_question", 30, {640, 90}).At(0, -16);
    AddPillButton(card, GameButtonId::Gutaus_FeedBack, "heart", "txt_rate_feedback", "pill_violet", 310).At(-164, -124);
    AddPillButton(card, GameButtonId::Gutaus_GoGutaus, "star", "txt_rate_now", "pill", 310).At(164, -124);
    // The card is drawn smaller than its units, so the box is larger than the smallest button.
    AddSwitchButton(card, GameButtonId::Gutaus_Point, "tickbox_on", "tickbox_off", Vec2(100)).At(-154, -232);
    AddCaption(card, "txt_rate_later", 26, {360, 60}).At(90, -230).Aligned(Label::Align::Left);
    AddCloseButton(card, GameButtonId::Gutaus_Close);
}

void BuildFeedback(SceneObject& root) {
    const auto card = MakePopup(root, {700, 520});
    Drift(AddTexture(card, "feedback_picture").Size(420, 250).At(0, 88), {0, 8});
    AddCaption(card, "txt_feedback_thanks", 30, {590, 130}).At(0, -108);
    AddIdButton(card, GameButtonId::FeedBack_Close, "ok").At(0, -240);
}

}  // namespace

void RegisterRateUs(Catalog& catalog) {
    catalog.AddTemplate("common_retaus", [](SceneObject& root) {
        auto& rateUs = root.Add<GameRetaus>();
        rateUs.previewPopupObjectPrefab = MakeTemplate("Rating", BuildRating);
        rateUs.feedbackPopupObjectPrefab = MakeTemplate("Feedback", BuildFeedback);
    });
}

}  // namespace lark

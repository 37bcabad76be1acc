/*
 * Answers immediate-mode controls at once from this frame's touches, and queues what they look
 * like as plates, texts and textures. The overlay pass later turns the queue into quads in the
 * order of the calls, so a later call lies over an earlier one. The queue is emptied at the audio
 * phase, before the next round of controls fills it again. Rectangles keep their top-left origin
 * in the queue; they are flipped only where they meet touches or quads, which count from the
 * bottom.
 */
#include "engine/ui/Gui.h"

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/ui/draw/QuadWriter.h"

namespace lark {
namespace {

// Nearly opaque, so that a busy backdrop does not show through between the controls.
constexpr Color kBoxColor = Color::Hex(0x2c1842, .95f);
constexpr Color kControlColor = Color::Hex(0x7a55b0);
constexpr Color kActiveColor = Color::Hex(0xe2508f);

// In pixels.
constexpr float kFontSize = 18;
constexpr float kTitleHeight = 28;
constexpr float kCornerRadius = 10;
constexpr float kKnobSize = 20;
constexpr float kTrackHeight = 6;

// Between the screen's two conventions, either way.
Rect Flipped(Rect rect) {
    // It is its own inverse: on a screen 768 high, a rectangle 100 high at y 10 goes to 658, and
    // from there back to 10.
    rect.y = float(Shared<Application>().screenHeight) - rect.y - rect.height;
    return rect;
}

// Goes by where the touch began, not where it is now, so a control keeps its finger when that
// slides off. The answer points into the input's list and is for use at once.
const Touch* TouchThatBeganIn(Rect rect) {
    for (const Touch& touch : Shared<Input>().Touches()) {
        if (!touch.IsGestureOnly() && Flipped(rect).Contains(touch.startPosition)) return &touch;
    }
    return nullptr;
}

// The press and the release must both lie inside. Only the first touch that began here counts, so
// a second finger's release does not click while the first one rests.
bool IsClicked(Rect rect) {
    const Touch* touch = TouchThatBeganIn(rect);
    return touch && touch->phase == TouchPhase::Ended && Flipped(rect).Contains(touch->position);
}

Rect Around(Vec2 center, Vec2 size) { return RectBetween(center - size / 2.f, center + size / 2.f); }

TextureRef MakeDisc() {
    constexpr int kSize = 2 * int(kCornerRadius);
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The distance of the pixel's middle from the rim, positive inside. With the half
            // added below, alpha is one half on the rim itself and goes from one to zero across a
            // single pixel, which smooths the edge.
            const float inside = kCornerRadius - glm::distance(Vec2(x, y) + .5f, Vec2(kCornerRadius));
            image.At(x, y) = Color::White.WithAlpha(inside + .5f).ToColor32();
        }
    }
    return std::make_shared<Texture>(std::move(image), "Gui disc");
}

}  // namespace

Gui::Gui() {
    // The last phase before the immediate-mode steps.
    World::Current().On(Phase::Audio).Subscribe(this, [this] { mItems.clear(); });
    Shared<Graphics>().onCollectOverlay.Subscribe(this, &Gui::Draw);
}

void Gui::DrawTexture(Rect rect, TextureRef texture, Color tint) {
    if (texture && tint.a > 0) mItems.push_back({Item::Kind::Texture, rect, tint, std::move(texture)});
}

void Gui::Box(Rect rect, const std::string& title) {
    AddPlate(rect, kBoxColor);
    AddText({rect.x, rect.y, rect.width, std::min(rect.height, kTitleHeight)}, title, TextAlign::Center);
}

void Gui::Text(Rect rect, const std::string& text) { AddText(rect, text, TextAlign::Left); }

void Gui::CenteredText(Rect rect, const std::string& text, float fontSize) {
    mItems.push_back({Item::Kind::Text, rect, Color::White, nullptr, text, TextAlign::Center, fontSize});
}

bool Gui::Button(Rect rect, const std::string& text) {
    // The button stays lit while its finger is down, even outside, although a release out there
    // does not click.
    AddPlate(rect, TouchThatBeganIn(rect) ? kActiveColor : kControlColor);
    AddText(Around(rect.Center(), rect.Size() - 6.f), text, TextAlign::Center);
    return IsClicked(rect);
}

bool Gui::Toggle(Rect rect, bool value, const std::string& text) {
    // Flipped before anything is queued, so the frame of the click already shows the new state.
    // The whole rectangle takes the click, text included.
    if (IsClicked(rect)) value = !value;
    const Vec2 knob{rect.x + kKnobSize / 2, rect.Center().y};
    AddPlate(Around(knob, Vec2(kKnobSize)), value ? kActiveColor : kControlColor);
    if (value) AddPlate(Around(knob, Vec2(kKnobSize / 2)), Color::White);
    Text(RectBetween(rect.Min() + Vec2(kKnobSize * 1.4f, 0), rect.Max()), text);
    return value;
}

float Gui::HorizontalSlider(Rect rect, float value, float min, float max) {
    // The knob's middle stays half a knob away from both ends. In a rectangle at x 0 and 220 wide,
    // left is 10 and travel 200, so a touch at x 110 gives the middle of the range. The minimum of
    // 1 prevents a division by zero in a narrow rectangle.
    const float left = rect.x + kKnobSize / 2, travel = std::max(rect.width - kKnobSize, 1.f);
    if (const Touch* touch = TouchThatBeganIn(rect)) value = Lerp(min, max, (touch->position.x - left) / travel);
    // An empty range would divide by zero, so its knob rests at the left.
    const float along = max != min ? Clamp01((value - min) / (max - min)) : 0;
    AddPlate(Around(rect.Center(), {rect.width, kTrackHeight}), kControlColor);
    AddPlate(Around({left + along * travel, rect.Center().y}, Vec2(kKnobSize)), kActiveColor);
    return value;
}

void Gui::AddPlate(Rect rect, Color color) {
    if (!mDisc) mDisc = MakeDisc();
    mItems.push_back({Item::Kind::Plate, rect, color, mDisc});
}

void Gui::AddText(Rect rect, const std::string& text, TextAlign align) {
    if (!text.empty()) mItems.push_back({Item::Kind::Text, rect, Color::White, nullptr, text, align, kFontSize});
}

void Gui::Draw(DrawList& list) {
    QuadWriter quads(list, {}, Mat4(1), 1, 1);
    // There must be exactly one block for each text item, as the loop below steps through the
    // blocks without checking for the end.
    mTexts.resize(std::ranges::count(mItems, Item::Kind::Text, &Item::kind));
    auto block = mTexts.begin();
    for (const Item& item : mItems) {
        const Rect rect = Flipped(item.rect), whole{0, 0, 1, 1};
        quads.SetTexture(item.texture);
        quads.SetColor(item.color);
        if (item.kind == Item::Kind::Texture) {
            quads.Add(rect, whole);
        } else if (item.kind == Item::Kind::Plate) {
            // A corner cannot be larger than the plate allows. A 20 by 20 knob leaves a middle of
            // no size and shows the whole disc; a track 6 high gets corners of 6 in all, which
            // round its ends by 3.
            const float corners = std::min({2 * kCornerRadius, rect.width, rect.height});
            quads.AddSliced(rect, Around(rect.Center(), rect.Size() - corners), whole, {.5f, .5f, 0, 0}, rect);
        } else {
            (block++)->Draw(quads, item.text, {rect, item.fontSize, item.align, 0, 1}, item.color, kBoxColor);
        }
    }
}

}  // namespace lark

/*
 * Cycles the shelf's icon through GameIcons in a routine started on the first frame. A round
 * waits, fades the widget out, swaps the texture while it cannot be seen, fades in and waits
 * again, so the two waits together last 2 to 6 seconds.
 */
#include "ZimoCommon/EmbeddedAdvertising/ZimoAppShelfFadeDisplay.h"

#include "engine/system/Random.h"
#include "engine/ui/WidgetTween.h"

namespace lark {
namespace {

constexpr float kFadeSeconds = .25f;

Wait Linger() { return Seconds(Random::Float(1, 3)); }

}  // namespace

void ZimoAppShelfFadeDisplay::OnFirstFrame() {
    if (!mIconTexture) mIconTexture = Object().Get<TextureWidget>();
    Start(DisplayGameImage());
}

Routine ZimoAppShelfFadeDisplay::DisplayGameImage() {
    // An empty list ends the loop here, before the remainder by zero below.
    while (_lastShownIconIndex < GameIcons.size()) {
        _pNewTexture = GameIcons[_lastShownIconIndex];
        _lastShownIconIndex = (_lastShownIconIndex + 1) % GameIcons.size();
        // With a single icon, the second round finds it showing already and ends.
        if (!mIconTexture || mIconTexture->texture == _pNewTexture) co_return;
        co_await Linger();
        co_await ChangColor(true);
        mIconTexture->texture = _pNewTexture;
        co_await ChangColor(false);
        co_await Linger();
    }
}

Routine ZimoAppShelfFadeDisplay::ChangColor(bool pIsClear) {
    const Handle<ColorTween> tween = Object().Add<ColorTween>();
    tween->duration = kFadeSeconds;
    tween->from = Color::White.WithAlpha(pIsClear ? 1 : 0);
    tween->to = Color::White.WithAlpha(pIsClear ? 0 : 1);
    tween->PlayForward();
    co_await Seconds(kFadeSeconds);
    tween->Destroy();
}

}  // namespace lark

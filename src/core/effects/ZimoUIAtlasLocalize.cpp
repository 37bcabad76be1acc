/*
 * Looks up the key's text, loads the atlas of that name and sets it on the sprite. This happens on
 * the first frame, at each language change and at later enablings.
 */
#include "core/effects/ZimoUIAtlasLocalize.h"

#include "engine/assets/Resources.h"
#include "engine/system/Log.h"
#include "engine/ui/Localization.h"
#include "engine/ui/SpriteWidget.h"

namespace lark {

void ZimoUIAtlasLocalize::SetValue(const std::string& atlasName) {
    const auto sprite = Object().Get<SpriteWidget>();
    if (atlasName.empty() || !sprite) return;
    const AtlasRef atlas = TryLoad<Atlas>(atlasName);
    // A failed load leaves the sprite with the atlas it had.
    if (!atlas) return Log::Warning("Load Atlas Failed. [{}] must be placed in Resources folder.", atlasName);
    sprite->atlas = atlas;
    sprite->MakePixelPerfect();
}

void ZimoUIAtlasLocalize::OnLocalize() {
    if (!key.empty()) SetValue(Localize(key));
}

void ZimoUIAtlasLocalize::OnFirstFrame() {
    mStarted = true;
    Shared<Localization>().onLanguageChanged.Subscribe(this, &ZimoUIAtlasLocalize::OnLocalize);
    OnLocalize();
}

void ZimoUIAtlasLocalize::OnEnable() {
    // Enabling before the first frame does nothing here, because OnFirstFrame makes the first pass
    // itself.
    if (mStarted) OnLocalize();
}

}  // namespace lark

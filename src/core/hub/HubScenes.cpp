/*
 * Swaps a background picture in place, and holds an action back until the parental gate lets it
 * through.
 */
#include "core/hub/HubScenes.h"

#include "engine/ui/TextureWidget.h"
#include "platform/GamePluginManager.h"
#include "platform/ZimoPlatformSpecialSettings.h"

namespace lark {

void ShowHubPicture(const std::string& resourceName) {
    const auto object = FindObject("BackGround");
    const auto widget = object ? object->Get<TextureWidget>() : nullptr;
    // Each lookup runs only if the one before succeeded, so one test of the texture covers all
    // three.
    const auto texture = widget ? ZimoPlatformSpecialSettings::LoadResourceMatchDevice<Texture>(resourceName) : nullptr;
    if (!texture) return;
    widget->texture = texture;
    widget->uvRect = {0, 0, 1, 1};
    widget->size = {1366, 768};
}

Routine BehindParentalGate(std::function<void()> action) {
    auto& plugins = GamePluginManager::ShareManager();
    bool verified = !plugins.IsParentalGateEnabled();
    // The flag lives in the routine's frame, so the callback can still write to it while this
    // waits.
    if (!verified) co_await plugins.ShowParentalGate([&](bool passed) { verified = passed; });
    if (verified) action();
}

}  // namespace lark

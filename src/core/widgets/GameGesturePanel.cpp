/*
 * Shows, hides and lines up gesture icons that are looked up by type. The two lists are joined by
 * index into a map on the first lookup, and later changes to them do not reach a filled map.
 * Showing or hiding is followed by a new layout, which starts a moving routine for each visible
 * icon.
 */
#include "core/widgets/GameGesturePanel.h"

#include "engine/scene/Time.h"

namespace lark {

void GameGesturePanel::ResetShowedGestureTypes(const std::vector<ZimoGestureType>& types) {
    for (const auto& icon : gestureIconTranses) icon->SetActive(false);
    for (const ZimoGestureType type : types) {
        if (const auto icon = IconOf(type)) icon->SetActive(true);
    }
    ResetGestureIconPositions();
}

void GameGesturePanel::HideGestureIcon(ZimoGestureType type) {
    const auto icon = IconOf(type);
    if (!icon || !icon->ActiveSelf()) return;
    icon->SetActive(false);
    ResetGestureIconPositions();
}

const std::map<ZimoGestureType, Handle<SceneObject>>& GameGesturePanel::GestureIconMaps() {
    if (mGestureIconMaps.empty()) {
        // A type listed twice keeps its last icon, and at() throws when there are fewer icons than
        // types.
        for (size_t i = 0; i < gestureTypes.size(); ++i) mGestureIconMaps[gestureTypes[i]] = gestureIconTranses.at(i);
    }
    return mGestureIconMaps;
}

Handle<SceneObject> GameGesturePanel::IconOf(ZimoGestureType type) {
    const auto found = GestureIconMaps().find(type);
    return found == mGestureIconMaps.end() ? nullptr : found->second;
}

void GameGesturePanel::ResetGestureIconPositions() {
    float x = 0;
    for (const auto& icon : gestureIconTranses) {
        // Hidden icons take no slot: at a spacing of 110, with the second of three hidden, the
        // third goes to x 110.
        if (!icon->ActiveSelf()) continue;
        Start(MoveGestureIcon(icon, {x, 0, 0}));
        x += gestureIconSpacing;
    }
}

Routine GameGesturePanel::MoveGestureIcon(Handle<SceneObject> icon, Vec3 target) {
    constexpr float kSeconds = 1;
    for (float elapsed = 0; icon->LocalPosition() != target && elapsed < kSeconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // Each step starts from where the icon is now, so the move is not linear: frames of 0.25 s
        // cover 0.25 of the way, then 0.5 of what remains.
        icon->SetLocalPosition(Lerp(icon->LocalPosition(), target, elapsed / kSeconds));
    }
    icon->SetLocalPosition(target);
}

}  // namespace lark

/*
 * Turns what a script names into a pixel to press. The constructor takes the kind and the name
 * from the words; Locate then searches the touch areas afresh on each call, and for objects falls
 * back to colliders seen through a camera. The shared Pointer decides what a press would reach, so
 * a covered thing yields no point.
 */
#include "drive/Target.h"

#include "drive/GameProbe.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"

namespace lark {
namespace {

std::optional<Touchable> Reach(const Handle<TouchArea>& area) {
    const std::optional<Vec2> point = Shared<Pointer>().ReachingPoint(*area);
    if (!point) return std::nullopt;
    return Touchable{area, *area->ScreenRect(), *point};
}

Vec3 MiddleOf(Collider& collider) {
    // A collider of another kind, or a mesh collider without a mesh, keeps its object's own
    // origin.
    Vec3 middle{0};
    if (const auto* box = dynamic_cast<BoxCollider*>(&collider)) middle = box->center;
    if (const auto* capsule = dynamic_cast<CapsuleCollider*>(&collider)) middle = capsule->center;
    if (const auto* mesh = dynamic_cast<MeshCollider*>(&collider); mesh && mesh->SharedMesh()) {
        const auto& vertices = mesh->SharedMesh()->vertices;
        for (const Vertex& vertex : vertices) middle += vertex.position / float(vertices.size());
    }
    return collider.Object().TransformPoint(middle);
}

}  // namespace

std::vector<Touchable> Touchables() {
    std::vector<Touchable> all;
    for (const auto& area : Shared<Pointer>().EnabledAreas()) {
        if (auto touchable = Reach(area)) all.push_back(*touchable);
    }
    return all;
}

Target::Target(Words& words) {
    if (words.Take("button")) {
        mKind = Kind::Button;
    } else if (words.Take("object")) {
        mKind = Kind::Object;
    }
    // Without a keyword the kind is still Point, and two numbers must follow.
    if (mKind == Kind::Point) {
        mPoint = words.Point();
    } else {
        mName = words.Text();
    }
}

bool Target::Matches(const SceneObject& object) const {
    if (mKind == Kind::Button) return GameProbe::ButtonName(object) == mName;
    // The slash put before both makes whole path parts match: Menu/Play fits Root/Menu/Play but
    // not Root/SubMenu/Play.
    return object.Name() == mName || (mName.find('/') != mName.npos && ("/" + object.Path()).ends_with("/" + mName));
}

std::optional<Vec2> Target::Locate() const {
    if (mKind == Kind::Point) return mPoint;
    for (const auto& area : FindComponents<TouchArea>()) {
        if (!area->IsRunning() || !Matches(area->Object())) continue;
        // A match that cannot be reached does not end the search, since several objects may share
        // a name.
        if (const auto touchable = Reach(area)) return touchable->point;
    }
    return mKind == Kind::Object ? LocateInScene() : std::nullopt;
}

std::optional<Vec2> Target::LocateInScene() const {
    for (const auto& collider : FindComponents<Collider>()) {
        if (!collider->IsRunning() || !Matches(collider->Object())) continue;
        const Handle<Camera> camera = Camera::ForLayer(collider->Object().Layer());
        if (!camera) continue;
        const Vec2 point = camera->WorldToScreenPoint(MiddleOf(*collider));
        const Rect screen{0, 0, float(camera->PixelWidth()), float(camera->PixelHeight())};
        // A collider counts only where its middle is on the screen and no touch area is hit there.
        if (screen.Contains(point) && !Shared<Pointer>().HitTest(point)) return point;
    }
    return std::nullopt;
}

std::string Target::WhyNot() const {
    if (Locate()) return mName + " does not come to rest";
    // The first enabled match decides the reason, by what is hit at the middle of its rectangle.
    for (const auto& area : Shared<Pointer>().EnabledAreas()) {
        if (!Matches(area->Object())) continue;
        const std::optional<Rect> rect = area->ScreenRect();
        const Handle<TouchArea> cover = rect ? Shared<Pointer>().HitTest(rect->Center()) : nullptr;
        return mName + (cover ? " is covered by " + cover->Object().Path() : " is out of sight");
    }
    return mName + " is absent";
}

}  // namespace lark

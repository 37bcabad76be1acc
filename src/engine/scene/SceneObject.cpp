/*
 * Holds the scene as a tree in which each parent owns its children and the world owns the roots.
 * Poses are stored relative to the parent; world matrices are cached and rebuilt on demand, so
 * whatever changes a pose or a parent must call MarkMoved. In the same way, changes of activity or
 * parent go through RefreshActive, which updates the tree and then tells the components. Code that
 * calls handlers first gathers its targets, because handlers may change the tree.
 */
#include "engine/scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/World.h"

namespace lark {
namespace {

// Division that leaves a component alone where the divisor is zero.
Vec3 Undo(Vec3 value, Vec3 factor) {
    // Undoing (2, 0, 1) on (6, 4, 2) gives (3, 4, 2).
    for (int i = 0; i < 3; ++i) value[i] = factor[i] != 0 ? value[i] / factor[i] : value[i];
    return value;
}

template <class Predicate>
std::vector<Handle<SceneObject>> ActiveObjects(Predicate matches) {
    std::vector<Handle<SceneObject>> found;
    for (const auto& root : RootObjects()) {
        if (!root->ActiveSelf()) continue;
        root->Visit([&](SceneObject& object) {
            if (matches(object)) found.emplace_back(object);
        });
    }
    return found;
}

}  // namespace

SceneObject::SceneObject(std::string name) : mName(std::move(name)) {}

// Defined here because destroying the owned components needs the complete Component type, which
// the header cannot include: Component.h includes it.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::SetName(std::string name) {
    mName = std::move(name);
    return *this;
}

SceneObject& SceneObject::SetTag(std::string tag) {
    mTag = std::move(tag);
    return *this;
}

SceneObject& SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw EngineFault("there is no layer " + std::to_string(layer));
    mLayer = layer;
    return *this;
}

SceneObject& SceneObject::SetLayerOfTree(int layer) {
    // Inactive children get the layer too. A bad number throws at the first object, before any
    // layer has changed.
    Visit([layer](SceneObject& object) { object.SetLayer(layer); }, Inactive::Include);
    return *this;
}

SceneObject& SceneObject::SetActive(bool active) {
    mActiveSelf = active;
    RefreshActive();
    return *this;
}

// The whole tree has its new state before any component hears of it.
void SceneObject::RefreshActive() {
    // Nothing changes for an object under an inactive parent: its own flag is stored and counts
    // once the parent becomes active.
    if (mActiveInHierarchy == (mActiveSelf && (!mParent || mParent->mActiveInHierarchy))) return;
    std::vector<Handle<Component>> affected;
    Visit([&](SceneObject& object) {
        object.mActiveInHierarchy = object.mActiveSelf && (!object.mParent || object.mParent->mActiveInHierarchy);
        for (const auto& component : object.mComponents) affected.emplace_back(component.get());
    });
    for (const auto& component : affected) {
        // The flag is read again for each component, because an earlier one's OnEnable or
        // OnDisable may have called SetActive. Routines stop before OnDisable runs.
        if (!component->Object().mActiveInHierarchy) component->StopAllRoutines();
        component->RefreshRunning();
    }
}

// Only notes the object on the world's list; the tree is the same when this returns.
void SceneObject::Destroy() { World::Current().mDoomedObjects.emplace_back(this); }

// The flag counts on the root, so a call on any descendant keeps the whole tree.
void SceneObject::KeepAcrossLevels() { Root().mKeptAcrossLevels = true; }

SceneObject& SceneObject::Root() { return mParent ? mParent->Root() : *this; }

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() {
    return mParent ? mParent->mChildren : World::Current().mRoots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // The pointer is moved out before the erase, which would otherwise destroy this object. The
    // caller now owns it and must store it again.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    mParent = nullptr;
    return self;
}

void SceneObject::SetParent(const Handle<SceneObject>& parent, Keep keep) {
    // An expired parent handle reads as empty, and so means the top level.
    if (parent == mParent) return;
    // Without this check the branch would own itself and be cut off from the roots.
    if (parent && parent->IsWithin(*this)) throw EngineFault(Path() + " cannot become its own descendant");
    // Read before Detach, while the old parent still counts towards the world pose.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();

    // Also before Detach, after which Root() would be this object itself. A child that leaves a
    // kept tree for the top level stays kept; under a new parent, that parent's root decides.
    mKeptAcrossLevels = !parent && Root().mKeptAcrossLevels;
    std::unique_ptr<SceneObject> self = Detach();
    // Set before Siblings(), which picks the list to join by mParent.
    mParent = parent.Get();
    Siblings().push_back(std::move(self));
    MarkMoved();

    if (keep == Keep::WorldPose) {
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. Otherwise the local
        // pose stays and the object may jump in the world.
        SetPosition(position).SetRotation(rotation).SetLocalScale(mParent ? Undo(scale, mParent->WorldScale()) : scale);
    }
    // Comes last, so that components that are switched on or off here see the final pose.
    RefreshActive();
}

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = *mChildren.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    child.mParent = this;
    child.mLayer = mLayer;
    // Copied directly, without RefreshActive, as a new child has no components to tell.
    child.mActiveInHierarchy = mActiveInHierarchy;
    return child;
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
    std::vector<Handle<SceneObject>> children;
    for (const auto& child : mChildren) children.emplace_back(child.get());
    return children;
}

Handle<SceneObject> SceneObject::Find(std::string_view path) {
    // Ends the recursion, and makes an empty path mean the object itself.
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash), rest = slash == path.npos ? "" : path.substr(slash + 1);
    for (const auto& child : mChildren) {
        if (child->mName != name) continue;
        // Keeps looking when a branch fails: for "arm/hand", a second child named "arm" is tried
        // if the first has no "hand". Inactive objects are found too.
        if (auto found = child->Find(rest)) return found;
    }
    return {};
}

Handle<SceneObject> SceneObject::FindDescendant(std::string_view name) {
    if (mName == name) return this;
    // Depth first: the whole branch of one child is searched before the next child.
    for (const auto& child : mChildren) {
        if (auto found = child->FindDescendant(name)) return found;
    }
    return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (mParent && mParent->IsWithin(ancestorOrSelf));
}

std::string SceneObject::Path() const { return mParent ? mParent->Path() + "/" + mName : mName; }

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
    mLocalPosition = position;
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
    // Kept at unit length, because the inverses below use the conjugate, which is the inverse only
    // of a unit quaternion.
    mLocalRotation = glm::normalize(rotation);
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
    mLocalScale = scale;
    MarkMoved();
    return *this;
}

Quat SceneObject::Rotation() const { return mParent ? mParent->Rotation() * mLocalRotation : mLocalRotation; }

// Multiplies axis by axis and takes no account of rotations in between.
Vec3 SceneObject::WorldScale() const { return mParent ? mParent->WorldScale() * mLocalScale : mLocalScale; }

SceneObject& SceneObject::SetPosition(Vec3 position) {
    return SetLocalPosition(mParent ? mParent->InverseTransformPoint(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
    // Solves parent * local = rotation for the local part.
    return SetLocalRotation(mParent ? glm::conjugate(mParent->Rotation()) * rotation : rotation);
}

void SceneObject::RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    const Quat turn = AngleAxis(degrees, worldAxis);
    // Half a turn about the y axis through (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0), and turns the
    // object by as much.
    SetPosition(worldPoint + turn * (Position() - worldPoint)).SetRotation(turn * Rotation());
}

void SceneObject::LookAt(Vec3 worldPoint, Vec3 up) {
    // At its own position there is no direction to look in, so the rotation stays.
    if (worldPoint != Position()) SetRotation(LookRotation(worldPoint - Position(), up));
}

const Mat4& SceneObject::LocalToWorld() const {
    if (mMoved) {
        mLocalToWorld = Compose(mLocalPosition, mLocalRotation, mLocalScale);
        // The parent brings its own matrix up to date first, so an object with a current matrix
        // has no outdated ancestor.
        if (mParent) mLocalToWorld = mParent->LocalToWorld() * mLocalToWorld;
        mMoved = false;
    }
    return mLocalToWorld;
}

// Undoing each step in turn stays finite where something is scaled to nothing.
Mat4 SceneObject::WorldToLocal() const {
    const Quat back = glm::conjugate(mLocalRotation);
    // Takes off position, then rotation, then scale. At position 5 with scale 2, the parent's
    // point 9 becomes 4, then 2.
    const Mat4 parentToLocal =
        Compose(Vec3(0), kNoRotation, Undo(Vec3(1), mLocalScale)) * Compose(back * -mLocalPosition, back, Vec3(1));
    return mParent ? parentToLocal * mParent->WorldToLocal() : parentToLocal;
}

void SceneObject::MarkMoved() {
    // Everything below a marked object is marked already, since updating a child would have
    // cleared this mark too. Repeated moves therefore cost no walk through the tree.
    if (std::exchange(mMoved, true)) return;
    for (const auto& child : mChildren) child->MarkMoved();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *mComponents.emplace_back(std::move(component));
    // Set before Create, so that Object() works in OnCreate.
    added.mObject = this;
    World& world = World::Current();
    if (world.mBuildDepth > 0) {
        // During a build, creation is put off, so that OnCreate does not meet a half-built tree.
        world.mUncreated.emplace_back(added);
    } else {
        added.Create();
    }
}

bool SceneObject::SendMessage(std::string_view message, const std::string& text) {
    // Copies of the handlers, since one that runs may add components or answers to the lists
    // walked here.
    std::vector<std::function<void(const std::string&)>> handlers;
    for (const auto& component : mComponents) {
        for (const auto& entry : component->mMessageHandlers) {
            if (entry.message == message) handlers.push_back(entry.handler);
        }
    }
    for (const auto& handler : handlers) World::Current().Guard([&] { handler(text); });
    // Tells whether there was a handler, not how it fared.
    return !handlers.empty();
}

void SceneObject::BroadcastMessage(std::string_view message, const std::string& text) {
    std::vector<Handle<SceneObject>> receivers;
    Visit([&](SceneObject& object) { receivers.emplace_back(object); });
    for (const auto& receiver : receivers) receiver->SendMessage(message, text);
}

SceneObject& CreateObject(std::string name) { return World::Current().AddRoot(std::move(name)); }

Handle<SceneObject> FindObject(std::string_view name) {
    const size_t slash = name.find('/');
    const std::string_view first = name.substr(0, slash), rest = slash == name.npos ? "" : name.substr(slash + 1);
    // The first name may match an active object at any depth, not just a root. The end of the path
    // is checked again because Find also returns inactive objects.
    for (const auto& start : ActiveObjects([&](const SceneObject& object) { return object.Name() == first; })) {
        if (auto found = start->Find(rest); found && found->ActiveInHierarchy()) return found;
    }
    return {};
}

Handle<SceneObject> FindWithTag(std::string_view tag) {
    const auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Handle<SceneObject>> FindAllWithTag(std::string_view tag) {
    return ActiveObjects([&](const SceneObject& object) { return object.Tag() == tag; });
}

std::vector<Handle<SceneObject>> RootObjects() { return World::Current().Roots(); }

}  // namespace lark

// A named place in the scene, with its transform, its children and its components. Its parent owns it, or the World.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace lark {

class Component;

// An object is on one layer from 0 to 31; cameras and ray casts choose layers with a mask.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;
constexpr LayerMask MaskOf(int layer) { return 1u << layer; }

enum class Inactive { Skip, Include };
enum class Keep { WorldPose, LocalPose };

class SceneObject final : public Tracked {
public:
    // Use CreateObject or AddChild.
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return mName; }
    SceneObject& SetName(std::string name);
    const std::string& Tag() const { return mTag; }
    SceneObject& SetTag(std::string tag);
    int Layer() const { return mLayer; }
    SceneObject& SetLayer(int layer);
    SceneObject& SetLayerOfTree(int layer);

    bool ActiveSelf() const { return mActiveSelf; }
    bool ActiveInHierarchy() const { return mActiveInHierarchy; }
    SceneObject& SetActive(bool active);

    // Takes effect at the end of the frame, for the children too.
    void Destroy();
    // Lets this object's root survive level loads.
    void KeepAcrossLevels();

    // Hierarchy

    Handle<SceneObject> Parent() const { return mParent; }
    SceneObject& Root();
    void SetParent(const Handle<SceneObject>& parent, Keep keep = Keep::WorldPose);
    // A new empty child at this object's origin, on its layer.
    SceneObject& AddChild(std::string name);
    int ChildCount() const { return int(mChildren.size()); }
    SceneObject& Child(int index) const { return *mChildren.at(index); }
    std::vector<Handle<SceneObject>> Children() const;
    // A child by name, or a descendant by a path such as "Panel/Thumb". Finds inactive ones too.
    Handle<SceneObject> Find(std::string_view path);
    // The first object of that name among this and all below it, active or not.
    Handle<SceneObject> FindDescendant(std::string_view name);
    bool IsWithin(const SceneObject& ancestorOrSelf) const;
    std::string Path() const;

    // Visits this object and those below it, each before its children. The visitor must not re-parent any.
    template <class Visitor>
    void Visit(Visitor&& visit, Inactive inactive = Inactive::Skip) {
        visit(*this);
        for (size_t i = 0; i < mChildren.size(); ++i) {
            if (mChildren[i]->mActiveSelf || inactive == Inactive::Include) mChildren[i]->Visit(visit, inactive);
        }
    }

    // Transform

    Vec3 LocalPosition() const { return mLocalPosition; }
    Quat LocalRotation() const { return mLocalRotation; }
    Vec3 LocalEuler() const { return ToEuler(mLocalRotation); }
    Vec3 LocalScale() const { return mLocalScale; }
    SceneObject& SetLocalPosition(Vec3 position);
    SceneObject& SetLocalRotation(Quat rotation);
    SceneObject& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(FromEuler(degrees)); }
    SceneObject& SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    // The product of the scales from the root down.
    Vec3 WorldScale() const;
    SceneObject& SetPosition(Vec3 position);
    SceneObject& SetRotation(Quat rotation);
    SceneObject& SetEuler(Vec3 degrees) { return SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    // About the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(mLocalRotation * FromEuler(degrees)); }
    void RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);
    void LookAt(Vec3 worldPoint, Vec3 up = kUp);

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal() * Vec4(world, 1); }

    // Components. A T to look for is a component class, one of its bases, or an interface.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    Handle<T> Get() const {
        for (const auto& component : mComponents) {
            if (Handle<T> found = Match<T>(component)) return found;
        }
        return {};
    }

    template <class T>
    T& GetOrAdd() {
        Handle<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<Handle<T>> GetAll() const {
        std::vector<Handle<T>> all;
        Collect(all);
        return all;
    }

    // On this object or below it, in hierarchy order.
    template <class T>
    Handle<T> GetInChildren(Inactive inactive = Inactive::Skip) {
        Handle<T> found;
        Visit([&](SceneObject& object) { found = found ? found : object.Get<T>(); }, inactive);
        return found;
    }

    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<Handle<T>> all;
        Visit([&](SceneObject& object) { object.Collect(all); }, inactive);
        return all;
    }

    // On this object or the nearest one above it.
    template <class T>
    Handle<T> GetInParents() const {
        Handle<T> found = Get<T>();
        return found || !mParent ? found : mParent->GetInParents<T>();
    }

    // Calls every component of this object that answers the message; false when none does.
    bool SendMessage(std::string_view message, const std::string& text = {});
    // The same for this object and the active ones below it.
    void BroadcastMessage(std::string_view message, const std::string& text = {});

private:
    friend class World;

    template <class T, class Owned>
    static Handle<T> Match(const Owned& component) {
        T* match = dynamic_cast<T*>(component.get());
        return match ? Handle<T>(match, *component) : Handle<T>();
    }

    template <class T>
    void Collect(std::vector<Handle<T>>& all) const {
        for (const auto& component : mComponents) {
            if (Handle<T> found = Match<T>(component)) all.push_back(std::move(found));
        }
    }

    void Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<SceneObject>>& Siblings();
    std::unique_ptr<SceneObject> Detach();
    void RefreshActive();
    void MarkMoved();

    std::string mName;
    std::string mTag;
    int mLayer = kDefaultLayer;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    bool mKeptAcrossLevels = false;

    SceneObject* mParent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;

    Vec3 mLocalPosition{0};
    Quat mLocalRotation{1, 0, 0, 0};
    Vec3 mLocalScale{1};
    mutable Mat4 mLocalToWorld{1};
    mutable bool mMoved = true;  // if so, then so is everything below
};

// A new empty object at the root of the scene.
SceneObject& CreateObject(std::string name = {});

// These look among the active objects, in hierarchy order. A name may be a path such as "Panel/Thumb".
Handle<SceneObject> FindObject(std::string_view name);
Handle<SceneObject> FindWithTag(std::string_view tag);
std::vector<Handle<SceneObject>> FindAllWithTag(std::string_view tag);
std::vector<Handle<SceneObject>> RootObjects();

template <class T>
std::vector<Handle<T>> FindComponents() {
    std::vector<Handle<T>> all;
    for (const auto& root : RootObjects()) {
        if (!root->ActiveSelf()) continue;
        for (auto& found : root->GetAllInChildren<T>()) all.push_back(std::move(found));
    }
    return all;
}

template <class T>
Handle<T> FindComponent() {
    auto all = FindComponents<T>();
    return all.empty() ? Handle<T>() : all.front();
}

}  // namespace lark

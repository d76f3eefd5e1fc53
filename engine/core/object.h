#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/maths.h"

namespace engine {

// Fills in a new object: its components and its children.
using Recipe = std::function<void(Object& root)>;

enum class Search { ActiveOnly, IncludeInactive };
enum class Keep { WorldPose, LocalPose };

namespace detail {
// Each object's count of changes to its local pose, by handle slot, kept by object.cpp: read inline, so that whoever
// polls many objects for a change reads this small table rather than the objects.
struct LocalPoseStamps {
    const std::uint32_t* data = nullptr;
    std::size_t size = 0;
};
extern LocalPoseStamps local_pose_stamps;
}  // namespace detail

// A node of the scene: a name, a pose, ordered children and components. Its parent owns it, and the scene owns the
// roots; everything else holds a Ref<Object>.
class Object final : public Tracked {
public:
    ~Object();

    std::string name;
    std::string tag;
    Layer layer;
    // Within one build, lower numbers get their creation and start hooks first; equal ones go in the order in which
    // the components were added. Unset takes the parent's, and 0 at a root.
    std::optional<int> hook_order;

    void SetLayerRecursively(Layer new_layer);

    // Activity
    bool IsActiveSelf() const { return active_self_; }
    bool IsActive() const { return active_; }  // itself and all its parents
    void SetActive(bool active);
    // False while its recipe or scene is still being built, and for ever in a template's prototype.
    bool IsLive() const { return live_; }

    // Hierarchy
    Ref<Object> Parent() const { return parent_; }
    Object& Root();
    // Changes whenever HierarchyVersion changes for something within the tree of this object's root, and when an
    // object enters or leaves that tree: what watches one tree need not redo its work for a change in another.
    std::uint64_t TreeVersion() const;
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    Object& AddChild(std::string child_name, Vec3 local_position = {});  // on this object's layer
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const;  // throws when out of range
    std::vector<Ref<Object>> Children() const;
    Ref<Object> Find(std::string_view path) const;              // "Body/Head"; inactive ones too
    Ref<Object> FindDescendant(std::string_view wanted) const;  // by name, at any depth
    bool IsWithin(const Object& ancestor) const;                // true for itself
    std::string Path() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Pose, relative to the parent
    Vec3 LocalPosition() const { return local_position_; }
    Quat LocalRotation() const { return local_rotation_; }
    Vec3 LocalEuler() const { return EulerAngles(local_rotation_); }
    Vec3 LocalScale() const { return local_scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    // Pose, in the world
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetWorldEuler(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    void SetRight(Vec3 direction) { SetRotation(FromToRotation(kRight, direction)); }
    void SetUp(Vec3 direction) { SetRotation(FromToRotation(kUp, direction)); }
    void LookAt(Vec3 point, Vec3 up = kUp);
    void Move(Vec3 world_offset) { SetPosition(Position() + world_offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(local_rotation_ * Euler(degrees)); }  // about its own axes
    Vec3 ToWorld(Vec3 local_point) const;
    Vec3 ToLocal(Vec3 world_point) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }
    const Mat4& WorldMatrix() const;
    // Changes whenever the world pose does, for those who cache something derived from it.
    std::uint32_t PoseVersion() const;
    // Changes whenever the local pose is set, read without touching the object; 0 for a handle of no object.
    static std::uint32_t LocalPoseStamp(Handle object) {
        return object.slot < detail::local_pose_stamps.size ? detail::local_pose_stamps.data[object.slot] : 0;
    }

    // Components. On a live, active object a new one gets its creation hook inside Add.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
    }
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FirstMatch(&Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Cast<T>(Matches(&Is<T>, false, Search::IncludeInactive));
    }
    // These three look at the object itself first.
    template <class T>
    Ref<T> GetInParents() const {
        return static_cast<T*>(FirstMatchInParents(&Is<T>));
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FirstMatchInChildren(&Is<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        return Cast<T>(Matches(&Is<T>, true, search));
    }
    // Whether any of its components implements an interface.
    template <class Interface>
    bool Implements() const {
        return FirstMatch(&Is<Interface>) != nullptr;
    }
    // Calls `visit(component, interface)` for each component that implements an interface. It may edit the object.
    template <class Interface, class F>
    void ForEach(F visit) const {
        for (const Ref<Component>& component : Matches(&Is<Interface>, false, Search::IncludeInactive)) {
            if (component) visit(*component, dynamic_cast<Interface&>(*component));
        }
    }

    // The prototype that this was instantiated from; a prototype gives itself.
    Ref<Object> Prototype() const { return prototype_; }

    // The untyped halves of the searches.
    using Filter = bool (*)(const Component&);
    template <class T>
    static bool Is(const Component& component) {
        static CastMemo memo;
        return memo.Answer(component, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    // One cast's answers by component type, worked out once each: the answer is the same for every component of a
    // type. A small open table of its own per cast, so that a search reads a cache line or two, not a shared map.
    class CastMemo {
    public:
        bool Answer(const Component& component, Filter cast);

    private:
        struct Entry {
            const std::type_info* type = nullptr;
            bool is = false;
        };
        std::vector<Entry> entries_;
        std::size_t used_ = 0;
    };
    template <class T>
    static std::vector<Ref<T>> Cast(const std::vector<Ref<Component>>& components) {
        std::vector<Ref<T>> typed(components.size());
        for (std::size_t i = 0; i < components.size(); ++i) typed[i] = static_cast<T*>(components[i].get());
        return typed;
    }

private:
    friend class Lifecycle;
    friend class Scenes;

    Object() = default;

    Component& Attach(Component* owned);
    Component* FirstMatch(Filter filter) const;
    Component* FirstMatchInParents(Filter filter) const;
    Component* FirstMatchInChildren(Filter filter, Search search) const;
    std::vector<Ref<Component>> Matches(Filter filter, bool deep, Search search) const;
    void CollectMatches(Filter filter, bool deep, Search search, std::vector<Ref<Component>>& found) const;
    // After its local pose was set.
    void LocalPoseSet();
    void MarkMoved();
    void RefreshWorldPose() const;

    // First, in the cache line of the public layer: what each frame's checks read of an object that stands still.
    mutable std::uint32_t pose_version_ = 0;
    mutable bool moved_ = true;
    bool active_self_ = true;
    bool active_ = true;
    bool live_ = false;
    bool dormant_ = false;  // a prototype's root
    bool survives_loads_ = false;
    bool dying_ = false;

    Object* parent_ = nullptr;
    std::uint64_t tree_version_ = 0;  // at a root: the hierarchy version of the last change within its tree
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const Recipe> recipe_;
    Ref<Object> prototype_;

    Vec3 local_position_;
    Quat local_rotation_;
    Vec3 local_scale_ = kOne;
    mutable Mat4 world_matrix_;
    mutable Quat world_rotation_;
    // The world matrix's inverse for ToLocal, kept while the pose version it was made at holds: an object that stands
    // still is often the parent of those placed in world space every frame.
    mutable Mat4 world_inverse_;
    mutable std::uint32_t inverse_version_ = 0;
};

// A new, empty root of the scene.
Object& NewObject(std::string name, Vec3 position = {});

// Builds an object whole and only then runs its creation hooks; inside another build they wait for that one's end.
// The object remembers its recipe, so Instantiate can copy it: what the recipe captures must outlive the object.
Object& BuildObject(std::string name, Recipe recipe, Ref<Object> parent = {});

// Runs the source's recipe again and takes the root's name, layer, active flag and local pose from the source, which
// is a prototype or an object that was built or instantiated.
Object& Instantiate(Ref<Object> source, Ref<Object> parent = {});
Object& Instantiate(Ref<Object> source, Vec3 position, Quat rotation, Ref<Object> parent = {});

// At the end of the frame, or of the frame in which the scaled delay runs out; harmless when asked twice or of nothing.
void Destroy(Ref<Object> object, float delay = 0);
void DestroyNow(Ref<Object> object);

// Changes whenever any object is made, destroyed, re-parented, reordered, activated or deactivated, and whenever a
// component is added, removed, enabled or disabled.
std::uint64_t HierarchyVersion();

}  // namespace engine

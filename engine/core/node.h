#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

/// One bit for each of the 32 layers. A game names its layers with constants of its own.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask LayerBit(int layer) {
    return 1u << layer;
}

/// Whether a search below a node also looks at inactive nodes.
enum class Search { Active, All };
/// Which pose stays as it is when a node changes parent.
enum class Keep { World, Local };

/// Where a new instance goes; this is applied before it wakes. What is not given keeps the template's local value.
struct Placement {
    Node* parent = nullptr;
    std::optional<Vec3> position;  // in the world
    std::optional<Quat> rotation;  // in the world
};

/// A place in the scene tree: a name, a tag, a layer, a transform, ordered children, and the components that act there.
/// The tree owns its nodes; keep a `Ref<Node>`, never a pointer.
class Node final : public Object {
    struct Key {};

public:
    Node(Key, std::string name) : name(std::move(name)) {}
    Node(Key, const Node& original);

    // Making nodes

    /// A new root of the scene.
    static Node& Create(std::string name, Vec3 position = {});
    /// A root that never wakes and is never found or drawn: something to read, change and `Copy`. It goes with the
    /// scene unless it is kept.
    static Node& CreateOriginal(std::string name);
    /// The child starts on this node's layer.
    Node& AddChild(std::string childName, Vec3 position = {});
    /// A deep copy named "<name>(Clone)", awake on return if it is active.
    Node& Copy(const Placement& placement = {}) const;

    // Identity

    const std::string& Name() const { return name; }
    Node& SetName(std::string value);
    /// "Root/Child/Name".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    Node& SetTag(std::string value);
    int Layer() const { return layer; }
    Node& SetLayer(int value);
    Node& SetLayerOfTree(int value);

    // Life

    /// The node's own switch.
    bool Active() const { return active; }
    /// Whether it and every node above it is switched on.
    bool ActiveInTree() const { return activeInTree; }
    /// Runs wake, enable or disable on the subtree inside the call, in building order.
    Node& SetActive(bool value);
    /// Lets a root outlive scene loads. On any other node it does nothing.
    void KeepAcrossScenes() { kept = !parent; }
    /// Made by `CreateOriginal`.
    bool IsOriginal() const { return isOriginal; }
    /// At the end of the frame, with the children that it has then. It is no longer drawn.
    void Destroy();
    void DestroyAfter(float scaledSeconds);
    void DestroyNow();
    void DestroyChildren();
    /// Whether it or a node above it is about to be destroyed.
    bool IsDoomed() const;

    // The tree

    Node* Parent() const { return parent; }
    Node& Root();
    /// Becomes the last child of `newParent`, or a root.
    void SetParent(Node* newParent, Keep keep = Keep::World);
    /// The live list: take `ChildrenSnapshot` for a loop that adds, re-parents or destroys at once.
    std::span<Node* const> Children() const { return children; }
    std::vector<Node*> ChildrenSnapshot() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is none.
    Node& Child(int index) const;
    Node& Child(std::string_view path) const;
    /// By a path such as "Panel/Title", inactive nodes included. Null when there is none.
    Node* FindChild(std::string_view path) const;
    /// The first node of that name anywhere below, depth first, inactive nodes included.
    Node* FindDescendant(std::string_view wanted) const;
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    int SiblingIndex() const;
    /// Clamped. Later siblings are drawn on top in the UI.
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Searching the whole scene, which sees active nodes only

    static std::span<Node* const> Roots();
    /// By name, or by "Name/Child".
    static Node* Find(std::string_view path);
    static Node* FindWithTag(std::string_view wanted);
    static std::vector<Node*> FindAllWithTag(std::string_view wanted);
    template <class T>
    static T* FindComponent();
    template <class T>
    static std::vector<T*> FindComponents();

    // Components. `T` may be a base class or an interface in every lookup.

    /// Wakes and enables it inside the call, unless the node is inactive or a scene or template is being built.
    template <class T, class... Args>
    T& Add(Args&&... args);
    /// Null when there is none.
    template <class T>
    T* Get() const;
    /// Throws when there is none.
    template <class T>
    T& Need() const;
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const;
    /// On this node or the nearest above it, active or not.
    template <class T>
    T* GetAbove() const;
    /// On this node or below it, depth first.
    template <class T>
    T* GetBelow(Search search = Search::Active) const;
    template <class T>
    std::vector<T*> GetAllBelow(Search search = Search::Active) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The transform. Setting a value that is not finite is refused with an error that names the node.

    Vec3 LocalPosition() const { return localPosition; }
    Node& SetLocalPosition(Vec3 value);
    Quat LocalRotation() const { return localRotation; }
    Node& SetLocalRotation(Quat value);
    /// Angles that were set read back exactly, -90 and 720 too; those that come from a rotation are in 0..360.
    Vec3 LocalEuler() const { return localEuler ? *localEuler : ToEuler(localRotation); }
    Node& SetLocalEuler(Vec3 degrees);
    Vec3 LocalScale() const { return localScale; }
    Node& SetLocalScale(Vec3 value);
    Node& SetLocalScale(float value) { return SetLocalScale({value, value, value}); }

    Vec3 Position() const { return parent ? Vec3(WorldMatrix()[3]) : localPosition; }
    Node& SetPosition(Vec3 value);
    Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
    Node& SetRotation(Quat value);
    Vec3 Euler() const;
    Node& SetEuler(Vec3 degrees);
    /// Position and rotation in the world, as one change.
    Node& SetPose(Vec3 position, Quat rotation);
    /// Exact unless a rotated node is skewed by an unevenly scaled parent.
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const;

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Along the world's axes.
    Node& Translate(Vec3 offset) { return SetPosition(Position() + offset); }
    /// About its own axes.
    Node& Rotate(Vec3 degrees) { return SetLocalRotation(glm::normalize(localRotation * FromEuler(degrees))); }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    /// An axis scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Component;
    friend class World;

    static Node& Adopt(std::unique_ptr<Node> node, Node* parent);
    static void DestroyTogether(std::span<Node* const> nodes);
    Node& CopyWith(class Twins& twins, Node* newParent) const;
    std::vector<Node*>& Siblings() const;
    void Attach(std::unique_ptr<Component> component, const detail::ComponentType& type);
    void Remove(Component& component);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkDying(std::vector<Component*>& affected);
    void Bury();
    bool Accepts(bool finite) const;
    void TransformChanged(bool reparented = false);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T>
    static T* Cast(Component& component) {
        if constexpr (std::is_final_v<T>) {
            return component.type == &kTypeOf<T> ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    // An override is either out of reach or a member of another class; both fail these tests.
    template <class T>
    static constexpr bool kIgnoresStay = requires {
        { &T::OnContactStay } -> std::same_as<void (Component::*)(const Contact2D&)>;
        { &T::OnTriggerStay } -> std::same_as<void (Component::*)(const Contact2D&)>;
        { &T::OnContactStay3D } -> std::same_as<void (Component::*)(const Contact3D&)>;
        { &T::OnTriggerStay3D } -> std::same_as<void (Component::*)(const Contact3D&)>;
    };

    template <class T>
    static constexpr detail::ComponentType DescribeType() {
        if constexpr (std::is_copy_constructible_v<T>) {
            return {sizeof(T),
                    [](void* memory, const Component& original) -> Component* {
                        return std::construct_at(static_cast<T*>(memory), static_cast<const T&>(original));
                    },
                    !kIgnoresStay<T>};
        } else {
            return {sizeof(T), nullptr, !kIgnoresStay<T>};
        }
    }

    template <class T>
    static constexpr detail::ComponentType kTypeOf = DescribeType<T>();

    /// Depth first, until `visit` answers true; returns whether it did.
    bool VisitComponents(Search search, const std::function<bool(Component&)>& visit) const;
    static void VisitScene(const std::function<bool(Component&)>& visit);

    std::string name;
    std::string tag;
    int layer = 0;
    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;
    size_t storageIndex = 0;

    Vec3 localPosition;
    Quat localRotation = kNoRotation;
    Vec3 localScale{1, 1, 1};
    std::optional<Vec3> localEuler = Vec3{};
    std::optional<Vec3> worldEuler;
    mutable Mat4 worldMatrix;
    mutable bool worldMatrixStale = true;

    bool active = true;
    bool activeInTree = true;
    bool isOriginal = false;
    bool kept = false;
    bool doomed = false;
    bool dying = false;
    bool buried = false;
};

/// While one exists, new components wait; when the outermost ends they wake in building order. Scenes and templates
/// are built inside one. Use it to put something together during play.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope();
};

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), kTypeOf<T>);
    return added;
}

template <class T>
T* Node::Get() const {
    for (const auto& component : components) {
        if (T* found = Cast<T>(*component)) return found;
    }
    return nullptr;
}

template <class T>
T& Node::Need() const {
    T* found = Get<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
}

template <class T>
std::vector<T*> Node::GetAll() const {
    std::vector<T*> all;
    for (const auto& component : components) {
        if (T* found = Cast<T>(*component)) all.push_back(found);
    }
    return all;
}

template <class T>
T* Node::GetAbove() const {
    for (const Node* node = this; node; node = node->parent) {
        if (T* found = node->Get<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Node::GetBelow(Search search) const {
    T* found = nullptr;
    VisitComponents(search, [&found](Component& component) { return (found = Cast<T>(component)) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> Node::GetAllBelow(Search search) const {
    std::vector<T*> all;
    VisitComponents(search, [&all](Component& component) {
        if (T* found = Cast<T>(component)) all.push_back(found);
        return false;
    });
    return all;
}

template <class T>
T* Node::FindComponent() {
    T* found = nullptr;
    VisitScene([&found](Component& component) { return (found = Cast<T>(component)) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> Node::FindComponents() {
    std::vector<T*> all;
    VisitScene([&all](Component& component) {
        if (T* found = Cast<T>(component)) all.push_back(found);
        return false;
    });
    return all;
}

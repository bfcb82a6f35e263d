#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/node.h"

namespace VornEditor {

/// Makes scene objects that carry a component, and copies and strips components.
class ComponentBuilderUtility {
public:
    /// A new node named `name` (the type's short name when empty), under `parent`'s node at its origin if given,
    /// with its `T`, added if it had none.
    template <class T>
    static T& BuildComponent(std::string name = {}, Node* parent = nullptr) {
        Node& node = MakeNode(name.empty() ? ShortName(typeid(T)) : std::move(name), parent);
        return node.GetOrAdd<T>();
    }
    template <class T>
    static T& BuildComponent(std::string name, Component& parent) {
        return BuildComponent<T>(std::move(name), &parent.node());
    }
    template <class T>
    static T& BuildComponent(Component& parent) {
        return BuildComponent<T>({}, &parent.node());
    }

    /// The first active `T` in the scene, else a new one.
    template <class T>
    static T& BuildComponentIfDoesntExist(std::string name = {}, Node* parent = nullptr) {
        if (T* found = Node::FindComponent<T>()) return *found;
        return BuildComponent<T>(std::move(name), parent);
    }

    /// A new `T` at the place of another component: under its parent, with its local pose.
    template <class T>
    static T& BuildAtSamePlace(Component& place) {
        T& built = BuildComponent<T>();
        Node& node = built.node();
        node.SetParent(place.node().Parent(), Keep::Local);
        node.SetLocalPosition(place.node().LocalPosition());
        node.SetLocalRotation(place.node().LocalRotation());
        node.SetLocalScale(place.node().LocalScale());
        return built;
    }

    template <class T>
    static T* GetOrAddComponent(Node* node) {
        return node ? &node->GetOrAdd<T>() : nullptr;
    }
    template <class T>
    static T* GetOrAddComponent(Component* component) {
        return component ? GetOrAddComponent<T>(&component->node()) : nullptr;
    }

    /// Whether a component is of a listed kind: that kind exactly or one derived from it.
    using Kind = std::function<bool(const Component&)>;
    template <class T>
    static Kind KindOf() {
        return [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    }

    /// Destroys each component whose match with the kinds differs from `keepComponentTypes`: true keeps only the
    /// listed kinds, false removes only them.
    static void DestroyComponents(Node& node, const std::vector<Kind>& componentTypes, bool keepComponentTypes,
                                  bool immediateDestruction);
    /// A copy of the node, named, that keeps only components of the listed kinds.
    static Node& CopyComponents(std::string name, const Node& node, const std::vector<Kind>& componentTypesToCopy);
    template <class T>
    static Node& CopyComponents(std::string name, const Node& node) {
        return CopyComponents(std::move(name), node, {KindOf<T>()});
    }

    static std::string ShortName(const std::type_info& type);

private:
    static Node& MakeNode(std::string name, Node* parent);
};

/// Logs each time it is enabled.
class Debug_OnEnable : public Component {
private:
    void OnEnable() override;
};

/// Logs each time it is disabled.
class Debug_OnDisable : public Component {
private:
    void OnDisable() override;
};

/// A reference held with its owner; an owning one destroys what it holds when it goes.
class Reference_OneOwner_Object : public Object {
public:
    Reference_OneOwner_Object() = default;
    Reference_OneOwner_Object(const Reference_OneOwner_Object&) = delete;
    ~Reference_OneOwner_Object() override;

    void Create(Node* a_rReference, const Object* a_rOwner, bool a_bOwnResource);
    Node* Reference() const { return reference.Get(); }
    void SetReference(Node* value) { reference = value; }
    const Object* Owner() const { return owner.Get(); }

private:
    bool ownResource = false;
    Ref<Node> reference;
    Ref<const Object> owner;
};

}  // namespace VornEditor

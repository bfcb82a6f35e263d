/*
 * Creates and names nodes for the component builder's templates, and strips nodes down to chosen
 * component kinds. A filtered copy is a full copy put through the same stripping step. Two logging
 * components and a reference that may own its node complete the set.
 */
#include "framework/VornEditor/component_builder.h"

#include "engine/core/log.h"

namespace VornEditor {

std::string ComponentBuilderUtility::ShortName(const std::type_info& type) {
    const std::string full = detail::TypeName(type);
    // The last "::" ends the qualifiers, so "A::B::Foo" gives "Foo"; an unqualified name comes
    // back whole.
    const size_t last = full.rfind("::");
    return last == std::string::npos ? full : full.substr(last + 2);
}

Node& ComponentBuilderUtility::MakeNode(std::string name, Node* parent) {
    if (!parent) return Node::Create(std::move(name));
    return parent->AddChild(std::move(name));
}

void ComponentBuilderUtility::DestroyComponents(Node& node, const std::vector<Kind>& kinds, bool keep, bool immediate) {
    // The walk goes over a copy, since destroying at once changes the node's list.
    std::vector<Component*> snapshot;
    for (const auto& component : node.Components()) snapshot.push_back(component.get());
    for (Component* component : snapshot) {
        bool matches = false;
        for (const Kind& kind : kinds) matches = matches || kind(*component);
        // With keep true a listed kind is skipped and the rest go; with keep false an unlisted
        // kind is skipped.
        if (matches == keep) continue;
        if (immediate) {
            component->DestroyNow();
        } else {
            component->Destroy();
        }
    }
}

Node& ComponentBuilderUtility::CopyComponents(std::string name, const Node& node, const std::vector<Kind>& kinds) {
    Node& copy = node.Copy();
    copy.SetName(std::move(name));
    // Destroyed at once, so the caller doesn't receive a copy still carrying unwanted components.
    DestroyComponents(copy, kinds, true, true);
    return copy;
}

void Debug_OnEnable::OnEnable() {
    Log::Info("On Enable : " + node().Name() + " " + TypeName());
}

void Debug_OnDisable::OnDisable() {
    Log::Info("On Disable : " + node().Name() + " " + TypeName());
}

void Reference_OneOwner_Object::Create(Node* a_rReference, const Object* a_rOwner, bool a_bOwnResource) {
    reference = a_rReference;
    owner = a_rOwner;
    ownResource = a_bOwnResource;
}

Reference_OneOwner_Object::~Reference_OneOwner_Object() {
    // Acts on the node held last: one replaced through SetReference or Create is not destroyed
    // here.
    if (ownResource && reference) reference->DestroyNow();
}

}  // namespace VornEditor

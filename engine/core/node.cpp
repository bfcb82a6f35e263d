/*
 * Makes, copies, switches, moves, searches and destroys the nodes of the scene tree. New nodes
 * enter World's storage and a sibling list through Adopt, and Bury takes them out of storage
 * again. Activity is cached per node: SpreadActivity recomputes it down the tree first, and only
 * then does RefreshActivity call the components. A copy is planned in full through Twins, then
 * built parent first, inside a BuildScope that holds its components back until name, parent and
 * pose are set. Destruction marks the whole subtree, runs the callbacks, then moves the memory to
 * World's graveyard.
 */
#include "engine/core/node.h"

#include "engine/core/twins.h"
#include "engine/core/world.h"

namespace {

// Ids are handed out in rising order, so sorting by id restores the order in which objects were
// made, whatever their place in the tree.
void SortInBuildingOrder(auto& objects) {
    std::ranges::sort(objects, {}, [](const Object* object) { return object->Id(); });
}

/// Depth first over the active nodes, until `visit` answers true; returns that node.
Node* VisitActive(std::span<Node* const> nodes, const auto& visit) {
    for (Node* node : nodes) {
        // An inactive node hides its whole subtree, as no node below it can be active in the tree.
        if (!node->ActiveInTree()) continue;
        if (visit(*node)) return node;
        if (Node* found = VisitActive(node->Children(), visit)) return found;
    }
    return nullptr;
}

void CollectTree(const Node& node, std::vector<const Object*>& objects) {
    objects.push_back(&node);
    for (const auto& component : node.Components()) objects.push_back(component.get());
    for (const Node* child : node.Children()) CollectTree(*child, objects);
}

}  // namespace

BuildScope::BuildScope() {
    ++World::Current().buildDepth;
}
BuildScope::~BuildScope() {
    World::Current().EndBuild();
}

// Only the node's own settings are copied. Links, components and the states of being kept, doomed
// or an original start afresh, so a copy of an original is an ordinary node that can wake.
Node::Node(Key, const Node& original)
    : Object(original),
      name(original.name),
      tag(original.tag),
      layer(original.layer),
      localPosition(original.localPosition),
      localRotation(original.localRotation),
      localScale(original.localScale),
      localEuler(original.localEuler),
      active(original.active) {}

Node& Node::Adopt(std::unique_ptr<Node> node, Node* parent) {
    auto& storage = World::Current().nodes;
    // This is the index the node is about to get at the back of the storage; Bury relies on it to
    // find the node without a search.
    node->storageIndex = storage.size();
    node->parent = parent;
    // No callback is needed here, since the node has no components yet. The parent must be set by
    // now, because Siblings below depends on it.
    node->activeInTree = node->active && (!parent || parent->activeInTree);
    node->Siblings().push_back(node.get());
    return *storage.emplace_back(std::move(node));
}

Node& Node::Create(std::string name, Vec3 position) {
    return Adopt(std::make_unique<Node>(Key{}, std::move(name)), nullptr).SetLocalPosition(position);
}

Node& Node::CreateOriginal(std::string name) {
    Node& node = Create(std::move(name));
    node.isOriginal = true;
    // Set directly, as there is nothing to notify yet. SpreadActivity keeps it false from here on,
    // and children take it over in Adopt.
    node.activeInTree = false;
    return node;
}

Node& Node::AddChild(std::string childName, Vec3 position) {
    Require(!buried, "a destroyed node cannot take children");
    return Adopt(std::make_unique<Node>(Key{}, std::move(childName)), this).SetLayer(layer).SetLocalPosition(position);
}

Node& Node::Copy(const Placement& placement) const {
    std::vector<const Object*> originals;
    CollectTree(*this, originals);
    // Twins get their ids in the order of planning, so the copy wakes in the same order as its
    // template was built. If a node has id 5, its component 9 and its child 7, the twins are
    // planned for 5, 7, 9 and get rising ids in that order.
    SortInBuildingOrder(originals);

    // Outlives the placement below, so components do not wake at the template's pose.
    const BuildScope scope;
    Node* copy = nullptr;
    {
        Twins twins;
        for (const Object* original : originals) {
            const auto* component = dynamic_cast<const Component*>(original);
            // Checked while planning, before anything is constructed; on a throw Twins gives back
            // the memory and handles it had set aside.
            if (component && !component->type->copyInto) {
                throw std::logic_error(Path() + " cannot be copied: give " + component->TypeName() +
                                       " a copy constructor");
            }
            twins.Plan(*original, component ? component->type->size : sizeof(Node));
        }
        copy = &CopyWith(twins, nullptr);
    }
    copy->name += "(Clone)";
    // The parent comes first, because the world position and rotation set next are turned into
    // local values under it.
    copy->SetParent(placement.parent, Keep::Local);
    if (placement.position) copy->SetPosition(*placement.position);
    if (placement.rotation) copy->SetRotation(*placement.rotation);
    return *copy;
}

Node& Node::CopyWith(Twins& twins, Node* newParent) const {
    // The node is constructed in memory set aside by the plan, so references to it could be
    // redirected before it existed. The unique_ptr takes over that memory.
    Node& copy = Adopt(std::unique_ptr<Node>(std::construct_at(static_cast<Node*>(twins.Claim(*this)), Key{}, *this)),
                       newParent);
    for (const auto& component : components) {
        Component& twin = *copy.components.emplace_back(component->type->copyInto(twins.Claim(*component), *component));
        twin.owner = &copy;
        World::Current().Hold(twin);
    }
    for (const Node* child : children) child->CopyWith(twins, &copy);
    return copy;
}

Node& Node::SetName(std::string value) {
    name = std::move(value);
    return *this;
}

std::string Node::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

Node& Node::SetTag(std::string value) {
    tag = std::move(value);
    return *this;
}

Node& Node::SetLayer(int value) {
    // LayerBit shifts a 32-bit value by this number, so 32 or more would be undefined.
    Require(value >= 0 && value < 32, "a layer is a number from 0 to 31");
    layer = value;
    return *this;
}

Node& Node::SetLayerOfTree(int value) {
    // Children go first, so the range check first runs at a leaf, before any layer in the tree has
    // been written.
    for (Node* child : children) child->SetLayerOfTree(value);
    return SetLayer(value);
}

Node& Node::SetActive(bool value) {
    active = value;
    RefreshActivity();
    return *this;
}

void Node::RefreshActivity() {
    // Callbacks may activate other nodes, so each call works on its own stretch of the shared list.
    std::vector<Component*>& affected = World::Current().refreshStack;
    const size_t first = affected.size();
    SpreadActivity(affected);
    std::span stretch = std::span(affected).subspan(first);
    SortInBuildingOrder(stretch);
    // Indexed, with the size read anew, because a nested call may grow the list and move its
    // memory. If this call holds entries 0 to 2, a nested one works from 3 on and cuts the list
    // back to 3 before it returns.
    for (size_t i = first; i < affected.size(); ++i) affected[i]->Refresh();
    affected.resize(first);
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool now = active && !isOriginal && !dying && (!parent || parent->activeInTree);
    // Activity below depends only on this result and on the nodes' own switches, so an unchanged
    // result ends the walk.
    if (now == activeInTree) return;
    activeInTree = now;
    for (const auto& component : components) affected.push_back(component.get());
    for (Node* child : children) child->SpreadActivity(affected);
}

void Node::Destroy() {
    // The exchange lets a node enter the list only once, however often this is called.
    if (!std::exchange(doomed, true)) World::Current().doomedNodes.emplace_back(this);
}

void Node::DestroyAfter(float scaledSeconds) {
    World::Current().DestroyAfter(*this, scaledSeconds);
}

void Node::DestroyNow() {
    Node* const self = this;
    if (!dying) DestroyTogether({&self, 1});
}

void Node::DestroyChildren() {
    // Destroy only marks and lists the child, so the live list does not change under this loop.
    for (Node* child : children) child->Destroy();
}

bool Node::IsDoomed() const {
    return doomed || dying || (parent && parent->IsDoomed());
}

// Every disable precedes every destroy, and all handles stay good until the last of them has run.
void Node::DestroyTogether(std::span<Node* const> nodes) {
    // A handler may put something new below a dying node; that goes too.
    for (std::vector<Component*> affected;; affected.clear()) {
        // All nodes are marked before the first callback, so no handler sees part of the doomed
        // group as still active. Later passes walk the same nodes again and pick up only
        // components not yet destroyed.
        for (Node* node : nodes) node->MarkDying(affected);
        if (affected.empty()) break;
        for (Component* component : affected) component->Refresh();
        for (Component* component : affected) component->RunDestroy();
    }
    for (Node* node : nodes) {
        // A node that lies below another in the list has already been buried along with it.
        if (node->buried) continue;
        std::erase(node->Siblings(), node);
        node->Bury();
    }
}

void Node::MarkDying(std::vector<Component*>& affected) {
    dying = true;
    activeInTree = false;
    for (const auto& component : components) {
        component->dying = true;
        if (!component->destroyed) affected.push_back(component.get());
    }
    for (Node* child : children) child->MarkDying(affected);
}

// The memory stays until the end of the frame, as this node's code may still be on the stack.
void Node::Bury() {
    buried = true;
    Retire();
    for (const auto& component : components) component->Retire();
    for (Node* child : children) child->Bury();

    World& world = World::Current();
    // The last node takes over the freed place, which keeps removal cheap. With five nodes,
    // burying index 2 gives the node at 4 the index 2, swaps the two and drops the back. For the
    // last node itself the swap changes nothing.
    world.nodes.back()->storageIndex = storageIndex;
    std::swap(world.nodes[storageIndex], world.nodes.back());
    world.graveyard.push_back(std::move(world.nodes.back()));
    world.nodes.pop_back();
}

Node& Node::Root() {
    return parent ? parent->Root() : *this;
}

std::vector<Node*>& Node::Siblings() const {
    return parent ? parent->children : World::Current().roots;
}

void Node::SetParent(Node* newParent, Keep keep) {
    if (newParent == parent || dying) return;
    Require(!newParent || !newParent->IsWithin(*this), "a node cannot be put below itself");
    Require(!newParent || !newParent->buried, "a destroyed node cannot take children");
    // The world pose has to be read while the old parent is still linked.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // What leaves a kept tree stays in the scene, and goes with it.
    kept = false;
    // Siblings follows the current parent, so the node leaves the old list before the link changes
    // and joins the new one after.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);

    if (keep == Keep::World) {
        localPosition = parent ? parent->ToLocal(position) : position;
        const Quat relative = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
        // An unchanged rotation keeps the angles that were set, such as 720, which could not be
        // recovered from the quaternion.
        if (relative != localRotation) {
            localRotation = glm::normalize(relative);
            localEuler.reset();
        }
        // With its own scale at 1, WorldScale yields just what the new parent passes down. A node
        // of world scale 6 under a parent of scale 2 gets 3; on an axis where the parent has 0 it
        // keeps its former local scale.
        const Vec3 ownScale = std::exchange(localScale, {1, 1, 1});
        const Vec3 inherited = WorldScale();
        for (int i = 0; i < 3; ++i) localScale[i] = inherited[i] != 0 ? scale[i] / inherited[i] : ownScale[i];
    }
    TransformChanged(true);
    // Comes last, so that callbacks find the new links and pose in place.
    RefreshActivity();
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::logic_error(fmt::format("{} has no child {}", Path(), index));
    return *children[index];
}

Node& Node::Child(std::string_view path) const {
    Node* child = FindChild(path);
    if (!child) throw std::logic_error(fmt::format("{} has no child \"{}\"", Path(), path));
    return *child;
}

Node* Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // Siblings may share a name: for "Panel/Title", a Panel without a Title is passed over and
        // the next Panel is tried.
        if (Node* found = slash == path.npos ? child : child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view wanted) const {
    for (Node* child : children) {
        if (Node* found = child->name == wanted ? child : child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    // A buried node has left its list and must not be put back.
    if (buried) return;
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    // The size is taken after the removal, so it is the last valid place: among three siblings,
    // index 9 becomes 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

std::span<Node* const> Node::Roots() {
    return World::Current().roots;
}

Node* Node::Find(std::string_view path) {
    const size_t slash = path.find('/');
    Node* found = nullptr;
    const Node* start = VisitActive(Roots(), [&](Node& node) {
        if (node.name != path.substr(0, slash)) return false;
        found = slash == path.npos ? &node : node.FindChild(path.substr(slash + 1));
        return found && found->activeInTree;
    });
    // A rejected match can leave an inactive node in `found`, so only `start` tells whether the
    // search succeeded.
    return start ? found : nullptr;
}

Node* Node::FindWithTag(std::string_view wanted) {
    return VisitActive(Roots(), [&](Node& node) { return node.tag == wanted; });
}

std::vector<Node*> Node::FindAllWithTag(std::string_view wanted) {
    std::vector<Node*> all;
    VisitActive(Roots(), [&](Node& node) {
        if (node.tag == wanted) all.push_back(&node);
        return false;
    });
    return all;
}

bool Node::VisitComponents(Search search, const std::function<bool(Component&)>& visit) const {
    for (const auto& component : components) {
        if (visit(*component)) return true;
    }
    for (const Node* child : children) {
        // Tests the child's own switch, not its activity in the tree, so a search also works below
        // an original or an inactive node.
        if ((child->active || search == Search::All) && child->VisitComponents(search, visit)) return true;
    }
    return false;
}

void Node::VisitScene(const std::function<bool(Component&)>& visit) {
    for (const Node* root : Roots()) {
        if (root->activeInTree && root->VisitComponents(Search::Active, visit)) return;
    }
}

void Node::Attach(std::unique_ptr<Component> component, const detail::ComponentType& type) {
    Require(!buried, "a destroyed node cannot take components");
    // Keeps the component from waking before its owner and type are set and OnAdded has run.
    const BuildScope scope;
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    added.type = &type;
    World::Current().Hold(added);
    added.OnAdded();
}

void Node::Remove(Component& component) {
    component.Retire();
    const auto found = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // The component must belong to this node, as the result is used untested. Its memory goes to
    // the graveyard because its own code may be running.
    World::Current().graveyard.push_back(std::move(*found));
    components.erase(found);
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + detail::TypeName(type) + ": add one when building it");
}

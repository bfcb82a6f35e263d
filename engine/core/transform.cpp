/*
 * Setters refuse values that are not finite, store the local pose and call TransformChanged, which
 * marks cached world matrices stale down the subtree and tells watching components. World-space
 * setters convert through the parent first, so the stored pose stays local. WorldMatrix rebuilds
 * its cache when next asked.
 */
#include "engine/core/node.h"

bool Node::Accepts(bool finite) const {
    if (!finite) Errors::Report(Path() + ": a position, rotation or scale that is not finite was refused");
    return finite;
}

// The walk goes on below a node that is already stale, because watchers there still need the call.
// The flag is set before the callbacks, so one that asks for this node's matrix gets the new one.
void Node::TransformChanged(bool reparented) {
    worldMatrixStale = true;
    worldEuler.reset();
    for (const auto& component : components) {
        if (!component->watchesTransform) continue;
        if (reparented) component->OnParentChanged();
        component->OnTransformChanged();
    }
    for (Node* child : children) child->TransformChanged(reparented);
}

Node& Node::SetLocalPosition(Vec3 value) {
    if (!Accepts(IsFinite(value))) return *this;
    localPosition = value;
    TransformChanged();
    return *this;
}

Node& Node::SetLocalRotation(Quat value) {
    if (!Accepts(IsFinite(value))) return *this;
    localRotation = value;
    localEuler.reset();
    TransformChanged();
    return *this;
}

Node& Node::SetLocalEuler(Vec3 degrees) {
    if (!Accepts(IsFinite(degrees))) return *this;
    localRotation = FromEuler(degrees);
    localEuler = degrees;
    TransformChanged();
    return *this;
}

Node& Node::SetLocalScale(Vec3 value) {
    if (!Accepts(IsFinite(value))) return *this;
    localScale = value;
    TransformChanged();
    return *this;
}

Node& Node::SetPosition(Vec3 value) {
    return SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

Node& Node::SetRotation(Quat value) {
    return SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

Vec3 Node::Euler() const {
    if (worldEuler) return *worldEuler;
    return !parent || parent->Rotation() == kNoRotation ? LocalEuler() : ToEuler(Rotation());
}

Node& Node::SetEuler(Vec3 degrees) {
    if (!parent || parent->Rotation() == kNoRotation || !IsFinite(degrees)) return SetLocalEuler(degrees);
    SetRotation(FromEuler(degrees));
    // Must come after SetRotation, whose TransformChanged clears it. Euler then returns the angles
    // as given: 370 stays 370.
    worldEuler = degrees;
    return *this;
}

Node& Node::SetPose(Vec3 position, Quat rotation) {
    if (!Accepts(IsFinite(position) && IsFinite(rotation))) return *this;
    // Stored without a notice, since SetRotation sends one for both changes.
    localPosition = parent ? parent->ToLocal(position) : position;
    return SetRotation(rotation);
}

Vec3 Node::WorldScale() const {
    if (!parent) return localScale;
    const Vec3 inherited = parent->WorldScale();
    if (localRotation == kNoRotation || (inherited.x == inherited.y && inherited.y == inherited.z))
        return inherited * localScale;
    // Each of this node's axes takes the parent's scale along the way it points.
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    // The squares of a unit axis add up to 1, so this is a weighted mean. With an inherited scale
    // of (2, 1, 1), an x axis turned 45 degrees about z gets 0.5 * 2 + 0.5 * 1 = 1.5.
    const auto along = [&](int axis) { return glm::dot(axes[axis] * axes[axis], inherited); };
    return Vec3{along(0), along(1), along(2)} * localScale;
}

const Mat4& Node::WorldMatrix() const {
    if (worldMatrixStale) {
        const Mat4 local = Compose(localPosition, localRotation, localScale);
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        worldMatrixStale = false;
    }
    return worldMatrix;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // Undoes the ancestors, then position, rotation and scale. With position x 1, scale 2 and no
    // rotation, x 5 becomes (5 - 1) / 2 = 2. An axis scaled to nothing gives 0.
    Vec3 point = glm::conjugate(localRotation) * ((parent ? parent->ToLocal(worldPoint) : worldPoint) - localPosition);
    for (int i = 0; i < 3; ++i) point[i] = std::abs(localScale[i]) > 1e-12f ? point[i] / localScale[i] : 0;
    return point;
}

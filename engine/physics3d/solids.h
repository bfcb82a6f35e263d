#pragma once

// Private to this module: it shows the library.
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation.h"
#include "engine/physics3d/volume.h"

namespace physics {

/// How deep solids rest in each other without being pushed apart.
inline constexpr float kSlop = 0.001f;

/// Bullet's world, with our layers and our mixing of materials.
class SolidWorld {
public:
    SolidWorld(const LayerMatrix& layers, PairTable& pairs);

    btDiscreteDynamicsWorld& Library() { return dynamics; }
    /// Also touches the pairs that meet.
    void Step(float step);

private:
    class Dynamics final : public btDiscreteDynamicsWorld {
    public:
        Dynamics(SolidWorld& owner)
            : btDiscreteDynamicsWorld(&owner.dispatcher, &owner.broadphase, &owner.solver, &owner.configuration),
              owner(owner) {}

    private:
        /// Bullet would make a velocity of every move of a kinematic body; only physics moves have one.
        void saveKinematicState(btScalar) override {}
        void solveConstraints(btContactSolverInfo& info) override {
            owner.PrepareContacts();
            btDiscreteDynamicsWorld::solveConstraints(info);
        }

        SolidWorld& owner;
    };

    /// Bullet's pools are made for thousands of contacts; beyond these it allocates one at a time.
    static btDefaultCollisionConstructionInfo PoolSizes();
    void PrepareContacts();
    void TouchPairs();

    const LayerMatrix& layers;
    PairTable& pairs;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btConvexConvexAlgorithm::CreateFunc severalPoints{&depthSolver};
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    Dynamics dynamics{*this};
};

/// A body's solids in Bullet. Any change to them makes a new one; the pairs are kept elsewhere and do not notice.
class Solids final : public LibraryPart {
public:
    struct Part {
        ColliderState* collider;
        PhysicsMaterial material;
    };

    Solids(btDiscreteDynamicsWorld& world, BodyState& state);
    Solids(const Solids&) = delete;
    ~Solids() override;

    void Push(BodyState& state, Vec3 gravity, float step);
    void Pull(BodyState& state) const;
    /// By the index that Bullet notes in a contact point, which means something only in a compound shape.
    const Part& PartAt(int index) const { return parts[compound ? index : 0]; }

private:
    btTransform CenterOfMass(const Pose& pose) const {
        return ToBullet(Pose{pose.position + pose.rotation * center, pose.rotation});
    }
    btCollisionShape& MakeShape();
    btVector3 Inertia(float mass) const;

    btDiscreteDynamicsWorld& world;
    std::vector<Part> parts;
    float capacity = 0;
    Vec3 center;  // of mass, in the body's space; Bullet has its origin there
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
};

}  // namespace physics

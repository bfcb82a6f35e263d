/*
 * Gives pooled objects back: an instance goes to its owning pool, which parks it inactive under
 * its own node, or is destroyed if it has none.
 */
#include "framework/VornPool/pool.h"

namespace VornPool {

void PoolInstance::DestroyPoolInstance() {
    if (!canDestroy) return;
    if (PoolBase* owner = pool.Get()) {
        owner->DestroyPoolInstance(*this);
    } else {
        node().Destroy();
    }
    onDestroyPoolInstance.Raise();
}

void PoolBase::DestroyPoolInstance(PoolInstance& instance) {
    if (!instance.canDestroy || instance.destroyed) return;
    instance.node().SetParent(&node(), Keep::Local);
    instance.node().SetLocalPosition({});
    // Set before the hook runs, so a second return from inside it is ignored.
    instance.destroyed = true;
    instance.OnDestroy_Pool();
    instance.node().SetActive(false);
}

}  // namespace VornPool

#pragma once

#include <map>
#include <vector>

#include "engine/core/node.h"

namespace water_line {

enum class CoroutineManagerType { ResourcesLoad, CreateMergeItem, GmaeTimer, MergeTween, CheckDragonQueue };

/// Hosts the routines of one kind of work.
class CoroutineScript final : public Component {
public:
    RoutineHandle CreateCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }
    void DestroyCoroutine() { node().Destroy(); }
};

/// Runs routines that belong to no component, on hosts that are made on demand and go with their scene.
class CoroutineManager {
public:
    static RoutineHandle CreateCoroutine(CoroutineManagerType kind, Routine routine);
    static void DestroyCoroutine(CoroutineManagerType kind);
    static void DestroyCoroutine(const std::vector<CoroutineManagerType>& kinds);
    static void DestroyAllCoroutine();

private:
    static inline Ref<Node> m_target;
    static inline std::map<CoroutineManagerType, Ref<CoroutineScript>> m_dic;
};

}  // namespace water_line

/*
 * Keeps one host component per kind of work, each on its own child node under a shared parent, so
 * that a kind's routines can be stopped together by destroying its node.
 */
#include "games/water_line/base/coroutine_manager.h"

namespace water_line {

RoutineHandle CoroutineManager::CreateCoroutine(CoroutineManagerType kind, Routine routine) {
    Ref<CoroutineScript>& host = m_dic[kind];
    // True for a kind not used yet and for one whose host has been destroyed; both get a new host.
    if (!host) {
        if (!m_target) m_target = Node::Create("Time Parent");
        host = m_target->AddChild("Time Script").Add<CoroutineScript>();
    }
    return host->CreateCoroutine(std::move(routine));
}

void CoroutineManager::DestroyCoroutine(CoroutineManagerType kind) {
    Ref<CoroutineScript>& host = m_dic[kind];
    if (host) host->DestroyCoroutine();
    host = nullptr;
}

void CoroutineManager::DestroyCoroutine(const std::vector<CoroutineManagerType>& kinds) {
    for (const CoroutineManagerType kind : kinds) DestroyCoroutine(kind);
}

void CoroutineManager::DestroyAllCoroutine() {
    for (const auto& [kind, host] : m_dic) {
        if (host) host->DestroyCoroutine();
    }
    m_dic.clear();
}

}  // namespace water_line

/*
 * Holds the size of the main camera's view, pools copies of templates, and fits interface frames
 * to a portrait or square shape. Pools are keyed by template path and shared by the whole program:
 * SetUpKastel opens one, Clone takes from it and Destroy gives back. A template that was never set
 * up still works, but its copies are made and destroyed outright. The two layout components work
 * alone, each measuring its parent and doing nothing while that size is unchanged.
 */
#include "games/number_merge/Kvesta/layout.h"

#include <map>
#include <set>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/frame.h"

namespace Kvesta {
namespace {

struct Pool {
    std::vector<Ref<Node>> idle;
    std::set<int> handedOut;
};

std::map<std::string, Pool>& Pools() {
    static std::map<std::string, Pool> pools;
    return pools;
}

/// The pool that handed this object out, if any.
Pool* OwnerOf(const Node& object) {
    for (auto& [path, pool] : Pools()) {
        if (pool.handedOut.contains(object.Id())) return &pool;
    }
    return nullptr;
}

}  // namespace

// The camera's size is half the view's height, so size 5 at aspect 0.5 gives height 10, half width
// 2.5 and width 5. A null camera clears the reference but leaves the last measurements standing.
void CameraHelper::SetMainCam(Camera* camera) {
    s_MainCam = camera;
    if (!camera) return;
    s_HalfHeight = camera->size;
    s_Height = 2 * s_HalfHeight;
    s_HalfWidth = camera->size * camera->Aspect();
    s_Width = 2 * s_HalfWidth;
}

float CameraHelper::GetCamHeight(const Camera& camera) {
    return 2 * camera.size;
}

float CameraHelper::GetCamWidth(const Camera& camera) {
    return 2 * camera.size * camera.Aspect();
}

void KastelHelper::SetUpKastel(const ObjectTemplate& kastel) {
    SetUpKastel(kastel, 0);
}

void KastelHelper::SetUpKastel(const ObjectTemplate& kastel, int initNumber) {
    if (!kastel) {
        Log::Error("kastel is null");
        return;
    }
    // Setting up a path again starts an empty pool and forgets the ids handed out before, so those
    // older copies are destroyed when given back.
    Pool& pool = Pools()[kastel.path] = {};
    for (int i = 0; i < initNumber; ++i) {
        Node& copy = Templates::Instantiate(kastel.path);
        copy.SetActive(false);
        pool.idle.emplace_back(copy);
    }
}

Node& KastelHelper::Clone(const ObjectTemplate& kastel) {
    auto found = Pools().find(kastel.path);
    if (found == Pools().end()) return Templates::Instantiate(kastel.path);
    Pool& pool = found->second;
    while (!pool.idle.empty()) {
        Ref<Node> reused = pool.idle.back();
        pool.idle.pop_back();
        // A pooled copy may have died while idle, so dead or doomed entries are dropped until a
        // usable one turns up.
        if (!reused || reused->IsDoomed()) continue;
        pool.handedOut.insert(reused->Id());
        reused->SetActive(true);
        return *reused;
    }
    Node& made = Templates::Instantiate(kastel.path);
    pool.handedOut.insert(made.Id());
    return made;
}

Node& KastelHelper::CloneTransform(const ObjectTemplate& kastel) {
    Node& copy = Clone(kastel);
    const Node& original = Templates::Original(kastel.path);
    // A reused copy still has the pose of its last use.
    copy.SetPose(original.Position(), original.Rotation());
    return copy;
}

Node& KastelHelper::CloneRenderer(const ObjectTemplate& kastel) {
    Node& copy = Clone(kastel);
    auto* own = copy.Get<SpriteRenderer>();
    auto* original = Templates::Original(kastel.path).Get<SpriteRenderer>();
    if (own && original) own->sprite = original->sprite;
    return copy;
}

void KastelHelper::Destroy(Node& object) {
    Pool* pool = OwnerOf(object);
    if (!pool) {
        object.Destroy();
        return;
    }
    // Without its id the object has no owner, so giving it back a second time would destroy it
    // instead of listing it as idle twice.
    pool->handedOut.erase(object.Id());
    object.SetActive(false);
    pool->idle.emplace_back(object);
}

bool KastelHelper::IsHandedOut(const Node& object) {
    return OwnerOf(object) != nullptr;
}

void AutoFixUIController::BehaviourStart() {
    for (PotraitUI* layout : Node::FindComponents<PotraitUI>()) layout->Refresh();
    for (SquareBoxUI* layout : Node::FindComponents<SquareBoxUI>()) layout->Refresh();
}

void PotraitUI::Refresh() {
    if (!m_RectT) {
        m_RectT = node().Get<ui::Frame>();
        m_ParentT = node().Parent() ? node().Parent()->Get<ui::Frame>() : nullptr;
    }
    if (!m_RectT || !m_ParentT) return;
    const Vec2 screen = Screen::Size();
    Vec2 min = m_ParentT->AnchorMin() * screen;
    Vec2 max = m_ParentT->AnchorMax() * screen;
    const Vec2 size = max - min;
    // Before a real size has been seen this also catches a zero size, ahead of the divisions
    // below.
    if (size == m_LastSize) return;
    m_LastSize = size;
    // Only a parent wider than 9:16 is narrowed. With a full-screen parent of 1200 by 1600 the
    // width becomes 900, x runs from 150 to 1050, and the anchors from 0.125 to 0.875.
    if (size.y / size.x < 16.0f / 9.0f) {
        const float width = size.y * 9 / 16;
        min.x = (min.x + max.x - width) / 2;
        max = {min.x + width, min.y + size.y};
    }
    m_RectT->Cover(min / size, max / size);
}

void SquareBoxUI::Refresh() {
    if (!m_RectT) {
        m_RectT = node().Get<ui::Frame>();
        m_ParentT = node().Parent() ? node().Parent()->Get<ui::Frame>() : nullptr;
        m_Box = node().Get<BoxCollider2D>();
    }
    if (!m_RectT || !m_ParentT) return;
    const Vec2 size = m_ParentT->Size();
    if (size == m_LastSize) return;
    m_LastSize = size;
    // A full-size frame in a 400 by 600 parent gets side 400 and centre (200, 300), so its
    // vertical anchors become 1/6 and 5/6. With the larger side it would reach past the parent's
    // width.
    const float side = isSquareToSmaller ? std::min(size.x, size.y) : std::max(size.x, size.y);
    if (m_Box) m_Box->SetSize({side, side});
    const Vec2 centre = (size * m_RectT->AnchorMin() + size * m_RectT->AnchorMax()) / 2.0f;
    m_RectT->Cover((centre - side / 2) / size, (centre + side / 2) / size);
}

}  // namespace Kvesta

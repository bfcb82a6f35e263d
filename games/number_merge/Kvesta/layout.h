#pragma once

#include <string>

#include "engine/core/node.h"
#include "games/number_merge/Kvesta/board_data.h"
#include "games/number_merge/Kvesta/events.h"

class Camera;
class BoxCollider2D;
namespace ui {
class Frame;
}

namespace Kvesta {

/// The scene's main camera and the size of its view, in world units.
class CameraHelper {
public:
    static Camera* MainCam() { return s_MainCam.Get(); }
    static float MainCamHeight() { return s_Height; }
    static float MainCamHalfHeight() { return s_HalfHeight; }
    static float MainCamWidth() { return s_Width; }
    static float MainCamHalfWidth() { return s_HalfWidth; }
    static void SetMainCamHeight(float value) { s_Height = value; }
    static void SetMainCamHalfHeight(float value) { s_HalfHeight = value; }
    static void SetMainCamWidth(float value) { s_Width = value; }
    static void SetMainCamHalfWidth(float value) { s_HalfWidth = value; }

    static void SetMainCam(Camera* camera);
    static float GetCamHeight(const Camera& camera);
    static float GetCamWidth(const Camera& camera);

private:
    static inline Ref<Camera> s_MainCam;
    static inline float s_Height = 0;
    static inline float s_HalfHeight = 0;
    static inline float s_Width = 0;
    static inline float s_HalfWidth = 0;
};

/// Pools of templates. A copy handed out again keeps its instance id; an object that no pool handed out is destroyed
/// when it is given back.
class KastelHelper {
public:
    static void SetUpKastel(const ObjectTemplate& kastel);
    static void SetUpKastel(const ObjectTemplate& kastel, int initNumber);
    /// Active, reused or new.
    static Node& Clone(const ObjectTemplate& kastel);
    /// At the template's position and rotation.
    static Node& CloneTransform(const ObjectTemplate& kastel);
    /// With the template's sprite.
    static Node& CloneRenderer(const ObjectTemplate& kastel);
    static void Destroy(Node& object);
    /// For tests: whether a pool handed this object out and has not had it back.
    static bool IsHandedOut(const Node& object);
};

/// Refreshes every layout component once, at its start hook.
class AutoFixUIController final : public ControllerBase, public IEventStart {
public:
    void LocateController() override { Controllers::Add<AutoFixUIController>(this); }
    void SetListenEvents(EventController& /*controller*/, EventsList& /*events*/) override {}
    void BehaviourStart() override;
};

/// Keeps a rectangle at a portrait 9:16 frame, centred across its parent.
class PotraitUI final : public ::Component {
public:
    void Refresh();
    static Vec2 NormalizeAnchor(Vec2 anchor, Vec2 parentSize) { return anchor / parentSize; }
    static Vec2 UnNormalizeAnchor(Vec2 anchor, Vec2 parentSize) { return anchor * parentSize; }

private:
    Ref<ui::Frame> m_RectT;
    Ref<ui::Frame> m_ParentT;
    Vec2 m_LastSize{};
};

/// Keeps a rectangle square, centred where it was, and sizes its box collider to match.
class SquareBoxUI final : public ::Component {
public:
    bool isSquareToSmaller = true;

    void Refresh();
    static Vec2 NormalizeAnchor(Vec2 anchor, Vec2 parentSize) { return anchor / parentSize; }
    static Vec2 UnNormalizeAnchor(Vec2 anchor, Vec2 parentSize) { return anchor * parentSize; }

private:
    Ref<ui::Frame> m_RectT;
    Ref<ui::Frame> m_ParentT;
    Ref<BoxCollider2D> m_Box;
    Vec2 m_LastSize{};
};

}  // namespace Kvesta

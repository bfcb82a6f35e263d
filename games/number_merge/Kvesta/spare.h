#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/sprite.h"

// Small utilities and data classes that the game keeps at hand.

/// Runs a callback at a fixed step, as many times as the time given to it calls for.
class CustomFixedUpdate {
public:
    using Callback = std::function<void(float)>;

    /// Throws `std::invalid_argument` without a callback or with a step of 0 or less.
    CustomFixedUpdate(float aTimeStep, Callback aCallback, float aMaxAllowedTimestep);
    CustomFixedUpdate(float aTimeStep, Callback aCallback) : CustomFixedUpdate(aTimeStep, std::move(aCallback), 0) {}
    explicit CustomFixedUpdate(Callback aCallback) : CustomFixedUpdate(0.01f, std::move(aCallback), 0) {}
    CustomFixedUpdate(Callback aCallback, float aFPS, float aMaxAllowedTimestep)
        : CustomFixedUpdate(1 / aFPS, std::move(aCallback), aMaxAllowedTimestep) {}
    CustomFixedUpdate(Callback aCallback, float aFPS) : CustomFixedUpdate(1 / aFPS, std::move(aCallback), 0) {}

    float deltaTime() const { return m_FixedTimeStep; }
    void SetDeltaTime(float value) { m_FixedTimeStep = std::max(value, kMinStep); }
    float updateRate() const { return 1 / m_FixedTimeStep; }
    void SetUpdateRate(float value) { SetDeltaTime(1 / value); }
    float MaxAllowedTimeStep() const { return m_MaxAllowedTimeStep; }
    void SetMaxAllowedTimeStep(float value) { m_MaxAllowedTimeStep = value; }

    void Update(float aDeltaTime);
    void Update();

private:
    static constexpr float kMinStep = 0.000001f;

    float m_FixedTimeStep = 0.01f;  // seconds
    float m_Timer = 0;
    Callback m_Callback;
    float m_MaxAllowedTimeStep = 0;  // real seconds one update may spend; 0 for no limit
};

class TransformHelper {
public:
    static void SetX(Node& node, float value);
    static void SetY(Node& node, float value);
    static void SetZ(Node& node, float value);
    static void SetLocalX(Node& node, float value);
    static void SetLocalY(Node& node, float value);
    static void SetLocalZ(Node& node, float value);
    static void SetRotateX(Node& node, float value);
    static void SetRotateY(Node& node, float value);
    /// Turns towards the angle at 1500 degrees a second of frame time at most.
    static void SetRotateZ(Node& node, float angleZ);
    static Vec3 GetSizeGridsFit(Vec2 gridSize, int width, int height, float space);
    static Vec3 GetScaleSpriteFit(const Sprite& sprite, Vec2 gridSize, int width, int height, float space,
                                  float angleZ);
};

class StringHelper {
public:
    static const std::string& GetNumber(int number);

private:
    static std::map<int, std::string>& s_MapNumber();
};

class RandomHelper {
public:
    /// Excludes `max`; an empty range gives `min`.
    static int Range(int min, int max);
    /// Includes both ends.
    static float Range(float min, float max);
};

class MathHelper {
public:
    /// Raised to `min`, then lowered to `max`.
    static int ClampInt(int value, int min, int max) { return std::min(std::max(value, min), max); }
};

struct LineData {
    int p1 = 0;
    int p2 = 0;
};

struct MergerLevelData {
    std::vector<LineData> initLines;
};

struct NumberColor {
    Sprite border;
    Sprite fill;
    Sprite fillB;
};

/// Loads the consent scene until the player has answered it, then the ad demonstration.
class loading final : public ::Component {
private:
    void Start() override;
};

namespace Kvesta {

enum class GameEvent {
    NONE,
    GAME_INIT,
    GAME_START,
    GAME_LOSE,
    GAME_WIN,
    GAME_RESTART,
    GAME_PAUSE,
    GAME_RESUME,
    PLAY_COLLISION,
    ADD_KILL,
    ADD_KILL_UI,
    ADD_SIZE,
    PLAY_SKILL,
    EFFECT_PUSH_AFTER,
    BUTTON_UI_SKILL_DASH,
    BUTTON_START_MAINMENU,
    BUTTON_NO_ADS,
    BUTTON_SETTING,
    BUTTON_MENU_SKIN,
    BUTTON_PAUSE,
    BUTTON_BACK,
    BUTTON_MAIN_MENU,
    BUTTON_SKIN,
    PLAYER_DEAD,
    CHANGE_SKIN_CHARATER_MAIN,
    HIDE_LOGO_AFTER_LOADED_AD,
    SHOW_LOGO_AD_LOAD_FAIL,
    SHOW_GDPR,
    CLOSE_GDPR,
    LOG_SHOW_FULL_AD,
    ADS_GAME_RESTART,
    BUTTON_SOUND,
    BUTTON_MUSIC,
    BUTTON_PRESS,
    SOUND_COLLISION,
    SOUND_COUNT_DOWN
};

enum class PlayerSkill { DASH, TRAP };

}  // namespace Kvesta

#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

class Animator;

namespace bottle_flip {

class BootleGameManager;

/// One room of a level, placed end to start along x.
class RoomDef final : public Component {
public:
    Ref<Node> startPoint;
    Ref<Node> endPoint;
    Ref<Node> spawnPoint;
    Ref<Node> finishPos;                // may be absent
    std::vector<Ref<Node>> savePoints;  // left to right
    bool canBeSpawnRoom = true;

    Vec3 SpawnPointPos() const { return spawnPoint ? spawnPoint->Position() : node().Position(); }
    /// The room's position and the joint's local position: the room's turn and scale are not applied.
    Vec3 EndPointPos() const { return node().Position() + EndPointLocalPos(); }
    Vec3 EndPointLocalPos() const { return endPoint ? endPoint->LocalPosition() : Vec3{}; }
    Vec3 StartPointLocalPos() const { return startPoint ? startPoint->LocalPosition() : Vec3{}; }

    void PlaceOnPosition(Vec3 point);
    void ShowSpawnPoint();
    void HideSpawnPoint();
    void AddCheckpoint(const std::string& flagTemplate);
    Node* Checkpoint() const { return checkpoint.Get(); }

private:
    Ref<Node> checkpoint;
};

/// Gives its room the checkpoint flag when the room wakes.
class CheckpointCreator final : public Component {
public:
    Ref<RoomDef> room;

protected:
    void Awake() override;
};

/// The flag at a room's spawn point; it waves when the bottle passes.
class Checkpoint final : public Component {
public:
    Ref<Animator> thisAnimator;

private:
    void OnTriggerBegin3D(const Contact3D& contact) override;
};

/// The wall and floor of a room, coloured by level.
class RoomBlock final : public Component {
public:
    Ref<Renderer> wallRender;
    Ref<Renderer> floorRender;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Apply();
    Ref<BootleGameManager> manager;
};

/// The title sign on the wall, which lifts a little and fades away when play begins.
class GameTitle final : public Component {
public:
    static inline Ref<GameTitle> Instance;

    Ref<Node> sign;       // what moves
    Ref<Renderer> board;  // what fades with the face
    Ref<ui::Group> face;
    float lift = 0.3f;  // units, while it fades: short of the level bar and the gems at the top of the screen
    float rise = 9;     // units, where it waits, out of view, once it has faded
    float seconds = 0.35f;

    void Show();
    void Hide();
    /// Straight to where the slide ends, with no slide: for a level rebuilt while play goes on.
    void Away();

protected:
    void Awake() override;

private:
    void Rest();
    void Place(float y, float alpha);

    Tween thisAnimation;
    float restY = 0;
    bool rested = false;
    bool away = false;
};

/// One random level: indexes into the pool of rooms, in room order.
struct RandomLevel {
    std::vector<int> roomsIndexes;
};

/// The random-level list: one JSON object a line.
struct RandomLevelsData {
    static constexpr const char* kResource = "bottle_flip/RandomLevels";
    static std::vector<RandomLevel> Load();
    static std::vector<RandomLevel> Parse(const std::string& text);
    /// One compact line a record.
    static std::string Write(const std::vector<RandomLevel>& levels);
    static bool Save(const std::vector<RandomLevel>& levels, const std::string& file);
};

/// The pool of room templates that random levels are made of.
struct RandomRooms {
    std::vector<std::string> kastels;
};

/// Builds, rebuilds and clears the level: rooms end to start, an empty room at each end, the finish, the title.
class WorldControl final : public Component {
public:
    enum class SceneType : int { Regular = 0, Random = 1 };

    static inline Ref<WorldControl> Instance;

    std::vector<std::string> roomsKastels;  // hand-made levels, by level number
    RandomRooms randomRooms;
    std::string emptyRoomKastel;
    std::string finishRoomKastel;
    std::string finishKastel;
    std::string titleKastel;
    std::string CheckpointKastel;

    Vec3 LastCheckpoint() const { return lastCheckpoint; }
    const std::vector<Ref<RoomDef>>& Rooms() const { return rooms; }
    Node* Title() const { return title.Get(); }
    SceneType CurrentSceneType() const { return currentSceneType; }
    int RandomLevelsCount() const { return static_cast<int>(randomLevels.size()); }
    const std::vector<std::string>& RandomRoomsKastels() const { return randomRooms.kastels; }
    const std::vector<RandomLevel>& RandomLevels() const { return randomLevels; }
    void SetRandomLevels(std::vector<RandomLevel> levels) { randomLevels = std::move(levels); }

    void SetupScene();
    void RestartLevel();
    void ReviveLevel();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetupRegularScene();
    void SetupRandomScene();
    void ClearWorld();
    RoomDef* Instantiate(const std::string& path);
    void AddRoomWithoutPool(RoomDef& room);
    void AddFinish(RoomDef& room);
    void PlaceTitle();
    int LevelIndex() const;

    Vec3 lastCheckpoint;
    std::vector<Ref<RoomDef>> rooms;
    Ref<Node> title;
    SceneType currentSceneType = SceneType::Regular;
    std::vector<RandomLevel> randomLevels;
    Vec3 lastSpawnedPosition;
};

}  // namespace bottle_flip

/*
 * Builds a level as a row of rooms along x, and handles the title sign, the room colours and the
 * random-level list. SetupScene picks a hand-made or a random level by the level number;
 * RestartLevel rebuilds the same kind. A build clears the old rooms, joins the new ones end to
 * start through lastSpawnedPosition, takes lastCheckpoint from the second room and then places the
 * title by it. ReviveLevel rebuilds first, then moves lastCheckpoint up towards the bottle.
 */
#include "games/bottle_flip/world/world_control.h"

#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/core/data_reader.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/material.h"
#include "games/bottle_flip/data/constants.h"
#include "games/bottle_flip/data/game_data.h"
#include "games/bottle_flip/play/bottle_control.h"
#include "games/bottle_flip/play/game_manager.h"

namespace bottle_flip {

// Rooms

void RoomDef::PlaceOnPosition(Vec3 point) {
    // Puts the start joint on the point: with the joint at local x -2 and the point at x 10, the
    // node goes to 12.
    node().SetPosition(point - StartPointLocalPos());
}

void RoomDef::ShowSpawnPoint() {
    if (spawnPoint) spawnPoint->SetActive(true);
}

void RoomDef::HideSpawnPoint() {
    if (spawnPoint) spawnPoint->SetActive(false);
}

void RoomDef::AddCheckpoint(const std::string& flagTemplate) {
    if (checkpoint || !spawnPoint || flagTemplate.empty() || !Templates::Exists(flagTemplate)) return;
    const Vec3 local = spawnPoint->LocalPosition();
    Node& flag = Templates::Instantiate(flagTemplate, {.parent = spawnPoint.Get()});
    // Cancels the spawn point's own height and depth: for a point at local (4, 2, 1) the flag gets
    // (0, -2, -1), so it keeps only the point's x. As a child of the point, it is hidden along
    // with it.
    flag.SetLocalPosition({0, -local.y, -local.z});
    checkpoint = flag;
}

void CheckpointCreator::Awake() {
    if (room && WorldControl::Instance) room->AddCheckpoint(WorldControl::Instance->CheckpointKastel);
}

void Checkpoint::OnTriggerBegin3D(const Contact3D& contact) {
    if (contact.node.Tag() == kPlayerTag && thisAnimator) thisAnimator->SetTrigger("Use");
}

void RoomBlock::Start() {
    manager = BootleGameManager::Instance();
    Apply();
}

// Does nothing until Start has fetched the manager; later enables colour the block again for the
// current level.
void RoomBlock::OnEnable() {
    if (manager) Apply();
}

void RoomBlock::Apply() {
    if (!manager) return;
    const auto& colors = manager->levelColors.configColors;
    if (colors.empty()) return;
    const int level = std::max(GameData::Instance().CurrentLevel, 0);
    // The colours repeat in a cycle: with 5 entries, level 7 takes entry 2.
    const LevelColor& color = colors[static_cast<size_t>(level) % colors.size()];
    if (wallRender) wallRender->OwnMaterial().color = color.wallColor;
    if (floorRender) floorRender->OwnMaterial().color = color.floorColor;
}

// The title

void GameTitle::Awake() {
    Instance = *this;
}

void GameTitle::Show() {
    away = false;
    Rest();
}

void GameTitle::Hide() {
    // Without this, a second call would bring the faded sign back through Rest and slide it again.
    if (away) return;
    Rest();
    if (!sign) return;
    away = true;
    // Sliding all the way up, it would pass behind the level bar and the gems: it fades out on the way instead.
    thisAnimation = Tween::Progress(*this, seconds, [this](float t) {
                        // InBack first goes below zero, so the sign dips before it rises. With
                        // restY 2 and the default lift and rise, it fades out at 2.3, then waits
                        // at 11, opaque again.
                        Place(restY + lift * Eased(Ease::InBack, t), 1 - t);
                    }).OnComplete(*this, [this] { Place(restY + rise, 1); });
}

void GameTitle::Away() {
    // Must come first: it stops a running slide, which would go on moving the sign, and records
    // restY before the sign leaves it.
    Rest();
    away = true;
    Place(restY + rise, 1);
}

void GameTitle::Rest() {
    thisAnimation.Kill();
    if (!sign) return;
    // The resting height is read once, before the first move. Read again after Away, it would be
    // the raised height, and the sign would climb by rise each time.
    if (!rested) {
        restY = sign->LocalPosition().y;
        rested = true;
    }
    Place(restY, 1);
}

void GameTitle::Place(float y, float alpha) {
    if (!sign) return;
    Vec3 position = sign->LocalPosition();
    position.y = y;
    sign->SetLocalPosition(position);
    if (board) board->SetTint(board->Tint().WithAlpha(alpha));
    if (face) face->SetAlpha(alpha);
}

// The random-level list

std::vector<RandomLevel> RandomLevelsData::Parse(const std::string& text) {
    std::vector<RandomLevel> levels;
    // A level holds a few rooms: a longer list is cut, so that a damaged line cannot build rooms without end.
    constexpr size_t kMostRooms = 12;
    const DataReader file(kResource);
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines take no number, so a record's number counts records, not lines.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        RandomLevel level;
        try {
            const auto json = nlohmann::json::parse(line);
            const auto& indexes = json.at("roomsIndexes");
            if (!indexes.is_array()) throw std::invalid_argument("\"roomsIndexes\" is not a list");
            if (indexes.size() > kMostRooms)
                Log::Error(fmt::format("Random level {} has {} rooms; building the first {}", number, indexes.size(),
                                       kMostRooms));
            for (const auto& index : indexes) {
                if (level.roomsIndexes.size() == kMostRooms) break;
                // An index outside the pool is skipped when the level is built.
                level.roomsIndexes.push_back(file.NumberOf(index, "roomsIndexes", -1, -1, INT_MAX));
            }
        } catch (const std::exception& error) {
            // It keeps its place, so that the later levels keep their numbers.
            Log::Error(fmt::format("Random level {} is malformed and has no rooms: {}", number, error.what()));
            // Also drops the indexes read before the error, so a broken record is empty rather
            // than half a level.
            level = {};
        }
        levels.push_back(std::move(level));
        ++number;
    }
    return levels;
}

std::vector<RandomLevel> RandomLevelsData::Load() {
    const std::optional<std::string> text = Resources::Read(kResource);
    if (!text) return {};
    return Parse(*text);
}

// A record without rooms still gets its line, so the records after it keep their numbers when read
// back.
std::string RandomLevelsData::Write(const std::vector<RandomLevel>& levels) {
    std::string text;
    for (const RandomLevel& level : levels) {
        nlohmann::json json;
        json["roomsIndexes"] = level.roomsIndexes;
        text += json.dump() + "\n";
    }
    return text;
}

bool RandomLevelsData::Save(const std::vector<RandomLevel>& levels, const std::string& file) {
    std::ofstream out(file, std::ios::binary);
    out << Write(levels);
    return static_cast<bool>(out);
}

// The builder

void WorldControl::Awake() {
    Instance = *this;
    rooms.clear();
    randomLevels = RandomLevelsData::Load();
}

void WorldControl::OnDestroy() {
    // Another WorldControl may have taken Instance since; that one must stay.
    if (Instance.Get() == this) Instance = {};
}

int WorldControl::LevelIndex() const {
    return std::max(GameData::Instance().CurrentLevel, 0);
}

void WorldControl::SetupScene() {
    // Level indexes start at 0: with 20 hand-made rooms, 0 to 19 are regular and 20 is the first
    // random one.
    currentSceneType = LevelIndex() >= static_cast<int>(roomsKastels.size()) ? SceneType::Random : SceneType::Regular;
    RestartLevel();
}

void WorldControl::RestartLevel() {
    if (currentSceneType == SceneType::Random) {
        SetupRandomScene();
    } else {
        SetupRegularScene();
    }
}

RoomDef* WorldControl::Instantiate(const std::string& path) {
    if (path.empty() || !Templates::Exists(path)) {
        Log::Error(fmt::format("There is no room \"{}\"", path));
        return nullptr;
    }
    Node& made = Templates::Instantiate(path);
    RoomDef* room = made.Get<RoomDef>();
    // A template without a RoomDef is of no use here, and its node would otherwise stay in the
    // scene outside rooms, where ClearWorld cannot reach it.
    if (!room) made.Destroy();
    return room;
}

void WorldControl::SetupRegularScene() {
    ClearWorld();
    if (RoomDef* empty = Instantiate(emptyRoomKastel)) AddRoomWithoutPool(*empty);
    if (!roomsKastels.empty()) {
        const int index = std::min(LevelIndex(), static_cast<int>(roomsKastels.size()) - 1);
        if (RoomDef* room = Instantiate(roomsKastels[static_cast<size_t>(index)])) {
            AddRoomWithoutPool(*room);
            // Comes after the room is added, because it may append a separate finish room, which
            // has to follow this one.
            AddFinish(*room);
        }
    }
    if (RoomDef* empty = Instantiate(emptyRoomKastel)) AddRoomWithoutPool(*empty);
    if (rooms.size() > 1) lastCheckpoint = rooms[1]->SpawnPointPos();
    PlaceTitle();
}

void WorldControl::SetupRandomScene() {
    // A level beyond the records builds the last one; a record without usable rooms, the last hand-made room.
    std::vector<std::string> chosen;
    if (!randomLevels.empty()) {
        // The whole level index picks the record: with 20 hand-made levels, the first random level
        // reads record 20, not 0. If there are only 8 records, it reads record 7.
        const int index = std::min(LevelIndex(), static_cast<int>(randomLevels.size()) - 1);
        for (const int room : randomLevels[static_cast<size_t>(index)].roomsIndexes) {
            if (room >= 0 && room < static_cast<int>(randomRooms.kastels.size()))
                chosen.push_back(randomRooms.kastels[static_cast<size_t>(room)]);
            else
                Log::Warning(fmt::format("Random level {} names room {}, which the pool does not have", index, room));
        }
    }
    if (chosen.empty()) {
        if (roomsKastels.empty()) {
            ClearWorld();
            return;
        }
        chosen.push_back(roomsKastels.back());
    }
    ClearWorld();
    if (RoomDef* empty = Instantiate(emptyRoomKastel)) AddRoomWithoutPool(*empty);
    RoomDef* last = nullptr;
    for (const std::string& path : chosen) {
        if (RoomDef* room = Instantiate(path)) {
            AddRoomWithoutPool(*room);
            last = room;
        }
    }
    if (last) AddFinish(*last);
    if (RoomDef* empty = Instantiate(emptyRoomKastel)) AddRoomWithoutPool(*empty);
    if (rooms.size() > 1) lastCheckpoint = rooms[1]->SpawnPointPos();
    PlaceTitle();
}

void WorldControl::AddFinish(RoomDef& room) {
    if (!room.finishPos) {
        // A room with no place for a finish is followed by the finish room, which carries it
        // instead. Requiring finishPos here ends the recursion after one step.
        if (RoomDef* finishRoom = Instantiate(finishRoomKastel); finishRoom && finishRoom->finishPos) {
            AddFinish(*finishRoom);
            AddRoomWithoutPool(*finishRoom);
        }
        return;
    }
    if (!Templates::Exists(finishKastel)) return;
    Templates::Instantiate(finishKastel, {.parent = &room.node(), .position = room.finishPos->Position()});
}

void WorldControl::AddRoomWithoutPool(RoomDef& room) {
    room.PlaceOnPosition(lastSpawnedPosition);
    lastSpawnedPosition = room.EndPointPos();
    const size_t before = rooms.size();
    // The level begins in the second room, so its spawn point is hidden; later rooms show theirs,
    // and the first is left as its template has it.
    if (before == 1) room.HideSpawnPoint();
    if (before > 1) room.ShowSpawnPoint();
    rooms.emplace_back(room);
}

void WorldControl::ClearWorld() {
    // Starting from the origin again gives a rebuilt level the same positions, which ReviveLevel
    // needs to compare the bottle's x with the new rooms.
    lastSpawnedPosition = {};
    for (const Ref<RoomDef>& room : rooms) {
        if (room) room->node().Destroy();
    }
    rooms.clear();
}

void WorldControl::PlaceTitle() {
    // The title is not in rooms, so it outlives ClearWorld and is moved rather than made again.
    if (!title && Templates::Exists(titleKastel)) title = Templates::Instantiate(titleKastel);
    if (title) {
        Vec3 position = title->Position();
        position.x = lastCheckpoint.x + 1;
        title->SetPosition(position);
    }
    if (GameTitle::Instance) GameTitle::Instance->Show();
}

void WorldControl::ReviveLevel() {
    // Resets lastCheckpoint to the level's start, so the search has to come after it.
    RestartLevel();
    if (!BottleControl::Instance) return;
    const float bottleX = BottleControl::Instance->node().Position().x;
    // Searches from the far end, so the first match is the last room whose spawn point lies behind
    // the bottle. With spawn points at 0, 10 and 20 and the bottle at 17, it takes the room at 10;
    // save points there at 12, 15 and 19 then give 15.
    for (auto room = rooms.rbegin(); room != rooms.rend(); ++room) {
        if (!*room || !(*room)->canBeSpawnRoom || !((*room)->SpawnPointPos().x < bottleX)) continue;
        lastCheckpoint = (*room)->SpawnPointPos();
        const auto& points = (*room)->savePoints;
        for (auto point = points.rbegin(); point != points.rend(); ++point) {
            if (*point && (*point)->Position().x < bottleX) {
                lastCheckpoint = (*point)->Position();
                break;
            }
        }
        return;
    }
    // No room lies behind the bottle: the level's own spawn point.
}

}  // namespace bottle_flip

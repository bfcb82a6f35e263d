/*
 * Keeps two entries of the secure store, the board and the game record, in step with the data in
 * Components. BehaviourStart reads both and leaves the board in m_LastSave, where LastSaveGame
 * hands it out. Afterwards SaveGame writes both entries, SaveData the record alone, and
 * RemoveSaveGame voids the board alone. Input is checked on the way in: a board is taken whole or
 * refused, while a record is taken member by member.
 */
#include "games/number_merge/Kvesta/data_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/services/device.h"
#include "games/number_merge/Kvesta/skill_controller.h"
#include "games/number_merge/Root/services_manager.h"

namespace Kvesta {
namespace {

using Kvesta::Component::MergerGameState;
using Root::Json;

Root::IDataService& Secure() {
    return Root::ServicesManager::DataSecure();
}

template <class T>
void Read(const Json& json, const char* key, T& field) {
    // A missing key or a value of another kind leaves the field as it was, so the caller's
    // defaults stand. For an int, 1.5 is skipped and 3000000000 becomes 2147483647.
    auto found = json.find(key);
    if (found == json.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean()) field = found->get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        // A whole number beyond an integer is held at the nearest one rather than wrapped round.
        if (found->is_number_integer()) field = TruncateToInt(static_cast<double>(found->get<int64_t>()));
    }
}

}  // namespace

void DataController::LocateController() {
    Controllers::Add<DataController>(this);
    Controllers::Add<BoardData>(m_BoardData.Get());
    Controllers::Add<SoundPathData>(m_SoundPathData.Get());
}

void DataController::SetListenEvents(EventController& controller, EventsList& events) {
    controller.ListenEvent(events.GAME_INIT, [](const EventParam&) {});
    // Only the score in memory is zeroed here; the stored record follows with the next SaveGame or
    // SaveData.
    controller.ListenEvent(events.GAME_RESTART, [this](const EventParam&) {
        OnNewGame();
        RemoveSaveGame();
    });
    controller.ListenEvent(events.GAME_OVER, [this](const EventParam&) {
        RemoveSaveGame();
        // The stars paid at game over are kept even if the player leaves from the panel.
        SaveData();
    });
    controller.ListenEvent(events.UI_MORE_STAR_YES, [this](const EventParam&) {
        AddMoreStar();
        SaveData();
    });
    controller.ListenEvent(events.GAME_GET_TARGET, [this](const EventParam&) { SaveData(); });
    // SaveGame looks at the state, so this must run before a handler that sets PAUSE; after it,
    // nothing would be written.
    controller.ListenEvent(events.UI_PAUSE, [this](const EventParam&) { SaveGame(); });
}

void DataController::BehaviourStart() {
    auto& game = Components::GameData;
    // GameData outlives the scene, so score, flag and target get their defaults before the read.
    // ReadRecord overwrites just what it finds: a record without targetNumber keeps the one from
    // the board data.
    OnNewGame();
    game.targetNumber = m_BoardData->normalTargetNumber;
    // A board stored at another size is refused, and the game then has no last save.
    m_LastSave = ParseBoard(Secure().GetObject(SAVE_GAME), m_BoardData->size);
    ReadRecord(Secure().GetObject(SAVE_DATA), game);
    // The new-best flag belongs to the game it was saved with: only a board taken up again keeps it.
    if (!m_LastSave) game.isNewBest = false;
    game.lastVersion = Device::AppVersion();
    // Counts starts of the scene, and reaches the store with the next save.
    game.countAppPlay += 1;
}

void DataController::OnAppPause(bool paused) {
    if (paused) SaveGame();
}

void DataController::OnNewGame() {
    Components::GameData.isNewBest = false;
    Components::GameData.score = 0;
}

// With star at 10 and starAdd at 5 the total becomes 15. starAdd is not cleared, so a second call
// adds it again.
void DataController::AddMoreStar() {
    // Held at the largest integer instead of overflowing past it.
    Components::GameData.star =
        TruncateToInt(static_cast<double>(Components::GameData.star) + Components::Temp.starAdd);
}

void DataController::SaveGame() {
    const auto state = Components::GameData.state;
    const auto* skill = Controllers::Get<SkillController>();
    // A missing SkillController counts as no break running. In states such as PAUSE or MOVE_DOWN
    // the function returns early, and the entries stored before stay as they are.
    const bool choosing = state == MergerGameState::BREAK_ONE && !(skill && skill->IsBreakRunning());
    if (state != MergerGameState::PLAY && !choosing) return;
    const auto& board = Components::GameBoard;
    if (!m_LastSave || m_LastSave->Rows() != board.size) m_LastSave = Grid<int>(board.size, board.size);
    for (int row = 0; row < board.size; ++row) {
        for (int col = 0; col < board.size; ++col) {
            // A cell without a tile keeps its number from the last save, or 0 in a new grid.
            // ParseBoard refuses a whole board for a single 0, so the board should be full here.
            if (const auto* tile = board.tiles(row, col)) (*m_LastSave)(row, col) = tile->number;
        }
    }
    Secure().SetObject(SAVE_GAME, WriteBoard(*m_LastSave));
    Secure().SetObject(SAVE_DATA, WriteRecord(Components::GameData));
    Secure().Save();
}

void DataController::RemoveSaveGame() {
    m_LastSave.reset();
    // A null takes the place of the board; ParseBoard reads it as no board because it is not an
    // array.
    Secure().SetObject(SAVE_GAME, Json(nullptr));
    Secure().Save();
}

void DataController::SaveData() {
    Secure().SetObject(SAVE_DATA, WriteRecord(Components::GameData));
    Secure().Save();
}

std::optional<Grid<int>> DataController::ParseBoard(const std::optional<Json>& json, int size) {
    if (!json || !json->is_array() || static_cast<int>(json->size()) != size) return std::nullopt;
    const Json& parsed = *json;
    Grid<int> numbers(size, size);
    for (int row = 0; row < size; ++row) {
        const Json& line = parsed[static_cast<size_t>(row)];
        if (!line.is_array() || static_cast<int>(line.size()) != size) return std::nullopt;
        for (int col = 0; col < size; ++col) {
            const Json& cell = line[static_cast<size_t>(col)];
            // The kind is tested first because get throws on a string, for example. The range is
            // tested at 64 bits, so 5000000000 is refused before the narrowing to int below could
            // change it.
            if (!cell.is_number_integer() || cell.get<int64_t>() < 1 || cell.get<int64_t>() > 1'000'000) {
                return std::nullopt;
            }
            numbers(row, col) = cell.get<int>();
        }
    }
    return numbers;
}

void DataController::ReadRecord(const std::optional<Json>& json, Kvesta::Component::Game& record) {
    if (!json || !json->is_object()) return;
    const Json& parsed = *json;
    if (auto found = parsed.find("lastVersion"); found != parsed.end()) {
        if (found->is_string()) record.lastVersion = found->get<std::string>();
        // A stored null clears the version, while a number or other kind leaves it alone.
        if (found->is_null()) record.lastVersion.reset();
    }
    Read(parsed, "countAppPlay", record.countAppPlay);
    Read(parsed, "score", record.score);
    Read(parsed, "bestScore", record.bestScore);
    Read(parsed, "star", record.star);
    Read(parsed, "isNewBest", record.isNewBest);
    Read(parsed, "isSound", record.isSound);
    Read(parsed, "bestNumber", record.bestNumber);
    Read(parsed, "targetNumber", record.targetNumber);
}

Json DataController::WriteRecord(const Kvesta::Component::Game& record) {
    Json json;
    json["lastVersion"] = record.lastVersion ? Json(*record.lastVersion) : Json(nullptr);
    // Written for the record only: ReadRecord skips it, so a load never changes the running state.
    json["state"] = static_cast<int>(record.state);
    json["countAppPlay"] = record.countAppPlay;
    json["score"] = record.score;
    json["bestScore"] = record.bestScore;
    json["star"] = record.star;
    json["isNewBest"] = record.isNewBest;
    json["isSound"] = record.isSound;
    json["bestNumber"] = record.bestNumber;
    json["targetNumber"] = record.targetNumber;
    return json;
}

// The counterpart of ParseBoard: a 2 by 2 grid with 1, 2 in row 0 and 3, 4 in row 1 becomes
// [[1,2],[3,4]]. Numbers are not checked here.
Json DataController::WriteBoard(const Grid<int>& numbers) {
    Json rows = Json::array();
    for (int row = 0; row < numbers.Rows(); ++row) {
        Json line = Json::array();
        for (int col = 0; col < numbers.Cols(); ++col) line.push_back(numbers(row, col));
        rows.push_back(std::move(line));
    }
    return rows;
}

}  // namespace Kvesta

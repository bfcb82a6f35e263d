#pragma once

#include <optional>

#include "games/number_merge/Kvesta/board_data.h"
#include "games/number_merge/Kvesta/components.h"
#include "games/number_merge/Kvesta/events.h"
#include "games/number_merge/Root/services.h"

namespace Kvesta {

/// Loads the saved board and the game record when the scene starts, and writes them at fixed moments through the
/// secure store.
class DataController final : public ControllerBase, public IEventStart {
public:
    static constexpr const char* SAVE_GAME = "SaveGame";
    static constexpr const char* SAVE_DATA = "SaveData";

    Ref<BoardData> m_BoardData;
    Ref<SoundPathData> m_SoundPathData;

    void LocateController() override;
    void SetListenEvents(EventController& controller, EventsList& events) override;
    void BehaviourStart() override;

    void OnNewGame();
    void AddMoreStar();
    /// The board and the record, while the board is still: in play, or choosing a tile to break.
    void SaveGame();
    const std::optional<Grid<int>>& LastSaveGame() const { return m_LastSave; }
    void RemoveSaveGame();
    void SaveData();

    /// A board of this size with numbers of 1 or more; none for anything else.
    static std::optional<Grid<int>> ParseBoard(const std::optional<Root::Json>& json, int size);
    /// Copies the members that are present and of the right kind, all but the state.
    static void ReadRecord(const std::optional<Root::Json>& json, Kvesta::Component::Game& record);
    /// Its fields in declaration order, the state as an integer.
    static Root::Json WriteRecord(const Kvesta::Component::Game& record);
    /// One array of numbers per row, from row 0.
    static Root::Json WriteBoard(const Grid<int>& numbers);

private:
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveGame(); }

    std::optional<Grid<int>> m_LastSave;
};

}  // namespace Kvesta

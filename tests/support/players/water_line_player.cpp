#include "games/water_line/data/json_records.h"
#include "games/water_line/level/map_element.h"
#include "games/water_line/play/draw_line_manager.h"
#include "games/water_line/play/game_control.h"
#include "tests/support/auto_player.h"
#include "tests/support/harness/sight.h"

namespace {

using namespace water_line;

/// Draws each level's solution from its hint file, without asking for the hint, and goes on to the next level.
class WaterLinePlayer final : public AutoPlayer {
public:
    void Step(Hand& hand) override {
        if (hand.IsDown()) {
            if (next < stroke.size()) {
                hand.Move(DrawLineManager::DrawingToScreen(stroke[next++]));
            } else {
                hand.Release();
            }
        } else if (IsWaitingForAStroke()) {
            Begin(hand);
        } else if (hand.TapAny({"btnOk", "BtnClose", "BtnStart", "btnNextLevel", "btnStartGame", "btnHome"})) {
            hand.Rest(kRestAfterTap);
        }
    }

private:
    static constexpr float kRestAfterTap = 0.3f;
    /// A stroke begins at the first move, not at the press.
    static constexpr Vec2 kPressOffset{0, 2};

    static bool IsWaitingForAStroke() {
        const auto* game = Node::FindComponent<GameControl>();
        return game && game->gameSte == GameState::Start && sight::CanTap("BtnRestart");
    }

    void Begin(Hand& hand) {
        auto hint = JsonControl::Instance().GetLinePrompt(MapControl::MapID());
        if (!hint || hint->Data().empty() || hint->Data().front().empty()) return;
        stroke = hint->Data().front();
        next = 0;
        hand.Press(DrawLineManager::DrawingToScreen(stroke.front()) + kPressOffset);
    }

    std::vector<Vec2> stroke;
    size_t next = 0;
};

const PlayerFor<WaterLinePlayer> kEntry{"main"};

}  // namespace

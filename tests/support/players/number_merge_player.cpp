/*
 * Looks one tap ahead on a plain grid of numbers, where 0 stands for an empty or unknown cell.
 * Once the prompts are gone and the board is waiting, the tiles are copied into the grid, each
 * cell is tapped in simulation, and the resulting board is scored by its equal neighbours. No
 * state is kept between steps, so each choice starts from the board as it stands.
 */
#include "engine/render/camera.h"
#include "games/number_merge/Kvesta/components.h"
#include "games/number_merge/Kvesta/layout.h"
#include "games/number_merge/Kvesta/skill_controller.h"
#include "games/number_merge/Kvesta/spawn_controller.h"
#include "tests/support/auto_player.h"
#include "tests/support/harness/sight.h"

namespace {

using Kvesta::Grid;
using Kvesta::Component::MergerGameState;

/// Reads the board, tries every merge on a copy, and taps the one that leaves the most equal pairs.
class NumberMergePlayer final : public AutoPlayer {
public:
    void Step(Hand& hand) override {
        if (hand.TapAny({"NewGoalOk", "MoreStarsNo", "OldMoreStarsNo", "RestartAtGameOver", "RestartAtOldGameOver",
                         "Resume"})) {
            hand.Rest(kRestAfterTap);
            return;
        }
        if (!IsWaitingForATap() || !sight::CanTap("PlayClick")) return;
        const auto best = ChooseCell(Numbers());
        if (!best) return;
        hand.Tap(ScreenPointOf(best->first, best->second));
        hand.Rest(kRestAfterTap);
    }

    /// The cell to tap on this board, or none when no two neighbours are equal.
    static std::optional<std::pair<int, int>> ChooseCell(const Grid<int>& numbers) {
        std::optional<std::pair<int, int>> best;
        int bestScore = -1;
        for (int row = 0; row < numbers.Rows(); ++row) {
            for (int col = 0; col < numbers.Cols(); ++col) {
                const auto after = Merge(numbers, row, col);
                if (!after) continue;
                // Pairs weigh most, and the tapped number settles ties while it stays below 100: 3
                // pairs from a 5 score 305 and beat 2 pairs from a 9 with 209. On equal scores the
                // first cell found stays.
                const int score = Pairs(*after) * 100 + numbers(row, col);
                if (score > bestScore) {
                    bestScore = score;
                    best = {row, col};
                }
            }
        }
        return best;
    }

private:
    static constexpr float kRestAfterTap = 0.1f;

    static bool IsWaitingForATap() {
        const auto* spawn = Node::FindComponent<Kvesta::SpawnController>();
        return spawn && !spawn->IsAppearing() && Kvesta::Components::GameData.state == MergerGameState::PLAY;
    }

    static Grid<int> Numbers() {
        const auto& board = Kvesta::Components::GameBoard;
        Grid<int> numbers(board.size, board.size);
        for (int row = 0; row < board.size; ++row) {
            for (int col = 0; col < board.size; ++col) {
                const auto* tile = board.tiles(row, col);
                numbers(row, col) = tile ? tile->number : 0;
            }
        }
        return numbers;
    }

    static Vec2 ScreenPointOf(int row, int col) {
        const Vec3 world = Kvesta::Components::GameBoard.gridPos(row, col);
        return XY(Kvesta::CameraHelper::MainCam()->WorldToScreen(world));
    }

    /// The board after tapping that cell and letting the tiles fall; new tiles are unknown (0). None when the tap
    /// merges nothing.
    static std::optional<Grid<int>> Merge(Grid<int> numbers, int row, int col) {
        // The one size serves for rows and columns, so the grid must be square.
        const int n = numbers.Rows();
        const int number = numbers(row, col);
        if (number <= 0) return std::nullopt;
        Grid<char> seen(n, n, 0);
        std::vector<std::pair<int, int>> group{{row, col}};
        seen(row, col) = 1;
        for (size_t next = 0; next < group.size(); ++next) {
            // The group is also the queue of the flood fill. The pair is copied out because adding
            // cells below can move the vector's storage.
            const auto [r, c] = group[next];
            for (const auto [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int rr = r + dr;
                const int cc = c + dc;
                // The bounds tests must come first, as the later ones read the grids at that cell.
                if (rr < 0 || cc < 0 || rr >= n || cc >= n || seen(rr, cc) || numbers(rr, cc) != number) continue;
                seen(rr, cc) = 1;
                group.emplace_back(rr, cc);
            }
        }
        if (group.size() < 2) return std::nullopt;
        int highest = 1;
        int lowest = number;
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                highest = std::max(highest, numbers(r, c));
                if (numbers(r, c) > 0) lowest = std::min(lowest, numbers(r, c));
            }
        }
        // Entry 0 is the tapped cell, which stays and takes the raised number; the rest of the
        // group empties.
        for (size_t i = 1; i < group.size(); ++i) numbers(group[i].first, group[i].second) = 0;
        numbers(row, col) = number + 1;
        // A merge that sets a new highest number also clears the lowest one: with 1 to 5 on the
        // board, joining 5s makes a 6 and removes every 1. When all tiles were equal, lowest is
        // the merged number itself and nothing more goes.
        if (number + 1 > highest && lowest != number) {
            for (int r = 0; r < n; ++r) {
                for (int c = 0; c < n; ++c) {
                    if (numbers(r, c) == lowest) numbers(r, c) = 0;
                }
            }
        }
        for (int c = 0; c < n; ++c) {
            int to = 0;
            for (int r = 0; r < n; ++r) {
                if (numbers(r, c) == 0) continue;
                const int value = numbers(r, c);
                // Emptied before the write, because a tile that has nothing to fall past lands on
                // its own cell. Tiles drop towards row 0 in their order: 0, 3, 0, 5 becomes 3, 5,
                // 0, 0.
                numbers(r, c) = 0;
                numbers(to++, c) = value;
            }
        }
        return numbers;
    }

    // Each cell looks only at the next row and the next column, so a pair counts once: three equal
    // tiles in a line give 2, a two by two block gives 4.
    static int Pairs(const Grid<int>& numbers) {
        int pairs = 0;
        const int n = numbers.Rows();
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                if (numbers(r, c) == 0) continue;
                if (r + 1 < n && numbers(r + 1, c) == numbers(r, c)) ++pairs;
                if (c + 1 < n && numbers(r, c + 1) == numbers(r, c)) ++pairs;
            }
        }
        return pairs;
    }
};

const PlayerFor<NumberMergePlayer> kEntry{"FirstScene", "_Game"};

}  // namespace

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/screen.h"
#include "framework/GameFramework/game.h"
#include "games/ball_snake/play/level.h"
#include "games/ball_snake/play/snake.h"
#include "games/ball_snake/play/spawner.h"
#include "tests/support/auto_player.h"
#include "tests/support/harness/sight.h"

namespace {

using namespace Coilrun;

/// Keeps one finger down and steers into the column of each coming line that costs least, taking the pick-ups on the
/// way; it changes column only where no block or wall is beside the head. At a game over it takes the continue once.
class BallSnakePlayer final : public AutoPlayer {
public:
    void Step(Hand& hand) override {
        const auto* game = GameFramework::Game::Instance();
        const BallSnake* snake = BallSnake::Instance();
        if (!game || !snake) return;
        if (game->IsGameOver()) {
            AfterGameOver(hand, *game);
            return;
        }
        const Ball* head = snake->MainBall();
        if (!hand.IsDown()) {
            hand.Press(Screen::Size() * Vec2{0.5f, 0.4f});
            return;
        }
        if (!game->IsGameStarted() || !head || head->PoolInstanceIsDestroyed()) return;
        Steer(hand, *snake, head->node().Position());
    }

private:
    static constexpr float kFieldWidth = 10.8f;
    static constexpr float kColumnWidth = 2;
    static constexpr float kLookAhead = 12;  // world units above the head
    static constexpr float kSettle = 0.12f;  // seconds after a move

    static int ColumnOf(float x) { return std::clamp(static_cast<int>(std::lround(x / kColumnWidth)) + 2, 0, 4); }
    static float CenterOf(int column) { return (column - 2) * kColumnWidth; }

    void AfterGameOver(Hand& hand, const GameFramework::Game& game) {
        if (hand.IsDown()) {
            hand.Release();
            return;
        }
        if (hand.Tap("Continue")) {
            hand.Rest(0.3f);
            return;
        }
        if (game.CanRestart() && !sight::CanTap("Continue")) {
            hand.Tap(Screen::Size() * Vec2{0.5f, 0.3f});
            hand.Rest(0.3f);
        }
    }

    struct Row {
        float y = 0;
        std::map<int, int> blocks;  // column → value
    };

    void Steer(Hand& hand, const BallSnake& snake, Vec3 head) {
        const int balls = snake.BallCount();
        // The coming block lines, nearest first.
        std::map<int, Row> rows;
        for (const Block* block : Node::FindComponents<Block>()) {
            const Vec3 at = block->node().Position();
            if (at.y + 1 < head.y || at.y > head.y + kLookAhead) continue;
            Row& row = rows[static_cast<int>(std::lround(at.y * 10))];
            row.y = at.y;
            row.blocks[ColumnOf(at.x)] = block->Value();
        }
        std::map<int, int> pickups;  // column → value, below the next block line
        const float nextRowY = rows.empty() ? head.y + kLookAhead : rows.begin()->second.y;
        for (const BallItem* item : Node::FindComponents<BallItem>()) {
            const Vec3 at = item->node().Position();
            if (at.y > head.y && at.y < nextRowY) pickups[ColumnOf(at.x)] += item->Value();
        }

        const int current = ColumnOf(head.x);
        int best = current;
        float bestScore = -1e9f;
        for (int c = 0; c < 5; ++c) {
            float score = static_cast<float>(pickups[c]);
            int have = balls + pickups[c];
            float depth = 1;
            for (const auto& [key, row] : rows) {
                const auto found = row.blocks.find(c);
                const int cost = found == row.blocks.end() ? 0 : found->second;
                if (cost >= have) score -= 1000 * depth;
                score -= static_cast<float>(cost) * depth;
                have -= cost;
                depth *= 0.5f;
            }
            score -= 0.3f * static_cast<float>(std::abs(c - current));
            if (score > bestScore) {
                bestScore = score;
                best = c;
            }
        }
        if (best == current && std::abs(head.x - CenterOf(current)) < 0.3f) return;
        const int step = std::clamp(best - current, -2, 2);
        const float target = CenterOf(current + step);
        if (Blocked(head, target)) return;
        const float pixelsPerUnit = static_cast<float>(Screen::Width()) / kFieldWidth;
        Vec2 point = hand.Position() + Vec2{(target - head.x) * pixelsPerUnit, 0};
        if (point.x < 1 || point.x > static_cast<float>(Screen::Width()) - 1) {
            // Out of room for the finger: lift it and begin again in the middle.
            hand.Release();
            return;
        }
        hand.Move(point);
        hand.Rest(kSettle);
    }

    /// Whether a block beside the head, or a wall between it and the target, stands in the way.
    static bool Blocked(Vec3 head, float targetX) {
        const float low = std::min(head.x, targetX);
        const float high = std::max(head.x, targetX);
        for (const Bar* bar : Node::FindComponents<Bar>()) {
            const Vec3 at = bar->node().Position();
            const float half = bar->Height() / 2;
            if (at.x > low && at.x < high && head.y + 0.6f > at.y - half && head.y - 0.6f < at.y + half) return true;
        }
        for (const Block* block : Node::FindComponents<Block>()) {
            const Vec3 at = block->node().Position();
            if (std::abs(at.y - head.y) < 1.5f && at.x + 1.2f > low && at.x - 1.2f < high &&
                std::abs(at.x - head.x) > 0.5f) {
                return true;
            }
        }
        return false;
    }
};

const PlayerFor<BallSnakePlayer> kEntry{"scene_Coilrun"};

}  // namespace

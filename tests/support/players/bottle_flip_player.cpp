#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/screen.h"
#include "games/bottle_flip/data/constants.h"
#include "games/bottle_flip/play/game_manager.h"
#include "games/bottle_flip/props/moving_props.h"
#include "games/bottle_flip/props/reactive_props.h"
#include "games/bottle_flip/ui/windows.h"
#include "games/bottle_flip/world/world_control.h"
#include "tests/support/auto_player.h"
#include "tests/support/harness/sight.h"

namespace {

using namespace bottle_flip;

/// A surface the bottle can stand on, as the player reads it from the scene.
struct Top {
    float left = 0;
    float right = 0;
    float height = 0;
    Vec2 velocity;  // of a moving one
    float Center() const { return (left + right) / 2; }
};

/// Waits a moment after each landing, picks the next top to the right, works out from the flight's rules whether a
/// second tap is needed and when, and taps. It reads the scene but acts only by touch.
class BottleFlipPlayer final : public AutoPlayer {
public:
    void Step(Hand& hand) override {
        BootleGameManager* manager = BootleGameManager::Instance();
        BottleControl* bottle = BottleControl::Instance.Get();
        if (!manager || !bottle) return;
        if (hand.Tap("OnNoThanksBtnClick")) {
            hand.Rest(kRestAfterButton);
            return;
        }
        const auto* screens = BottleUIManager::Instance();
        const WindowUI* top = screens ? screens->TopScreen() : nullptr;
        if (manager->CurrentState() == BootleGameManager::State::GameFinish) {
            if (top && top->screenType == EScreenType::GameOverScreen) {
                hand.Tap(Field());
                hand.Rest(kRestAfterButton);
            }
            return;
        }
        if (manager->CurrentState() == BootleGameManager::State::MainMenu &&
            !(top && top->screenType == EScreenType::MainMenuScreen)) {
            return;  // the shop, say: not this player's business
        }
        Play(hand, *bottle);
    }

private:
    static constexpr float kRestAfterButton = 0.4f;
    static constexpr float kSettle = 0.3f;  // after a landing
    static constexpr float kStep = 0.02f;
    static constexpr float kHalfHeight = 0.5f;
    static constexpr float kMargin = 0.22f;  // from a top's edges to the bottle's centre

    static Vec2 Field() { return Screen::Size() * Vec2{0.5f, 0.55f}; }

    void Play(Hand& hand, BottleControl& bottle) {
        const float now = Time::Now();
        if (secondTapAt && now >= *secondTapAt) {
            secondTapAt.reset();
            hand.Tap(Field());
            ownKickFrame = Time::Frame() + 1;
            kickFrame = ownKickFrame;
            return;
        }
        if (bottle.IsInAir()) {
            landedAt.reset();
            // A toast kicked it, once or twice: the player may still add a tap of its own.
            if (bottle.LastKickFrame() != kickFrame && std::abs(bottle.LastKickFrame() - ownKickFrame) > 2) {
                kickFrame = bottle.LastKickFrame();
                secondTapAt.reset();
                if (bottle.Jumps() == 1) PlanInFlight(bottle);
            }
            return;
        }
        if (!landedAt) landedAt = now;
        if (now - *landedAt < SettleTime(bottle)) return;
        if (IsRiding(bottle)) return;
        const std::optional<float> delay = ChooseDelay(bottle);
        if (!delay) return;  // a moving top out of reach: wait for it
        hand.Tap(Field());
        landedAt.reset();
        // The kick lands in the frame after the press.
        ownKickFrame = Time::Frame() + 1;
        kickFrame = ownKickFrame;
        if (*delay > 0) secondTapAt = now + *delay;
    }

    float SettleTime(const BottleControl& bottle) const {
        // A chair tips at once, a shelf after a while: leave them early.
        const Node* under = Under(bottle);
        if (under && under->GetAbove<FaillingChair>()) return 0.12f;
        return kSettle;
    }

    static bool IsRiding(const BottleControl& bottle) {
        const Node* parent = bottle.node().Parent();
        if (!parent) return false;
        if (const auto* board = parent->Get<SkateboardMover>()) {
            return board->destination && std::abs(parent->Position().x - board->destination->Position().x) > 0.01f;
        }
        if (const auto* car = parent->Get<MonsterCar>()) {
            return car->destination && std::abs(parent->Position().x - car->destination->Position().x) > 0.01f;
        }
        return false;
    }

    /// The first collider below the bottle.
    static const Node* Under(const BottleControl& bottle) {
        const Vec3 at = bottle.node().Position();
        for (const Collider3D* collider : Node::FindComponents<Collider3D>()) {
            if (collider->IsTrigger() || collider->node().IsWithin(bottle.node())) continue;
            const Bounds bounds = collider->WorldBounds();
            if (at.x >= bounds.min.x && at.x <= bounds.max.x && std::abs(bounds.max.y - (at.y - kHalfHeight)) < 0.15f)
                return &collider->node();
        }
        return nullptr;
    }

    static std::vector<Top> Tops(const BottleControl& bottle) {
        std::vector<Top> tops;
        for (const Collider3D* collider : Node::FindComponents<Collider3D>()) {
            const Node& node = collider->node();
            if (collider->IsTrigger() || node.IsWithin(bottle.node())) continue;
            if (node.Layer() != kDefaultLayer || node.Tag() == kToasterTag) continue;
            if (node.GetAbove<GroundCollisionSound>()) continue;  // loose books
            const Bounds bounds = collider->WorldBounds();
            if (bounds.max.x - bounds.min.x < 0.5f) continue;
            Top top{bounds.min.x, bounds.max.x, bounds.max.y, {}};
            if (const Body3D* body = collider->Body()) top.velocity = Vec2(body->Velocity());
            tops.push_back(top);
        }
        return tops;
    }

    /// The top the bottle stands on, and the highest top over the first stretch of tops to the right of it.
    struct Ahead {
        std::optional<Top> standing;
        std::optional<Top> next;
    };

    static Ahead Look(const BottleControl& bottle) {
        const float x = bottle.node().Position().x;
        const float feet = bottle.node().Position().y - kHalfHeight;
        const std::vector<Top> tops = Tops(bottle);
        Ahead ahead;
        for (const Top& top : tops) {
            if (x >= top.left - 0.05f && x <= top.right + 0.05f && top.height <= feet + 0.2f &&
                (!ahead.standing || top.height > ahead.standing->height))
                ahead.standing = top;
        }
        const float standingRight = ahead.standing ? ahead.standing->right : x;
        std::optional<Top> first;
        for (const Top& top : tops) {
            if (top.left <= standingRight - 0.05f || top.right < x + 1) continue;
            if (!first || top.left < first->left) first = top;
        }
        if (!first) return ahead;
        Top best = *first;
        for (const Top& top : tops) {
            const bool overlaps = top.left < first->right && top.right > first->left;
            if (overlaps && top.height > best.height) best = top;
        }
        ahead.next = best;
        return ahead;
    }

    /// How far inside the target's edges the bottle lands with a second tap after `delay` seconds (below 0: none),
    /// flying from this state; below 0 when it misses the target.
    static float Margin(Vec3 position, Vec3 velocity, float delay, const Top& target, const BottleControl& bottle) {
        const auto fans = Node::FindComponents<DeskFanBlow>();
        std::vector<bool> tracking(fans.size(), false);
        float time = 0;
        bool tapped = delay < 0;
        for (int step = 0; step < 200; ++step) {
            if (!tapped && time >= delay - 1e-4f) {
                velocity = bottle.GetVelocity(2);
                tapped = true;
            }
            Vec3 push{};
            for (size_t i = 0; i < fans.size(); ++i) {
                const float fanX = fans[i]->node().Position().x;
                // The bottle's box, 0.4 wide, meets the fan's zone over the gap.
                if (!tracking[i] && position.x + 0.2f > fanX - 0.4f && position.x - 0.2f < fanX + 0.6f)
                    tracking[i] = true;
                if (!tracking[i]) continue;
                const float power = fans[i]->PowerAt(position.x - fanX);
                if (power >= 0) {
                    push.x += fans[i]->blowPower * power;
                } else {
                    tracking[i] = false;
                }
            }
            velocity += (Vec3{0, -bottle.gravity, 0} + push) * kStep;
            position += velocity * kStep;
            time += kStep;
            const float left = target.left + target.velocity.x * time;
            const float right = target.right + target.velocity.x * time;
            const float height = target.height + target.velocity.y * time;
            if (velocity.y < 0 && position.y - kHalfHeight <= height) {
                // Wind that still blows after the landing slides the bottle on: keep clear of the far edge.
                const float slide = push.x > 0 ? push.x * 0.05f : 0;
                return std::min(position.x - left, right - slide - position.x);
            }
            if (position.y < -1) return -1;
        }
        return -1;
    }

    /// The delay of the best second tap (0 for none) towards a top.
    static std::optional<float> Best(Vec3 position, Vec3 velocity, const Top& target, const BottleControl& bottle) {
        std::optional<float> best;
        float bestMargin = kMargin;
        for (int i = 0; i <= 30; ++i) {
            const float delay = i == 0 ? -1 : i * kStep;
            const float margin = Margin(position, velocity, delay, target, bottle);
            if (margin > bestMargin) {
                bestMargin = margin;
                best = delay < 0 ? 0 : delay;
            }
        }
        return best;
    }

    void PlanInFlight(const BottleControl& bottle) {
        const Ahead ahead = Look(bottle);
        const Vec3 position = bottle.node().Position();
        const Vec3 velocity = bottle.body->Velocity();
        for (const std::optional<Top>& target : {ahead.next, ahead.standing}) {
            if (!target) continue;
            if (auto delay = Best(position, velocity, *target, bottle)) {
                if (*delay > 0) secondTapAt = Time::Now() + *delay;
                return;
            }
        }
    }

    /// None: no tap lands anywhere safe now.
    static std::optional<float> ChooseDelay(const BottleControl& bottle) {
        const Ahead ahead = Look(bottle);
        const Vec3 position = bottle.node().Position();
        const Vec3 kick = bottle.GetVelocity(1);
        if (ahead.next) {
            if (auto delay = Best(position, kick, *ahead.next, bottle)) return delay;
        }
        if (ahead.standing) {
            if (auto delay = Best(position, kick, *ahead.standing, bottle)) return delay;
        }
        // A moving top may come into reach; a still one never will, so go as far as a jump goes.
        if (ahead.next && glm::length(ahead.next->velocity) > 0.01f) return std::nullopt;
        return ahead.next ? std::optional<float>(0.6f) : std::optional<float>(0);
    }

    std::optional<float> landedAt;
    std::optional<float> secondTapAt;
    int kickFrame = -1;
    int ownKickFrame = -1;
};

const PlayerFor<BottleFlipPlayer> kEntry{"SampleScene"};

}  // namespace

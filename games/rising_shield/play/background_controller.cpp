/*
 * Moves the backdrop node down while a run is on, and stacks coloured tiles above one another as
 * its children, so that they scroll with it. Each new tile's "Grad" part takes the colour that the
 * tile before left in `bottom`.
 */
#include "games/rising_shield/play/background_controller.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "games/rising_shield/play/brenno_utils.h"
#include "games/rising_shield/play/obstacles.h"
#include "games/rising_shield/play/rise_game_controller.h"

namespace rising_shield {
namespace {

constexpr int kBorderChance = 5;  // one odd tile in this many

Color RandomColor() {
    Random& random = Random::Shared();
    const float r = random.Value();
    const float g = random.Value();
    const float b = random.Value();
    return {r, g, b, 1};
}

void Tint(Node* node, Color color) {
    if (!node) return;
    if (auto* sprite = node->Get<SpriteRenderer>()) sprite->SetTint(color);
}

}  // namespace

void BackgroundController::Awake() {
    // The first controller stays the shared instance; a later one destroys its own node and leaves
    // `instance` untouched.
    if (instance && instance.Get() != this) {
        node().Destroy();
        return;
    }
    instance = this;
    index = 0;
    bottom = BrennoUtils::Color(243, 207, 212);
}

void BackgroundController::Update() {
    if (!RiseGameController::running) return;
    node().Translate(-kUp * Time::Delta() * speed * StartValues::kStreamFactor);
}

void BackgroundController::spawnBackground() {
    if (!backgroundKastel) return;
    Node& tile = backgroundKastel->Copy({.parent = &node()});
    // Local to the scrolling node, so the spacing holds however far it has moved: index 0 sits at
    // 12.83, index 1 at 24.83.
    tile.SetLocalPosition({0, index * kTileHeight + kFirstTile, 0});
    Tint(tile.FindChild("Grad"), bottom);
    top = RandomColor();
    Tint(&tile, top);
    bottom = top;
    if (index % 2 == 1 && Random::Shared().Range(0, kBorderChance) == 0) {
        for (const char* border : {"TopBorder", "BotBorder"}) {
            if (Node* part = tile.FindChild(border)) part->SetActive(true);
        }
        // A bordered tile gets one fixed colour throughout, and the next tile's "Grad" starts from
        // a fresh random one.
        bottom = RandomColor();
        Tint(&tile, BrennoUtils::Color(230, 88, 82));
        Tint(tile.FindChild("Grad"), BrennoUtils::Color(230, 88, 82));
    }
    index += 1;
    for (Node* child : node().ChildrenSnapshot()) {
        // Position() is needed here, as a tile's local y does not change while its parent scrolls.
        if (child->Position().y < kBelowSight) child->Destroy();
    }
}

}  // namespace rising_shield

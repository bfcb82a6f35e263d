#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tools/bench/bench.h"

namespace bench {

// The draw calls that a frame may take.
inline constexpr int k2D = 40;
inline constexpr int k3D = 120;

/// A stretch of one game, played by its automatic player.
struct GameRun {
    using Stored = std::pair<std::string, std::variant<int, float, std::string>>;

    std::string name;
    std::string tile;
    int mostDrawCalls = k2D;
    float seconds = 0;
    std::vector<Stored> stored;
};

/// Times every frame, drawing included. The unit is one fill: clearing the frame and covering it with one quad.
Figures Play(const GameRun& run);
/// Goes into each game and back to the hub, again and again, and watches memory and nodes.
Figures Tour(const std::vector<GameRun>& runs);

}  // namespace bench

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace rising_shield {

/// One obstacle of a level, as its file gives it. Heights are world heights; -1000 is never reached.
struct PieceSpec {
    enum class Shape { Ball, Box };

    Shape shape = Shape::Ball;
    Vec2 size{0.5f, 0.5f};  // a ball's diameter is its x
    Vec2 at;                // from the level's middle
    float angle = 0;        // degrees
    float mass = 1;         // the body's, at first

    Vec2 velocity{0, -1.34f};  // before the stream's factor
    Vec2 additionalVelocity;
    float angularVelocity = 0;
    float additionalAngular = 0;
    float gravityScale = 0;
    float gravityHeight = -1000;
    float velocityHeight = -1000;
    float laterMass = 0;   // taken below `massHeight`
    float massHeight = 0;  // 0 is off
    bool locked = false;
    bool randomize = false;
};

/// Something that stands still at a place and sends obstacles out: a rain of squares, or a stream of copies.
struct EmitterSpec {
    enum class Kind { Rain, Stream };

    Kind kind = Kind::Rain;
    Vec2 at;
    float delay = 0;
    float time = 1;
    float count = 0;
    Vec2 buildVelocity;
    PieceSpec piece;  // what a stream sends
};

struct LevelSpec {
    std::vector<PieceSpec> pieces;
    std::vector<EmitterSpec> emitters;
};

/// Reads a level file. A malformed file gives none and says why in `problem`; an obstacle that makes no sense is
/// left out, and said in `problem` too. A number beyond any level is clamped, with a line in the log that names the
/// file.
std::optional<LevelSpec> ParseLevel(std::string_view text, std::string& problem, const std::string& file = "a level");

/// Reads the level file at that resource path; a missing or malformed one is logged and gives an empty level.
LevelSpec LoadLevel(std::string_view path);

}  // namespace rising_shield

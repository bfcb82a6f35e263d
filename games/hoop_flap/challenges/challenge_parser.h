#pragma once

#include <string_view>

#include "games/hoop_flap/hoops/abstract_hoop.h"

namespace pugi {
class xml_node;
}

namespace hoop_flap {

/// Reads the challenge file into the challenge buttons, once for each visit of the game.
class ChallengeParser {
public:
    static constexpr std::string_view kResource = "hoop_flap/challenges";

    static inline bool loaded = false;

    /// A missing or malformed file is logged; the challenges read before the fault keep what they read.
    static void LoadChallenges();
    /// Throws at the first malformed entry.
    static void BuildChallenges(const pugi::xml_node& root);
    static AbstractHoop LoadHoop(const pugi::xml_node& hoop);
    /// Reads the whole text as a decimal number with a point, whatever the locale; throws otherwise.
    static float ParseNumber(std::string_view text);
};

}  // namespace hoop_flap

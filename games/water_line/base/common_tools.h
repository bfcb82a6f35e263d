#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"

namespace water_line {

/// Small helpers for colours, lists and texts.
class CommonTools {
public:
    /// Reads the first eight characters as RRGGBBAA; anything else gives opaque white.
    static Color HexToColor(std::string_view text);
    static std::string ColorToHex(Color color);

    /// Draws every element out of the list, which ends empty.
    template <class T>
    static std::vector<T> RandomList(std::vector<T>& list) {
        return Random::Shared().DrawOut(list);
    }

    template <class T>
    static T DeepCopy(const T& original) {
        return original;
    }

    /// False when the text holds punctuation.
    static bool VaildCharacter(std::string_view text);
    static bool UpperLimitMaxLength(std::string_view text, int max);
    static bool IsNotAllEmpty(std::string_view text) { return text.find_first_not_of(' ') != std::string_view::npos; }
    /// The hook that the buttons call; they are silent.
    static void PlayButtonSound() {}
    static bool IsGetAllItem();
};

}  // namespace water_line

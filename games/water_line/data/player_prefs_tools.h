/*
 * Gives the puzzle's saved values one typed way in and out of the store. Overloads of `SetData`
 * pick the stored form from the type of the value, and each getter takes the fallback to use for a
 * key that has nothing saved. Flags have no form of their own: they are written and read as the
 * integers 1 and 0. Callers build the per-level and per-item keys by adding a suffix to the
 * prefixes here.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/services/store.h"

namespace water_line {

/// The puzzle's typed view of the store, and its keys.
class PlayerPrefsTools {
public:
    static constexpr auto LevelCrownCount = "LevelCrownCount_";  // + level + "_"
    static constexpr auto LevelIsUnlock = "LevelIsUnlock_";
    static constexpr auto LevelEnterLevel = "LevelEnterLevel_";  // + level + "_"
    static constexpr auto MaxUnLockLevel = "MaxUnLockLevel_";
    static constexpr auto NowSelectLevel = "NowSelectLevel_";
    static constexpr auto Option_Sound = "Option_Sound_";
    static constexpr auto Option_Music = "Option_Sound_";  // music and effects share one switch
    static constexpr auto UnlockLevelStarNum = "UnlockLevelStarNum";
    static constexpr auto Player_Gold = "Player_Gold_";
    static constexpr auto Player_Select_Water_ID = "Player_Select_Water_ID_";
    static constexpr auto Player_Select_Flower_ID = "Player_Select_Flower_ID_";
    static constexpr auto Player_Select_Pen_ID = "Player_Select_Pen_ID_";
    static constexpr auto Player_IsHave = "Player_IsHave_";  // + item

    static void SetData(std::string_view key, std::string_view value) { Saved().SetString(key, value); }
    // Needed beside the `string_view` overload: without it a string literal would go to the `bool`
    // overload, as a pointer converts to `bool` by a built-in conversion, and 1 would be stored
    // instead of the text.
    static void SetData(std::string_view key, const char* value) { Saved().SetString(key, value); }
    static void SetData(std::string_view key, int value) { Saved().SetInt(key, value); }
    static void SetData(std::string_view key, float value) { Saved().SetFloat(key, value); }
    static void SetData(std::string_view key, bool value) { Saved().SetInt(key, value ? 1 : 0); }

    static std::string GetString(std::string_view key, std::string_view fallback) {
        return Saved().GetString(key, fallback);
    }
    static int GetInt(std::string_view key, int fallback) { return Saved().GetInt(key, fallback); }
    static float GetFloat(std::string_view key, float fallback) { return Saved().GetFloat(key, fallback); }
    // Just the number 1 reads as true, so a stored 2 is false. The fallback goes through the same
    // 1 or 0 form.
    static bool GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback ? 1 : 0) == 1; }
    static bool HasKey(std::string_view key) { return Saved().HasKey(key); }

    /// Stores 1 unless the key exists.
    static void MarkOnce(std::string_view key) {
        // The test is for the key, not its value: a key that holds 0 keeps its 0.
        if (!HasKey(key)) SetData(key, 1);
    }
};

}  // namespace water_line

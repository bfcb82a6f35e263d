#pragma once

#include "games/hoop_flap/bus/neuron.h"

namespace hoop_flap {

/// The game's layer over the app's store. A save reaches the store at once; the store writes a frame's saves to disk
/// together at the end of that frame.
class Data final : public Singleton<Data> {
public:
    /// Something was saved in this frame.
    static inline bool needsSave = false;

    static void SaveBool(std::string_view key, bool value) { SaveInt(key, value ? 1 : 0); }
    static void SaveInt(std::string_view key, int value);
    static void SaveFloat(std::string_view key, float value);
    static void SaveString(std::string_view key, std::string_view value);
    /// True only for a stored 1.
    static bool LoadBool(std::string_view key, bool fallback) { return LoadInt(key, fallback ? 1 : 0) == 1; }
    static int LoadInt(std::string_view key, int fallback);
    static float LoadFloat(std::string_view key, float fallback);
    static std::string LoadString(std::string_view key, std::string_view fallback);
    static bool HasKey(std::string_view key);

private:
    void LateUpdate() override;
};

}  // namespace hoop_flap

#include "games/hoop_flap/stats/data.h"

#include "engine/services/store.h"

namespace hoop_flap {

void Data::SaveInt(std::string_view key, int value) {
    Saved().SetInt(key, value);
    needsSave = true;
}

void Data::SaveFloat(std::string_view key, float value) {
    Saved().SetFloat(key, value);
    needsSave = true;
}

void Data::SaveString(std::string_view key, std::string_view value) {
    Saved().SetString(key, value);
    needsSave = true;
}

int Data::LoadInt(std::string_view key, int fallback) {
    return Saved().GetInt(key, fallback);
}

float Data::LoadFloat(std::string_view key, float fallback) {
    return Saved().GetFloat(key, fallback);
}

std::string Data::LoadString(std::string_view key, std::string_view fallback) {
    return Saved().GetString(key, fallback);
}

bool Data::HasKey(std::string_view key) {
    return Saved().HasKey(key);
}

void Data::LateUpdate() {
    // The store commits everything written in a frame at that frame's end, so one flush covers every save.
    needsSave = false;
}

}  // namespace hoop_flap

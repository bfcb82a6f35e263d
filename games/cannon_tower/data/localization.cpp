/*
 * Turns the device's locale into the name of a language file, loads that file into a key-to-text
 * table and answers lookups from it. GetSystemLanguage starts the load. LocalizedText reads the
 * table once, when it starts, so the load has to come before it for the label to show its text. A
 * lookup without a matching key or without a manager gives a missing-text string.
 */
#include "games/cannon_tower/data/localization.h"

#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "engine/services/device.h"
#include "engine/ui/graphic.h"

namespace cannon_tower {

void FireBallLocalizationManager::Awake() {
    if (!instance) instance = this;
}

void FireBallLocalizationManager::LoadLocalizedText(std::string_view fileName) {
    // The old table goes first, so a load that fails on a missing or broken file leaves no texts
    // of the previous language behind.
    localizedText.clear();
    isReady = false;
    const std::string path = "cannon_tower/Localization/" + std::string(fileName);
    const auto text = Resources::Read(path);
    if (!text) {
        Log::Error("Cannot find file " + path);
        return;
    }
    // The last argument turns exceptions off; broken JSON comes back as a discarded value, which
    // the next check catches.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("items") || !json["items"].is_array()) {
        Log::Error(path + " is not a localisation file");
        return;
    }
    LocalizationData data;
    bool whole = true;
    for (const auto& item : json["items"]) {
        // An item that is not an object gets the end iterator, so the check below rejects it
        // together with missing fields.
        const auto key = item.is_object() ? item.find("key") : item.end();
        const auto value = item.is_object() ? item.find("value") : item.end();
        if (key == item.end() || value == item.end() || !key->is_string() || !value->is_string()) {
            Log::Error(path + " has an entry that is not a key and a text");
            // The entries read before the bad one still reach the table, but isReady stays false.
            whole = false;
            break;
        }
        data.items.push_back({key->get<std::string>(), value->get<std::string>()});
    }
    for (LocalizationItem& item : data.items) {
        // A repeated key ends the load; what came before it stays.
        if (localizedText.contains(item.key)) return;
        localizedText.emplace(std::move(item.key), std::move(item.value));
    }
    // A repeated key has already returned above, so true means that each entry was well formed and
    // no key came twice.
    isReady = whole;
}

std::string FireBallLocalizationManager::GetLocalizedValue(std::string_view key) const {
    const auto found = localizedText.find(key);
    return found != localizedText.end() ? found->second : missingTextString;
}

std::string GetSystemLanguage::FileFor(std::string_view language) {
    // Matching by prefix lets "fr", "fr-CA" and "fr_FR" all read French. A locale shorter than the
    // prefix simply does not match.
    const auto starts = [&](std::string_view prefix) { return language.substr(0, prefix.size()) == prefix; };
    if (starts("fr")) return "Localization_French";
    if (starts("de")) return "Localization_German";
    if (starts("it")) return "Localization_Italian";
    if (starts("ja")) return "Localization_Japanese";
    if (starts("pt")) return "Localization_Portuguese";
    if (starts("ru")) return "Localization_Russian";
    if (starts("es")) return "Localization_Spanish";
    if (starts("zh")) {
        // Only a script or a region tells the two apart; Chinese without either reads English.
        if (language.find("Hans") != std::string_view::npos || language.find("CN") != std::string_view::npos) {
            return "Localization_ChineseSimplified";
        }
        if (language.find("Hant") != std::string_view::npos || language.find("TW") != std::string_view::npos) {
            return "Localization_ChineseTraditional";
        }
    }
    return "Localization_English";
}

void GetSystemLanguage::GetLanguage() {
    if (FireBallLocalizationManager::instance) {
        FireBallLocalizationManager::instance->LoadLocalizedText(FileFor(Device::Locale()));
    }
}

void LocalizedText::Start() {
    if (key.empty()) return;
    if (auto* text = node().Get<ui::Text>()) text->SetText(Localized(key));
}

std::string Localized(std::string_view key) {
    if (FireBallLocalizationManager::instance) return FireBallLocalizationManager::instance->GetLocalizedValue(key);
    return "Localized text not found";
}

std::string WithNumber(std::string_view text, long long number) {
    const std::string digits = std::to_string(number);
    std::string out;
    for (size_t i = 0; i < text.size();) {
        // Digits inside a longer number match too: with 25, "10 of 100" becomes "25 of 250". The
        // inserted digits are not searched again, so the number 10 itself cannot loop.
        if (text.compare(i, 2, "10") == 0) {
            out += digits;
            i += 2;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace cannon_tower

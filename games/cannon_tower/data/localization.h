#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace cannon_tower {

/// One entry of a language file.
struct LocalizationItem {
    std::string key;
    std::string value;
};

/// A language file: its entries in file order.
struct LocalizationData {
    std::vector<LocalizationItem> items;
};

/// The key-to-text table of the device's language.
class FireBallLocalizationManager final : public Component {
public:
    static inline Ref<FireBallLocalizationManager> instance;

    std::map<std::string, std::string, std::less<>> localizedText;
    bool isReady = false;
    std::string missingTextString = "Localized text not found";

    void LoadLocalizedText(std::string_view fileName);
    std::string GetLocalizedValue(std::string_view key) const;
    bool GetIsReady() const { return isReady; }

private:
    void Awake() override;
};

/// Chooses the language file from the system language and loads it when it starts.
class GetSystemLanguage final : public Component {
public:
    /// The file for a language code such as "de" or "zh-Hant".
    static std::string FileFor(std::string_view language);
    void GetLanguage();

private:
    void Start() override { GetLanguage(); }
};

/// Gives its label the text of a key when it starts.
class LocalizedText final : public Component {
public:
    std::string key;

private:
    void Start() override;
};

/// The localised text of a key, or the missing-text mark without a table.
std::string Localized(std::string_view key);
/// Every "10" replaced by the number, in one pass.
std::string WithNumber(std::string_view text, long long number);

}  // namespace cannon_tower

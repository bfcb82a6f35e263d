#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace pugi {
class xml_node;
}

namespace hoop_flap {

/// The game's sounds are made loud enough for the quiet listener level of its sound switch.
inline constexpr float kMakeUpGain = 16;

/// The game's sound switch. Every sound button shows the same state; pressing any flips the sound of the whole game.
class SoundButton final : public Component {
public:
    /// The listener's level while the sound is on. The game's sounds carry a make-up gain that suits it.
    static constexpr float kOnVolume = 0.05f;

    static inline std::vector<Ref<SoundButton>> soundButtons;
    static inline bool audioOn = true;

    Ref<ui::Button> button;
    Ref<ui::Image> On;
    Ref<ui::Image> Off;

    static void TurnAll();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(bool on);
};

/// Passes every text that the pages show. This game shows its texts as written.
class Translator {
public:
    static inline std::map<std::string, std::string> traductions;
    static inline bool loaded = false;

    static std::string Translate(std::string_view text) { return std::string(text); }
    static void Load() {}
    /// Reads "text" elements, each with a "value" key and one child for each language. A key that is already there
    /// throws.
    static void LoadLanguage(const pugi::xml_node& document, const std::string& language);
};

/// Shows its text through the translator, in capitals if asked.
class TextTraduction final : public Component {
public:
    Ref<ui::Text> text;
    bool caps = false;

    void Refresh();

protected:
    void Awake() override;
};

/// What the game asks of the device.
class Device {
public:
    static inline float ratio = 0;

    static bool HasInternet();
    static bool IsHapticFeedbackSupported() { return false; }
    /// A screen more than 2.1 times as high as it is wide.
    static bool IsIPhoneX();
    // The device gives no haptic feedback here.
    static void InstantiateFeedbackGenerator(int /*id*/) {}
    static void TriggerFeedbackGenerator(int /*id*/) {}
    static void ReleaseFeedbackGenerator(int /*id*/) {}
};

/// Colours written as "#rrggbb".
class Utility {
public:
    static Color HexToColor(std::string hex);
    /// Throws for a character that is not a hexadecimal digit.
    static int HexToInt(char c);
};

}  // namespace hoop_flap

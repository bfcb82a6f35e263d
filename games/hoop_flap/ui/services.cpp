/*
 * Provides the sound switch, the text lookup, the device checks and the colour parsing that the
 * game's screens share. Sound buttons keep one static state and one static list: each button joins
 * the list when it wakes and leaves it when destroyed, and a press on any of them updates the
 * volume, the store and every button listed. The other helpers do not depend on that state.
 */
#include "games/hoop_flap/ui/services.h"

#include <pugixml.hpp>

#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/services/device.h"
#include "games/hoop_flap/stats/data.h"

namespace hoop_flap {

void SoundButton::Awake() {
    button = node().Get<ui::Button>();
    if (button) button->onClick.Subscribe(*this, [] { TurnAll(); });
    // Child 0 is the picture for sound on and child 1 the one for sound off; a missing child is
    // simply not shown.
    if (node().ChildCount() > 0) On = node().Child(0).Get<ui::Image>();
    if (node().ChildCount() > 1) Off = node().Child(1).Get<ui::Image>();
    // The list is static and can outlast its buttons. Dead entries go first, so that an empty list
    // really means no other button is alive and the stored setting is read.
    std::erase_if(soundButtons, [](const Ref<SoundButton>& other) { return !other; });
    if (soundButtons.empty()) {
        audioOn = Data::LoadInt("Audio On", 1) != 0;
        Audio::SetListenerVolume(audioOn ? kOnVolume : 0);
    }
    Show(audioOn);
    soundButtons.emplace_back(this);
}

void SoundButton::OnDestroy() {
    std::erase_if(soundButtons, [this](const Ref<SoundButton>& other) { return !other || other == this; });
}

void SoundButton::Show(bool on) {
    if (On) On->node().SetActive(on);
    if (Off) Off->node().SetActive(!on);
}

void SoundButton::TurnAll() {
    audioOn = !audioOn;
    Audio::SetListenerVolume(audioOn ? kOnVolume : 0);
    Data::SaveInt("Audio On", audioOn ? 1 : 0);
    for (const Ref<SoundButton>& other : soundButtons) {
        if (other) other->Show(audioOn);
    }
}

// Keys are compared in lower case, so "Play" and "play" collide and throw, as does loading a
// second language for the same keys. Entries read before the throw stay in the map. An entry
// without the language is stored as an empty text.
void Translator::LoadLanguage(const pugi::xml_node& document, const std::string& language) {
    for (const pugi::xml_node entry : document.children("text")) {
        const pugi::xml_node translation = entry.child(language.c_str());
        const std::string key = ToLower(entry.attribute("value").as_string());
        if (!traductions.emplace(key, translation.text().as_string()).second) {
            throw std::invalid_argument("the text \"" + key + "\" is translated twice");
        }
    }
}

void TextTraduction::Awake() {
    text = node().Get<ui::Text>();
    Refresh();
}

void TextTraduction::Refresh() {
    if (!text) return;
    // The text on display serves as the key, so a second Refresh looks up what the first one left
    // there.
    const std::string shown = Translator::Translate(text->Value());
    text->SetText(caps ? ToUpper(shown) : shown);
}

bool Device::HasInternet() {
    // The leading :: reaches the engine's Device; without it the name would mean this class.
    return ::Device::IsOnline();
}

bool Device::IsIPhoneX() {
    // Measured once, with 0 meaning not yet, so a later change of screen size goes unnoticed. The
    // casts matter: 2400 by 1080 gives 2.22 and passes, where integer division would give 2.
    if (ratio == 0) ratio = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    return ratio > 2.1f;
}

// Drops the first character whatever it is, pads with zeros and ignores everything past the
// seventh: "#ff8" is read as ff8000.
Color Utility::HexToColor(std::string hex) {
    hex = ToLower(hex);
    while (hex.size() < 7) hex += '0';
    const std::string_view digits = std::string_view(hex).substr(1, 6);
    if (const auto color = Color::Parse(digits)) return *color;
    // The first character that is not a digit names the fault.
    for (const char c : digits) HexToInt(c);
    // Reached only if all six characters are valid digits and the parser still refused them.
    return kWhite;
}

// Accepts lower case only, so 'b' gives 11 and 'B' throws; HexToColor lowers its text beforehand.
int Utility::HexToInt(char c) {
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= '0' && c <= '9') return c - '0';
    throw std::invalid_argument(fmt::format("'{}' is not a hexadecimal digit", c));
}

}  // namespace hoop_flap

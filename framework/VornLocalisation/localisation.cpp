/*
 * Turns string ids into text for the selected language and fits fonts and letter case to it.
 * Localisation loads a language's XML files when it is first asked for and caches the result.
 * Language chooses the code from the saved value, the device locale or the default, hands it to
 * Localisation and then raises its event. The text components do their work in Awake, and their
 * font step changes nothing unless both the Language and FontLocalisation instances exist by then.
 */
#include "framework/VornLocalisation/localisation.h"

#include <algorithm>
#include <cctype>

#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/services/device.h"
#include "engine/services/store.h"
#include "framework/GameFramework/singleton.h"
#include "framework/VornLocalisation/xml_document.h"

namespace VornLocalisation {

SystemLanguage SystemLanguageOf(std::string_view code) {
    // Cuts at the first separator, so "pt_BR.UTF-8" and "PT" both become "pt"; with no separator
    // the whole code is used.
    const std::string language = ToLower(code.substr(0, code.find_first_of("-_.")));
    if (language == "en") return SystemLanguage::English;
    if (language == "fr") return SystemLanguage::French;
    if (language == "de") return SystemLanguage::German;
    if (language == "it") return SystemLanguage::Italian;
    if (language == "pt") return SystemLanguage::Portuguese;
    if (language == "es") return SystemLanguage::Spanish;
    return SystemLanguage::Unknown;
}

// Localisation

namespace {

// Walks depth first in document order, and also looks inside a String for further ones. The
// pointers belong to the element tree, so they are good only while the document lives.
void CollectStrings(const XmlElement& element, std::vector<const XmlElement*>& found) {
    for (const auto& child : element.children) {
        if (child->name == "String") found.push_back(child.get());
        CollectStrings(*child, found);
    }
}

}  // namespace

Localisation::LocalisedLanguage::LocalisedLanguage(std::string code) : languageCode(std::move(code)) {
    stringById.clear();
    // A code that could lead out of its folder, or names none, is a language without files.
    if (!IsSafeCode(languageCode)) return;
    const std::string folder = resourceRoot.empty() ? languageCode : resourceRoot + "/" + languageCode;
    std::vector<std::string> files;
    try {
        files = Resources::List(folder);
    } catch (const std::exception&) {
        // A folder that can't be listed leaves the language empty, and lookups then go on to the
        // default language.
        return;
    }
    // The first text read for an id wins, so sorting makes the winner depend on file names and not
    // on listing order: with the same id in a.xml and b.xml, a.xml's text is kept.
    std::ranges::sort(files);
    for (const std::string& file : files) {
        const std::optional<std::string> contents = Resources::Read(file);
        if (!contents) continue;
        const XmlDocument document = XmlDocument::Parse(*contents);
        // A parse error is logged but doesn't skip the file: the strings found under the root are
        // still taken.
        if (!document.error.empty()) Log::Error("Error parsing : " + file + "Msg : " + document.error);
        std::vector<const XmlElement*> strings;
        CollectStrings(document.root, strings);
        for (const XmlElement* entry : strings) {
            const std::string* id = entry->Attribute("id");
            if (!id) continue;
            const std::string text = entry->InnerText();
            const auto [at, added] = stringById.try_emplace(*id, text);
            if (!added) {
                Log::Error("The translation for " + *id + " in " + languageCode + " Already exist : " + at->second +
                           "\nThe new translation : " + text + " will be ignored.");
            }
        }
    }
}

bool Localisation::IsSafeCode(std::string_view code) {
    // Dots and slashes fail the test, so "../en" is refused while "zh-Hant" passes. The cast is
    // needed because isalnum is undefined for negative char values.
    return !code.empty() && std::ranges::all_of(code, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

std::string Localisation::DefaultLanguageCode() {
    return defaultLanguageCodeOverrided ? overridedDefaultLanguageCode : defaultLanguageCode;
}

void Localisation::SetDefaultLanguageCode(std::string code) {
    overridedDefaultLanguageCode = std::move(code);
    defaultLanguageCodeOverrided = true;
}

std::string Localisation::SelectedLanguageCode() {
    return languageCodeSelected ? selectedLanguageCode : defaultLanguageCode;
}

void Localisation::SetSelectedLanguageCode(std::string code) {
    selectedLanguageCode = std::move(code);
    languageCodeSelected = true;
}

// Also drops the loaded languages, so references from LanguageFor end here and the next lookup
// reads the files again.
void Localisation::Reset() {
    defaultLanguageCodeOverrided = false;
    overridedDefaultLanguageCode.clear();
    languageCodeSelected = false;
    selectedLanguageCode.clear();
    languageByLanguageCode.clear();
}

Localisation::LocalisedLanguage& Localisation::LanguageFor(const std::string& code) {
    // An empty slot means not loaded yet. A language without files still fills its slot, so its
    // folder isn't listed again on each lookup until Reset.
    auto& slot = languageByLanguageCode[code];
    if (!slot) slot = std::make_unique<LocalisedLanguage>(code);
    return *slot;
}

std::string Localisation::GetString(const std::string& stringId) {
    return GetString(stringId, SelectedLanguageCode());
}

std::string Localisation::GetString(const std::string& stringId, const std::string& languageCode) {
    const LocalisedLanguage& language = LanguageFor(languageCode);
    if (const auto found = language.stringById.find(stringId); found != language.stringById.end()) {
        return found->second;
    }
    const std::string fallbackCode = DefaultLanguageCode();
    // The default language has just been searched in this case, so a second search would fail too.
    // An id found in neither language is returned as its own text.
    if (languageCode == fallbackCode) return stringId;
    const LocalisedLanguage& fallback = LanguageFor(fallbackCode);
    const auto found = fallback.stringById.find(stringId);
    return found == fallback.stringById.end() ? stringId : found->second;
}

std::string Localisation::Reverse(std::string_view text) {
    // Reversing code points instead of bytes keeps multi-byte UTF-8 characters whole.
    std::u32string points = DecodeUtf8(text);
    std::ranges::reverse(points);
    return EncodeUtf8(points);
}

std::string Localisation::FlipString(std::string_view text) {
    std::string out;
    size_t from = 0;
    while (true) {
        const size_t end = text.find('\n', from);
        // Each line is reversed on its own and the lines keep their order: "ab\ncd" becomes
        // "ba\ndc". On the last line npos serves as the length and takes all that is left, which
        // is empty after a trailing newline.
        out += Reverse(text.substr(from, end == std::string_view::npos ? end : end - from));
        if (end == std::string_view::npos) break;
        out += '\n';
        from = end + 1;
    }
    return out;
}

// Language

void Language::Awake() {
    // An instance that doesn't get the slot stops here, before it can change the static state in
    // Localisation.
    if (!GameFramework::TakeSingletonSlot(ms_oInstance, *this, true)) return;
    for (const LanguageDefinition& definition : supportedLanguages) {
        // If two definitions name the same system language, the first in the list counts.
        languageDefinitionBySystemLanguage.try_emplace(definition.systemLanguage, definition);
    }
    // Set before the selection is applied, because that raises the change event and listeners may
    // already look up strings that need the fallback.
    Localisation::SetDefaultLanguageCode(DefaultLanguageCode());
    std::string code = Saved().GetString(mc_oSelectedLanguageCodeSaveKey, mc_oUndefinedLanguageCode);
    // The code found here is applied but not saved, so until a language is chosen explicitly each
    // start follows the device locale.
    if (code == mc_oUndefinedLanguageCode) code = InitialLanguageCode();
    ApplyLanguageCode(code);
}

void Language::OnDestroy() {
    GameFramework::ReleaseSingletonSlot(ms_oInstance, *this);
}

std::string Language::DefaultLanguageCode() const {
    const auto found =
        std::ranges::find(supportedLanguages, defaultSystemLanguage, &LanguageDefinition::systemLanguage);
    // Without an entry for the default language, the default is English.
    return found == supportedLanguages.end() || found->languageCode.empty() ? "en" : found->languageCode;
}

std::string Language::InitialLanguageCode() const {
    const SystemLanguage device = SystemLanguageOf(Device::Locale());
    // Reads the map that Awake fills. A device set to "de-AT" gets the code of the German entry; a
    // language with no entry gets the default.
    const auto found = languageDefinitionBySystemLanguage.find(device);
    return found == languageDefinitionBySystemLanguage.end() ? DefaultLanguageCode() : found->second.languageCode;
}

void Language::SetSelectedLanguageCode(const std::string& code) {
    // Saved before the check for a change, so choosing the language already in use still records
    // it for the next start.
    Saved().SetString(mc_oSelectedLanguageCodeSaveKey, code);
    ApplyLanguageCode(code);
}

void Language::ApplyLanguageCode(const std::string& code) {
    // Applying the current code again raises no event.
    if (code == selectedLanguageCode) return;
    selectedLanguageCode = code;
    OnLanguageChange();
}

void Language::OnLanguageChange() {
    // Must come before the event, so that listeners fetching strings get the new language.
    Localisation::SetSelectedLanguageCode(selectedLanguageCode);
    onLanguageChange.Raise();
}

// FontLocalisation

void FontLocalisation::Awake() {
    if (!GameFramework::TakeSingletonSlot(instance, *this, true)) return;
    node().KeepAcrossScenes();
    for (const LanguageFonts& fonts : languageFonts) fontSchemeByLanguageCode.try_emplace(fonts.languageCode, fonts);
    Initialize();
}

void FontLocalisation::OnDestroy() {
    GameFramework::ReleaseSingletonSlot(instance, *this);
}

// Maps each reference font to the font at the same position in the current language's list, so the
// lists must keep the same order. The result holds for the language selected at the time of the
// call.
void FontLocalisation::Initialize() {
    referenceFontToCurrentLanguageFont.clear();
    const auto reference = fontSchemeByLanguageCode.find(referenceLanguageCode);
    // Without a reference scheme there is nothing to map.
    if (reference == fontSchemeByLanguageCode.end() || !reference->second.Fonts()) return;
    auto current = fontSchemeByLanguageCode.end();
    if (const Language* language = Language::Instance()) {
        current = fontSchemeByLanguageCode.find(language->SelectedLanguageCode());
    }
    // The schemes are tried in order: the selected language, then the one named "fallback", then
    // the reference itself, which maps each font to its own entry.
    if (current == fontSchemeByLanguageCode.end()) current = fontSchemeByLanguageCode.find("fallback");
    if (current == fontSchemeByLanguageCode.end()) current = reference;
    const std::vector<LanguageFont>& referenceFonts = *reference->second.Fonts();
    const std::vector<LanguageFont>* currentFonts = current->second.Fonts();
    for (size_t i = 0; i < referenceFonts.size(); ++i) {
        // A shorter list is filled up from the reference: with three reference fonts and two
        // current ones, the third stays as it is.
        const LanguageFont& chosen = currentFonts && i < currentFonts->size() ? (*currentFonts)[i] : referenceFonts[i];
        referenceFontToCurrentLanguageFont.try_emplace(referenceFonts[i].font.get(), chosen);
    }
}

// The pointer leads into the map, so it must not be kept across a call to Initialize, which clears
// it.
const LanguageFont* FontLocalisation::FontFor(const FontAsset* referenceFont) const {
    const auto found = referenceFontToCurrentLanguageFont.find(referenceFont);
    return found == referenceFontToCurrentLanguageFont.end() ? nullptr : &found->second;
}

void FontLocalisation::ApplyFontLocalisation(WorldText& text, const TextMeshFontParameters& initial) {
    const FontLocalisation* fonts = Instance();
    if (!fonts || !Language::Instance()) return;
    const LanguageFont* entry = fonts->FontFor(initial.font.get());
    // A font outside the reference scheme leaves the text untouched.
    if (!entry) return;
    text.node().GetOrAdd<TextMeshFont>().font = entry->font;
    // Computed from the recorded size and not the present one, so repeated calls don't add up:
    // size 10 with offset 0.2 gives 12 each time.
    text.Style().size = initial.characterSize * (1 + entry->characterScaleOffset);
    text.Style().italic = entry->fontStyle == FontStyle::Italic || entry->fontStyle == FontStyle::BoldAndItalic;
    text.node().GetOrAdd<TextMeshCase>().textCase = entry->textCase;
}

// Text components

namespace {

// Must run before the font is localised, since later lookups use the original font as key and the
// original size as base.
TextMeshFontParameters Record(const WorldText& text) {
    const TextMeshFont* font = text.node().Get<TextMeshFont>();
    return {font ? font->font : nullptr, text.block.style.size};
}

}  // namespace

void LocalisedTextMesh::Awake() {
    WorldText* text = node().Get<WorldText>();
    if (!text) return;
    initialTextMeshFontParameters = Record(*text);
    std::string value = prefix + localisedText.Value() + suffixe;
    // Prefix and suffix are already joined on, so they are upper-cased as well.
    if (forceUpper) value = ToUpper(value);
    text->SetText(value);
    FontLocalisation::ApplyFontLocalisation(*text, initialTextMeshFontParameters);
}

void LocalisedTextMeshFont::Awake() {
    textMesh = node().Get<WorldText>();
    if (!textMesh) return;
    initialTextMeshFontParameters = Record(*textMesh);
    UpdateFont();
}

void LocalisedTextMeshFont::UpdateFont() {
    // Works from the values recorded in Awake, so it can be called after each language change.
    if (textMesh) FontLocalisation::ApplyFontLocalisation(*textMesh, initialTextMeshFontParameters);
}

void LocalisedUIText::Awake() {
    ui::Text* text = node().Get<ui::Text>();
    if (!text) return;
    std::string value = prefix + localisedText.Value() + suffixe;
    if (caseMode == ECaseMode::ForceUpperCase) value = ToUpper(value);
    if (caseMode == ECaseMode::ForceLowerCase) value = ToLower(value);
    text->SetText(value);
}

void TextMeshCase::Apply() {
    // Free leaves the text as it stands; it doesn't bring back letters that an earlier call
    // converted.
    if (!textMesh || textCase == ETextCase::Free) return;
    const std::string& current = textMesh->Text();
    const std::string wanted = textCase == ETextCase::UpperCase ? ToUpper(current) : ToLower(current);
    // Text already in the wanted case is not set again, so repeated calls cost no further text
    // change.
    if (wanted != current) textMesh->SetText(wanted);
}

}  // namespace VornLocalisation

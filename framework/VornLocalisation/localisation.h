#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"

// Texts by id in the selected language, from XML string files in one folder per language code.
namespace VornLocalisation {

/// The device languages that a scene can map to codes, by their stored numbers.
enum class SystemLanguage {
    Unknown = -1,
    English = 10,
    French = 11,
    German = 12,
    Italian = 13,
    Portuguese = 14,
    Spanish = 15,
};

/// The device's language, from its code ("fr", "pt-BR").
SystemLanguage SystemLanguageOf(std::string_view code);

class Localisation {
public:
    /// One language's texts, read from its folder when it is first asked for.
    class LocalisedLanguage {
    public:
        explicit LocalisedLanguage(std::string languageCode);

        std::string languageCode;
        std::map<std::string, std::string> stringById;
    };

    /// The folder that holds one folder per language code; empty: the asset folder itself.
    static inline std::string resourceRoot;

    static std::string DefaultLanguageCode();
    static void SetDefaultLanguageCode(std::string code);
    static std::string SelectedLanguageCode();
    static void SetSelectedLanguageCode(std::string code);

    static std::string GetString(const std::string& stringId);
    static std::string GetString(const std::string& stringId, const std::string& languageCode);

    static std::string Reverse(std::string_view text);
    static std::string FlipString(std::string_view text);

    /// Whether a code can name a folder: letters, digits, "-" and "_" only, and not empty.
    static bool IsSafeCode(std::string_view code);
    /// Forgets every loaded language and choice, as at the start of a run.
    static void Reset();

private:
    static LocalisedLanguage& LanguageFor(const std::string& code);

    static inline const char* defaultLanguageCode = "en-GB";
    static inline bool defaultLanguageCodeOverrided = false;
    static inline std::string overridedDefaultLanguageCode;
    static inline bool languageCodeSelected = false;
    static inline std::string selectedLanguageCode;
    static inline std::map<std::string, std::unique_ptr<LocalisedLanguage>> languageByLanguageCode;
};

struct LanguageDefinition {
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string languageCode;
    bool rightToLeft = false;
    bool flip = false;
};

/// Chooses the language at start: the player's saved choice, else the device's, else the default.
class Language : public Component {
public:
    static inline Event<> onLanguageChange;
    static constexpr const char* mc_oSelectedLanguageCodeSaveKey = "SelectedLanguageCode";
    static constexpr const char* mc_oUndefinedLanguageCode = "Undefined Language Code";
    static inline Ref<Language> ms_oInstance;

    bool overrideSystemLanguageInEditor = false;
    SystemLanguage editorOverrideSystemLanguage = SystemLanguage::English;
    SystemLanguage defaultSystemLanguage = SystemLanguage::English;
    std::vector<LanguageDefinition> supportedLanguages{{SystemLanguage::English, "en"}};

    static Language* Instance() { return ms_oInstance.Get(); }

    const std::string& SelectedLanguageCode() const { return selectedLanguageCode; }
    /// Keeps the choice in the store, then applies it.
    void SetSelectedLanguageCode(const std::string& code);
    void SetLanguageCodeFromHTML(const std::string& a_oLanguageCode) { SetSelectedLanguageCode(a_oLanguageCode); }
    std::string DefaultLanguageCode() const;
    std::string InitialLanguageCode() const;

private:
    void Awake() override;
    void OnDestroy() override;
    void ApplyLanguageCode(const std::string& code);
    /// Tells the string tables and every listener of the code now selected.
    void OnLanguageChange();

    std::optional<LanguageDefinition> selectedLanguage;  // carried, never read
    std::string selectedLanguageCode;
    std::map<SystemLanguage, LanguageDefinition> languageDefinitionBySystemLanguage;
};

// Fonts of 3D texts. This engine draws one typeface, so a font here names a look: a size and a style.

struct FontAsset {
    std::string name;
};

enum class ETextCase { Free = 0, UpperCase = 1, LowerCase = 2 };
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct LanguageFont {
    std::shared_ptr<FontAsset> font;
    float characterScaleOffset = 0;
    ETextCase textCase = ETextCase::Free;
    FontStyle fontStyle = FontStyle::Normal;
};

/// Holds a scheme of fonts as data.
class FontLocalisationScheme : public Component {
public:
    std::vector<LanguageFont> fonts;
};

struct LanguageFonts {
    std::string languageCode;
    Ref<FontLocalisationScheme> fontLocalisationScheme;

    const std::vector<LanguageFont>* Fonts() const {
        return fontLocalisationScheme ? &fontLocalisationScheme->fonts : nullptr;
    }
};

/// The font a 3D text is authored in.
class TextMeshFont : public Component {
public:
    std::shared_ptr<FontAsset> font;
};

struct TextMeshFontParameters {
    std::shared_ptr<FontAsset> font;
    float characterSize = 0;
};

/// Swaps the fonts of 3D texts for those of the selected language. One lives through the whole run.
class FontLocalisation : public Component {
public:
    std::string referenceLanguageCode = "en";
    std::vector<LanguageFonts> languageFonts;

    static inline Ref<FontLocalisation> instance;
    static FontLocalisation* Instance() { return instance.Get(); }

    static void ApplyFontLocalisation(WorldText& a_rTextMesh,
                                      const TextMeshFontParameters& a_rInitialTextMeshFontParameters);
    void Initialize();
    const LanguageFont* FontFor(const FontAsset* referenceFont) const;

private:
    void Awake() override;
    void OnDestroy() override;

    std::map<std::string, LanguageFonts> fontSchemeByLanguageCode;
    std::map<const FontAsset*, LanguageFont> referenceFontToCurrentLanguageFont;
};

struct LocalisedString {
    std::string localisationID;
    std::string Value() const { return Localisation::GetString(localisationID); }
};

/// Fills the 3D text on its node from an id when it wakes.
class LocalisedTextMesh : public Component {
public:
    std::string prefix;
    LocalisedString localisedText;
    std::string suffixe;
    bool forceUpper = false;
    TextMeshFontParameters initialTextMeshFontParameters;

private:
    void Awake() override;
};

/// Applies the language's font to the 3D text on its node.
class LocalisedTextMeshFont : public Component {
public:
    TextMeshFontParameters initialTextMeshFontParameters;

    void UpdateFont();

private:
    void Awake() override;

    Ref<WorldText> textMesh;
};

/// Fills the UI text on its node from an id when it wakes.
class LocalisedUIText : public Component {
public:
    enum class ECaseMode { None = 0, ForceUpperCase = 1, ForceLowerCase = 2 };

    std::string prefix;
    LocalisedString localisedText;
    std::string suffixe;
    ECaseMode caseMode = ECaseMode::None;

private:
    void Awake() override;
};

/// Keeps the 3D text on its node in one case.
class TextMeshCase : public Component {
public:
    ETextCase textCase = ETextCase::Free;

private:
    void Awake() override { textMesh = node().Get<WorldText>(); }
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void Apply();

    Ref<WorldText> textMesh;
};

}  // namespace VornLocalisation

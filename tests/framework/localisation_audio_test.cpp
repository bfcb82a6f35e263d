/*
 * Checks how texts and fonts follow the chosen language, and how sounds are picked, scaled, muted
 * and started. The localisation tests call Localisation::Reset after making the Harness, because
 * its settings are static; those that read strings then set a resource root and supply or use
 * files below it. Stored choices are written before the Language component is built, since it
 * takes them up when it wakes. The audio tests share the Sounds set-up, run frames so that its
 * parts wake, and judge what was played by the growth of Audio::Started, by the state of the main
 * source or by the index a sequence has reached.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/resources.h"
#include "engine/services/store.h"
#include "engine/ui/build.h"
#include "framework/VornAudio/audio.h"
#include "framework/VornButton/button.h"
#include "framework/VornLocalisation/localisation.h"
#include "framework/VornLocalisation/xml_document.h"
#include "kit/layout.h"
#include "tests/support/harness/harness.h"

namespace VornLocalisation {
namespace {

// The list is filled while the scope is open, so the component has its languages when it wakes.
Language& AddLanguage() {
    BuildScope scope;
    auto& language = Node::Create("Language").Add<Language>();
    language.supportedLanguages = {{SystemLanguage::English, "en"}, {SystemLanguage::French, "fr"}};
    return language;
}

TEST(Localisation, TheGamesFilesFollowTheDeviceAndThePlayersChoice) {
    // Pairs of device language and expected text. The region in "fr-FR" is ignored in favour of
    // "fr", and "de", which is not in the list, ends at English.
    for (const auto& [device, start] :
         {std::pair{"fr-FR", "TOUCHEZ POUR JOUER"}, {"en", "TAP TO START"}, {"de", "TAP TO START"}}) {
        // A new harness for each round starts with no stored code; the HasKey check below needs
        // that, as the round before has saved one.
        Harness app({.language = device});
        Localisation::Reset();
        Localisation::resourceRoot = "ball_snake/strings";
        Language& language = AddLanguage();
        app.RunFrames();
        EXPECT_EQ(Localisation::GetString("start"), start) << device;
        EXPECT_EQ(Localisation::GetString("no such id"), "no such id");
        // A language taken from the device is not saved. Only an explicit choice writes the key,
        // so a player who never chose keeps following the device.
        EXPECT_FALSE(app.Store().HasKey("SelectedLanguageCode"));
        int changes = 0;
        Language::onLanguageChange.Subscribe(language, [&changes] { ++changes; });
        // Choosing the current language again must not raise the event.
        language.SetSelectedLanguageCode(language.SelectedLanguageCode());
        EXPECT_EQ(changes, 0);
        // Picks the language that is not selected, so the next call is a real change in each
        // round.
        const std::string other = language.SelectedLanguageCode() == "fr" ? "en" : "fr";
        language.SetSelectedLanguageCode(other);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(app.Store().GetString("SelectedLanguageCode"), other);
    }
}

TEST(Localisation, DuplicatesAMalformedFileAndACodeThatTriesToLeaveItsFolder) {
    Harness app;
    Localisation::Reset();
    Localisation::resourceRoot = "test_strings";
    // The text of an entry is joined from its pieces: "Hel", "lo" from the inner tag, the decoded
    // ampersand and the raw CDATA give "Hello & <you>". Entries are found inside a group too, and
    // one without an id is passed over without an error line.
    Resources::StandIn("test_strings/en/a.xml",
                       "<Root><Group><String id=\"hello\">Hel<b>lo</b> &amp; <![CDATA[<you>]]></String></Group>"
                       "<String id=\"twice\">first</String><String>no id</String></Root>");
    // Repeats an id from a.xml. The file read first wins, and the later text is only named in the
    // log.
    Resources::StandIn("test_strings/en/b.xml", "<Root><String id=\"twice\">second</String></Root>");
    // Breaks off inside its second entry; what was read before the break stays usable.
    Resources::StandIn("test_strings/xx/broken.xml", "<Root><String id=\"kept\">kept</String><String id=\"cut\">");
    // Lies outside the resource root. Its text differs from the one in test_strings, so a lookup
    // that left the root would show.
    Resources::StandIn("secret/en/a.xml", "<Root><String id=\"hello\">from outside</String></Root>");
    Node& owner = Node::Create("Owner");
    Log::SetEnabled(true);
    std::vector<std::string> lines;
    Log::OnLine().Subscribe(owner, [&lines](Log::Level level, std::string_view line) {
        // Copied into a string, because the view need not outlive the call.
        if (level == Log::Level::Error) lines.emplace_back(line);
    });
    // The language that a refused code falls back to in the loop below.
    Localisation::SetDefaultLanguageCode("en");

    EXPECT_EQ(Localisation::GetString("hello", "en"), "Hello & <you>");
    EXPECT_EQ(Localisation::GetString("twice", "en"), "first");
    // Two lookups but one line: the duplicate is reported once, not at each lookup. The assert
    // guards the access to lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "The translation for twice in en Already exist : first\nThe new translation : second will be ignored.");

    EXPECT_EQ(Localisation::GetString("kept", "xx"), "kept");
    ASSERT_EQ(lines.size(), 2u);
    // Only the start is compared, as the rest is the parser's own message.
    EXPECT_TRUE(lines[1].starts_with("Error parsing : test_strings/xx/broken.xmlMsg : ")) << lines[1];

    // Joined to the root, "en/../../secret/en" would climb out of test_strings and arrive at
    // secret/en.
    for (const std::string code : {"../secret/en", "en/../../secret/en", "", "en\\x"}) {
        EXPECT_EQ(Localisation::GetString("hello", code), "Hello & <you>") << "'" << code << "' falls back";
    }
    // A stored code is treated alike.
    app.Store().SetString("SelectedLanguageCode", "../secret/en");
    {
        BuildScope scope;
        Node::Create("Language").Add<Language>();
    }
    app.RunFrames();
    EXPECT_EQ(Localisation::GetString("hello"), "Hello & <you>");
}

TEST(Localisation, WithoutALanguageComponentBothCodesAreBuiltIn) {
    Harness app;
    Localisation::Reset();
    EXPECT_EQ(Localisation::DefaultLanguageCode(), "en-GB");
    EXPECT_EQ(Localisation::SelectedLanguageCode(), "en-GB");
    // A scene without an entry for its default language falls back to English.
    {
        BuildScope scope;
        Node::Create("Language").Add<Language>().supportedLanguages = {{SystemLanguage::French, "fr"}};
    }
    app.RunFrames();
    EXPECT_EQ(Localisation::DefaultLanguageCode(), "en");
    // Turns each line round by itself and keeps the order of the lines.
    EXPECT_EQ(Localisation::FlipString("ab\ncd"), "ba\ndc");
    // Works on characters, not bytes: the accented letter takes two bytes in UTF-8, and swapping
    // those would spoil it.
    EXPECT_EQ(Localisation::Reverse("é1"), "1é");
}

TEST(Localisation, FontsAndTextsFollowTheLanguageChosenBefore) {
    Harness app({.language = "en"});
    Localisation::Reset();
    Localisation::resourceRoot = "font_strings";
    Resources::StandIn("font_strings/fr/a.xml", "<Root><String id=\"title\">Bonjour \u00e9t\u00e9</String></Root>");
    // A choice saved earlier wins over the device's language.
    app.Store().SetString("SelectedLanguageCode", "fr");
    // The checks below compare fonts by pointer, so each must be one shared object.
    const auto plain = std::make_shared<FontAsset>(FontAsset{"plain"});
    const auto heavy = std::make_shared<FontAsset>(FontAsset{"heavy"});
    const auto round = std::make_shared<FontAsset>(FontAsset{"round"});
    WorldText* swapped = nullptr;
    WorldText* kept = nullptr;
    ui::Text* label = nullptr;
    {
        BuildScope scope;
        Node::Create("Language").Add<Language>().supportedLanguages = {{SystemLanguage::English, "en"},
                                                                       {SystemLanguage::French, "fr"}};
        Node& schemes = Node::Create("Schemes");
        auto& english = schemes.AddChild("English").Add<FontLocalisationScheme>();
        // Fonts are matched between schemes by position: plain is at 0 and heavy at 1.
        english.fonts = {LanguageFont{plain}, LanguageFont{heavy}};
        // The French scheme replaces only the first font.
        auto& french = schemes.AddChild("French").Add<FontLocalisationScheme>();
        french.fonts = {LanguageFont{round, 0.5f, ETextCase::UpperCase, FontStyle::Italic}};
        Node::Create("Fonts").Add<FontLocalisation>().languageFonts = {{"en", english}, {"fr", french}};

        Node& first = Node::Create("First");
        // Starts empty; the text comes from the prefix, the translation and the suffix set below.
        swapped = &first.Add<WorldText>("", 2.0f);
        first.Add<TextMeshFont>().font = plain;
        auto& mesh = first.Add<LocalisedTextMesh>();
        mesh.prefix = "< ";
        mesh.localisedText.localisationID = "title";
        mesh.suffixe = " >";

        Node& second = Node::Create("Second");
        kept = &second.Add<WorldText>("Bold", 1.0f);
        second.Add<TextMeshFont>().font = heavy;
        // Only the font of this text is localised, so its wording stays "Bold".
        second.Add<LocalisedTextMeshFont>();

        label = &ui::AddText(kit::Canvas("Canvas"), "Label", "", {}, 40);
        auto& caption = label->node().Add<LocalisedUIText>();
        caption.localisedText.localisationID = "title";
        caption.caseMode = LocalisedUIText::ECaseMode::ForceLowerCase;
    }
    app.RunFrames(2);
    EXPECT_EQ(Language::Instance()->SelectedLanguageCode(), "fr");
    EXPECT_EQ(swapped->node().Get<TextMeshFont>()->font, round);
    // The 0.5 in the French entry makes the text half as large again: 2 becomes 3.
    EXPECT_FLOAT_EQ(swapped->Style().size, 3);
    EXPECT_TRUE(swapped->Style().italic);
    EXPECT_EQ(swapped->Text(), "< BONJOUR \u00c9T\u00c9 >") << "the French font is written in capitals";
    // Past the end of the French scheme, the reference font stands.
    EXPECT_EQ(kept->node().Get<TextMeshFont>()->font, heavy);
    EXPECT_FLOAT_EQ(kept->Style().size, 1);
    EXPECT_EQ(kept->Text(), "Bold");
    // The case mode of the label applies here, whatever case the translation was written in.
    EXPECT_EQ(label->Value(), "bonjour \u00e9t\u00e9");
}

}  // namespace
}  // namespace VornLocalisation

namespace VornAudio {
namespace {

// An audio manager with one sound that can be called as "click" and one default source, which
// plays sounds that name no source of their own. The manager's lists are filled before the scope
// closes.
struct Sounds {
    AudioManager* manager = nullptr;
    AudioSourceController* main = nullptr;
    std::shared_ptr<SoundSequenceAsset> click = std::make_shared<SoundSequenceAsset>("click");

    Sounds() {
        BuildScope scope;
        manager = &Node::Create("AudioManager").Add<AudioManager>();
        // A new asset already holds one entry, so front() is valid here and in the tests.
        click->soundSequence.sounds.front().sound.audioClip = AudioClip("ball_snake/sounds/click");
        manager->soundAssetsCallableByName = {click};
        Node& source = Node::Create("Sfx");
        source.Add<AudioSource>();
        main = &source.Add<AudioSourceController>();
        manager->defaultSoundAudioSources = {*main};
    }
};

TEST(Audio, TheMuteIsStoredAndSilencesOneShotsButNotASetAndPlay) {
    Harness app;
    app.Store().SetInt("Mute", 7);
    Sounds sounds;
    app.RunFrames();
    EXPECT_TRUE(sounds.manager->Mute());
    // Any number but 0 can stand for muted; the 7 is read as on and written back as 1.
    EXPECT_EQ(app.Store().GetInt("Mute"), 1);
    // The list of started sounds only serves as a count to compare with: a muted one-shot must not
    // add to it.
    const size_t before = Audio::Started().size();
    sounds.manager->PlaySound("click");
    app.RunFrames();
    EXPECT_EQ(Audio::Started().size(), before);

    // Unlike PlaySound, this starts the source even while muted; the source runs silently, so
    // lifting the mute makes it heard partway through.
    sounds.manager->SetAndPlaySound(nullptr, AudioClip("ball_snake/sounds/pickup"), 1, false, 1);
    app.RunFrames();
    AudioSource& source = *sounds.main->GetAudioSource();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(source.Muted());
    sounds.manager->SetMute(false);
    app.RunFrames();
    EXPECT_FALSE(source.Muted());
    EXPECT_EQ(app.Store().GetInt("Mute"), 0);
    sounds.manager->PlaySound("click");
    app.RunFrames();
    EXPECT_GT(Audio::Started().size(), before);
}

TEST(Audio, SequencesLayersAndFaultyData) {
    Harness app;
    Sounds sounds;
    app.RunFrames();
    SoundSequence sequence;
    sequence.sounds.resize(3);
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        PlaySoundCommand command;
        sequence.UpdatePlaySoundCommand(command);
        order.push_back(sequence.CurrentIndex());
    }
    // The index moves on with each call and wraps at three entries, so it reads 1 after the first
    // call and 0 after the third.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1}));

    sequence.sequenceType = ESoundSequenceType::Shuffle;
    std::vector<int> dealt;
    for (int i = 0; i < 3; ++i) {
        PlaySoundCommand command;
        sequence.UpdatePlaySoundCommand(command);
        dealt.push_back(sequence.CurrentIndex());
    }
    // The order of a shuffle is random; sorting shows that one round dealt each index exactly
    // once.
    std::ranges::sort(dealt);
    EXPECT_EQ(dealt, (std::vector<int>{0, 1, 2}));

    auto parent = std::make_shared<SoundLayer>(SoundLayer{nullptr, 0.5f});
    auto layer = std::make_shared<SoundLayer>(SoundLayer{parent, 0.5f});
    SoundSequence layered;
    layered.masterVolume = 0.8f;
    layered.sounds.front().sound.audioClip = AudioClip("ball_snake/sounds/pickup");
    layered.sounds.front().sound.setAndPlay = true;
    layered.sounds.front().sound.soundlayer = layer;
    sounds.manager->PlaySound(layered, 1);
    // Volumes multiply along the chain: 0.8 for the sequence, 0.5 for the layer and 0.5 for its
    // parent give 0.2.
    EXPECT_NEAR(sounds.main->VolumeScale(), 0.2f, 1e-6f);

    // An empty sequence, a fallback that leads back to itself and a layer chain in a ring play nothing and end.
    SoundSequence empty;
    empty.sounds.clear();
    sounds.manager->PlaySound(empty, 1);
    auto loop = std::make_shared<SoundSequenceAsset>("loop");
    // The entry has no clip of its own and falls back to the asset it belongs to, so following
    // fallbacks without an end would never return.
    loop->soundSequence.sounds.front().sound.fallbackSoundAsset = loop;
    sounds.manager->PlaySound(loop, 1);
    parent->parent = layer;
    // With the two layers as each other's parent, each still counts once: 0.5 times 0.5.
    EXPECT_NEAR(layer->Volume(), 0.25f, 1e-6f);
    // Shared pointers in a ring keep each other alive, so both rings are opened again to let the
    // objects be freed.
    parent->parent = nullptr;
    loop->soundSequence.sounds.front().sound.fallbackSoundAsset = nullptr;
    EXPECT_TRUE(Errors::All().empty());
}

TEST(Audio, ClicksAnimatedFlagsAndAMissingSourceFallBackToTheMainOne) {
    Harness app;
    Sounds sounds;
    VornButton::Button* button = nullptr;
    AnimationEvent_PlaySound* flag = nullptr;
    {
        BuildScope scope;
        Node& node = Node::Create("Clicked");
        button = &node.Add<VornButton::Button>();
        node.Add<PlaySoundOnClick>().sound = {SoundProperty::EPropertyType::ByName, nullptr, "click"};
        flag = &Node::Create("Flagged").Add<AnimationEvent_PlaySound>();
        flag->sound = {SoundProperty::EPropertyType::ByName, nullptr, "click"};
    }
    std::vector<std::string> warnings;
    Node& listener = Node::Create("Listener");
    Log::OnLine().Subscribe(listener, [&warnings](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    app.RunFrames();
    // Runs a frame and returns how many sounds started since the last call. The count is kept
    // inside the lambda and moved on each time; it begins after the first frames, so sounds from
    // the set-up are left out.
    auto played = [&app, count = Audio::Started().size()]() mutable {
        app.RunFrames();
        const size_t now = Audio::Started().size();
        const size_t fresh = now - count;
        count = now;
        return fresh;
    };

    button->Press();
    button->Release();
    EXPECT_EQ(played(), 1u) << "a click plays its sound";

    // A held flag plays once; off and on again, it plays again.
    flag->playSound = true;
    EXPECT_EQ(played(), 1u);
    EXPECT_EQ(played(), 0u);
    flag->playSound = false;
    // This frame is needed for the component to see the flag off; switched off and on between two
    // frames, it would look held.
    EXPECT_EQ(played(), 0u);
    flag->playSound = true;
    EXPECT_EQ(played(), 1u);

    // A source that is not there: a warning, and the main source plays it.
    SoundSequence lost;
    lost.sounds.front().sound.audioClip = AudioClip("ball_snake/sounds/click");
    // Names a source that no node in this scene provides.
    lost.sounds.front().sound.audioSourceName = "Nowhere";
    sounds.manager->PlaySound(lost, 1);
    EXPECT_EQ(played(), 1u);
    EXPECT_EQ(warnings, std::vector<std::string>{"Audio source controller : Nowhere not found."});

    // A shuffle starts afresh when the sequence grows; a sequence of one always plays its one entry.
    SoundSequence shuffled;
    shuffled.sequenceType = ESoundSequenceType::Shuffle;
    shuffled.sounds.resize(3);
    PlaySoundCommand command;
    // Deals one of three indices, so a round is under way when the sequence grows.
    shuffled.UpdatePlaySoundCommand(command);
    shuffled.sounds.resize(4);
    std::vector<int> dealt;
    for (int i = 0; i < 4; ++i) {
        shuffled.UpdatePlaySoundCommand(command);
        dealt.push_back(shuffled.CurrentIndex());
    }
    std::ranges::sort(dealt);
    // Had the old round gone on, its two remaining indices would have come first and four calls
    // could not be sure to give 0 to 3 once each.
    EXPECT_EQ(dealt, (std::vector<int>{0, 1, 2, 3}));
    // A new sequence holds one entry, so moving on wraps straight back to 0.
    SoundSequence single;
    for (int i = 0; i < 3; ++i) {
        single.UpdatePlaySoundCommand(command);
        EXPECT_EQ(single.CurrentIndex(), 0);
    }
}

}  // namespace
}  // namespace VornAudio

/*
 * Checks the shell's tools separately, with as little around them as they need: a bare World, a
 * Harness that boots no shell, or the full hub for the sound bank. Several tests first bring about
 * an awkward moment, such as a scene being torn down, a bank not yet started or a saved value
 * changed from outside, and then look at what the tool does. Values carry over from step to step
 * within a test, so the order of its calls matters.
 */
#include "engine/audio/audio.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/crypto.h"
#include "engine/ui/input_field.h"
#include "shell/prompts/rate.h"
#include "shell/sound.h"
#include "shell/tools/checked_storage.h"
#include "shell/tools/diagnostics.h"
#include "shell/tools/effects.h"
#include "shell/water_singleton.h"
#include "tests/shell/test_hub.h"

namespace shell {
namespace {

// Asks for the instance from within its own Awake, after the base has had its turn, so that a
// request made while the object is still coming up is covered too.
struct Manager : WaterSingleton<Manager> {
    void Awake() override {
        WaterSingleton::Awake();
        Instance();
    }
};

// Asks for the manager while its scene is being torn down. The answer is static because the
// component is gone by the time the test reads it, and optional so that "was not asked" differs
// from "found none".
struct AsksWhileLeaving : Component {
    static inline std::optional<bool> found;
    void OnDestroy() override { found = static_cast<bool>(Manager::Instance()); }
};

TEST(WaterSingleton, IsMadeOnDemandRejectsASecondAndGoesWithItsScene) {
    World world;
    const Ref<Manager> first = Manager::Instance();
    EXPECT_THAT(first->node().Name(), testing::MatchesRegex("\\(singleton\\) .*Manager"));
    const Ref<Manager> second = Node::Create("Second").Add<Manager>();
    // The duplicate is gone after this frame, which empties the reference to it, while the first
    // instance stays in place.
    world.RunFrame();
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::Instance(), first);

    Node::Create("Leaver").Add<AsksWhileLeaving>();
    Scenes::Register("Empty", [] {});
    Scenes::Load("Empty");
    // This frame changes the scene. The request made during the teardown must find nothing and
    // create nothing, or the node count below would not be 0.
    world.RunFrame();
    EXPECT_EQ(AsksWhileLeaving::found, false);
    EXPECT_EQ(world.NodeCount(), 0);
}

TEST(SoundBank, OverlapsFiveCopiesAndIgnoresBadIndexes) {
    TestHub hub;
    // WaitForScene would wait until the scene has run its first frame. This condition holds as
    // soon as the scene is current, so the next two calls reach the bank before it has started.
    hub.WaitUntil("the launch screen, not yet started", [&] { return hub.Scene() == "Looogo"; });
    Sound& bank = *Sound::Instance;
    bank.PlaySoundFXLoop(0);
    bank.PlaySoundFX(0);
    hub.RunFrames();
    // Below the range, one past its end and the largest int, where adding one would overflow. The
    // empty list afterwards covers these calls as well as the two made too early.
    for (const int index : {-1, 1, std::numeric_limits<int>::max()}) {
        for (const auto play : {&Sound::PlaySoundBG, &Sound::PlaySoundFX, &Sound::PlaySoundMC, &Sound::PlaySoundFXLoop})
            (bank.*play)(index);
    }
    EXPECT_THAT(Audio::Started(), testing::IsEmpty());

    // With frames of 1 ms the six rounds take 6 ms in all, so the calls follow each other while
    // earlier sounds are still playing. "theme" and "chime" may start once, but "click" and "pop"
    // six times.
    hub.SetFrameLength(0.001f);
    for (int i = 0; i < 6; ++i) {
        for (const auto play : {&Sound::PlaySoundBG, &Sound::PlaySoundFX, &Sound::PlaySoundMC, &Sound::PlaySoundFXLoop})
            (bank.*play)(0);
        hub.RunFrames();
    }
    bank.PlaySoundFXLoopDelay(0, 99);
    hub.Wait(0.6f);
    for (const auto& [clip, times] : {std::pair{"theme", 1}, {"chime", 1}, {"click", 6}, {"pop", 6}}) {
        EXPECT_EQ(std::ranges::count(Audio::Started(), clip), times) << clip;
    }
}

TEST(RatePopup, GoesByTheNameOfTheColliderTouched) {
    for (const auto& [name, opens, closes] :
         {std::tuple{"Rate", 1u, true}, {"Contact", 1u, true}, {"NoRate", 0u, true}, {"Other", 0u, false}}) {
        // A new app for each row, so that links opened in the row before do not count.
        Harness app;
        // The camera stands well away from the origin and the popup is given no position, so the
        // tap can land only if Show brings the popup into view.
        Camera::Orthographic("Camera", 5, kBlack, {30, 20, -10});
        Node& popup = Node::Create("Popup");
        popup.Add<Rate>();
        popup.AddChild(name).Add<BoxCollider2D>();
        app.RunFrames();
        Rate::instance->Show();
        app.Tap(Vec2{270, 480});
        app.Wait(0.6f);
        EXPECT_EQ(Device::Record().opened.size(), opens) << name;
        EXPECT_EQ(!popup.Active(), closes) << name;
    }

    Harness app;
    Rate::EmailUs();
    EXPECT_THAT(Device::Record().opened.at(0),
                testing::StartsWith("mailto:feedback@example.org?subject=FEEDBACK%2FSUGGESTION&body=Please%20Enter%"
                                    "20your%20message%20here%0A%0A%0A%0A________"));
}

TEST(TextCipher, MatchesAKnownAnswerAndRefusesBadInput) {
    Harness app;
    const std::string key = "0123456789abcdef0123456789abcdef";
    // A fixed answer catches a change made to both directions at once, which a round trip would
    // let through. Six bytes are padded to one block of 16, which makes 24 Base64 characters.
    EXPECT_EQ(EncryptDecipherTool::Encrypt("pocket", key), "3Z2xkzNeoUtBj1SqKjweKA==");
    EXPECT_EQ(EncryptDecipherTool::Decipher(EncryptDecipherTool::Encrypt("grüße")), "grüße");
    EXPECT_THROW(EncryptDecipherTool::Decipher("not Base64"), CipherError);
    // Written with the test's key and read with the default one: a mismatch has to throw, not
    // return garbled text.
    EXPECT_THROW(EncryptDecipherTool::Decipher(EncryptDecipherTool::Encrypt("pocket", key)), CipherError);
    EXPECT_THROW(EncryptDecipherTool::Encrypt("pocket", "short key"), CipherError);
    // The empty text still fills one block of padding.
    EXPECT_EQ(EncryptDecipherTool::Encrypt("", key).size(), 24u);
    EXPECT_EQ(EncryptDecipherTool::Decipher(EncryptDecipherTool::Encrypt("", key), key), "");
}

TEST(CheckedPrefs, AValueChangedFromOutsideReadsAsTheDefault) {
    using Prefs = EncryptedPlayerPrefs;
    Harness app({.settings = R"({"checked_prefs": {"private_key": "secret", "salts": ["salt"]}})"});
    Prefs::SetInt("coins", 7);
    Prefs::SetFloat("best", 1.2345f);
    Prefs::SetString("name", "Ada");
    // The hash joins type, private key, salt and value. A float enters as whole thousandths with
    // the rest cut off: 1.2345 becomes 1234.
    EXPECT_EQ(Saved().GetString("best_encryption_check"), Crypto::Md5Hex("float_secret_salt_1234"));
    EXPECT_EQ(Prefs::GetInt("coins"), 7);
    EXPECT_EQ(Prefs::GetFloat("best"), 1.2345f);
    EXPECT_EQ(Prefs::GetString("name"), "Ada");
    // The check covers three decimals, so a change below them passes and one above does not.
    Saved().SetFloat("best", 1.2349f);
    EXPECT_EQ(Prefs::GetFloat("best", -1), 1.2349f);
    // 1.2349 above still gives 1234, but 1.2355 gives 1235 and no longer matches the stored check.
    Saved().SetFloat("best", 1.2355f);
    EXPECT_EQ(Prefs::GetFloat("best", -1), -1);
    // Restores the good value, so that the next failure of "best" comes from its salt index alone.
    Saved().SetFloat("best", 1.2345f);

    Saved().SetInt("coins", 8);
    // The settings hold one salt, so 0 is the valid index. 1 lies past the end and -1 before the
    // start, and both must give the default instead of reading outside the list.
    Saved().SetInt("best_used_key", 1);
    Saved().SetInt("name_used_key", -1);
    EXPECT_EQ(Prefs::GetInt("coins", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("best", -1), -1);
    EXPECT_EQ(Prefs::GetString("name", "nobody"), "nobody");

    for (const char* key : {"coins", "best", "name"}) Prefs::DeleteKey(key);
    // No keys at all may remain, so deleting a value must also remove its check and its salt
    // index.
    EXPECT_THAT(Saved().Keys(), testing::IsEmpty());
}

TEST(Diagnostics, TheFrameRateIsMeasuredOnceAndABadFormKeepsItsText) {
    World world;
    const Ref<FPS> meter = FPS::CreateFPS().StartFPS();
    const Ref<FPS> second = FPS::CreateFPS();
    world.RunFor(4.9f);
    EXPECT_FALSE(second);
    // The meter removes itself when it is done, so its figure is copied during the frame, while it
    // still exists. The last copy is the result.
    float measured = 0;
    while (meter) world.RunFrame(Time::kFrame, [&] { measured = meter->m_FPS; });
    EXPECT_NEAR(measured, 60, 0.1f);

    auto& form = Node::Create("Form").Add<InfoHold>();
    for (Ref<Node>* field :
         {&form.SendEventPanelText, &form.ValuePanelName, &form.ValuePanelValue, &form.TransactionProduct,
          &form.TransactionCurrency, &form.TransactionPrice, &form.TransactionQuantity}) {
        *field = form.node().AddChild("Field").Add<ui::InputField>().SetText("1.5").node();
    }
    // Every field holds "1.5", which will do as a price but not as a quantity. The form keeps its
    // text until the quantity alone is changed to "2"; then it goes through and is cleared.
    form.Transaction();
    EXPECT_EQ(form.ValuePanelName->Need<ui::InputField>().Text(), "1.5");
    form.TransactionQuantity->Need<ui::InputField>().SetText("2");
    form.Transaction();
    EXPECT_EQ(form.ValuePanelName->Need<ui::InputField>().Text(), "");

    // The numbers differ from field to field, so two fields swapped by Create would show.
    const Touch fake = TouchCreator{.fingerId = 3,
                                    .position = {1, 2},
                                    .rawPosition = {3, 4},
                                    .deltaPosition = {5, 6},
                                    .deltaTime = 0.5f,
                                    .tapCount = 2,
                                    .phase = TouchPhase::Moved}
                           .Create();
    EXPECT_EQ(std::tuple(fake.finger, fake.position, fake.rawPosition, fake.delta, fake.deltaTime, fake.tapCount),
              std::tuple(3, Vec2(1, 2), Vec2(3, 4), Vec2(5, 6), 0.5f, 2));
    EXPECT_EQ(fake.phase, TouchPhase::Moved);
}

TEST(Effects, FireSoundsTakeTurnsAndTheJitterStopsWhenDisabled) {
    Harness app;
    Node& node = Node::Create("Effects");
    auto& bank = node.Add<HOPAudio_PaintSplat>();
    for (Ref<AudioSource>* source :
         {&bank.fireSound, &bank.fireSound2, &bank.thudSound, &bank.badHitSound, &bank.gemCollectSound}) {
        *source = node.Add<AudioSource>("shell/sounds/pop");
    }
    bank.PlaySplat();
    bank.UpdateSpeed();
    for (int shot = 0; shot < 8; ++shot) bank.PlayFire();
    EXPECT_EQ(bank.fireSound->Pitch(), 1);
    EXPECT_FLOAT_EQ(bank.fireSound2->Pitch(), 1.15f);

    // The node is off while the component is added, so that its renderer is set before it first
    // runs.
    node.SetActive(false);
    auto& noise = node.Add<UVNoise>();
    noise.renderModel = node.Add<SpriteRenderer>();
    node.SetActive(true);
    app.Wait(0.5f);
    noise.SetEnabled(false);
    // This second passes with the component disabled, so the offset must still be what the first
    // half second left.
    app.Wait(1);
    EXPECT_FLOAT_EQ(noise.renderModel->OwnMaterial().textureOffset.x, 2 * 0.5f * Time::kFrame);
}

}  // namespace
}  // namespace shell

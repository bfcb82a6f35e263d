/*
 * Checks sources, clips and sound groups by what a listener would get. The tests on a loopback
 * output render samples and measure loudness and pitch; those without one ask what is playing and
 * what was started. Both play a short generated tone registered as a resource. Rendering and world
 * frames advance together, so a sound's place can be reckoned from the frames run.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <cstdio>

#include "engine/audio/sound_groups.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"

namespace {

using testing::ElementsAre;

constexpr int kRate = Audio::kLoopbackRate;
constexpr float kToneHz = 440;
constexpr float kToneLength = 0.5f;

// Writes a sine of amplitude 0.2 through libsndfile into a temporary file and reads the encoded
// bytes back. The low amplitude leaves room for the threefold volume, 0.6.
std::string OggTone() {
    std::vector<float> samples(static_cast<size_t>(kToneLength * kRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.2f * std::sin(glm::radians(360.0f) * kToneHz * static_cast<float>(i) / kRate);
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
    SF_INFO info{.samplerate = kRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    // With SF_FALSE, closing the sound leaves the descriptor open; the file can then be read, and
    // its owner closes it once.
    SNDFILE* sound = sf_open_fd(fileno(file.get()), SFM_WRITE, &info, SF_FALSE);
    sf_writef_float(sound, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(sound);
    std::string bytes(1 << 16, '\0');
    std::rewind(file.get());
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    return bytes;
}

struct Heard {
    float left = 0;  // root mean square
    float right = 0;
    // Taken from upward zero crossings of the left channel.
    float hz = 0;
};

class Sound : public testing::Test {
protected:
    Sound() {
        Resources::StandIn("game/tone.ogg", OggTone());
        source = Node::Create("Speaker").Add<AudioSource>("game/tone");
    }

    /// Runs frames with the loopback output keeping step, and measures all but the first two, where gains ramp.
    Heard Listen(int frames = 6) {
        // Must be smaller than the number of frames asked for, or the means are divided by zero.
        constexpr int kSettling = 2;
        constexpr int kPerFrame = kRate / 60;
        Heard heard;
        float previous = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const std::vector<float> samples = Audio::Render(kPerFrame);
            world.RunFrame();
            for (size_t i = 0; frame >= kSettling && i < samples.size(); i += 2) {
                heard.left += samples[i] * samples[i];
                heard.right += samples[i + 1] * samples[i + 1];
                // Six frames measure 1/15 s, so one crossing more or less shifts the pitch by 15
                // Hz; callers allow 20 there.
                if (std::exchange(previous, samples[i]) < 0 && samples[i] >= 0) ++heard.hz;
            }
        }
        const auto count = static_cast<float>((frames - kSettling) * kPerFrame);
        return {std::sqrt(heard.left / count), std::sqrt(heard.right / count), heard.hz * kRate / count};
    }

    World world;
    Ref<AudioSource> source;
};

// Opens the loopback output before each test; tests on Sound itself run with none.
class Loopback : public Sound {
protected:
    static constexpr float kSilence = 1e-4f;

    void SetUp() override { ASSERT_TRUE(Audio::Open(Audio::Output::Loopback)); }
};

TEST_F(Loopback, VolumeMuteAndPitchShapeALoopWhileItPlays) {
    source->SetLoop(true).Play();
    // 45 frames last 0.75 s, longer than the tone, so the measure includes a repeat.
    const Heard plain = Listen(45);
    EXPECT_GT(plain.left, 0.05f);
    EXPECT_NEAR(plain.right, plain.left, 0.001f);
    EXPECT_NEAR(plain.hz, kToneHz, 10);

    source->SetVolume(3);
    EXPECT_NEAR(Listen().left / plain.left, 3, 0.1f);
    Audio::SetListenerVolume(0.1f);
    EXPECT_NEAR(Listen().left / plain.left, 0.3f, 0.01f);
    source->SetPitch(2);
    EXPECT_NEAR(Listen().hz, 2 * kToneHz, 20);
    source->SetMuted(true);
    EXPECT_LT(Listen().left, kSilence);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Loopback, OneShotsOverlapFollowTheirSourceAndEndWithIt) {
    source->PlayOneShot("game/tone");
    const float single = Listen().left;
    source->Stop();
    source->PlayOneShot("game/tone");
    source->PlayOneShot("game/tone", 0.5f);
    // Both shots start together and in phase, so their amplitudes add: 1 + 0.5. The earlier one
    // had to be stopped, or it would add to them.
    EXPECT_NEAR(Listen().left / single, 1.5f, 0.05f);
    source->SetPitch(0.5f);
    EXPECT_NEAR(Listen().hz, kToneHz / 2, 20);
    // About 0.35 s of tone is still to come, so the silence comes from the node's end.
    source->node().DestroyNow();
    EXPECT_LT(Listen().left, kSilence);
}

TEST_F(Loopback, ASuspensionOrAPauseSilencesASoundAndKeepsItsPlace) {
    source->Play();
    Listen(12);
    world.SetSuspended(true);
    // A second is twice the tone's length: had it played on silently, nothing would be left to
    // hear.
    EXPECT_LT(Listen(60).left, kSilence);
    world.SetSuspended(false);
    EXPECT_GT(Listen().left, 0.05f);

    source->Pause();
    EXPECT_LT(Listen(60).left, kSilence);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_GT(Listen().left, 0.05f);
    // 12 + 6 + 6 + 8 frames make 0.53 s of a 0.5 s tone. Had Play begun again after the pause, it
    // would still be playing.
    Listen(8);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Listen().left, kSilence);
}

TEST_F(Loopback, AGroupAtANodeFadesWithDistanceAndComesFromItsSide) {
    SoundGroups::Define("fan", {.clip = "game/tone", .loop = true, .fullWithin = 10, .silentAt = 20});
    // The ear is away from the origin, so distances must be taken from it: 10 is full, 15 half, 20
    // silent.
    Audio::SetListener(Node::Create("Ear", {100, 0, 0}));
    Node& fan = Node::Create("Fan", {100, 0, 10});
    SoundGroups::PlayAt("fan", fan);
    const float full = Listen().left;
    EXPECT_GT(full, 0.05f);
    fan.SetPosition({100, 0, 15});
    EXPECT_NEAR(Listen().left / full, 0.5f, 0.02f);
    fan.SetPosition({100, 0, 20});
    EXPECT_LT(Listen().left, kSilence);
    fan.SetPosition({105, 0, 0});
    const Heard aside = Listen();
    EXPECT_GT(aside.right, 1.5f * aside.left);
    fan.DestroyNow();
    EXPECT_LT(Listen().left, kSilence);
}

TEST_F(Sound, WithNoOutputASourcePlaysForItsDelayAndLengthInRealTime) {
    EXPECT_FLOAT_EQ(source->Clip().Length(), kToneLength);
    Time::SetScale(0);
    // At pitch 2 the 0.5 s tone lasts 0.25 s, so it ends 1.25 s after this call, even at time
    // scale 0.
    source->SetPitch(2).PlayDelayed(1);
    world.RunFor(0.9f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_THAT(Audio::Started(), ElementsAre());
    world.RunFor(0.3f);
    EXPECT_TRUE(source->IsPlaying());
    world.RunFor(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(Audio::Started(), ElementsAre("tone"));
}

TEST_F(Sound, WhatNobodyCouldHearIsNotListed) {
    // Four ways to go unheard follow: stopped before the delay ends, muted, a listener volume of
    // 0, and an inactive node.
    source->PlayDelayed(0.1f);
    source->Stop();
    world.RunFor(0.2f);
    source->SetMuted(true).Play();
    world.RunFrame();
    Audio::SetListenerVolume(0);
    source->SetMuted(false).Play();
    world.RunFrame();
    Audio::SetListenerVolume(1);
    source->node().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(Audio::Started(), ElementsAre());
}

TEST_F(Sound, ACopyPlaysApartFromItsOriginal) {
    source->Play();
    AudioSource& copy = source->node().Copy().Need<AudioSource>();
    EXPECT_FALSE(copy.IsPlaying());
    // A copy does not take over the playing; once set to play on enabling, it stops and starts
    // with its own node.
    copy.PlayOnEnable();
    copy.node().SetActive(false);
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_TRUE(source->IsPlaying());
    copy.node().SetActive(true);
    EXPECT_TRUE(copy.IsPlaying());
}

TEST_F(Sound, GroupsStopByNameOrNodeAndTheirMuteEndsWithTheSceneButTheListenerVolumeStays) {
    SoundGroups::DefineFolder("game");
    SoundGroups::Define("fan", {.clip = "game/tone", .loop = true});
    SoundGroups::SetMuted(true);
    SoundGroups::Play("tone");
    SoundGroups::PlayAt("fan", source->node());
    source->Play();
    // Only the plain source is listed: the muted groups play on without being heard.
    EXPECT_THAT(Audio::Started(), ElementsAre("tone"));

    SoundGroups::StopAt(source->node());
    EXPECT_FALSE(SoundGroups::IsPlaying("fan"));
    EXPECT_TRUE(SoundGroups::IsPlaying("tone"));
    SoundGroups::Stop("tone");
    EXPECT_FALSE(SoundGroups::IsPlaying("tone"));

    SoundGroups::Play("fan");
    Audio::SetListenerVolume(0.4f);
    Scenes::Register("Next", [] { SoundGroups::Define("fan", {"game/tone"}); });
    Scenes::Load("Next");
    world.RunFrame();
    EXPECT_FALSE(SoundGroups::IsPlaying("fan"));
    EXPECT_FALSE(SoundGroups::Muted());
    EXPECT_EQ(Audio::ListenerVolume(), 0.4f);
}

TEST_F(Sound, AMissingOrBrokenSoundIsReportedAndPlaysNothing) {
    Resources::StandIn("game/broken.ogg", "not a sound");
    EXPECT_FALSE(AudioClip::Find("game/none"));
    source->PlayOneShot("game/none");
    source->PlayOneShot("game/broken");
    SoundGroups::Play("unknown");
    EXPECT_FALSE(source->IsPlaying());
    // The missing file is sought twice but reported once.
    EXPECT_THAT(Errors::Take(), ElementsAre(testing::HasSubstr("game/none"), testing::HasSubstr("game/broken"),
                                            testing::HasSubstr("unknown")));
}

TEST_F(Loopback, ASoundCutShortIsReportedAndTakesNothingWithIt) {
    // Cut inside its headers, the decoder has begun to describe the stream when it fails; the leak check at the end of
    // the test's process holds that it keeps nothing of it.
    const std::string tone = OggTone();
    // Each length gets a path of its own, so no earlier failure answers for it. Even a tone short
    // of its last 100 bytes is refused whole.
    for (const size_t kept : {size_t{200}, tone.size() / 2, tone.size() - 100}) {
        const std::string path = fmt::format("game/cut{}", kept);
        Resources::StandIn(path + ".ogg", tone.substr(0, kept));
        EXPECT_FALSE(AudioClip::Find(path)) << kept;
        EXPECT_THAT(Errors::Take(), ElementsAre(testing::HasSubstr(path))) << kept;
    }
}

}  // namespace

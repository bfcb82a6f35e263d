/*
 * Keeps the list of voices in step with the frames and mirrors it to a sound card while one is
 * open. BeginFrame flushes, moves each voice on by real time and drops those past their end; Flush
 * starts the voices that are due and sends their gain, pitch and pan to the card. Positions are
 * counted here, so voices run the same without a card. A voice belongs to a group or to a source,
 * and its settings come from whichever it is.
 */
#include "engine/audio/mixer.h"

#include "engine/core/resources.h"

namespace {

/// A sound straight to one side is still heard a little on the other.
constexpr float kWidestPan = 0.7f;

bool Loops(const Voice& voice) {
    return voice.group ? voice.group->loop : !voice.oneShot && voice.source->Loop();
}

// A negative pitch counts as 0, which MixOf treats as paused.
float PitchOf(const Voice& voice) {
    return voice.group ? 1 : std::max(voice.source->Pitch(), 0.0f);
}

std::string StemOf(const std::string& path) {
    const std::string file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

}  // namespace

AudioClip Mixer::Load(std::string_view path) {
    // With the extension first, since a picture may share the name.
    auto spelling = Resources::Resolve(std::string(path) + ".ogg");
    if (!spelling) spelling = Resources::Resolve(path);
    if (!spelling) return {};
    // A sound that cannot be read keeps its empty entry, so it is reported only once.
    const auto [entry, isNew] = clips.try_emplace(*spelling);
    AudioClip& clip = entry->second;
    if (!isNew) return clip;
    clip.data = ClipData::Open(StemOf(*spelling), Resources::Read(*spelling).value_or(""));
    if (!clip) Errors::Report(fmt::format("{} is not a mono or stereo sound", *spelling));
    if (clip && card) card->Prepare(clip.data);
    return clip;
}

bool Mixer::Open(Audio::Output wanted) {
    // Channels belong to the card that is being closed. With 0, the next flush acquires new ones
    // at each voice's current position.
    for (Voice& voice : voices) voice.channel = 0;
    card.reset();
    if (wanted != Audio::Output::None) card = SoundCard::Open(wanted == Audio::Output::Loopback);
    output = card ? wanted : Audio::Output::None;
    return output == wanted;
}

std::vector<float> Mixer::Render(int sampleFrames) {
    Require(output == Audio::Output::Loopback, "open the loopback output before rendering sound");
    Flush();
    return card->Render(sampleFrames);
}

void Mixer::Flush() {
    // This must come first, since the mix is worked out from the voice's source or place.
    DropOrphans();
    for (Voice& voice : voices) {
        if (voice.delay > 0) continue;
        const SoundCard::Mix mix = MixOf(voice);
        // A voice that is paused before it began waits here, but one that has begun goes on, so
        // that the card learns of the pause.
        if (!voice.begun && mix.paused) continue;
        const bool begins = !std::exchange(voice.begun, true);
        if (begins && mix.gain > 0 && output != Audio::Output::Speakers) started.push_back(voice.clip.Name());
        if (card && !voice.channel) voice.channel = card->Acquire(voice.clip.data, voice.position);
        if (voice.channel) card->Adjust(voice.channel, mix);
    }
}

void Mixer::BeginFrame(float realDelta) {
    if (World::Current().Suspended()) return;
    Flush();
    for (Voice& voice : voices) {
        if (voice.paused) continue;
        if (voice.delay > 0) {
            voice.delay -= realDelta;
            continue;
        }
        voice.position += realDelta * PitchOf(voice);
        // In a clip of 2 seconds, 2.1 becomes 0.1, so a looping voice is not dropped below as
        // finished.
        if (Loops(voice)) voice.position = std::fmod(voice.position, voice.clip.Length());
    }
    StopIf([](const Voice& voice) { return voice.position >= voice.clip.Length(); }, /*cut=*/false);
}

void Mixer::OnSceneUnloaded() {
    // These voices refer to their groups, so they must go before the groups do.
    StopIf([](const Voice& voice) { return voice.group != nullptr; });
    groups.clear();
    groupsMuted = false;
}

void Mixer::DropOrphans() {
    StopIf([](const Voice& voice) { return voice.group ? voice.positioned && !voice.place : !voice.source; });
}

SoundCard::Mix Mixer::MixOf(const Voice& voice) const {
    SoundCard::Mix mix{.pitch = PitchOf(voice), .loop = Loops(voice)};
    mix.paused = voice.paused || mix.pitch == 0 || World::Current().Suspended();
    const bool muted = voice.group ? groupsMuted : voice.source->Muted();
    mix.gain = muted ? 0 : listenerVolume * voice.volume * (voice.group ? voice.group->volume : voice.source->Volume());
    mix.gain = std::max(mix.gain, 0.0f);
    if (!voice.positioned) return mix;

    const Vec3 offset = voice.place->Position() - (listener ? listener->Position() : Vec3());
    const float distance = glm::length(offset);
    const SoundGroup& group = *voice.group;
    // With full volume within 5 and silence at 25, a distance of 10 gives 15 / 20 = 0.75. If
    // silence is set no farther than full volume, the first case applies and nothing is divided by
    // zero.
    if (distance > group.fullWithin)
        mix.gain *= distance >= group.silentAt ? 0 : (group.silentAt - distance) / (group.silentAt - group.fullWithin);
    // A sound straight to the right gives 0.7 and one straight ahead 0. At the listener itself
    // there is no direction, and the pan is left alone.
    if (distance > 0) mix.pan = kWidestPan * glm::dot(offset, listener ? listener->Right() : kRight) / distance;
    return mix;
}

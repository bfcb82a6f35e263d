/*
 * Plays sounds by name by adding voices to the current mixer, which also holds the groups and the
 * mute. A voice points to its group inside the mixer's map, and that pointer is what `IsPlaying`
 * and `Stop` compare.
 */
#include "engine/audio/sound_groups.h"

#include "engine/audio/mixer.h"
#include "engine/core/resources.h"

namespace {

const SoundGroup* FindGroup(std::string_view name) {
    const auto& groups = Mixer::Current().groups;
    const auto entry = groups.find(name);
    return entry == groups.end() ? nullptr : &entry->second;
}

void Begin(std::string_view name, const Node* place, float volume) {
    if (name.empty()) return;
    const SoundGroup* group = FindGroup(name);
    if (!group)
        return Errors::Report(fmt::format("there is no sound group \"{}\": define it when the scene is built", name));
    // A group without a clip is allowed and plays nothing, with no error.
    if (!group->clip) return;
    // `positioned` records that a node was given, whatever `place` holds later.
    Mixer::Current().voices.push_back(
        {.clip = group->clip, .volume = volume, .group = group, .positioned = place != nullptr, .place = place});
}

}  // namespace

void SoundGroups::Define(std::string name, SoundGroup group) {
    // Redefining a name assigns into the same map entry, so voices that point to it stay valid and
    // see the new settings, though they keep the clip they began with.
    Mixer::Current().groups[std::move(name)] = std::move(group);
}

void SoundGroups::DefineFolder(std::string_view folder) {
    for (const std::string& path : Resources::List(folder)) {
        // The match is case-sensitive: "a.OGG" is skipped.
        if (!path.ends_with(".ogg")) continue;
        const AudioClip clip(path);
        if (clip) Define(clip.Name(), {clip});
    }
}

void SoundGroups::Play(std::string_view name, float volume) {
    Begin(name, nullptr, volume);
}

void SoundGroups::PlayAt(std::string_view name, Node& node, float volume) {
    Begin(name, &node, volume);
}

bool SoundGroups::IsPlaying(std::string_view name) {
    const SoundGroup* group = FindGroup(name);
    return group &&
           std::ranges::any_of(Mixer::Current().voices, [group](const Voice& voice) { return voice.group == group; });
}

void SoundGroups::Stop(std::string_view name) {
    const SoundGroup* group = FindGroup(name);
    if (group) Mixer::Current().StopIf([group](const Voice& voice) { return voice.group == group; });
}

void SoundGroups::StopAt(const Node& node) {
    // Compares the node alone, so sounds of different groups at it end together.
    Mixer::Current().StopIf([&node](const Voice& voice) { return voice.place == &node; });
}

bool SoundGroups::Muted() {
    return Mixer::Current().groupsMuted;
}

void SoundGroups::SetMuted(bool muted) {
    Mixer::Current().groupsMuted = muted;
}

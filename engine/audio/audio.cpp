/*
 * Passes the public audio calls on to the current Mixer, which holds the clips, voices, listener
 * and output, so no state is kept here.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/core/resources.h"

// Find says nothing about a missing file, but the mixer reports an unreadable one itself, so only
// the missing one is reported here.
AudioClip::AudioClip(std::string_view path) : AudioClip(Find(path)) {
    if (!data && !Resources::Exists(path))
        Errors::Report(fmt::format("there is no sound \"{}\": make it with tools/sounds/generate.py", path));
}

AudioClip AudioClip::Find(std::string_view path) {
    return Mixer::Current().Load(path);
}

const std::string& AudioClip::Name() const {
    static const std::string kNone;
    return data ? data->name : kNone;
}

float AudioClip::Length() const {
    return data ? data->Length() : 0;
}

float Audio::ListenerVolume() {
    return Mixer::Current().listenerVolume;
}

void Audio::SetListenerVolume(float volume) {
    Mixer::Current().listenerVolume = std::max(volume, 0.0f);
}

void Audio::SetListener(Node& node) {
    Mixer::Current().listener = node;
}

bool Audio::Open(Output output) {
    return Mixer::Current().Open(output);
}

std::vector<float> Audio::Render(int sampleFrames) {
    return Mixer::Current().Render(sampleFrames);
}

const std::vector<std::string>& Audio::Started() {
    Mixer& mixer = Mixer::Current();
    // Sounds played since the last frame are entered in the list only by a flush.
    mixer.Flush();
    return mixer.started;
}

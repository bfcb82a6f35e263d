/*
 * Plays decoded clips through OpenAL sources, on the default device or on a loopback device that
 * renders on request. A channel is acquired for a clip, starts when it is adjusted unpaused, and
 * is released for later reuse. `channels` holds the sources made so far until the card is
 * destroyed, while `released` lists those that may be taken again. A clip is decoded once, and its
 * buffer is shared by the channels that play it.
 */
#include "engine/audio/sound_card.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio.h"

namespace {

constexpr size_t kMostChannels = 128;
/// OpenAL holds a gain at 1 unless it is given a higher ceiling.
constexpr float kHighestGain = 16;

// If the query fails, the preset value stands and the source counts as stopped.
int StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

struct SoundCard::Connection {
    ALCdevice* device;
    ALCcontext* context;
};

std::unique_ptr<SoundCard> SoundCard::Open(bool loopback) {
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // Head-related filtering would colour sounds that are meant to be plain.
    std::vector<ALCint> attributes = {ALC_HRTF_SOFT, ALC_FALSE};
    if (loopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, Audio::kLoopbackRate});
    }
    // OpenAL reads the attributes as pairs up to a zero.
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // With no distance model a source's position gives direction alone, so loudness comes from the
    // gain.
    alDistanceModel(AL_NONE);
    return std::make_unique<SoundCard>(Connection{device, context});
}

SoundCard::SoundCard(const Connection& connection) : connection(std::make_unique<Connection>(connection)) {}

SoundCard::~SoundCard() {
    // Sources go first, because a buffer still attached to one cannot be deleted. The context must
    // likewise stop being current before it is destroyed, and the device closes last.
    alDeleteSources(static_cast<ALsizei>(channels.size()), channels.data());
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(connection->context);
    alcCloseDevice(connection->device);
}

unsigned SoundCard::Prepare(const std::shared_ptr<const ClipData>& clip) {
    // A new entry starts at 0, which marks a clip not yet uploaded. The shared pointer used as key
    // keeps the clip alive, so its address cannot come to mean another clip.
    ALuint& buffer = buffers[clip];
    if (buffer) return buffer;
    const std::vector<float> samples = clip->Decode();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), clip->rate);
    return buffer;
}

SoundCard::Channel SoundCard::Acquire(const std::shared_ptr<const ClipData>& clip, float fromSecond) {
    Channel channel = 0;
    // A channel released without a cut may still be sounding, so it is passed over until it ends.
    const auto idle = std::ranges::find_if(released, [](Channel old) { return StateOf(old) != AL_PLAYING; });
    if (idle != released.end()) {
        channel = *idle;
        released.erase(idle);
    } else if (channels.size() < kMostChannels) {
        alGenSources(1, &channel);
        if (channel) channels.push_back(channel);
    }
    if (!channel) return 0;
    // Rewinding puts a reused source back in the initial state, from which `Adjust` will start it.
    alSourceRewind(channel);
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(Prepare(clip)));
    alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(channel, AL_MAX_GAIN, kHighestGain);
    alSourcef(channel, AL_SEC_OFFSET, fromSecond);
    return channel;
}

void SoundCard::Adjust(Channel channel, const Mix& mix) {
    alSourcef(channel, AL_GAIN, mix.gain);
    alSourcef(channel, AL_PITCH, mix.pitch);
    alSourcei(channel, AL_LOOPING, mix.loop);
    // The speakers stand 30 degrees to each side, and OpenAL looks along -z.
    const float angle = mix.pan * glm::radians(30.0f);
    // Pan 1 gives x = 0.5 and z = -0.87; pan 0 is straight ahead.
    alSource3f(channel, AL_POSITION, std::sin(angle), 0, -std::cos(angle));

    const int state = StateOf(channel);
    if (mix.paused && state == AL_PLAYING) alSourcePause(channel);
    // A stopped source matches neither test, so a clip that has played out does not start again.
    if (!mix.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(channel);
}

void SoundCard::Release(Channel channel, bool cut) {
    // Without this, a looping sound released uncut would never end and its channel would never
    // become idle.
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    if (cut) alSourceStop(channel);
    released.push_back(channel);
}

std::vector<float> SoundCard::Render(int sampleFrames) {
    std::vector<float> samples(2 * static_cast<size_t>(sampleFrames));
    alcRenderSamplesSOFT(connection->device, samples.data(), sampleFrames);
    return samples;
}

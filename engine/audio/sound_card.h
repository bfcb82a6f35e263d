#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/clip_data.h"

/// An open OpenAL device, with channels that each play one clip.
class SoundCard {
    struct Connection;

public:
    /// 0 is none.
    using Channel = unsigned;

    struct Mix {
        float gain = 1;
        float pitch = 1;
        float pan = 0;  // -1 is left, 1 right
        bool loop = false;
        bool paused = false;
    };

    /// Null if there is no such device.
    static std::unique_ptr<SoundCard> Open(bool loopback);
    explicit SoundCard(const Connection& connection);
    SoundCard(const SoundCard&) = delete;
    ~SoundCard();

    /// Decodes the clip now, so that its first play does not.
    unsigned Prepare(const std::shared_ptr<const ClipData>& clip);
    /// None when all are busy. It sounds from the first `Adjust` that is not paused.
    Channel Acquire(const std::shared_ptr<const ClipData>& clip, float fromSecond);
    void Adjust(Channel channel, const Mix& mix);
    /// Unless it is cut, the channel plays out what the device has not yet reached.
    void Release(Channel channel, bool cut);
    std::vector<float> Render(int sampleFrames);

private:
    std::unique_ptr<Connection> connection;
    std::map<std::shared_ptr<const ClipData>, unsigned> buffers;
    std::vector<Channel> channels;
    std::vector<Channel> released;
};

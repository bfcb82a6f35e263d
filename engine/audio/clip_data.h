#pragma once

#include <memory>
#include <string>
#include <vector>

/// A sound file's bytes and what its header says. It is decoded only for an output that is open.
struct ClipData {
    std::string name;
    std::string bytes;
    long long frames = 0;
    int channels = 0;
    int rate = 0;

    /// Null unless the bytes are a mono or stereo sound.
    static std::shared_ptr<const ClipData> Open(std::string name, std::string bytes);

    float Length() const { return static_cast<float>(frames) / static_cast<float>(rate); }
    /// The channels' samples in turn.
    std::vector<float> Decode() const;
};

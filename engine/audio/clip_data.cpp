#include "engine/audio/clip_data.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

namespace {

/// A sound file that is read from memory.
class SoundFile {
public:
    explicit SoundFile(std::string_view bytes) : bytes(bytes) {
        SF_VIRTUAL_IO access{&Size, &Seek, &Read, nullptr, &Tell};
        handle = sf_open_virtual(&access, SFM_READ, &info, this);
    }
    SoundFile(const SoundFile&) = delete;
    ~SoundFile() {
        if (handle) sf_close(handle);
    }

    SF_INFO info{};
    SNDFILE* handle = nullptr;

private:
    static SoundFile& Of(void* self) { return *static_cast<SoundFile*>(self); }
    static sf_count_t Size(void* self) { return static_cast<sf_count_t>(Of(self).bytes.size()); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int origin, void* self) {
        const sf_count_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? Tell(self) : Size(self);
        return Of(self).position = std::clamp<sf_count_t>(base + offset, 0, Size(self));
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        const auto copied = static_cast<sf_count_t>(Of(self).bytes.copy(static_cast<char*>(target), count, Tell(self)));
        Of(self).position += copied;
        return copied;
    }

    std::string_view bytes;
    sf_count_t position = 0;
};

}  // namespace

std::shared_ptr<const ClipData> ClipData::Open(std::string name, std::string bytes) {
    const SF_INFO info = SoundFile(bytes).info;
    // The library gives the largest count for a stream whose end is missing.
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX || info.channels > 2 || info.samplerate <= 0) return nullptr;
    return std::make_shared<ClipData>(
        ClipData{std::move(name), std::move(bytes), info.frames, info.channels, info.samplerate});
}

std::vector<float> ClipData::Decode() const {
    std::vector<float> samples(frames * channels);
    const SoundFile file(bytes);
    sf_readf_float(file.handle, samples.data(), frames);
    return samples;
}

#include "engine/audio/clip_data.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kMostHoles = 64;

/// An Ogg Vorbis stream that is read from memory. The decoder frees all it took when a damaged stream fails to open.
class SoundFile {
public:
    explicit SoundFile(std::string_view bytes) : bytes(bytes) {
        const ov_callbacks access{&Read, &Seek, nullptr, &Tell};
        open = ov_open_callbacks(this, &file, nullptr, 0, access) == 0;
    }
    SoundFile(const SoundFile&) = delete;
    ~SoundFile() {
        if (open) ov_clear(&file);
    }

    /// The header's description, or null for a stream that did not open.
    const vorbis_info* Info() { return open ? ov_info(&file, -1) : nullptr; }
    /// Every sample frame, counted from the granule position of the last page that is whole.
    long long Frames() { return open ? ov_pcm_total(&file, -1) : 0; }

    /// Decodes up to `frames` sample frames of each channel; fewer at the end, none once the stream stops.
    long ReadFloat(float*** channels, int frames) {
        int section = 0;
        return open ? ov_read_float(&file, channels, frames, &section) : 0;
    }

private:
    static SoundFile& Of(void* self) { return *static_cast<SoundFile*>(self); }

    static size_t Read(void* target, size_t size, size_t count, void* self) {
        SoundFile& sound = Of(self);
        const size_t copied = sound.bytes.copy(static_cast<char*>(target), size * count, sound.position);
        sound.position += copied;
        return size ? copied / size : 0;
    }

    static int Seek(void* self, ogg_int64_t offset, int origin) {
        SoundFile& sound = Of(self);
        const auto size = static_cast<ogg_int64_t>(sound.bytes.size());
        const ogg_int64_t base = origin == SEEK_SET   ? 0
                                 : origin == SEEK_CUR ? static_cast<ogg_int64_t>(sound.position)
                                                      : size;
        sound.position = static_cast<size_t>(std::clamp<ogg_int64_t>(base + offset, 0, size));
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(Of(self).position); }

    std::string_view bytes;
    size_t position = 0;
    OggVorbis_File file{};
    bool open = false;
};

}  // namespace

std::shared_ptr<const ClipData> ClipData::Open(std::string name, std::string bytes) {
    SoundFile sound(bytes);
    const vorbis_info* info = sound.Info();
    const long long frames = sound.Frames();
    if (!info || frames <= 0 || info->channels < 1 || info->channels > 2 || info->rate <= 0) return nullptr;
    return std::make_shared<ClipData>(
        ClipData{std::move(name), std::move(bytes), frames, info->channels, static_cast<int>(info->rate)});
}

std::vector<float> ClipData::Decode() const {
    std::vector<float> samples(frames * channels);
    SoundFile sound(bytes);
    long long done = 0;
    int holes = 0;
    while (done < frames) {
        float** channel = nullptr;
        const int wanted = static_cast<int>(std::min<long long>(frames - done, 4096));
        const long read = sound.ReadFloat(&channel, wanted);
        if (read == OV_HOLE && ++holes < kMostHoles) continue;  // a gap in the data: what follows still plays
        if (read <= 0) break;                                   // the end, or a stream that stops making sense
        for (long i = 0; i < read; ++i) {
            for (int c = 0; c < channels; ++c) samples[(done + i) * channels + c] = channel[c][i];
        }
        done += read;
    }
    return samples;
}

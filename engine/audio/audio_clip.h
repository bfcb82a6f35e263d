#pragma once

#include <memory>
#include <string>
#include <string_view>

struct ClipData;

/// A sound file, or none: a cheap value that is made from its resource path ("hoop_flap/sounds/flap").
/// Make it while the app runs, as in a scene builder, and not as a static constant.
class AudioClip {
public:
    AudioClip() = default;
    /// A missing or unreadable file is reported as an error and gives none.
    AudioClip(std::string_view path);
    AudioClip(const char* path) : AudioClip(std::string_view(path)) {}
    AudioClip(const std::string& path) : AudioClip(std::string_view(path)) {}
    /// Gives none for a missing file without complaint.
    static AudioClip Find(std::string_view path);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AudioClip&) const = default;
    /// The file's name without folder and extension.
    const std::string& Name() const;
    /// Seconds at pitch 1.
    float Length() const;

private:
    friend class Mixer;

    std::shared_ptr<const ClipData> data;
};

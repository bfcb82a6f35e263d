/*
 * Builds clips out of tracks and cues, and applies the tracks to a node at a given time. The
 * builder methods wrap a setter of the node or its renderer as a track and return the clip for
 * chaining. Cues are only stored here; the animator raises them as play passes.
 */
#include "engine/animation/clip.h"

#include "engine/render/renderer.h"

AnimationClip& AnimationClip::Position(std::string path, Keyframes<Vec3> keys) {
    return Track(std::move(path), std::move(keys), [](Node& node, Vec3 value) { node.SetLocalPosition(value); });
}

AnimationClip& AnimationClip::Euler(std::string path, Keyframes<Vec3> keys) {
    return Track(std::move(path), std::move(keys), [](Node& node, Vec3 value) { node.SetLocalEuler(value); });
}

AnimationClip& AnimationClip::Scale(std::string path, Keyframes<float> keys) {
    return Track(std::move(path), std::move(keys), [](Node& node, float value) { node.SetLocalScale(value); });
}

AnimationClip& AnimationClip::Stretch(std::string path, Keyframes<Vec3> keys) {
    return Track(std::move(path), std::move(keys), [](Node& node, Vec3 value) { node.SetLocalScale(value); });
}

AnimationClip& AnimationClip::Active(std::string path, Keyframes<bool> keys) {
    return Track(std::move(path), std::move(keys), [](Node& node, bool value) { node.SetActive(value); });
}

AnimationClip& AnimationClip::Tint(std::string path, Keyframes<Color> keys) {
    return Field(std::move(path), &Renderer::SetTint, std::move(keys));
}

AnimationClip& AnimationClip::Alpha(std::string path, Keyframes<float> keys) {
    return Field(std::move(path), &Renderer::SetAlpha, std::move(keys));
}

AnimationClip& AnimationClip::Call(float time, std::function<void(Node&)> function) {
    // Inserts after cues of equal time, so forward play raises those in the order they were added.
    cues.insert(std::ranges::upper_bound(cues, time, {}, &Cue::time), {time, std::move(function)});
    return Lasting(time);
}

AnimationClip& AnimationClip::Looping() {
    loops = true;
    return *this;
}

AnimationClip& AnimationClip::Lasting(float seconds) {
    length = std::max(length, seconds);
    return *this;
}

void AnimationClip::Sample(Node& root, float time) const {
    for (const BoundTrack& track : tracks) {
        // Paths are looked up at each sample, so a child may come and go. Where two tracks set the
        // same value, the later one wins.
        if (Node* node = track.path.empty() ? &root : root.FindChild(track.path)) track.apply(*node, time);
    }
}

/*
 * Reads the four kinds of asset from the app's resources and keeps them by path. Each `ReadAsset`
 * specialisation answers an empty `Asset` for a miss, which is how the cache tells a miss from a
 * hit. `LoadAsync` hands over a cached asset at once, or starts a coroutine that waits for the
 * file and then runs the same reader. `LoadAsyncTask` polls its own request instead and stays
 * outside the cache.
 */
#include "games/water_line/base/resource_manager.h"

#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/render/texture.h"

namespace water_line {
namespace {

template <class T>
Asset IfFound(T asset) {
    // An `Asset` that holds a null handle still has a value, so the cache would keep the miss. An
    // empty one makes the next load try again.
    return asset ? Asset(std::move(asset)) : Asset();
}

}  // namespace

template <>
Asset ReadAsset<Sprite>(const std::string& path) {
    return IfFound(Sprite::Find(AssetPath(path)));
}

template <>
Asset ReadAsset<AudioClip>(const std::string& path) {
    return IfFound(AudioClip::Find(AssetPath(path)));
}

template <>
Asset ReadAsset<TextAsset>(const std::string& path) {
    auto bytes = Resources::Read(AssetPath(path));
    return bytes ? Asset(std::make_shared<const std::string>(std::move(*bytes))) : Asset();
}

template <>
Asset ReadAsset<ObjectTemplate>(const std::string& path) {
    return Templates::Exists(AssetPath(path)) ? Asset(ObjectTemplate{AssetPath(path)}) : Asset();
}

Node& ObjectTemplate::Instantiate(const Placement& placement) const {
    return Templates::Instantiate(assetPath, placement);
}

// `file` needs `this->path`, since the parameter of that name has already been moved from.
LoadRequest::LoadRequest(std::string path, Reader reader)
    : path(std::move(path)), reader(reader), file(Resources::ReadInBackground(AssetPath(this->path))) {}

void ResourceManager::LoadAsync(const std::string& path, LoadRequest::Reader reader, Receiver finished) {
    const auto entry = m_resourcesDatas.find(path);
    if (entry != m_resourcesDatas.end() && entry->second.has_value()) {
        finished(entry->second);
    } else {
        CoroutineManager::CreateCoroutine(CoroutineManagerType::ResourcesLoad,
                                          LoadInBackground(path, reader, std::move(finished)));
    }
}

// Takes its arguments by value: the caller's references may be gone when the coroutine resumes.
Routine ResourceManager::LoadInBackground(std::string path, LoadRequest::Reader reader, Receiver finished) {
    const auto request = std::make_shared<LoadRequest>(path, reader);
    co_await request;
    const Asset loaded = request->Result();
    Asset& entry = m_resourcesDatas[path];
    // A `Load` of the same path may have filled the entry during the wait; that asset then stays.
    if (!entry.has_value()) entry = loaded;
    finished(loaded);
}

void ResourceManager::Unload(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) m_resourcesDatas.erase(path);
}

std::shared_ptr<Texture> ResourceManager::LoadTextureByBytes(const std::string& path) {
    const auto bytes = Load<TextAsset>(path);
    return bytes ? Texture::Decode(*bytes) : nullptr;
}

Sprite LoadIcon(std::string_view name) {
    return ResourceManager::Load<Sprite>(fmt::format("Texture/{}", name));
}

void LoadAsyncTask::Update() {
    if (!isEnable || !rr || !ProcessEvent) return;
    const float progress = rr->Progress();
    ProcessEvent(progress);
    if (progress < 1) return;
    // Cleared first, so that the next frame's update does not start `Complete` again while it
    // waits.
    isEnable = false;
    StartRoutine(Complete());
}

Routine LoadAsyncTask::Complete() {
    co_await NextFrame{};
    if (CompleteEvent) CompleteEvent(rr->Result());
    node().Destroy();
}

}  // namespace water_line

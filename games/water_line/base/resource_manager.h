#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/node.h"
#include "engine/render/sprite.h"
#include "games/water_line/base/coroutine_manager.h"

class Texture;

namespace water_line {

/// Where one of the puzzle's resource paths lies among the app's.
inline std::string AssetPath(std::string_view path) {
    return "water_line/" + std::string(path);
}

/// A file's bytes, or null.
using TextAsset = std::shared_ptr<const std::string>;

/// A registered builder of a node tree, or none.
struct ObjectTemplate {
    std::string assetPath;

    explicit operator bool() const { return !assetPath.empty(); }
    Node& Instantiate(const Placement& placement = {}) const;
};

/// An asset of any of the four kinds; empty when nothing was found.
using Asset = std::any;

/// Reads one kind of asset, past the cache: `Sprite`, `AudioClip`, `TextAsset` or `ObjectTemplate`.
template <class T>
Asset ReadAsset(const std::string& path);

/// An asset being read in the background.
class LoadRequest : public Job {
public:
    using Reader = Asset (*)(const std::string& path);

    LoadRequest(std::string path, Reader reader);
    bool IsDone() override { return file->IsDone(); }
    float Progress() { return IsDone() ? 1 : 0; }
    Asset Result() const { return reader(path); }

private:
    std::string path;
    Reader reader;
    std::shared_ptr<Job> file;
};

/// The puzzle's door to its assets. What was loaded is cached by its path alone, for the rest of the run.
class ResourceManager {
public:
    enum class VersionType { DEBUG, RELEASE };
    template <class T>
    using ResourcesFinished = std::function<void(const std::string& path, T asset)>;

    /// An empty `T` when the path names no asset of that kind.
    template <class T>
    static T Load(const std::string& path) {
        Asset& entry = m_resourcesDatas[path];
        if (!entry.has_value()) entry = ReadAsset<T>(path);
        return As<T>(entry);
    }

    /// A cached asset is handed over before this returns.
    template <class T>
    static void LoadAsync(const std::string& path, ResourcesFinished<T> finished) {
        LoadAsync(path, &ReadAsset<T>, [path, finished = std::move(finished)](const Asset& asset) {
            if (finished) finished(path, As<T>(asset));
        });
    }

    template <class T>
    static std::shared_ptr<LoadRequest> GetLoadRequest(const std::string& path) {
        return std::make_shared<LoadRequest>(path, &ReadAsset<T>);
    }

    static void Unload(const std::vector<std::string>& paths);
    /// Ends every background load without its callback.
    static void UnLoadAsync(int /*unused*/) { CoroutineManager::DestroyCoroutine(CoroutineManagerType::ResourcesLoad); }
    /// The engine frees an asset with its last handle, so there is never anything left to release.
    static void UnloadUnusedAssets() {}
    /// Null unless the file is an encoded picture.
    static std::shared_ptr<Texture> LoadTextureByBytes(const std::string& path);

    static inline VersionType m_versionType = VersionType::DEBUG;

private:
    using Receiver = std::function<void(const Asset&)>;

    template <class T>
    static T As(const Asset& asset) {
        const T* typed = std::any_cast<T>(&asset);
        return typed ? *typed : T{};
    }

    static void LoadAsync(const std::string& path, LoadRequest::Reader reader, Receiver finished);
    static Routine LoadInBackground(std::string path, LoadRequest::Reader reader, Receiver finished);

    static inline std::map<std::string, Asset> m_resourcesDatas;
};

/// The sprite of that name in "Texture/".
Sprite LoadIcon(std::string_view name);

/// Reports the progress of one background load, then its result, and removes itself.
class LoadAsyncTask final : public Component {
public:
    template <class T>
    static LoadAsyncTask& Load(const std::string& path, std::function<void(float)> onProgress,
                               std::function<void(const Asset&)> onComplete) {
        auto& task = Node::Create("LoadAsyncTask").Add<LoadAsyncTask>();
        task.ProcessEvent = std::move(onProgress);
        task.CompleteEvent = std::move(onComplete);
        task.rr = ResourceManager::GetLoadRequest<T>(path);
        return task;
    }

private:
    void Update() override;
    Routine Complete();

    bool isEnable = true;
    std::shared_ptr<LoadRequest> rr;
    std::function<void(float)> ProcessEvent;
    std::function<void(const Asset&)> CompleteEvent;
};

}  // namespace water_line

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"

class StoreFile;

/// What the app keeps between runs: integers, floats and texts by key. Each kind of a key is kept apart, so two games
/// can use one key. There is no save call: a frame's writes are committed together at its end.
class Store : public System {
public:
    /// The kinds that one key has.
    struct Values {
        std::optional<int> integer;
        std::optional<float> real;
        std::optional<std::string> text;
    };
    using Table = std::map<std::string, Values, std::less<>>;

    /// In memory only.
    Store();
    /// On a file in that folder, which is made if need be. Throws a message for the user if the folder cannot be
    /// written or another copy of the app is using it.
    explicit Store(const std::string& dataFolder);
    ~Store() override;

    int GetInt(std::string_view key, int fallback = 0) const { return FindInt(key).value_or(fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return FindFloat(key).value_or(fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// None when that kind of the key was never written.
    std::optional<int> FindInt(std::string_view key) const { return Lookup(key).integer; }
    std::optional<float> FindFloat(std::string_view key) const { return Lookup(key).real; }
    std::optional<std::string> FindString(std::string_view key) const { return Lookup(key).text; }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// Whether the key has any kind.
    bool HasKey(std::string_view key) const { return table.contains(key); }
    /// Deletes every kind.
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// In order.
    std::vector<std::string> Keys() const;

    /// What was said on standard error if a damaged file had to be moved aside; else empty.
    const std::string& Notice() const { return notice; }

private:
    void EndFrame() override { Commit(); }
    void OnAppPause(bool /*paused*/) override { Commit(); }

    const Values& Lookup(std::string_view key) const;
    Values& Change(std::string_view key);
    void NoteChange(std::string_view key);
    void Commit();

    Table table;
    std::unique_ptr<StoreFile> file;
    std::vector<const std::string*> changedKeys;
    std::map<std::string, bool, std::less<>> isChanged;  // entries stay, so a key written each frame allocates once
    std::string notice;
    bool failing = false;
};

/// The app's store.
inline Store& Saved() {
    return World::Use<Store>();
}

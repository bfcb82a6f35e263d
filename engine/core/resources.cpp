#include "engine/core/resources.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace {

namespace fs = std::filesystem;
using Contents = std::optional<std::string>;

fs::path root;
std::map<std::string, std::string> spellings;  // by lower-case path, with and without the extension
std::map<std::string, Contents> standIns;      // by spelling

// The full path takes its key outright, while the form without an extension only takes a free one.
// With a/b.png indexed before a/b.txt, "a/b" finds a/b.png.
void Index(const std::string& path) {
    spellings[ToLower(path)] = path;
    spellings.emplace(ToLower(fs::path(path).replace_extension().generic_string()), path);
}

Contents ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::future<::Contents> BeginReading(std::string_view path, std::launch policy) {
    const auto spelling = Resources::Resolve(path);
    // Resolving and joining happen on the calling thread, so the background thread gets its own
    // path and touches none of the shared maps.
    if (spelling && !standIns.contains(*spelling)) return std::async(policy, ReadFile, root / *spelling);
    return std::async(std::launch::deferred, [known = spelling ? standIns[*spelling] : std::nullopt] { return known; });
}

class BackgroundRead : public ResourceRequest {
public:
    explicit BackgroundRead(std::string_view path) : result(BeginReading(path, std::launch::async)) {}

    // Always done, waiting if need be, so that a run does not depend on the disk's speed.
    bool IsDone() override { return true; }
    const std::optional<std::string>& Contents() override { return result.get(); }

private:
    // Shared, because a plain future gives up its result once, whereas Contents() may be asked
    // repeatedly and returns a reference into the stored result.
    std::shared_future<::Contents> result;
};

}  // namespace

void Resources::SetRoot(const std::string& folder) {
    Require(fs::is_directory(folder), "the asset folder " + folder + " does not exist");
    root = fs::canonical(folder);
    spellings.clear();
    standIns.clear();
    // Directory iteration has no fixed order. Sorting first makes the same file win a shared
    // extensionless name on every machine.
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
    }
    for (const std::string& path : paths) Index(path);
}

std::optional<std::string> Resources::Resolve(std::string_view path) {
    const auto found = spellings.find(ToLower(path));
    if (found == spellings.end()) return std::nullopt;
    const auto standIn = standIns.find(found->second);
    if (standIn != standIns.end() && !standIn->second) return std::nullopt;
    return found->second;
}

std::optional<std::string> Resources::Read(std::string_view path) {
    return BeginReading(path, std::launch::deferred).get();
}

std::shared_ptr<ResourceRequest> Resources::ReadInBackground(std::string_view path) {
    return std::make_shared<BackgroundRead>(path);
}

std::vector<std::string> Resources::List(std::string_view folder) {
    // The closing slash keeps "hoop" from matching "hoop_flap/x". An empty folder gives an empty
    // prefix, which matches everything.
    const std::string prefix = ToLower(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::set<std::string> paths;
    // The keys are sorted, so those with the prefix are neighbours. A file usually has two keys,
    // which the set folds into one.
    for (auto entry = spellings.lower_bound(prefix); entry != spellings.end() && entry->first.starts_with(prefix);
         ++entry) {
        if (Exists(entry->second)) paths.insert(entry->second);
    }
    return {paths.begin(), paths.end()};
}

void Resources::StandIn(std::string_view path, std::optional<std::string> contents) {
    const std::string key = ToLower(path);
    // An unknown path is indexed, so that a file can exist without the disk. A known one, with or
    // without its extension, is replaced under its stored spelling.
    if (!spellings.contains(key)) Index(std::string(path));
    standIns[spellings[key]] = std::move(contents);
}

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

/// A file being read in the background. A routine that waits for it always resumes in the next frame.
class ResourceRequest : public Job {
public:
    /// None when there is no such file.
    virtual const std::optional<std::string>& Contents() = 0;
};

/// The read-only files of the asset folder. A path is relative to it ("hoop_flap/challenges"), matches without regard
/// to case, and may leave out the file's extension. No path reaches outside the folder.
class Resources {
public:
    /// Lists the folder and forgets any stand-ins. Throws if it does not exist.
    static void SetRoot(const std::string& folder);

    static bool Exists(std::string_view path) { return Resolve(path).has_value(); }
    /// The path as it is spelt in the folder, with its extension.
    static std::optional<std::string> Resolve(std::string_view path);
    /// The file's bytes, text or binary.
    static std::optional<std::string> Read(std::string_view path);
    static std::shared_ptr<ResourceRequest> ReadInBackground(std::string_view path);
    /// The paths of the files in a folder and below it, in order.
    static std::vector<std::string> List(std::string_view folder);

    /// For tests: makes a path read as these bytes, or as missing.
    static void StandIn(std::string_view path, std::optional<std::string> contents);
};

#pragma once

#include <string>
#include <string_view>

/// A new, empty folder that is removed with all that is in it when this goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    /// The path of a file in it.
    std::string File(std::string_view name) const { return path + "/" + std::string(name); }
    /// Returns the file's path.
    std::string Write(std::string_view name, std::string_view contents) const;

private:
    std::string path;
};

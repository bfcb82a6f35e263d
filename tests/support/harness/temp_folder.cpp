/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "tests/support/harness/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "pocket-arcade-XXXXXX") {
    // Overwrites the X's in place, so path then holds the real name.
    Require(mkdtemp(path.data()) != nullptr, "cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view contents) const {
    const std::filesystem::path file = File(name);
    // Lets a name such as "a/b.txt" bring its own subfolder.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

/// A fresh folder that goes away with the test.
struct ScratchFolder {
    ScratchFolder() { EXPECT_NE(mkdtemp(path.data()), nullptr); }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::string File(const std::string& name) const { return path + "/" + name; }

    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
        return File(name);
    }

    std::string Read(const std::string& name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(File(name), std::ios::binary).rdbuf();
        return bytes.str();
    }

    std::string path = testing::TempDir() + "arcade-XXXXXX";
};

/// The message of what the function throws; empty if it does not.
template <class Function>
std::string MessageOf(Function function) {
    try {
        function();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

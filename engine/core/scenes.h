#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/node.h"

/// The app's scenes, each a function that builds a tree of nodes.
class Scenes {
public:
    /// A scene's position is the order it was registered in.
    static void Register(std::string name, std::function<void()> build);
    static bool Exists(std::string_view name);

    /// Deferred to the end of the frame; the last request wins. An unknown scene is an error and changes nothing.
    static void Load(std::string_view name);
    static void Load(int position);
    static void Reload() { Load(CurrentPosition()); }

    /// Empty, and -1, before the first load.
    static std::string CurrentName();
    static int CurrentPosition();
    /// True inside the disable and destroy handlers of a scene load or of quitting.
    static bool IsUnloading();
};

/// Builders of node trees, found by resource path without regard to case. Paths begin with the game's folder.
class Templates {
public:
    /// The builder is handed the new root. Registering a path again replaces its builder.
    static void Register(std::string_view path, std::function<void(Node&)> build);
    static bool Exists(std::string_view path);

    /// Runs the builder on a root named "<last part of the path>(Clone)", places it and wakes it. An unknown path
    /// throws.
    static Node& Instantiate(std::string_view path, const Placement& placement = {});
    /// One instance that never wakes, to read, change and `Copy`. It lasts as long as the app.
    static Node& Original(std::string_view path);

private:
    static auto& Entry(std::string_view path);
};

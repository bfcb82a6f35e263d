/*
 * The registered scenes and templates live in the current World, and these functions look them up
 * there. Loading a scene only records its position as a request, whereas a template is built at
 * once, on the caller's stack. Scene names match exactly; template paths are keyed in lower case.
 */
#include "engine/core/scenes.h"

#include "engine/core/strings.h"
#include "engine/core/world.h"

namespace {

std::string LastPart(std::string_view path) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so "Ball" stays whole just as
    // "a/Ball" gives "Ball".
    return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace

void Scenes::Register(std::string name, std::function<void()> build) {
    // Lookup by name takes the first match, so a second scene of the same name could not be
    // reached by it.
    Require(!Exists(name), "the scene \"" + name + "\" is registered twice");
    World::Current().scenes.push_back({std::move(name), std::move(build)});
}

bool Scenes::Exists(std::string_view name) {
    return std::ranges::count(World::Current().scenes, name, &World::Scene::name) > 0;
}

void Scenes::Load(std::string_view name) {
    const auto& scenes = World::Current().scenes;
    const auto found = std::ranges::find(scenes, name, &World::Scene::name);
    if (found == scenes.end()) return Errors::Report(fmt::format("there is no scene \"{}\": register it first", name));
    Load(static_cast<int>(found - scenes.begin()));
}

void Scenes::Load(int position) {
    World& world = World::Current();
    if (position < 0 || position >= std::ssize(world.scenes))
        return Errors::Report(fmt::format("there is no scene at position {}", position));
    // Bad positions have returned by now, including the -1 that Reload passes before the first
    // load, so an earlier valid request stands.
    world.requestedScene = position;
}

std::string Scenes::CurrentName() {
    return CurrentPosition() < 0 ? "" : World::Current().scenes[CurrentPosition()].name;
}
int Scenes::CurrentPosition() {
    return World::Current().currentScene;
}
bool Scenes::IsUnloading() {
    return World::Current().unloading;
}

void Templates::Register(std::string_view path, std::function<void(Node&)> build) {
    // Replaces only the builder; an original already made stays in the entry.
    World::Current().templates[ToLower(path)].build = std::move(build);
}

bool Templates::Exists(std::string_view path) {
    return World::Current().templates.contains(ToLower(path));
}

// The return type is deduced, so this definition must come before the functions that call it.
auto& Templates::Entry(std::string_view path) {
    auto& templates = World::Current().templates;
    const auto found = templates.find(ToLower(path));
    if (found == templates.end())
        throw std::logic_error(fmt::format("there is no template \"{}\": register it first", path));
    return found->second;
}

Node& Templates::Instantiate(std::string_view path, const Placement& placement) {
    // A copy, so that the function outlives its entry's value if the builder registers the same
    // path again while running.
    const auto build = Entry(path).build;
    // Lasts until the return, so the builder and the placement both run inside it.
    const BuildScope scope;
    const std::string name = LastPart(path) + "(Clone)";
    Node& root = placement.parent ? placement.parent->AddChild(name) : Node::Create(name);
    build(root);
    // Comes after the builder, so a requested placement overrides what the builder set.
    if (placement.position) root.SetPosition(*placement.position);
    if (placement.rotation) root.SetRotation(*placement.rotation);
    return root;
}

Node& Templates::Original(std::string_view path) {
    auto& entry = Entry(path);
    if (!entry.original) {
        // Stored before the builder runs: a builder that asks for its own original gets the one in
        // progress instead of recursing.
        entry.original = Node::CreateOriginal(LastPart(path));
        entry.original->KeepAcrossScenes();
        entry.build(*entry.original);
    }
    return *entry.original;
}

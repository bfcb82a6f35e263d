#pragma once

#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "engine/render/renderer.h"

MATCHER_P(IsNear, expected, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 2e-3f;
}

/// A renderer that only has a tint.
class Swatch : public Renderer {
    void Draw(DrawList&) override {}
};

/// A world with one node in it.
class Stage : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame();
    }
    void Run(float seconds) { Frames(RoundToInt(seconds / Time::kFrame)); }
    /// A callback that adds to `story`.
    std::function<void()> Note(std::string word) {
        return [this, word] { story += word; };
    }
    float X() const { return node.LocalPosition().x; }

    std::string story;
    World world;
    Node& node = Node::Create("Thing");
};

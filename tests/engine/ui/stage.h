#pragma once

#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/ui/build.h"

/// A world with the standard canvas on a 540 × 960 screen, and a finger that moves in canvas units.
class Stage : public testing::Test {
protected:
    static Vec2 OnScreen(Vec2 point) { return point / 2.0f + Screen::Size() / 2.0f; }

    void Press(Vec2 point, int finger = 0) {
        Input::FeedPress(finger, OnScreen(point));
        world.RunFrame();
    }
    void Move(Vec2 point) {
        Input::FeedMove(0, OnScreen(point));
        world.RunFrame();
    }
    void Release(int finger = 0) {
        Input::FeedRelease(finger);
        world.RunFrame();
    }
    void Tap(Vec2 point) {
        Press(point);
        Release();
    }
    /// The finger rests before it lifts, unless it flings.
    void Drag(Vec2 from, Vec2 to, bool fling = false) {
        Press(from);
        for (int step = 1; step <= 10; ++step) Move(Lerp(from, to, static_cast<float>(step) / 10));
        if (!fling) world.RunFor(0.5f);
        Release();
    }

    /// A button that writes its name to the log.
    ui::Button& AddButton(Node& parent, const std::string& name, Vec2 position = {}, Vec2 size = {200, 200}) {
        return ui::Add<ui::Button>(parent, name, position, size).OnClick(name, [this, name] { log += name + " "; });
    }
    std::string TakeLog() { return std::exchange(log, {}); }

    std::string log;
    World world;
    Node& canvas = ui::Canvas::Overlay(Node::Create("Canvas")).node();
};

inline void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.01f) << "it is " << actual.x << ", " << actual.y;
}

#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"

// What a player could see and touch, for the tests and the driver.
namespace ui {

/// Something that answers to a tap: a button, a toggle, or any other target with a pointer handler.
struct Tappable {
    Ref<Node> node;
    std::string name;
    std::string caption;  // its first visible text
    Vec2 center;          // screen pixels from the bottom left
    /// What a tap on the centre would reach instead; absent when nothing is in the way.
    Ref<Node> coveredBy;
    bool interactable = true;
    /// Whether a tap on the centre would operate it now.
    bool reachable = false;
};

/// Each text that shows on screen, on a canvas or in the world, without markup, in the order of the tree.
std::vector<std::string> VisibleTexts();
/// All on active nodes, in the order of the tree, whether a tap would reach them or not.
std::vector<Tappable> AllTappables();
/// Those that a tap would reach now.
std::vector<Tappable> ReachableTappables();

}  // namespace ui

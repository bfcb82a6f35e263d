/*
 * Reports which texts show and which widgets a tap would operate. A text is judged by its alpha,
 * its clips and its place on the screen. A widget is judged by a hit test at its centre, the same
 * one that a real press goes through, so groups, clips and covering canvases count alike.
 */
#include "engine/ui/inspect.h"

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/router.h"

namespace ui {
namespace {

constexpr float kFaintest = 0.02f;

Rect WholeScreen() {
    return {{}, Screen::Size()};
}

bool HasArea(const Node& node) {
    // A scale of 0 on either axis flattens the node to nothing.
    const Vec3 scale = node.WorldScale();
    return scale.x != 0 && scale.y != 0;
}

bool Shows(Text& text) {
    const Canvas* canvas = Canvas::Of(text.node());
    if (!text.IsRunning() || !canvas || !HasArea(text.node()) || text.node().IsDoomed()) return false;

    float alpha = text.ShownColor().a;
    Rect window = WholeScreen();
    // Groups multiply: a text of alpha 0.5 in groups of 0.5 and 0.05 ends at 0.0125, below the
    // limit, and does not show. Clips narrow the window one after another.
    for (const Node* above = &text.node(); above; above = above->Parent()) {
        if (const Canvas* sheet = above->Get<Canvas>(); sheet && !sheet->Enabled()) return false;
        if (const Group* group = above->Get<Group>(); group && group->Enabled()) alpha *= group->Alpha();
        if (const Clip* clip = above->Get<Clip>(); clip && clip->Enabled())
            window = window.Intersection(FrameOf(*above).ScreenRect());
    }
    // One quad is enough, if it has an extent and its centre is in the window. A text that is
    // partly clipped therefore still shows.
    return alpha >= kFaintest && std::ranges::any_of(text.Quads(), [&](const TextQuad& quad) {
               return quad.corners[0] != quad.corners[2] &&
                      window.Contains(FrameOf(text).ToScreen((quad.corners[0] + quad.corners[2]) / 2.0f));
           });
}

bool Shows(const WorldText& text) {
    const Node& node = text.node();
    if (!text.IsRunning() || text.Alpha() < kFaintest || !HasArea(node) || node.IsDoomed()) return false;
    if (const Canvas* canvas = Canvas::Of(node)) return WholeScreen().Contains(canvas->WorldToScreen(node.Position()));
    // Off a canvas, some running camera must draw the node's layer and have the node in front of
    // it.
    return std::ranges::any_of(Node::FindComponents<Camera>(), [&](const Camera* camera) {
        const Vec3 point = camera->WorldToScreen(node.Position());
        return camera->IsRunning() && (camera->layers & LayerBit(node.Layer())) && point.z > 0 &&
               WholeScreen().Contains(XY(point));
    });
}

/// Empty unless the renderer is a text that shows.
std::string ShownText(Renderer& renderer) {
    std::string shown;
    if (auto* text = dynamic_cast<Text*>(&renderer); text && Shows(*text)) shown = text->Block().PlainText();
    if (auto* text = dynamic_cast<WorldText*>(&renderer); text && Shows(*text)) shown = text->block.PlainText();
    // Blanks alone count as no text; otherwise the spaces around it are kept.
    return Trim(shown).empty() ? std::string() : shown;
}

std::string CaptionOf(Node& widget) {
    for (Renderer* renderer : widget.GetAllBelow<Renderer>()) {
        // Skips texts that belong to another widget nested in this one.
        if (NearestHandler(&renderer->node()) != &widget) continue;
        if (std::string shown = ShownText(*renderer); !shown.empty()) return shown;
    }
    return {};
}

Tappable Describe(Node& widget) {
    const Frame& frame = FrameOf(widget);
    const Control* control = widget.Get<Control>();
    Tappable tappable{widget, widget.Name(), CaptionOf(widget), frame.ToScreen(frame.LocalRect().Center())};
    tappable.interactable = !control || control->CanInteract();
    // A centre off the screen is not tested, so such a widget is unreachable with nothing named as
    // covering it.
    Node* hit = WholeScreen().Contains(tappable.center) ? HitTest(tappable.center) : nullptr;
    // The hit may be a part of the widget, such as a graphic below it, so it is the handler above
    // the hit that is compared.
    const bool reached = hit && NearestHandler(hit) == &widget;
    if (!reached) tappable.coveredBy = hit;
    tappable.reachable = reached && tappable.interactable;
    return tappable;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (Renderer* renderer : Node::FindComponents<Renderer>()) {
        if (std::string shown = ShownText(*renderer); !shown.empty()) texts.push_back(std::move(shown));
    }
    return texts;
}

std::vector<Tappable> AllTappables() {
    // The centres and the hit tests depend on where the canvases lie, so these are fitted first.
    World::Use<Router>().Layout();
    std::vector<Tappable> all;
    for (const Frame* frame : Node::FindComponents<Frame>()) {
        Node& node = frame->node();
        if (NearestHandler(&node) == &node && Canvas::Of(node)) all.push_back(Describe(node));
    }
    return all;
}

std::vector<Tappable> ReachableTappables() {
    std::vector<Tappable> all = AllTappables();
    std::erase_if(all, [](const Tappable& tappable) { return !tappable.reachable; });
    return all;
}

}  // namespace ui

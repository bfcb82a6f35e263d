/*
 * Turns what the UI inspector, the ad network and the input report into plain answers about the
 * screen, keeping no state between calls. CanTap relies on FindButton, which fills in a button's
 * obstacle through ToButton; an empty obstacle is what marks a button as tappable. Describe
 * gathers the same answers into one line.
 */
#include "tests/support/harness/sight.h"

#include <fmt/format.h>

#include "engine/core/input.h"
#include "engine/core/scenes.h"
#include "engine/services/local_ad_network.h"
#include "engine/ui/inspect.h"

namespace sight {
namespace {

// The most specific reason comes first: a known covering node is named before an ad is blamed, and
// the button's own state is the last resort.
std::string Obstacle(const ui::Tappable& tappable) {
    if (tappable.reachable) return "";
    if (tappable.coveredBy) return tappable.coveredBy->Path() + " is on top of it";
    if (Ad()) return "a full-screen ad is up";
    return tappable.interactable ? "it is off the screen or takes no touches" : "it is switched off";
}

Button ToButton(const ui::Tappable& tappable) {
    return {tappable.name, tappable.caption, tappable.center, Obstacle(tappable)};
}

}  // namespace

std::vector<std::string> Texts() {
    return ui::VisibleTexts();
}

bool HasText(std::string_view part) {
    // An empty part is found in any text, so it is true as soon as one text is visible.
    return std::ranges::any_of(Texts(), [part](const std::string& text) { return text.find(part) != text.npos; });
}

std::vector<Button> Buttons() {
    std::vector<Button> buttons;
    for (const ui::Tappable& tappable : ui::ReachableTappables()) buttons.push_back(ToButton(tappable));
    return buttons;
}

std::optional<Button> FindButton(std::string_view target) {
    // Otherwise an empty target would match a button that has no caption.
    if (target.empty()) return std::nullopt;
    const std::vector<ui::Tappable> all = ui::AllTappables();
    // Reachability outranks the kind of label: a reachable button captioned "Play" is chosen over
    // a covered one named "Play". Labels must match in full, including case.
    for (const bool reachable : {true, false}) {
        for (const auto label : {&ui::Tappable::name, &ui::Tappable::caption}) {
            for (const ui::Tappable& tappable : all) {
                if (tappable.reachable == reachable && tappable.*label == target) return ToButton(tappable);
            }
        }
    }
    return std::nullopt;
}

bool CanTap(std::string_view target) {
    const auto button = FindButton(target);
    return button && button->obstacle.empty();
}

std::optional<std::string> Ad() {
    const auto format = World::Use<LocalAdNetwork>().Showing();
    if (!format) return std::nullopt;
    return format == AdFormat::Video ? "video" : "interstitial";
}

bool IsFingerDown(int finger) {
    // A touch that is over may still be listed, and does not count as down.
    return std::ranges::any_of(Input::DeviceTouches(),
                               [finger](const Touch& touch) { return touch.finger == finger && !touch.IsOver(); });
}

std::string Describe() {
    std::vector<std::string> names;
    // Buttons that are covered or switched off are left out here.
    for (const Button& button : Buttons()) names.push_back(button.name);
    return fmt::format("scene: {}; ad: {}; time scale: {}; texts: [{}]; buttons: [{}]", Scenes::CurrentName(),
                       Ad().value_or("none"), Time::Scale(), fmt::join(Texts(), " | "), fmt::join(names, ", "));
}

}  // namespace sight

/*
 * Input passes through three stages that share one state: queues filled by the Feed methods, the
 * device's view, and the scene's view that game code reads. ReadQueue moves events from the queues
 * into the device's view, holding some back so that quick changes spread over several frames.
 * ShowToScene then copies the device's view to the scene, so it has to run after ReadQueue.
 * HideFromScene blanks the scene's touches instead, and the next ShowToScene cancels what was left
 * in them.
 */
#include "engine/core/input.h"

#include <bitset>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/strings.h"

namespace {

using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

// A release or a cancel is queued without a position; the touch keeps the last one it had.
struct FingerEvent {
    int finger;
    TouchPhase phase;
    Vec2 position;
};

struct KeyEvent {
    Key key;
    bool down;
};

/// Where and when a finger last came up, to count quick taps.
struct LastTap {
    // -1 until a first finger has been released.
    int finger = -1;
    Vec2 position;
    double at = 0;
    int count = 0;
};

/// A press counts as one more tap if it comes this soon after the last and this near it, in pixels.
constexpr double kTapGap = 0.4;
constexpr float kTapReach = 40;

// The groups are the queues, the device's view and the scene's view, in the order that input
// passes through them.
struct State {
    std::vector<FingerEvent> fingerQueue;
    std::vector<KeyEvent> keyQueue;
    std::string textQueue;

    std::vector<Touch> device;
    std::vector<std::pair<int, double>> movedAt;  // by finger
    LastTap lastTap;
    Keys deviceKeys;
    Keys deviceKeysPressed;
    std::string deviceText;

    std::vector<Touch> scene;
    Keys keys;
    Keys keysBefore;
    std::string text;
    Vec2 pointer;
    bool hidden = false;

    bool multiTouch = true;
} state;

// The pointer leads into the vector and is void once a touch is added or erased.
Touch* FindFinger(std::vector<Touch>& touches, int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

// The time of the finger's last press or move. An entry stays after the finger lifts and is set
// anew by its next press.
double& MovedAt(int finger) {
    auto found = std::ranges::find(state.movedAt, finger, &std::pair<int, double>::first);
    if (found != state.movedAt.end()) return found->second;
    return state.movedAt.emplace_back(finger, 0).second;
}

/// False when the event has to wait for the next frame.
bool Apply(const FingerEvent& event) {
    Touch* touch = FindFinger(state.device, event.finger);
    // A touch shows its beginning and its end for a full frame each. If a press and a release
    // arrive together, the release waits until the next read has turned the touch stationary.
    if (touch && (touch->phase == TouchPhase::Began || touch->IsOver())) return false;
    const double now = Time::Real();
    if (event.phase == TouchPhase::Began) {
        // A second press of a finger that is already down is dropped. With multi-touch off, so is
        // a press beside another finger, whose later moves and release then find no touch.
        if (!touch && (state.multiTouch || state.device.empty())) {
            const LastTap& last = state.lastTap;
            // The gap runs from the last release to this press. After a tap released at 1.0 s at
            // (100, 100), a press at 1.3 s at (120, 110) is about 22 pixels away and counts as tap
            // 2; at 1.5 s it would be tap 1 again.
            const bool again = last.finger == event.finger && now - last.at <= kTapGap &&
                               glm::distance(last.position, event.position) <= kTapReach;
            state.device.push_back(
                {event.finger, event.phase, event.position, {}, event.position, 0, again ? last.count + 1 : 1});
            MovedAt(event.finger) = now;
        }
    } else if (event.phase != TouchPhase::Moved) {
        // True, although nothing was done, so that the event leaves the queue.
        if (!touch) return true;
        touch->phase = event.phase;
        // A cancelled touch is no tap and leaves the last one as it was.
        if (event.phase == TouchPhase::Ended) state.lastTap = {touch->finger, touch->position, now, touch->tapCount};
    } else if (!touch) {
        if (event.finger == 0) state.pointer = event.position;  // a hovering mouse
    } else if (touch->position != event.position) {
        touch->phase = TouchPhase::Moved;
        // Several moves in one frame add up: from x = 0 to 10 and then to 15 gives a delta of 15.
        touch->delta += event.position - touch->position;
        touch->position = touch->rawPosition = event.position;
        double& movedAt = MovedAt(event.finger);
        touch->deltaTime = static_cast<float>(now - std::exchange(movedAt, now));
    }
    return true;
}

void ReadFingers() {
    // Ended touches go only now, a read after they ended, so that the frame between could see
    // them. This and the reset to stationary must come before any event is applied, as Apply
    // judges by the phase.
    std::erase_if(state.device, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.device) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    // Once one of a finger's events waits, its later ones wait behind it.
    auto& queue = state.fingerQueue;
    // The queue is compacted in place: the events before waitingEnd are those that stay. With
    // press 0, release 0 and press 1 queued, only release 0 remains afterwards.
    auto waitingEnd = queue.begin();
    for (const FingerEvent& event : queue) {
        const bool behindAnother =
            std::ranges::count(queue.begin(), waitingEnd, event.finger, &FingerEvent::finger) > 0;
        // Apply must not run for an event behind a waiting one, or a finger's events would change
        // order.
        if (behindAnother || !Apply(event)) *waitingEnd++ = event;
    }
    queue.erase(waitingEnd, queue.end());
}

// Stops at the first event for a key that has already changed in this read. All later events wait
// with it, other keys included, which keeps their order: of D down, D up, A down, only D down is
// read now.
void ReadKeys() {
    Keys changed;
    auto event = state.keyQueue.begin();
    for (; event != state.keyQueue.end(); ++event) {
        const auto key = static_cast<size_t>(event->key);
        if (changed[key]) break;
        // A repeated "down" for a held key changes nothing, so it neither counts as a press nor
        // stops the reading. The comparison needs the old state and so comes before the next line.
        changed[key] = state.deviceKeys[key] != event->down;
        state.deviceKeys[key] = event->down;
    }
    state.keyQueue.erase(state.keyQueue.begin(), event);
    state.deviceKeysPressed = changed & state.deviceKeys;
}

}  // namespace

// The order of the names must match the order of the keys from Escape on, since the place in the
// list is the offset: "left" is at 6, and Left is six after Escape.
std::optional<Key> KeyNamed(std::string_view name) {
    static constexpr std::string_view kNames[] = {"escape", "space",   "return", "backspace",  "tab",
                                                  "delete", "left",    "right",  "up",         "down",
                                                  "shift",  "control", "alt",    "mouseright", "mousemiddle"};
    const auto after = [](Key first, auto offset) { return static_cast<Key>(static_cast<int>(first) + offset); };
    const std::string lower = ToLower(name);
    if (const auto* found = std::ranges::find(kNames, lower); found != std::end(kNames))
        return after(Key::Escape, found - kNames);
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return after(Key::A, lower[0] - 'a');
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return after(Key::Digit0, lower[0] - '0');
    return std::nullopt;
}

std::span<const Touch> Input::Touches() {
    // The list itself is kept while hidden, since ShowToScene needs it to cancel those touches.
    return state.hidden ? std::span<const Touch>() : state.scene;
}
std::span<const Touch> Input::DeviceTouches() {
    return state.device;
}

bool Input::PointerDown() {
    return std::ranges::any_of(
        Touches(), [](const Touch& touch) { return touch.finger == 0 && touch.phase == TouchPhase::Began; });
}

bool Input::PointerHeld() {
    return std::ranges::any_of(Touches(), [](const Touch& touch) { return touch.finger == 0 && !touch.IsOver(); });
}

// True for a cancelled touch as well as for a lifted one.
bool Input::PointerUp() {
    return std::ranges::any_of(Touches(), [](const Touch& touch) { return touch.finger == 0 && touch.IsOver(); });
}

Vec2 Input::PointerPosition() {
    return state.pointer;
}

bool Input::KeyDown(Key key) {
    return KeyHeld(key) && !state.keysBefore[static_cast<size_t>(key)];
}
bool Input::KeyHeld(Key key) {
    return state.keys[static_cast<size_t>(key)];
}
bool Input::KeyUp(Key key) {
    return !KeyHeld(key) && state.keysBefore[static_cast<size_t>(key)];
}

float Input::Axis(std::string_view name) {
    const auto either = [](Key a, Key b) { return KeyHeld(a) || KeyHeld(b) ? 1.0f : 0.0f; };
    // Opposite keys held together give 0.
    if (name == "Horizontal") return either(Key::Right, Key::D) - either(Key::Left, Key::A);
    if (name == "Vertical") return either(Key::Up, Key::W) - either(Key::Down, Key::S);
    return 0;
}

const std::string& Input::TypedText() {
    return state.text;
}
bool Input::MultiTouch() {
    return state.multiTouch;
}
void Input::SetMultiTouch(bool enabled) {
    state.multiTouch = enabled;
}

void Input::FeedPress(int finger, Vec2 position) {
    state.fingerQueue.push_back({finger, TouchPhase::Began, position});
}
void Input::FeedMove(int finger, Vec2 position) {
    state.fingerQueue.push_back({finger, TouchPhase::Moved, position});
}
void Input::FeedRelease(int finger) {
    state.fingerQueue.push_back({finger, TouchPhase::Ended});
}
void Input::FeedCancel(int finger) {
    state.fingerQueue.push_back({finger, TouchPhase::Cancelled});
}
void Input::FeedText(std::string_view text) {
    state.textQueue += text;
}

void Input::FeedKey(Key key, bool down) {
    if (key != Key::None) state.keyQueue.push_back({key, down});
}

// Drops queued events too, and turns multi-touch back on.
void Input::Reset() {
    state = {};
}

void Input::ReadQueue() {
    ReadFingers();
    ReadKeys();
    state.deviceText = std::exchange(state.textQueue, {});
}

void Input::HideFromScene() {
    state.hidden = true;
}

void Input::ShowToScene() {
    // True only on the first call after HideFromScene.
    const bool afterAd = std::exchange(state.hidden, false);
    std::erase_if(state.scene, [](const Touch& touch) { return touch.IsOver(); });
    // After an ad every remaining touch is cancelled, even if its finger is still down. The
    // cancelled touch shows for this frame and is erased by the next call.
    for (Touch& touch : state.scene) {
        const Touch* now = afterAd ? nullptr : FindFinger(state.device, touch.finger);
        if (now) {
            touch = *now;
        } else {
            touch.phase = TouchPhase::Cancelled;
            touch.delta = {};
        }
    }
    for (const Touch& touch : state.device) {
        // A touch enters the scene only in the frame it begins. A finger that came down on an ad
        // is past that frame afterwards, so it stays out until it is lifted and pressed again.
        if (touch.phase == TouchPhase::Began && !afterAd) state.scene.push_back(touch);
    }
    if (const Touch* first = FindFinger(state.scene, 0)) state.pointer = first->position;

    state.keysBefore = state.keys;
    // A key shows as held only if the scene already had it or it was pressed in this read. One
    // pressed during an ad and kept down therefore stays out until its next press.
    state.keys = afterAd ? Keys{} : state.deviceKeys & (state.keys | state.deviceKeysPressed);
    state.text = afterAd ? "" : state.deviceText;
}

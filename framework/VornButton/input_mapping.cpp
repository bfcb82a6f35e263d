/*
 * Answers questions about named inputs by passing them down from the manager through its active
 * schemes and their lists to single mappings. Buttons are combined by "any is pressed", axes by
 * the largest magnitude. Mappings update their repeat and edge state once per frame, while the
 * queries only read. Active scheme names are kept statically, so they can be set before a manager
 * exists and are resolved when one wakes. A key controller polls the manager and presses or
 * releases a button accordingly.
 */
#include "framework/VornButton/input_mapping.h"

#include <algorithm>
#include <cmath>

#include "engine/services/device.h"
#include "framework/GameFramework/singleton.h"

namespace VornButton {

// Makes GetButtonDown report again while the input is held. At most one repeat fires per step and
// any overshoot is dropped: a delay of 0.01 with frames of 0.016 repeats every frame. Unscaled
// time keeps the rate independent of game speed.
void InputButtonMapping::Step() {
    triggerRepeat = false;
    if (!repeat) return;
    if (GetButton()) {
        repeatRemainingTime -= Time::UnscaledDelta();
        if (repeatRemainingTime <= 0) {
            triggerRepeat = true;
            repeatRemainingTime = repeatDelay;
        }
    } else {
        repeatRemainingTime = repeatDelay;
    }
}

bool InputButtonMapping_Button::GetButton() const {
    // A name that matches no key yields no value and counts as not pressed.
    const std::optional<Key> key = KeyNamed(buttonName);
    return key && Input::KeyHeld(*key);
}

bool InputButtonMapping_Button::_GetButtonDown() const {
    const std::optional<Key> key = KeyNamed(buttonName);
    return key && Input::KeyDown(*key);
}

float InputButtonMapping_Axis::AxisValue(const std::string& name) {
    return axisSource ? axisSource(name) : Input::Axis(name);
}

bool InputButtonMapping_Axis::Concurrent(float value) const {
    return std::ranges::any_of(concurentialAxes, [&](const ConcurentialAxis& axis) {
        return std::abs(value) - std::abs(AxisValue(axis.name)) < -concurentialAxisTreshold;
    });
}

bool InputButtonMapping_Axis::GetButton() const {
    const float a = AxisValue(axisName);
    // The comparison is strict, so an axis at rest is not pressed even with a dead zone of 0.
    // GetAxisValue does not apply the dead zone.
    const bool beyond = axisDirection == EAxisDirection::Positive ? a > deadZone : a < -deadZone;
    return beyond && !Concurrent(a);
}

float InputButtonMapping_Axis::GetAxisValue() const {
    const float a = AxisValue(axisName);
    return Concurrent(a) ? 0 : a;
}

void InputButtonMapping_Axis::Step() {
    InputButtonMapping::Step();
    const bool pressed = GetButton();
    // An axis has no down event of its own, so the edge is derived from the previous step and
    // lasts for one step.
    buttonDown = pressed && !buttonWasPressed;
    buttonWasPressed = pressed;
}

namespace {

/// The value of largest magnitude; the first one met wins a tie.
float Strongest(float best, float value) {
    return std::abs(value) > std::abs(best) ? value : best;
}

}  // namespace

bool InputButtonMappingList::GetButtonDown() const {
    return std::ranges::any_of(inputButtonMappings, [](const auto& m) { return m && m->GetButtonDown(); });
}

bool InputButtonMappingList::GetButton() const {
    return std::ranges::any_of(inputButtonMappings, [](const auto& m) { return m && m->GetButton(); });
}

float InputButtonMappingList::GetAxisValue() const {
    float best = 0;
    for (const auto& mapping : inputButtonMappings) {
        // The sign survives: -0.8 beats 0.5 and is returned as -0.8.
        if (mapping) best = Strongest(best, mapping->GetAxisValue());
    }
    return best;
}

void InputMappingScheme::Awake() {
    for (const auto& entry : inputButtonMappingLists) {
        // For duplicate node names the first entry stays and later ones are ignored. Names are
        // read once here, so renaming a node afterwards does not change the lookup.
        if (entry) inputButtonMappingListsByName.try_emplace(entry->node().Name(), entry);
    }
}

const InputButtonMappingList* InputMappingScheme::Entry(const std::string& name) const {
    const auto found = inputButtonMappingListsByName.find(name);
    return found == inputButtonMappingListsByName.end() ? nullptr : found->second.Get();
}

bool InputMappingScheme::GetButtonDown(const std::string& name) const {
    const InputButtonMappingList* entry = Entry(name);
    return entry && entry->GetButtonDown();
}

bool InputMappingScheme::GetButton(const std::string& name) const {
    const InputButtonMappingList* entry = Entry(name);
    return entry && entry->GetButton();
}

float InputMappingScheme::GetAxisValue(const std::string& name) const {
    const InputButtonMappingList* entry = Entry(name);
    return entry ? entry->GetAxisValue() : 0;
}

void InputManager::Awake() {
    // A manager that does not get the slot builds no tables.
    if (!GameFramework::TakeSingletonSlot(ms_oInstance, *this)) return;
    for (const auto& scheme : inputMappingSchemes) {
        if (scheme) inputMappingSchemesByName.try_emplace(scheme->node().Name(), scheme);
    }
    currentInputMappingSchemes.clear();
    // Picks up schemes activated before this manager woke. Names it does not know are skipped but
    // stay in the set.
    for (const std::string& name : ms_oActiveInputMappingSchemeNames) {
        if (const auto found = inputMappingSchemesByName.find(name); found != inputMappingSchemesByName.end()) {
            currentInputMappingSchemes.push_back(found->second);
        }
    }
}

void InputManager::OnDestroy() {
    GameFramework::ReleaseSingletonSlot(ms_oInstance, *this);
}

void InputManager::ActivateScheme(const std::string& name, bool activate) {
    InputManager* manager = Instance();
    if (activate) {
        const bool added = ms_oActiveInputMappingSchemeNames.insert(name).second;
        // An already active name stops here, which keeps a scheme from being listed twice.
        if (!added || !manager) return;
        const auto found = manager->inputMappingSchemesByName.find(name);
        if (found != manager->inputMappingSchemesByName.end())
            manager->currentInputMappingSchemes.push_back(found->second);
        return;
    }
    const bool removed = ms_oActiveInputMappingSchemeNames.erase(name) > 0;
    if (!removed || !manager) return;
    std::erase_if(manager->currentInputMappingSchemes,
                  [&](const Ref<InputMappingScheme>& scheme) { return !scheme || scheme->node().Name() == name; });
}

bool InputManager::GetButtonDown(const std::string& name) {
    const InputManager* manager = Instance();
    return manager && std::ranges::any_of(manager->currentInputMappingSchemes,
                                          [&](const auto& scheme) { return scheme && scheme->GetButtonDown(name); });
}

bool InputManager::GetButton(const std::string& name) {
    const InputManager* manager = Instance();
    return manager && std::ranges::any_of(manager->currentInputMappingSchemes,
                                          [&](const auto& scheme) { return scheme && scheme->GetButton(name); });
}

float InputManager::GetAxisValue(const std::string& name) {
    const InputManager* manager = Instance();
    float best = 0;
    if (!manager) return best;
    for (const auto& scheme : manager->currentInputMappingSchemes) {
        if (scheme) best = Strongest(best, scheme->GetAxisValue(name));
    }
    return best;
}

void InputMappingSchemeSelector_Base::Awake() {
    if (ShouldSelect()) InputManager::ActivateScheme(node().Name(), true);
}

bool InputMappingSchemeSelector_ByRuntimePlatform::ShouldSelect() const {
    const bool listed = std::ranges::find(runtimePlatforms, Device::OsName()) != runtimePlatforms.end();
    // `invert` turns the list into an exclusion list; inverted and empty, it selects on every
    // platform.
    return listed != invert;
}

// Clearing the flag makes the next Update see a change if the button is enabled, and resume from
// there.
void KeyButtonController::Cancel() {
    if (controlledButton) controlledButton->Cancel();
    buttonEnabled = false;
}

void KeyButtonController::Update() {
    const bool enabled = !controlledButton || controlledButton->Enabled();
    if (enabled != buttonEnabled) {
        // The button is cancelled once when it becomes disabled; later frames leave through the
        // branch below.
        if (!enabled) {
            Cancel();
            return;
        }
        buttonEnabled = true;
    } else if (!buttonEnabled) {
        return;
    }
    if (!controlledButton) return;
    const bool held = std::ranges::any_of(keys, [](const std::string& key) { return InputManager::GetButton(key); });
    const bool down =
        std::ranges::any_of(keys, [](const std::string& key) { return InputManager::GetButtonDown(key); });
    // Release looks at the held state, but a press needs a down report. A key still held after a
    // cancel therefore does not press again by itself, unless its mapping repeats.
    if (controlledButton->Pressed() && !held) {
        controlledButton->Release();
    } else if (!controlledButton->Pressed() && down) {
        controlledButton->Press();
    }
}

}  // namespace VornButton

#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "framework/VornButton/button.h"

// Named logical inputs over keys, virtual buttons and axes, gathered in schemes that are switched on by name.
namespace VornButton {

/// One concrete input behind a name.
class InputButtonMapping : public Component {
public:
    bool repeat = false;
    float repeatDelay = 0.01f;  // real seconds

    virtual bool GetButtonDown() const { return _GetButtonDown() || triggerRepeat; }
    virtual bool GetButton() const { return false; }
    virtual float GetAxisValue() const { return 0; }
    virtual bool _GetButtonDown() const { return false; }

protected:
    virtual void Step();

private:
    void Update() override { Step(); }

    float repeatRemainingTime = 0;
    bool triggerRepeat = false;
};

class InputButtonMapping_KeyCode : public InputButtonMapping {
public:
    Key keyCode = Key::None;

    bool GetButton() const override { return Input::KeyHeld(keyCode); }
    bool _GetButtonDown() const override { return Input::KeyDown(keyCode); }
};

/// A virtual button: here, the key of that name.
class InputButtonMapping_Button : public InputButtonMapping {
public:
    std::string buttonName;

    bool GetButton() const override;
    bool _GetButtonDown() const override;
};

class InputButtonMapping_Axis : public InputButtonMapping {
public:
    enum class EAxisDirection { Positive = 0, Negative = 1 };
    struct ConcurentialAxis {
        std::string name;
    };

    std::string axisName;
    EAxisDirection axisDirection = EAxisDirection::Positive;
    float deadZone = 0;
    std::vector<ConcurentialAxis> concurentialAxes;
    float concurentialAxisTreshold = 0.1f;

    /// Where the axis values come from; the engine's axes unless a test sets it.
    static inline std::function<float(const std::string&)> axisSource;

    bool GetButton() const override;
    float GetAxisValue() const override;
    bool _GetButtonDown() const override { return buttonDown; }

protected:
    void Step() override;

private:
    static float AxisValue(const std::string& name);
    bool Concurrent(float value) const;

    bool buttonWasPressed = false;
    bool buttonDown = false;
};

/// One named entry: a list of mappings. Its name is its node's.
class InputButtonMappingList : public Component {
public:
    std::vector<Ref<InputButtonMapping>> inputButtonMappings;

    bool GetButtonDown() const;
    bool GetButton() const;
    float GetAxisValue() const;
};

/// A set of named entries. Its name is its node's.
class InputMappingScheme : public Component {
public:
    std::vector<Ref<InputButtonMappingList>> inputButtonMappingLists;

    bool GetButtonDown(const std::string& name) const;
    bool GetButton(const std::string& name) const;
    float GetAxisValue(const std::string& name) const;

private:
    void Awake() override;
    const InputButtonMappingList* Entry(const std::string& name) const;

    std::map<std::string, Ref<InputButtonMappingList>> inputButtonMappingListsByName;
};

/// Answers over all active schemes.
class InputManager : public Component {
public:
    std::vector<Ref<InputMappingScheme>> inputMappingSchemes;

    static inline std::set<std::string> ms_oActiveInputMappingSchemeNames;
    static inline Ref<InputManager> ms_oInstance;

    static InputManager* Instance() { return ms_oInstance.Get(); }
    static void ActivateScheme(const std::string& a_oSchemeName, bool a_bActivate);
    static bool GetButtonDown(const std::string& a_oButtonName);
    static bool GetButton(const std::string& a_oButtonName);
    static float GetAxisValue(const std::string& axisName);

private:
    void Awake() override;
    void OnDestroy() override;

    std::map<std::string, Ref<InputMappingScheme>> inputMappingSchemesByName;
    std::vector<Ref<InputMappingScheme>> currentInputMappingSchemes;
};

class InputMappingSchemeSelector_Base : public Component {
public:
    virtual bool ShouldSelect() const = 0;

private:
    void Awake() override;
};

class InputMappingSchemeSelector_Always : public InputMappingSchemeSelector_Base {
public:
    bool ShouldSelect() const override { return true; }
};

class InputMappingSchemeSelector_ByRuntimePlatform : public InputMappingSchemeSelector_Base {
public:
    bool invert = false;
    std::vector<std::string> runtimePlatforms;

    bool ShouldSelect() const override;
};

/// Presses a button from named inputs, as the touch controller does from fingers.
class KeyButtonController : public Component {
public:
    Ref<Button> controlledButton;
    std::vector<std::string> keys;

    void Cancel();

private:
    void OnEnable() override { buttonEnabled = true; }
    void OnDisable() override { Cancel(); }
    void Update() override;

    bool buttonEnabled = false;
};

/// Layers of input that can be switched off by name; nothing reads them yet.
struct InputLayer {
    static inline std::set<std::string> ms_oInactiveInputLayerNames;

    static void Activate(const std::string& a_rInputLayerName, bool a_bActive) {
        if (a_bActive) {
            ms_oInactiveInputLayerNames.erase(a_rInputLayerName);
        } else {
            ms_oInactiveInputLayerNames.insert(a_rInputLayerName);
        }
    }
    static bool IsActive(const std::string& a_rInputLayerName) {
        return !ms_oInactiveInputLayerNames.contains(a_rInputLayerName);
    }
};

}  // namespace VornButton

#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/ui/pointer.h"

namespace ui {

class Graphic;

/// A widget that a finger operates. One that is not interactable still shields what is behind it.
class Control : public Target, public PointerHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    /// The node's scale while pressed, as a share of its own.
    float pressedScale = 1;
    /// Shaded while pressed.
    Ref<Graphic> face;
    Color pressedShade = kWhite;

    /// Its own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether it is running, and interactable along with every group above it.
    bool CanInteract() const;
    State CurrentState() const { return state; }
    /// Shows the graphic in this colour in place of its own while the control is not interactable.
    void SetDisabledColor(Graphic& graphic, Color color);

    Rect Area() const override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;

protected:
    void OnEnable() override { ShowState(); }
    void OnDisable() override;

private:
    struct Press {
        std::optional<int> finger;
        bool outside = false;
    };

    void ShowState();
    void ShowScale(bool pressed);
    void ShowColors();

    bool interactable = true;
    State state = State::Normal;
    std::vector<std::pair<Ref<Graphic>, Color>> disabledColors;
    std::optional<Vec3> restingScale;  // while shrunk
    Transient<Press> press;
};

class Button : public Control {
public:
    /// Raised after the action of `OnClick`.
    Event<> onClick;

    /// Names the node and sets its action, `(owner.*method)(args...)`, which lasts as long as the owner. A copy of a
    /// subtree keeps the action, and calls the owner's copy if the owner was in it.
    template <class Owner, class Method, class... Args>
    requires std::is_member_function_pointer_v<Method> Button& OnClick(std::string name, Owner& owner, Method method,
                                                                       Args... args) {
        return OnClick(std::move(name), [target = Ref<Owner>(owner), method, args...] {
            if (target) (target.Get()->*method)(args...);
        });
    }
    /// The same with a function. Let a lambda capture `Ref`s and values only.
    Button& OnClick(std::string name, std::function<void()> function);

    void OnPointerClick(const Pointer& pointer) override;

private:
    std::function<void()> action;
};

/// A switch that flips at each click.
class Toggle : public Control {
public:
    /// Active only while it is on, and only while it is off.
    Ref<Node> whenOn;
    Ref<Node> whenOff;
    Event<bool> onChanged;

    bool IsOn() const { return on; }
    /// A change raises `onChanged` at once, whether the toggle is interactable or not.
    Toggle& SetOn(bool value);
    Toggle& SetOnSilently(bool value);

    void OnPointerClick(const Pointer& pointer) override;

private:
    void Awake() override { SetOnSilently(on); }

    bool on = false;
};

}  // namespace ui

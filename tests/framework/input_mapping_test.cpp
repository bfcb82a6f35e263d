#include <gtest/gtest.h>

#include "framework/VornButton/input_mapping.h"
#include "tests/support/harness/harness.h"

namespace VornButton {
namespace {

/// A manager with one scheme per entry of `schemes`, each with one entry "Move" of one axis mapping.
struct Mapping {
    std::map<std::string, float> axes;
    std::vector<InputButtonMapping_Axis*> mappings;

    explicit Mapping(int schemes) {
        InputButtonMapping_Axis::axisSource = [this](const std::string& name) { return axes[name]; };
        BuildScope scope;
        auto& manager = Node::Create("Input").Add<InputManager>();
        for (int i = 0; i < schemes; ++i) {
            Node& scheme = Node::Create("Scheme" + std::to_string(i));
            auto& entries = scheme.Add<InputMappingScheme>();
            Node& entry = scheme.AddChild("Move");
            auto& list = entry.Add<InputButtonMappingList>();
            auto& axis = entry.Add<InputButtonMapping_Axis>();
            axis.axisName = "Axis" + std::to_string(i);
            list.inputButtonMappings = {axis};
            entries.inputButtonMappingLists = {list};
            manager.inputMappingSchemes.emplace_back(entries);
            scheme.Add<InputMappingSchemeSelector_Always>();
            mappings.push_back(&axis);
        }
    }
    ~Mapping() { InputButtonMapping_Axis::axisSource = nullptr; }
};

TEST(InputMapping, AxesKeysAndSchemes) {
    Harness app;
    Mapping mapping(2);
    app.RunFrames();
    // Two active schemes: the value of largest magnitude.
    mapping.axes = {{"Axis0", -0.8f}, {"Axis1", 0.5f}};
    EXPECT_FLOAT_EQ(InputManager::GetAxisValue("Move"), -0.8f);
    EXPECT_FLOAT_EQ(InputManager::GetAxisValue("Nothing"), 0);
    InputManager::ActivateScheme("Scheme0", false);
    EXPECT_FLOAT_EQ(InputManager::GetAxisValue("Move"), 0.5f);
    // The names of active schemes outlive the manager: a later one takes them up, a switched-off one stays off.
    InputManager::Instance()->node().Destroy();
    app.RunFrames();
    EXPECT_FLOAT_EQ(InputManager::GetAxisValue("Move"), 0) << "no manager, no input";
    {
        BuildScope scope;
        auto& later = Node::Create("Later").Add<InputManager>();
        later.inputMappingSchemes = {*mapping.mappings[0]->node().Parent()->Get<InputMappingScheme>(),
                                     *mapping.mappings[1]->node().Parent()->Get<InputMappingScheme>()};
    }
    app.RunFrames();
    EXPECT_FLOAT_EQ(InputManager::GetAxisValue("Move"), 0.5f);
    InputManager::ActivateScheme("Scheme0", true);
    EXPECT_FLOAT_EQ(InputManager::GetAxisValue("Move"), -0.8f);
    InputManager::ActivateScheme("Scheme0", false);

    // A concurrent axis that is clearly stronger hides this one.
    InputButtonMapping_Axis& axis = *mapping.mappings[1];
    axis.deadZone = 0.2f;
    axis.concurentialAxes = {{"Vertical"}};
    const struct {
        float horizontal;
        float vertical;
        bool held;
        float value;
    } sticks[] = {{0.5f, 0.55f, true, 0.5f}, {0.5f, 0.7f, false, 0}, {0.1f, 0, false, 0.1f}};
    for (const auto& stick : sticks) {
        mapping.axes = {{"Axis1", stick.horizontal}, {"Vertical", stick.vertical}};
        EXPECT_EQ(axis.GetButton(), stick.held) << stick.vertical;
        EXPECT_FLOAT_EQ(axis.GetAxisValue(), stick.value) << stick.vertical;
    }

    // A key that repeats while held, once each repeat delay of real time at most once a frame, also while game time
    // stands still.
    for (const float scale : {1.0f, 0.0f}) {
        Time::SetScale(scale);
        auto& key = Node::Create("Key").Add<InputButtonMapping_KeyCode>();
        key.keyCode = Key::Space;
        key.repeat = true;
        key.repeatDelay = 0.05f;
        Input::FeedKey(Key::Space, true);
        int downs = 0;
        for (int frame = 0; frame < 12; ++frame) {
            app.RunFrames();
            downs += key.GetButtonDown() ? 1 : 0;
        }
        // Twelve frames of 1/60 s: the press, then a repeat every third frame.
        EXPECT_EQ(downs, 4) << "time scale " << scale;
        Input::FeedKey(Key::Space, false);
        app.RunFrames();
        key.node().Destroy();
    }
    Time::SetScale(1);
}

TEST(InputMapping, AKeyPressesItsButtonOnlyWhenItGoesDown) {
    Harness app;
    Button* toggle = nullptr;
    Button* click = nullptr;
    {
        BuildScope scope;
        auto& manager = Node::Create("Input").Add<InputManager>();
        Node& scheme = Node::Create("Keys");
        auto& entries = scheme.Add<InputMappingScheme>();
        Node& entry = scheme.AddChild("Fire");
        auto& list = entry.Add<InputButtonMappingList>();
        auto& key = entry.Add<InputButtonMapping_KeyCode>();
        key.keyCode = Key::Space;
        list.inputButtonMappings = {key};
        entries.inputButtonMappingLists = {list};
        manager.inputMappingSchemes = {entries};
        scheme.Add<InputMappingSchemeSelector_Always>();
        for (Button** made : {&toggle, &click}) {
            Node& node = Node::Create(made == &toggle ? "Toggle" : "Click");
            *made = &node.Add<Button>();
            auto& controller = node.Add<KeyButtonController>();
            controller.controlledButton = **made;
            controller.keys = {"Fire"};
        }
        toggle->buttonType = EButtonType::ToggleButton;
    }
    app.RunFrames();
    int clicks = 0;
    click->onClick.Subscribe(*click, [&clicks] { ++clicks; });
    auto key = [&app](bool down) {
        Input::FeedKey(Key::Space, down);
        app.RunFrames();
    };

    // The toggle goes on with the first press and stays on through the release and the next press.
    key(true);
    EXPECT_TRUE(toggle->Pressed());
    EXPECT_TRUE(click->Pressed());
    key(false);
    EXPECT_TRUE(toggle->Pressed());
    EXPECT_FALSE(click->Pressed());
    EXPECT_EQ(clicks, 1);
    key(true);
    key(false);
    EXPECT_TRUE(toggle->Pressed()) << "a key cannot turn a toggle off";
    EXPECT_EQ(clicks, 2);

    // A key already held when the button comes back does not press it until it goes down again.
    click->SetEnabled(false);
    app.RunFrames();
    key(true);
    click->SetEnabled(true);
    app.RunFrames(3);
    EXPECT_FALSE(click->Pressed());
    key(false);
    key(true);
    EXPECT_TRUE(click->Pressed());
    key(false);
    EXPECT_EQ(clicks, 3);
}

}  // namespace
}  // namespace VornButton

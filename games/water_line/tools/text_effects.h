#pragma once

#include <functional>
#include <string>

#include "engine/core/node.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace water_line {

/// Writes a text into a label, one character each second.
class Typewriter final : public Component {
public:
    std::string con;
    /// The node's own text unless set.
    Ref<ui::Text> _conText;
    bool isOnStart = false;

    void ToPrinter(std::string text, std::function<void()> whenDone = {});
    /// Shows the rest at once, and counts as done.
    void EndWrite();
    void StopAll();
    bool IsWriting() const { return isWriting; }

private:
    void Start() override;
    ui::Text& _Context();
    Routine Write();

    std::function<void()> ac;
    bool isWriting = false;
};

/// A bar that can glide to a new value over a second.
class UIImageProcess final : public Component {
public:
    /// The node's own image unless set.
    Ref<ui::Image> _image;
    // The bar is as wide as their difference when it is full.
    float min = 0;
    float max = 0;

    /// The value over the bar's full width.
    float Process() const { return min == max ? 1 : v / (max - min); }
    /// At once.
    void SetProcess(float value);
    void SetProcess(float start, float end);

private:
    void Update() override;
    void Show();

    float v = 0;
    float oldV = 0;
    float newV = 0;
    float lerpTime = 1;
};

}  // namespace water_line

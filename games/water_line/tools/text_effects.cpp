/*
 * Drives two display effects, a label typed out by a routine and a bar resized each frame. The
 * typing routine takes its text from con and ends by running ac, and EndWrite stops it and does
 * both at once. The bar glides while lerpTime is below 1, and a lerpTime of 1 means that it rests.
 */
#include "games/water_line/tools/text_effects.h"

#include "engine/core/strings.h"
#include "engine/ui/graphic.h"

namespace water_line {

ui::Text& Typewriter::_Context() {
    if (!_conText) _conText = node().Need<ui::Text>();
    return *_conText;
}

void Typewriter::Start() {
    if (isOnStart) StartRoutine(Write());
}

void Typewriter::ToPrinter(std::string text, std::function<void()> whenDone) {
    con = std::move(text);
    ac = std::move(whenDone);
    StartRoutine(Write());
}

Routine Typewriter::Write() {
    isWriting = true;
    const std::u32string characters = DecodeUtf8(con);
    for (size_t count = 1; count <= characters.size(); ++count) {
        // The first character shows at once and a wait follows each one, so "abc" is done after
        // three seconds.
        _Context().SetText(EncodeUtf8(characters.substr(0, count)));
        co_await Seconds(1);
    }
    isWriting = false;
    // Runs a copy, since the action may call ToPrinter, which assigns ac.
    if (const auto action = ac) action();
}

void Typewriter::EndWrite() {
    StopAll();
    _Context().SetText(con);
    if (const auto action = ac) action();
}

void Typewriter::StopAll() {
    StopAllRoutines();
    isWriting = false;
}

void UIImageProcess::SetProcess(float value) {
    v = newV = value;
    // Also ends a glide that is under way, as Update does nothing from 1 on.
    lerpTime = 1;
    Show();
}

void UIImageProcess::SetProcess(float start, float end) {
    if (end == v) return;
    lerpTime = 0;
    oldV = start;
    newV = end;
}

void UIImageProcess::Update() {
    if (lerpTime >= 1) return;
    lerpTime += Time::SmoothDelta();
    v = Lerp(oldV, newV, lerpTime);
    Show();
}

void UIImageProcess::Show() {
    if (!_image) _image = node().Need<ui::Image>();
    ui::FrameOf(*_image).SetWidth(Clamp01(v) * (max - min));
}

}  // namespace water_line

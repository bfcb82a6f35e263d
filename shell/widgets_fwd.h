#pragma once

namespace ui {

class Button;  // NOLINT(bugprone-forward-declaration-namespace): the test harness has a Button of its own
class Image;
class Scrollbar;
class Slider;
class Text;

}  // namespace ui

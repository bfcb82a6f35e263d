#pragma once

namespace ui {

class Button;
class Image;
class Scrollbar;
class Slider;
class Text;

}  // namespace ui

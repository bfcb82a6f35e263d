/*
 * Picks readable text colours: Contrast compares the luminance of two colours, and TextOn uses it
 * to choose between ink and paper, with ink winning a tie.
 */
#include "kit/palette.h"

namespace kit {
namespace {

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color color) {
    return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

}  // namespace

float Contrast(Color a, Color b) {
    constexpr float kFlare = 0.05f;
    const float ratio = (Luminance(a) + kFlare) / (Luminance(b) + kFlare);
    // Taking the larger makes the order of the arguments irrelevant.
    return std::max(ratio, 1 / ratio);
}

Color TextOn(Color ground) {
    return Contrast(kInk, ground) >= Contrast(kPaper, ground) ? kInk : kPaper;
}

}  // namespace kit

/*
 * Maps the time since a tween began to a pass, a fraction of that pass and finally the eased
 * progress.
 */
#include "engine/animation/timeline.h"

namespace {

constexpr double kRounding = 1e-5;  // seconds

}  // namespace

double Timeline::Length() const {
    return passes < 0 ? kInfinity : delay + static_cast<double>(duration) * passes;
}

bool Timeline::IsPastDelay(double time) const {
    return time + kRounding >= delay;
}

bool Timeline::IsOver(double time) const {
    return time + kRounding >= Length();
}

Timeline::Point Timeline::PointAt(double time) const {
    if (!IsPastDelay(time)) return {};
    // The end point, also taken when the duration is 0, which must not be divided by. With two
    // yoyo passes it is pass 1, and its fraction 1 turns into 0.
    Point point{std::max(passes - 1, 0), 1};
    if (duration > 0 && !IsOver(time)) {
        const double done = std::max(time - delay, 0.0) / duration;
        point = {FloorToInt(done), static_cast<float>(done - std::floor(done))};
    }
    if (loop == Loop::Yoyo && point.pass % 2 == 1) point.fraction = 1 - point.fraction;
    return point;
}

float Timeline::Progress(double time, const Easing& easing) const {
    const Point point = PointAt(time);
    return easing.At(point.fraction) + (loop == Loop::Incremental ? static_cast<float>(point.pass) : 0);
}

/*
 * Holds stateless helpers for shuffled draws, angles in degrees and picking components by axis. A
 * shuffled draw keeps its state with the caller, who passes the same list and index each time; the
 * random generator is the one thing shared between calls. The axis helpers come in pairs, where
 * the enum overload casts to an index and the index overload does the work.
 */
#pragma once

#include <cmath>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace VornUtilities {

/// A shuffled draw that deals every item once per pass.
class RandomUtility {
public:
    // The generator is built and seeded from the clock on the first call, then shared by the
    // shuffles of lists of every element type.
    static Random& rng() {
        static Random generator(static_cast<uint64_t>(Time::Wall()));
        return generator;
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        rng().Shuffle(list);
    }
    // An index outside the list means the pass is over. Starting with -1 therefore forces a
    // shuffle before the first draw, while starting with 0 deals the first pass in the order the
    // list already has.
    template <class T>
    static void ShuffleAndRepeatIfIndexOutOfRange(std::vector<T>& list, int& index) {
        if (index < 0 || index >= static_cast<int>(list.size())) {
            Shuffle(list);
            index = 0;
        }
    }
    // With three items and index 2, it deals list[2], moves the index to 3, reshuffles and leaves
    // the index at 0. An empty list gives T{} and also leaves 0.
    template <class T>
    static T NextShuffled(std::vector<T>& list, int& index) {
        ShuffleAndRepeatIfIndexOutOfRange(list, index);
        // The item is copied before the index moves on, because the second check may reorder the
        // list.
        T item = list.empty() ? T{} : list[index];
        ++index;
        ShuffleAndRepeatIfIndexOutOfRange(list, index);
        return item;
    }
};

/// Angles in degrees.
struct Angle2DUtility {
    static float Angle(Vec2 v) { return std::atan2(v.y, v.x) * 57.29578f; }
    // Folds the magnitude first and puts the sign back last: 270 becomes -90, -270 becomes 90, and
    // 180 and -180 stay as they are.
    static float ExpressAngleBetween180AndMinus180(float angle) {
        float m = std::fmod(std::abs(angle), 360.0f);
        if (m > 180) m -= 360;
        return m * (angle >= 0 ? 1.0f : -1.0f);
    }
    static float DistanceBetweenAngleSigned(float angleFrom, float angleTo) {
        return ExpressAngleBetween180AndMinus180(angleTo) - ExpressAngleBetween180AndMinus180(angleFrom);
    }
    static float DistanceBetweenAngleSigned(Vec2 from, Vec2 to) {
        return DistanceBetweenAngleSigned(Angle(from), Angle(to));
    }
    static float ExpressAngleBetween0AndMinus360(float angle) {
        float m = std::fmod(std::abs(angle), 360.0f);
        if (m > 180) m -= 360;
        return angle < 0 ? 360 - m : m;
    }
};

enum class E2DSpaceAxis { X = 0, Y = 1 };
enum class E3DSpaceAxis { X = 0, Y = 1, Z = 2 };

struct _2DSpaceUtility {
    static constexpr int mc_i2DSpaceAxisCount = 2;

    // With two axes, adding one modulo two swaps them: 0 gives 1 and 1 gives 0.
    static int GetComplementaryAxisTypeIndex(int axis) { return (axis + 1) % mc_i2DSpaceAxisCount; }
    static E2DSpaceAxis GetComplementaryAxisType(E2DSpaceAxis axis) {
        return static_cast<E2DSpaceAxis>(GetComplementaryAxisTypeIndex(static_cast<int>(axis)));
    }
    // An index other than 0 or 1 reads as 0, and GetAxis likewise gives a zero vector.
    static float GetAxisValue(Vec2 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : 0; }
    static float GetAxisValue(Vec2 v, E2DSpaceAxis axis) { return GetAxisValue(v, static_cast<int>(axis)); }
    static float GetComplementaryAxisValue(Vec2 v, int axis) {
        return GetAxisValue(v, GetComplementaryAxisTypeIndex(axis));
    }
    static float GetComplementaryAxisValue(Vec2 v, E2DSpaceAxis axis) {
        return GetComplementaryAxisValue(v, static_cast<int>(axis));
    }
    static Vec2 GetAxis(int axis) { return axis == 0 ? Vec2{1, 0} : axis == 1 ? Vec2{0, 1} : Vec2{0, 0}; }
    static Vec2 GetAxis(E2DSpaceAxis axis) { return GetAxis(static_cast<int>(axis)); }
    static Vec2 GetComplementaryAxis(int axis) { return GetAxis(GetComplementaryAxisTypeIndex(axis)); }
    static Vec2 GetComplementaryAxis(E2DSpaceAxis axis) { return GetComplementaryAxis(static_cast<int>(axis)); }
    // Keeps one component of v and zeroes the other: {3, 4} on axis 1 gives {0, 4}.
    static Vec2 GetAxis(Vec2 v, int axis) { return axis == 0 ? Vec2{v.x, 0} : axis == 1 ? Vec2{0, v.y} : Vec2{0, 0}; }
    static Vec2 GetAxis(Vec2 v, E2DSpaceAxis axis) { return GetAxis(v, static_cast<int>(axis)); }
    static Vec2 GetComplementaryAxis(Vec2 v, int axis) { return GetAxis(v, GetComplementaryAxisTypeIndex(axis)); }
    static Vec2 GetComplementaryAxis(Vec2 v, E2DSpaceAxis axis) {
        return GetComplementaryAxis(v, static_cast<int>(axis));
    }
};

struct _3DSpaceUtility {
    static constexpr int mc_i3DSpaceAxisCount = 3;

    static float GetAxisValue(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : axis == 2 ? v.z : 0; }
    static float GetAxisValue(Vec3 v, E3DSpaceAxis axis) { return GetAxisValue(v, static_cast<int>(axis)); }
};

}  // namespace VornUtilities

#pragma once

#include "engine/core/log.h"
#include "engine/core/node.h"

namespace GameFramework {

inline constexpr const char* kSingletonWarning = "A singleton can only be instantiated once!";

/// Takes a class-wide slot for `self`. When another live instance holds it, the newcomer's node goes, with the
/// warning unless `quiet`, and the answer is false.
template <class T>
bool TakeSingletonSlot(Ref<T>& slot, T& self, bool quiet = false) {
    if (slot && slot.Get() != &self) {
        if (!quiet) Log::Warning(kSingletonWarning);
        self.node().Destroy();
        return false;
    }
    slot = &self;
    return true;
}

/// Frees the slot if `self` holds it.
template <class T>
void ReleaseSingletonSlot(Ref<T>& slot, T& self) {
    if (slot.Get() == &self) slot = nullptr;
}

/// Adds `amount` to `value` without wrapping past the limits of an int.
inline int SaturatingAdd(int value, int amount) {
    const long long sum = static_cast<long long>(value) + amount;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace GameFramework

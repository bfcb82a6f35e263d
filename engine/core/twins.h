#pragma once

#include <unordered_map>

#include "engine/core/object.h"

/// The plan of one subtree copy. Every twin has its address and handle before any is constructed, so that a `Ref`
/// can be remapped by its copy constructor, wherever in a component it is kept.
class Twins {
public:
    Twins();
    ~Twins();

    /// Reserves `size` bytes and a handle for the twin of `original`. Ids rise in the order of these calls.
    void Plan(const Object& original, size_t size);
    /// Where the twin must be constructed. The caller owns that memory from here on.
    void* Claim(const Object& original);

private:
    friend class Object;
    friend void* detail::RemapToTwin(void*, detail::Handle&);

    struct Twin {
        const void* original;
        void* memory;
        detail::Handle handle;
        bool claimed = false;
    };

    std::unordered_map<int, Twin> byOriginalId;
};

/*
 * Gives each object a handle, a slot in a table plus an id, which stops matching once the object
 * retires. For subtree copies, Twins reserves memory and handles in advance; the copy constructor
 * picks up the handle, and RemapToTwin redirects references from originals to twins.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/core/twins.h"

namespace {

Twins* twins = nullptr;
// Ids start at 1, so a positive entry is live, and zero or less is free.
int lastId = 0;
// Free slots are chained through the table itself: each holds the negated index of the next.
uint32_t firstFreeSlot = 0;

detail::Handle NewHandle() {
    uint32_t slot = firstFreeSlot;
    if (slot != 0) {
        // With slot 3 free and holding -7, slot 3 is taken and 7 becomes the next free one.
        firstFreeSlot = -detail::liveIds[slot];
    } else {
        slot = detail::liveIds.size();
        detail::liveIds.push_back(0);
    }
    return {slot, detail::liveIds[slot] = ++lastId};
}

void Release(detail::Handle handle) {
    // A repeated release finds another value here and does nothing.
    if (detail::liveIds[handle.slot] != handle.id) return;
    detail::liveIds[handle.slot] = -static_cast<int>(firstFreeSlot);
    firstFreeSlot = handle.slot;
}

}  // namespace

Object::Object() : handle(NewHandle()) {}

Object::Object(const Object& original) {
    const bool planned = twins && twins->byOriginalId.contains(original.Id());
    handle = planned ? twins->byOriginalId.at(original.Id()).handle : NewHandle();
}

void Object::Retire() {
    Release(handle);
}

Twins::Twins() {
    twins = this;
    detail::copyingSubtree = true;
}

Twins::~Twins() {
    twins = nullptr;
    detail::copyingSubtree = false;
    for (const auto& [id, twin] : byOriginalId) {
        if (twin.claimed) continue;
        // Nothing was constructed in unclaimed memory, so it is freed without a destructor call.
        Release(twin.handle);
        ::operator delete(twin.memory);
    }
}

void Twins::Plan(const Object& original, size_t size) {
    // The cast finds the start of the complete object, from which RemapToTwin measures offsets.
    byOriginalId.emplace(original.Id(), Twin{dynamic_cast<const void*>(&original), ::operator new(size), NewHandle()});
}

void* Twins::Claim(const Object& original) {
    Twin& twin = byOriginalId.at(original.Id());
    twin.claimed = true;
    return twin.memory;
}

void* detail::RemapToTwin(void* address, Handle& handle) {
    const auto found = twins->byOriginalId.find(handle.id);
    if (found == twins->byOriginalId.end()) return address;
    const Twins::Twin& twin = found->second;
    handle = twin.handle;
    // Keeps the offset of a base class: 1016 in an original at 1000 becomes 5016 in a twin at
    // 5000.
    return static_cast<char*>(twin.memory) + (static_cast<char*>(address) - static_cast<const char*>(twin.original));
}

std::string detail::TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void detail::ThrowAbsent(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Drops the asterisk of the pointer type.
    name.pop_back();
    throw std::logic_error("a Ref<" + name + "> was used while absent: link it when building, or test it first");
}

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace detail {

/// Where an object is listed, and the id that it has there while it lives.
struct Handle {
    uint32_t slot = 0;
    int id = 0;
};

inline std::vector<int> liveIds{-1};

/// Set while a subtree is being copied: a `Ref` copied then is pointed at its target's twin, if that has one.
inline bool copyingSubtree = false;
void* RemapToTwin(void* address, Handle& handle);

[[noreturn]] void ThrowAbsent(const std::type_info& pointerType);
std::string TypeName(const std::type_info& type);

}  // namespace detail

/// Anything that a `Ref` can point at or that can own a subscription: nodes, components, and plain classes that opt in.
class Object {
public:
    Object();
    Object(const Object& original);
    Object& operator=(const Object&) {
        return *this;
    }  // NOLINT(bugprone-unhandled-self-assignment): keeps its identity
    virtual ~Object() { Retire(); }

    /// Rises in order of creation and is never reused.
    int Id() const { return handle.id; }
    /// The class's name with its namespaces.
    std::string TypeName() const { return detail::TypeName(typeid(*this)); }

protected:
    /// Makes every `Ref` to this read as absent, ahead of the destructor.
    void Retire();

private:
    template <class>
    friend class Ref;

    detail::Handle handle;
};

/// A weak handle that reads as absent once its object is destroyed. Using an absent one throws.
/// `T` may be only declared where the `Ref` is a member, and may be an interface that an `Object` implements.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : pointer(object) {
        if (!object) return;
        if constexpr (std::derived_from<T, Object>) {
            handle = static_cast<const Object*>(object)->handle;
        } else {
            handle = dynamic_cast<const Object&>(*object).handle;
        }
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}
    Ref(const Ref& other) { *this = other; }

    Ref& operator=(const Ref& other) {  // NOLINT(bugprone-unhandled-self-assignment): plain values
        pointer = other.pointer;
        handle = other.handle;
        if (detail::copyingSubtree) [[unlikely]] {
            pointer = static_cast<T*>(detail::RemapToTwin(const_cast<std::remove_const_t<T>*>(pointer), handle));
        }
        return *this;
    }

    /// Null when absent.
    T* Get() const { return pointer && detail::liveIds[handle.slot] == handle.id ? pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) detail::ThrowAbsent(typeid(T*));
        return object;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* pointer = nullptr;
    detail::Handle handle;
};

/// A member that holds run-time state: a copy of its component starts with a fresh value.
template <class T>
struct Transient {
    T value{};

    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) = delete;
    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

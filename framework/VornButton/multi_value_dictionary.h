#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>

// A map from a key to a set of values that never keeps an empty set.
namespace VornButton {

template <class Key, class Value, class Less = std::less<Value>>
class MultiValueDictionary : public std::map<Key, std::set<Value, Less>> {
public:
    using Set = std::set<Value, Less>;

    void Add(const Key& key, const Value& value) { (*this)[key].insert(value); }

    bool ContainsValue(const Key& key, const Value& value) const {
        const auto found = this->find(key);
        return found != this->end() && found->second.contains(value);
    }

    void Remove(const Key& key, const Value& value) {
        const auto found = this->find(key);
        if (found == this->end()) return;
        found->second.erase(value);
        if (found->second.empty()) this->erase(found);
    }

    void RemoveWhere(const Key& key, const std::function<bool(const Value&)>& predicate) {
        const auto found = this->find(key);
        if (found == this->end()) return;
        std::erase_if(found->second, predicate);
        if (found->second.empty()) this->erase(found);
    }

    void Merge(const MultiValueDictionary* other) {
        if (!other) return;
        for (const auto& [key, values] : *other) {
            for (const Value& value : values) Add(key, value);
        }
    }

    /// The stored set itself; for an absent key a fresh empty one when asked, else none.
    const Set* GetValues(const Key& key, bool returnEmptySet = false) const {
        static const Set kEmpty;
        const auto found = this->find(key);
        if (found != this->end()) return &found->second;
        return returnEmptySet ? &kEmpty : nullptr;
    }
};

}  // namespace VornButton

namespace VornEditor {

template <class Key, class Value, class Less = std::less<Value>>
using MultiValueDictionary = VornButton::MultiValueDictionary<Key, Value, Less>;

}  // namespace VornEditor

/*
 * A vector of pairs behind the interface of a map. The look-ups by key all go through the const
 * `Find`, and the mutable forms cast its result back, which is sound because they are called on a
 * mutable map.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps the order of insertion. Look-ups are linear; adding moves the values.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // Duplicates are not merged: with a key listed twice, `Find` sees the first and `size` counts
    // both.
    OrderedMap(std::initializer_list<value_type> initial) : entries(initial) {}

    /// Null when absent.
    const Value* Find(const auto& key) const {
        for (const value_type& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool contains(const auto& key) const { return Find(key) != nullptr; }
    const Value& at(const auto& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("the map has no such key");
    }
    Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    // An absent key is added with an empty value. The reference holds only until the next
    // insertion or erasure, which may move the entries.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value{}).second;
    }
    bool erase(const auto& key) {
        return std::erase_if(entries, [&](const value_type& e) { return e.first == key; }) > 0;
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::vector<value_type> entries;
};

}  // namespace engine

#pragma once
// A map that remembers the order in which its keys were first added. Iteration runs in that
// order; assigning to an existing key keeps its place; removing a key keeps the order of the rest.
// Used where a stored record lists its entries in insertion order.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
    using Entries = std::list<std::pair<const K, V>>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& [k, v] : items) Set(k, v);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [k, v] : other) Set(k, v);
    }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            OrderedMap copy(other);
            swap(copy);
        }
        return *this;
    }
    // Moving keeps the index valid: list iterators follow their elements.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }

    iterator Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : it->second;
    }
    const_iterator Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : const_iterator(it->second);
    }
    // The value of the key, or nullptr.
    V* TryGetValue(const K& key) {
        auto it = Find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const V* TryGetValue(const K& key) const {
        auto it = Find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }

    // The value of the key; a missing key is added at the end with a default value.
    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return it->second->second;
        return Append(key, V{})->second;
    }
    // Adds the key at the end; false (and no change) when it is present.
    bool Add(const K& key, V value) {
        if (ContainsKey(key)) return false;
        Append(key, std::move(value));
        return true;
    }
    // Assigns in place when the key is present, else adds it at the end.
    void Set(const K& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            it->second->second = std::move(value);
        } else {
            Append(key, std::move(value));
        }
    }
    // False when the key was absent.
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(it->second);
        index_.erase(it);
        return true;
    }
    void Clear() {
        index_.clear();
        entries_.clear();
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    void swap(OrderedMap& other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
    }

    // Same entries in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    iterator Append(const K& key, V value) {
        entries_.emplace_back(key, std::move(value));
        auto it = std::prev(entries_.end());
        try {
            index_.emplace(key, it);
        } catch (...) {
            entries_.pop_back();
            throw;
        }
        return it;
    }

    Entries entries_;
    std::unordered_map<K, iterator, Hash, Eq> index_;
};

}  // namespace engine

/*
 * Keeps its elements packed at the front of a vector whose size serves as the capacity, while
 * count_ says how many slots are in use. Adding goes through Grow and then fills a slot; removing
 * closes the gap and resets the freed slot. The queue and stack calls are thin wrappers over
 * these, so one list can serve as either.
 */
#pragma once
// The library's array list: starts at capacity 8 and doubles as needed. Misuse throws
// std::invalid_argument with the library's texts ("index out of range", ...).
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ABSystem {

template <class T>
class MList {
public:
    static constexpr int DEFAULT_CAPACITY = 8;

    // Fills the slots with default values, so T needs a default constructor. Count() still starts
    // at 0.
    MList() : items_(DEFAULT_CAPACITY) {}
    explicit MList(int capacity) {
        if (capacity <= 0) throw std::invalid_argument("invalid capatity:" + std::to_string(capacity));
        items_.resize(static_cast<size_t>(capacity));
    }
    template <class Range>
    static MList FromCollection(const Range* collection) {
        if (!collection) throw std::invalid_argument("collection is null");
        // Sized up front, so the Add calls below never have to grow the list: 3 elements give
        // capacity 8, 20 give 20.
        MList l(std::max<int>(DEFAULT_CAPACITY, static_cast<int>(std::size(*collection))));
        for (const auto& x : *collection) l.Add(x);
        return l;
    }

    int Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    int Capacity() const { return static_cast<int>(items_.size()); }

    T& operator[](int index) {
        Check(index);
        return items_[static_cast<size_t>(index)];
    }
    const T& operator[](int index) const {
        Check(index);
        return items_[static_cast<size_t>(index)];
    }

    void Add(T item) {
        Grow(count_ + 1);
        items_[static_cast<size_t>(count_++)] = std::move(item);
    }
    void Enqueue(T item) { Add(std::move(item)); }
    void Push(T item) { Add(std::move(item)); }
    T Dequeue() { return GetFirst(true); }
    T Pop() { return GetLast(true); }
    T GetFirst(bool remove) {
        if (count_ == 0) throw std::invalid_argument("index out of range");
        // Copied out before RemoveAt overwrites the slot. Taking the first element shifts all the
        // others down, so Dequeue costs time in proportion to the count, while Pop moves nothing.
        T v = items_[0];
        if (remove) RemoveAt(0);
        return v;
    }
    T GetLast(bool remove) {
        if (count_ == 0) throw std::invalid_argument("index out of range");
        T v = items_[static_cast<size_t>(count_ - 1)];
        if (remove) RemoveAt(count_ - 1);
        return v;
    }
    void RemoveAt(int index) {
        Check(index);
        std::move(items_.begin() + index + 1, items_.begin() + count_, items_.begin() + index);
        // The vacated last slot gets a default value, so that whatever the element owned is not
        // kept alive beyond count_.
        items_[static_cast<size_t>(--count_)] = T{};
    }
    bool Remove(const T& item) {
        const int i = IndexOf(item);
        if (i < 0) return false;
        RemoveAt(i);
        return true;
    }
    // Does not throw on a bad index: one at or past the end appends, a negative one inserts at the
    // head.
    void Insert(int index, T item) {
        if (index >= count_) {
            Add(std::move(item));
            return;
        }
        if (index < 0) index = 0;
        Grow(count_ + 1);
        // Shifts from the back so that no element is overwritten before it has moved: inserting at
        // 1 into a, b, c moves c to slot 3 and b to slot 2, then fills slot 1.
        std::move_backward(items_.begin() + index, items_.begin() + count_, items_.begin() + count_ + 1);
        items_[static_cast<size_t>(index)] = std::move(item);
        ++count_;
    }
    void InsertToHead(T item) { Insert(0, std::move(item)); }
    int IndexOf(const T& item) const {
        for (int i = 0; i < count_; ++i)
            if (items_[static_cast<size_t>(i)] == item) return i;
        return -1;
    }
    int LastIndexOf(const T& item) const {
        for (int i = count_ - 1; i >= 0; --i)
            if (items_[static_cast<size_t>(i)] == item) return i;
        return -1;
    }
    void ForEach(const std::function<void(T&)>& action) {
        if (!action) throw std::invalid_argument("action is null");
        // count_ is read again on each pass, so elements the action appends are visited too. Such
        // an append may reallocate the storage, after which the action's reference is no longer
        // valid.
        for (int i = 0; i < count_; ++i) action(items_[static_cast<size_t>(i)]);
    }
    std::vector<T> ToArray() const { return std::vector<T>(items_.begin(), items_.begin() + count_); }
    void Clear() {
        std::fill(items_.begin(), items_.begin() + count_, T{});
        count_ = 0;
    }

private:
    void Check(int index) const {
        if (index < 0 || index >= count_) throw std::invalid_argument("index out of range");
    }
    void Grow(int needed) {
        // Doubles from the present size until it fits: a list of capacity 3 asked for 4 goes to 6.
        // It never shrinks.
        size_t cap = items_.empty() ? DEFAULT_CAPACITY : items_.size();
        while (cap < static_cast<size_t>(needed)) cap *= 2;
        if (cap != items_.size()) items_.resize(cap);
    }
    std::vector<T> items_;
    int count_ = 0;
};

}  // namespace ABSystem

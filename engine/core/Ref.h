#pragma once
// Generation-checked references. Every engine object that others may point at derives from
// Tracked; a Ref<T> or LifetimeRef resolves to nothing once the object is gone, so callbacks,
// tweens and timers registered under an owner can tell that they must not run.
#include <cstdint>
#include <vector>

namespace engine {

class Tracked;

struct TrackId {
    uint32_t index = 0;       // 0 means "none"
    uint32_t generation = 0;
    constexpr bool operator==(const TrackId&) const = default;
};

namespace detail {
// Table of live tracked objects. Slot 0 is never used.
class TrackTable {
public:
    TrackId Acquire(Tracked* object);
    void Release(TrackId id);
    Tracked* Resolve(TrackId id) const {
        if (id.index == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static TrackTable& Get();

private:
    struct Slot {
        Tracked* object = nullptr;
        uint32_t generation = 0;
    };
    std::vector<Slot> slots_{Slot{}};
    std::vector<uint32_t> free_;
};
}  // namespace detail

// A weak reference that only answers "is the owner still there?".
class LifetimeRef {
public:
    LifetimeRef() = default;
    explicit LifetimeRef(TrackId id) : id_(id) {}
    // True while the owner lives. A default-made ref has no owner and is always alive.
    bool Alive() const { return id_.index == 0 || detail::TrackTable::Get().Resolve(id_) != nullptr; }
    bool HasOwner() const { return id_.index != 0; }
    TrackId Id() const { return id_; }
    bool operator==(const LifetimeRef&) const = default;

private:
    TrackId id_{};
};

class Tracked {
public:
    Tracked() : id_(detail::TrackTable::Get().Acquire(this)) {}
    // A copy is a new object with its own identity.
    Tracked(const Tracked&) : id_(detail::TrackTable::Get().Acquire(this)) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { detail::TrackTable::Get().Release(id_); }

    TrackId Id() const { return id_; }
    LifetimeRef Life() const { return LifetimeRef(id_); }

protected:
    // Ends every reference taken so far; the object gets a new identity.
    void Renew() {
        detail::TrackTable::Get().Release(id_);
        id_ = detail::TrackTable::Get().Acquire(this);
    }

private:
    TrackId id_;
};

// An owner token for code that is not an engine object: callbacks registered under it stop
// running once the token is released or destroyed.
class Lifetime final : public Tracked {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    // Releases every registration made under this token so far.
    void Release() { Renew(); }
};

// A typed generation-checked handle. Get() is nullptr once the object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : id_(object ? static_cast<const Tracked*>(object)->Id() : TrackId{}) {}  // NOLINT: implicit by design
    T* Get() const {
        Tracked* t = detail::TrackTable::Get().Resolve(id_);
        return t ? static_cast<T*>(t) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when it once pointed at an object that is now gone.
    bool IsDestroyed() const { return id_.index != 0 && Get() == nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    LifetimeRef Life() const { return LifetimeRef(id_); }
    void Reset() { id_ = {}; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(const T* o) const { return Get() == o; }

private:
    TrackId id_{};
};

}  // namespace engine

#pragma once
// Named values shared by the nodes of a task tree, bound to the clock the tree runs on.
//
// Values are typed: Get<T> answers only for the exact type last set under the key. Objects (anything
// derived from Tracked) are held as handles, never as owners: Set(key, piece) keeps a
// generation-checked handle, and Get<T*>(key) answers nullptr once the piece is gone. Get<T*>
// may ask for any polymorphic type the object is (a base or an interface it implements).
// A key that was never set, or holds an object that is gone, reads as absent without a word; a
// key that holds another type also reads as absent and logs one error per read.
#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/bt/Clock.h"
#include "engine/core/Ref.h"

namespace engine::bt {

class Blackboard : public Tracked {
public:
    explicit Blackboard(Clock& clock) : clock_(&clock) {}
    Blackboard(const Blackboard&) = delete;
    Blackboard& operator=(const Blackboard&) = delete;
    ~Blackboard() override = default;

    // The clock the blackboard is on; nullptr once that clock is gone.
    Clock* GetClock() const { return clock_.Get(); }

    // Sets a value, or (for a pointer to a Tracked object or a Ref) a handle; nullptr makes the
    // key read as absent. Text (literals, char pointers, std::string_view) is kept as std::string.
    template <class T>
    void Set(std::string_view key, const T& value) {
        Entry& e = entries_[std::string(key)];
        if constexpr (std::is_null_pointer_v<T>) {
            e = Entry{{}, TrackId{}, true};
        } else if constexpr (std::is_convertible_v<const T&, const char*>) {
            const char* text = value;
            e = Entry{std::any(std::string(text ? text : "")), {}, false};
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            e = Entry{std::any(std::string(std::string_view(value))), {}, false};  // never a view into the caller's text
        } else if constexpr (std::is_pointer_v<T>) {
            static_assert(std::is_base_of_v<Tracked, std::remove_cv_t<std::remove_pointer_t<T>>>,
                          "a blackboard holds objects only as handles: pass a Tracked object or a Ref");
            e = Entry{{}, value ? static_cast<const Tracked*>(value)->Id() : TrackId{}, true};
        } else if constexpr (IsRef<T>::value) {
            e = Entry{{}, value.Life().Id(), true};
        } else {
            e = Entry{std::any(value), {}, false};
        }
    }

    // Get<T*>: the object under the key, or nullptr. Get<T>: the value under the key, or nullopt.
    template <class T>
    auto Get(std::string_view key) const {
        if constexpr (std::is_pointer_v<T>) {
            using Object = std::remove_pointer_t<T>;
            static_assert(std::is_polymorphic_v<Object>, "objects are read as a polymorphic type");
            const Entry* e = Find(key);
            if (!e) return static_cast<T>(nullptr);
            if (!e->isHandle) {
                WrongType(key);
                return static_cast<T>(nullptr);
            }
            Tracked* object = detail::TrackTable::Get().Resolve(e->handle);
            if (!object) return static_cast<T>(nullptr);  // gone
            T typed = dynamic_cast<T>(object);
            if (!typed) WrongType(key);
            return typed;
        } else {
            const Entry* e = Find(key);
            if (!e) return std::optional<T>();
            const T* value = e->isHandle ? nullptr : std::any_cast<T>(&e->value);
            if (!value) {
                WrongType(key);
                return std::optional<T>();
            }
            return std::optional<T>(*value);
        }
    }

private:
    template <class T>
    struct IsRef : std::false_type {};
    template <class T>
    struct IsRef<Ref<T>> : std::true_type {};

    struct Entry {
        std::any value;
        TrackId handle;
        bool isHandle = false;
    };

    const Entry* Find(std::string_view key) const;
    void WrongType(std::string_view key) const;

    Ref<Clock> clock_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine::bt

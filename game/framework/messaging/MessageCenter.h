#pragma once
// The process-wide message bus: string keys, typed listeners, synchronous newest-first dispatch.
//
// Contract of a send:
// - every listener present when the send began, and not removed before its turn, is called exactly
//   once, newest first; a listener added during the send is not called by it;
// - a listener whose callback type does not match the sent argument types is skipped with the
//   error log "事件发送参数与接收方法不匹配=>MsgName:{0},TargetName:{1},MethodName:{2}";
// - a listener whose owner is gone is dropped silently;
// - listeners may add, remove and send (nested sends are delivered at once); an exception from a
//   listener ends the send and reaches the sender, and the bus stays usable.
// Everything runs on the main thread; the table is still guarded by one re-entrant lock.
//
// Argument types of an untyped send are the decayed types of the arguments, with text (string
// literals, char pointers, string views) sent as std::string: SendMessage("K", 3, "a") reaches
// Callback<int, std::string>. Typed keys (MessageID) fix the types at compile time.
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/messaging/Callback.h"
#include "framework/messaging/MessageKey.h"

namespace Extend::Event::detail {

// The argument type a value is sent as.
template <class A>
struct SentType {
    using type = std::remove_cvref_t<A>;
};
template <class A>
    requires std::is_convertible_v<const std::remove_cvref_t<A>&, std::string_view>
struct SentType<A> {
    using type = std::string;
};
template <class A>
using SentTypeT = typename SentType<A>::type;

// The argument as its sent type: itself when it binds to `const N&`, else converted.
template <class N, class A>
decltype(auto) AsSent(A&& arg) {
    if constexpr (std::is_convertible_v<A&&, const N&>) {
        return static_cast<A&&>(arg);
    } else {
        return N(std::forward<A>(arg));
    }
}

struct KeyList;

// Holds the bus lock and the key's list for the whole of one send. Removals during the send only
// mark entries; the list is compacted when its outermost send ends (also on an exception).
class DispatchScope {
public:
    explicit DispatchScope(std::string_view key);
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

    // Entries present when the send began.
    std::size_t Count() const { return count_; }
    // The live callback at index i, or nullptr when it was removed or its owner is gone.
    const CallbackBase* At(std::size_t i) const;
    void LogMismatch(const CallbackBase& callback) const;

private:
    std::unique_lock<std::recursive_mutex> lock_;
    std::string_view key_;
    KeyList* list_ = nullptr;
    std::size_t count_ = 0;
};

void AddListener(std::string_view key, std::unique_ptr<CallbackBase> callback);
void RemoveListener(std::string_view key, const CallbackBase& callback);

}  // namespace Extend::Event::detail

class MessageCenter {
public:
    MessageCenter() = delete;

    // Adds a listener unless an equal one is already registered for the key.
    template <class... A>
    static void AddListener(std::string_view key, Extend::Event::Callback<A...> callback) {
        if (callback.Empty()) return;
        Extend::Event::detail::AddListener(key, std::make_unique<Extend::Event::Callback<A...>>(std::move(callback)));
    }
    template <class... A>
    static void AddListener(const Extend::Event::MessageKey<A...>& key,
                            std::type_identity_t<Extend::Event::Callback<A...>> callback) {
        AddListener<A...>(key.Key(), std::move(callback));
    }

    // Removes the first registered listener equal to `callback`; an absent one changes nothing.
    template <class... A>
    static void RemoveListener(std::string_view key, const Extend::Event::Callback<A...>& callback) {
        Extend::Event::detail::RemoveListener(key, callback);
    }
    template <class... A>
    static void RemoveListener(const Extend::Event::MessageKey<A...>& key,
                               const std::type_identity_t<Extend::Event::Callback<A...>>& callback) {
        RemoveListener<A...>(key.Key(), callback);
    }

    // Calls the key's listeners now, newest first (see the contract above).
    template <class... A>
    static void SendMessage(std::string_view key, A&&... args) {
        Dispatch<Extend::Event::detail::SentTypeT<A>...>(
            key, Extend::Event::detail::AsSent<Extend::Event::detail::SentTypeT<A>>(std::forward<A>(args))...);
    }
    template <class... A>
    static void SendMessage(const Extend::Event::MessageKey<A...>& key, std::type_identity_t<const A&>... args) {
        Dispatch<A...>(key.Key(), args...);
    }

    // Forgets every listener of every key.
    static void Clear();
    // Live listeners registered for the key.
    static std::size_t ListenerCount(std::string_view key);

private:
    template <class... N>
    static void Dispatch(std::string_view key, const N&... args) {
        Extend::Event::detail::DispatchScope scope(key);
        const std::type_info& sent = typeid(Extend::Event::Callback<N...>);
        for (std::size_t i = scope.Count(); i-- > 0;) {
            const Extend::Event::detail::CallbackBase* callback = scope.At(i);
            if (!callback) continue;
            if (callback->Signature() == sent) {
                static_cast<const Extend::Event::Callback<N...>&>(*callback)(args...);
            } else {
                scope.LogMismatch(*callback);
            }
        }
    }
};

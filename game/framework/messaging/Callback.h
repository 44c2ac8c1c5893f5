#pragma once
// Typed callbacks with an identity, used by the message bus and the timers.
//
// A callback names a method on a target object. Two callbacks are equal when they name the same
// method on the same target object (and have the same argument types), so a caller can remove a
// listener or a timer by building a new callback from the same target and method.
//
// Forms:
//   Callback<int>(this, &GameUI::OnChangeHP)           member function; identity = (this, method)
//   Callback<int>(&OnStaticHit)                        free function; identity = the function
//   Callback<>(this, "OnClose", [this] { ... })        lambda with an explicit identity (this, name)
//   Callback<>([this] { ... })                         anonymous lambda; equal only to its copies
//
// Owners: a callback never runs once its owner is gone. A target whose type has `Life()` (engine
// objects and components, whose `Life()` returns a lifetime reference with `Alive()`) is its own
// owner; `Under(lifetime)` adds an owner to any callback (an engine lifetime token, a handle, or
// anything else with `Alive()`). A callback with no owner always runs.
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Extend::Event {

// Anything that can tell whether its owner still lives.
template <class L>
concept LifetimeLike = requires(const L& l) {
    { l.Alive() } -> std::convertible_to<bool>;
};

// A type that carries its own lifetime (engine objects and components).
template <class T>
concept HasLife = requires(const T& t) {
    { t.Life() } -> LifetimeLike;
};

namespace detail {

struct AnonymousMethod {};
struct NamedMethod {};

// Identity, owner and names shared by the callback types of every arity, so that one list can
// hold callbacks of different argument types and tell them apart.
class CallbackBase {
public:
    virtual ~CallbackBase() = default;

    // False once an owner of the callback is gone; such a callback is never called.
    bool Alive() const { return !alive_ || alive_(); }
    bool Empty() const { return methodType_ == nullptr; }
    // The callback type (Callback<Args...>) this object was made as.
    const std::type_info& Signature() const { return *signature_; }
    // Same callback type, same target object, same method.
    bool SameAs(const CallbackBase& other) const;
    // For logs: the target's type name and the method's name (or its signature when unnamed).
    std::string TargetName() const;
    std::string MethodName() const;

protected:
    static constexpr std::size_t kMethodBytes = 16;

    explicit CallbackBase(const std::type_info& signature) : signature_(&signature) {}
    CallbackBase(const CallbackBase&) = default;
    CallbackBase(CallbackBase&&) noexcept = default;
    CallbackBase& operator=(const CallbackBase&) = default;
    CallbackBase& operator=(CallbackBase&&) noexcept = default;

    template <class M>
    void StoreMethod(M method) {
        static_assert(sizeof(M) <= kMethodBytes, "method pointer too large");
        static_assert(std::is_trivially_copyable_v<M>);
        method_.fill(0);
        std::memcpy(method_.data(), &method, sizeof(M));
        methodType_ = &typeid(M);
    }
    template <class M>
    M LoadMethod() const {
        M method;
        std::memcpy(&method, method_.data(), sizeof(M));
        return method;
    }
    template <class T>
    void StoreTarget(T* target) {
        target_ = const_cast<void*>(static_cast<const void*>(target));
        if constexpr (std::is_polymorphic_v<T>) {
            targetType_ = &typeid(*target);
        } else {
            targetType_ = &typeid(T);
        }
        if constexpr (HasLife<T>) AddOwner(target->Life());
    }
    template <LifetimeLike L>
    void AddOwner(L owner) {
        if (!alive_) {
            alive_ = [owner = std::move(owner)] { return static_cast<bool>(owner.Alive()); };
        } else {
            alive_ = [owner = std::move(owner), prev = std::move(alive_)] {
                return static_cast<bool>(owner.Alive()) && prev();
            };
        }
    }

    const std::type_info* signature_;
    void* target_ = nullptr;
    const std::type_info* targetType_ = nullptr;
    const std::type_info* methodType_ = nullptr;
    std::array<unsigned char, kMethodBytes> method_{};
    std::string name_;
    std::function<bool()> alive_;
};

}  // namespace detail

// A callback with the argument types Args (none to five). It returns nothing.
template <class... Args>
class Callback final : public detail::CallbackBase {
    static_assert(sizeof...(Args) <= 5, "callbacks take at most five arguments");
    static_assert((!std::is_reference_v<Args> && ...), "argument types are values; listeners take const&");

public:
    using Function = std::function<void(const Args&...)>;

    // An empty callback: calls nothing, equal only to other empty callbacks.
    Callback() : CallbackBase(typeid(Callback)) {}

    // A method of `target`; the method may take each argument by value or by const reference.
    // `methodName` is only for logs.
    template <class T, class C, class... P>
        requires std::derived_from<T, C>
    Callback(T* target, void (C::*method)(P...), std::string_view methodName = {})
        : CallbackBase(typeid(Callback)) {
        BindMember<C>(static_cast<C*>(target), method, target, methodName);
    }
    template <class T, class C, class... P>
        requires std::derived_from<T, C>
    Callback(const T* target, void (C::*method)(P...) const, std::string_view methodName = {})
        : CallbackBase(typeid(Callback)) {
        BindMember<const C>(static_cast<const C*>(target), method, target, methodName);
    }

    // A free or static function; its identity is the function.
    template <class... P>
    Callback(void (*function)(P...)) : CallbackBase(typeid(Callback)) {  // NOLINT: implicit by design
        static_assert(std::is_invocable_v<void (*)(P...), const Args&...>, "function does not take these arguments");
        if (!function) return;
        StoreMethod(function);
        thunk_ = &CallFree<void (*)(P...)>;
    }

    // A function object bound to `target` with an explicit identity: equal to any callback made
    // from the same target and the same name.
    template <class T, class F>
        requires std::is_invocable_v<F&, const Args&...>
    Callback(T* target, std::string_view methodName, F&& function) : CallbackBase(typeid(Callback)) {
        if (!target) return;
        StoreTarget(target);
        methodType_ = &typeid(detail::NamedMethod);
        name_ = methodName;
        function_ = std::make_shared<const Function>(std::forward<F>(function));
    }

    // A function object with no identity of its own: equal only to copies of this callback.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && !std::is_pointer_v<std::remove_cvref_t<F>> &&
                 std::is_invocable_v<F&, const Args&...>)
    explicit Callback(F&& function) : CallbackBase(typeid(Callback)) {
        function_ = std::make_shared<const Function>(std::forward<F>(function));
        target_ = const_cast<Function*>(function_.get());
        methodType_ = &typeid(detail::AnonymousMethod);
    }

    // Adds an owner: the callback stops running once `owner.Alive()` is false.
    template <LifetimeLike L>
    Callback& Under(L owner) & {
        if (!Empty()) AddOwner(std::move(owner));
        return *this;
    }
    template <LifetimeLike L>
    Callback&& Under(L owner) && {
        if (!Empty()) AddOwner(std::move(owner));
        return std::move(*this);
    }

    // Calls the target unless the callback is empty or its owner is gone.
    void operator()(const Args&... args) const {
        if (Empty() || !Alive()) return;
        if (thunk_) {
            thunk_(target_, method_.data(), args...);
        } else if (function_) {
            // Keeps the function alive while it runs, even if it drops the last other copy.
            std::shared_ptr<const Function> keep = function_;
            (*keep)(args...);
        }
    }

    friend bool operator==(const Callback& a, const Callback& b) { return a.SameAs(b); }

private:
    using Thunk = void (*)(void* target, const unsigned char* method, const Args&... args);

    template <class C, class M, class T>
    void BindMember(C* target, M method, T* original, std::string_view methodName) {
        static_assert(std::is_invocable_v<M, C*, const Args&...>, "method does not take these arguments");
        if (!target || !method) return;
        StoreTarget(original);
        // Identity uses the pointer as the method's class sees it, so a derived pointer and its
        // base pointer name the same target for the same method.
        target_ = const_cast<void*>(static_cast<const void*>(target));
        StoreMethod(method);
        if (!methodName.empty()) name_ = methodName;
        thunk_ = &CallMember<C, M>;
    }

    template <class C, class M>
    static void CallMember(void* target, const unsigned char* method, const Args&... args) {
        M pmf;
        std::memcpy(&pmf, method, sizeof(M));
        (static_cast<C*>(target)->*pmf)(args...);
    }
    template <class M>
    static void CallFree(void*, const unsigned char* method, const Args&... args) {
        M fn;
        std::memcpy(&fn, method, sizeof(M));
        fn(args...);
    }

    Thunk thunk_ = nullptr;
    std::shared_ptr<const Function> function_;
};

}  // namespace Extend::Event

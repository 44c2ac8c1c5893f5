/*
 * Checks when two callbacks count as equal and when calling one has an effect. Equality is what
 * lets a listener or timer be found again from a freshly built callback, so the table covers
 * methods, free functions, lambdas and empty callbacks. The second test counts calls to see that
 * an expired owner or an empty callback turns a call into nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/messaging/Callback.h"

using Extend::Event::Callback;

namespace {

struct Base {
    virtual ~Base() = default;
    int calls = 0;
    void Ping() { ++calls; }
    void Other() {}
    void Take(int v) { calls += v; }
    void Peek() const {}
};
struct Derived : Base {};

int g_free = 0;
void FreePing() { ++g_free; }
void FreeOther() {}

TEST(Callback, IdentityIsTargetAndMethod) {
    Base x, y;
    Derived d;
    // Kept in a variable because an anonymous lambda equals only its own copies; writing the same
    // lambda twice gives two different callbacks.
    auto lambda = Callback<>([] {});
    struct Case {
        const char* what;
        Callback<> a, b;
        bool equal;
    };
    const Case cases[] = {
        {"same target, same method", {&x, &Base::Ping}, {&x, &Base::Ping}, true},
        {"names do not count", {&x, &Base::Ping, "Ping"}, {&x, &Base::Ping}, true},
        {"other target", {&x, &Base::Ping}, {&y, &Base::Ping}, false},
        {"other method", {&x, &Base::Ping}, {&x, &Base::Other}, false},
        {"derived and base pointer", {&d, &Base::Ping}, {static_cast<Base*>(&d), &Base::Ping}, true},
        {"const method", {static_cast<const Base*>(&x), &Base::Peek}, {static_cast<const Base*>(&x), &Base::Peek}, true},
        {"free function", Callback<>(&FreePing), Callback<>(&FreePing), true},
        {"other free function", Callback<>(&FreePing), Callback<>(&FreeOther), false},
        {"named lambdas, same name", {&x, "Close", [] {}}, {&x, "Close", [] {}}, true},
        {"named lambdas, other name", {&x, "Close", [] {}}, {&x, "Open", [] {}}, false},
        {"named lambda and method", {&x, "Ping", [] {}}, {&x, &Base::Ping}, false},
        {"anonymous lambda and its copy", lambda, lambda, true},
        {"two anonymous lambdas", Callback<>([] {}), Callback<>([] {}), false},
        {"empty", Callback<>(), Callback<>(), true},
        {"empty and bound", Callback<>(), {&x, &Base::Ping}, false},
    };
    // For named lambdas the target and the name decide, not the body. A method's optional name is
    // only a label and does not take part.
    for (const Case& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.what;
}

TEST(Callback, CallsReachTheTargetUnlessTheOwnerIsGone) {
    Derived d;
    Callback<int> take(&d, &Base::Take);
    take(5);
    EXPECT_EQ(d.calls, 5);

    struct Life {
        // A weak pointer, so holding the Life does not itself keep the owner alive.
        std::weak_ptr<int> w;
        bool Alive() const { return !w.expired(); }
    };
    auto token = std::make_shared<int>();
    auto ping = Callback<>(&d, &Base::Ping).Under(Life{token});
    ping();
    EXPECT_EQ(d.calls, 6);
    token.reset();
    EXPECT_FALSE(ping.Alive());
    ping();
    // Still 6: 5 from Take and 1 from the first ping; the ping after the token's release added
    // nothing.
    EXPECT_EQ(d.calls, 6);

    g_free = 0;
    Callback<> free(&FreePing);
    free();
    EXPECT_EQ(g_free, 1);
    Callback<> empty;
    empty();  // nothing happens
}

}  // namespace

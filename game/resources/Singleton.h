#pragma once
// The resource library's plain singleton: made on first access and kept for the run.
// DestroyInstance ends it (shutdown and tests); the next access makes a fresh one.
#include <memory>

namespace ABSystem {

template <class T>
class Singleton {
public:
    static T& Instance() {
        auto& p = Slot();
        if (!p) p = std::make_unique<T>();
        return *p;
    }
    static bool HasInstance() { return Slot() != nullptr; }
    static void DestroyInstance() {
        // Moved out first so that code running in the destructor sees no half-dead instance.
        auto old = std::move(Slot());
        old.reset();
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> p;
        return p;
    }
};

}  // namespace ABSystem

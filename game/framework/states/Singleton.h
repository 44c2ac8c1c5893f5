#pragma once
// The plain managers' singleton: one instance per type, made on first access.
//
// Contract of Singleton<T> (the game's managers): Instance() gives T&, made with T's parameterless
// constructor (public, or private with `friend class Singleton<T>`) on the first call and kept until the process ends (never destroyed,
// so others may still reach it while static objects are torn down). Making the instance does not
// call Initialize; the start-up state does, in its fixed order.
//
//   class UIManager : public Singleton<UIManager> { public: void Initialize() override; };
//   UIManager::Instance().Initialize();
//
// SingletonStore<T> is the one store behind it. The resource library's ABSystem::Singleton
// (resources/Singleton.h) is a thin adapter over the same store with a second contract: its
// instance may also be ended (DestroyInstance) and is made again on the next access.
#include <utility>

template <class T>
class SingletonStore {
public:
    SingletonStore() = delete;
    // The one T; `make` (returning a new T) runs on the first call and again after Destroy. The
    // maker comes from the contract's class, so a manager may keep its constructor private and
    // befriend Singleton<T>.
    template <class Make>
    static T& Get(Make make) {
        T*& p = Slot();
        if (!p) p = make();
        return *p;
    }
    static bool Exists() { return Slot() != nullptr; }
    // Ends the instance. The slot is emptied first, so code running in the destructor sees no
    // half-dead instance (an access from there makes a fresh one).
    static void Destroy() { delete std::exchange(Slot(), nullptr); }

private:
    static T*& Slot() {
        static T* instance = nullptr;  // never freed at exit, see the contract above
        return instance;
    }
};

template <class T>
class Singleton {
public:
    static T& Instance() {
        return SingletonStore<T>::Get([] { return new T(); });
    }

    virtual ~Singleton() = default;
    // The manager's start-up step; empty in the base.
    virtual void Initialize() {}

protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};

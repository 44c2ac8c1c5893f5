#pragma once
// Base of the plain managers: one instance per type, made on first access and kept for the whole
// run. Making the instance does not call Initialize; the start-up state does, in its fixed order.
//
//   class UIManager : public Singleton<UIManager> { public: void Initialize() override; };
//   UIManager::Instance().Initialize();

template <class T>
class Singleton {
public:
    // The one T, made with T's public parameterless constructor on the first call.
    static T& Instance() {
        // Never destroyed: managers live until the process ends, and others may still reach them
        // while static objects are torn down.
        static T* instance = new T();
        return *instance;
    }

    virtual ~Singleton() = default;
    // The manager's start-up step; empty in the base.
    virtual void Initialize() {}

protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};

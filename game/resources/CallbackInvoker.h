#pragma once
// Calls completion callbacks for results of type T. A callback whose owner is gone does not run
// (its onDropped does); one that throws is logged as "CallMethod {type}.callback Error: {what}"
// and the operation carries on.
#include <exception>
#include <string>

#include <type_traits>

#include "resources/ABUtility.h"
#include "resources/AsyncOperations.h"
#include "resources/ResourceItem.h"
#include "resources/Singleton.h"

namespace ABSystem {

template <class T>
class CallbackInvoker final : public ICallbackInvoker, public Singleton<CallbackInvoker<T>> {
public:
    void Invoke(const ABCallback& callback, const OperationResult& result) override {
        if (!callback.fn) return;
        if (!callback.owner.Alive()) {
            if (callback.onDropped) callback.onDropped();
            return;
        }
        try {
            callback.fn(result);
        } catch (const std::exception& e) {
            ABUtility::LogError("CallMethod " + TypeName() + ".callback Error: " + e.what());
        } catch (...) {
            ABUtility::LogError("CallMethod " + TypeName() + ".callback Error: unknown exception");
        }
    }

private:
    static std::string TypeName() {
        if constexpr (requires { T::StaticKind; }) return AssetTypeName(T::StaticKind);
        else if constexpr (std::is_same_v<T, engine::GameObject>) return "GameObject";
        else return "AssetBundle";
    }
};

}  // namespace ABSystem

/*
 * Decides when two callbacks count as the same one and builds the names shown in logs. It works
 * from the type tags and bytes stored at construction, so it never calls the target or checks its
 * owner.
 */
#include "framework/messaging/Callback.h"

#include "engine/system/TypeName.h"

namespace Extend::Event::detail {

bool CallbackBase::SameAs(const CallbackBase& other) const {
    if (*signature_ != *other.signature_) return false;
    if (!methodType_ || !other.methodType_) return methodType_ == other.methodType_;
    if (*methodType_ != *other.methodType_ || target_ != other.target_) return false;
    if (*methodType_ == typeid(NamedMethod)) return name_ == other.name_;
    if (*methodType_ == typeid(AnonymousMethod)) return true;  // same holder: a copy of the same lambda
    // StoreMethod zeroes the buffer first, so unused bytes after a short pointer cannot make equal
    // methods differ.
    return method_ == other.method_;
}

std::string CallbackBase::TargetName() const {
    if (targetType_) return engine::TypeName(*targetType_);
    if (methodType_ && *methodType_ == typeid(AnonymousMethod)) return "(lambda)";
    return "(none)";
}

std::string CallbackBase::MethodName() const {
    if (!name_.empty()) return name_;
    if (!methodType_) return "(none)";
    if (*methodType_ == typeid(AnonymousMethod)) return "(lambda)";
    return engine::TypeName(*methodType_);
}

}  // namespace Extend::Event::detail

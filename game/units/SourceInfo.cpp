/*
 * Hands out material records from an object pool and takes them back without an explicit call. New
 * installs the recycle action, spawns a record and fills it; the shared pointer's deleter recycles
 * it once the last holder lets go.
 */
#include "units/SourceInfo.h"

#include <string>

#include "Config/ConfigManger.h"
#include "Config/SourceData.h"
#include "framework/pools/ObjectPoolWithAction.h"
#include "framework/states/MDebug.h"

using Extend::Pool::ObjectPoolWithAction;

void SourceInfo::Init(uint32_t id, int num) {
    SourceInfoBase::Init(id, num);
    _data = Config::ConfigManger::Instance().GetData<Config::SourceData>(id);
}

void SourceInfo::Reset() {
    SourceInfoBase::Reset();
    _data = nullptr;
}

const Config::SourceData* SourceInfo::GetData() const {
    if (!_data) MDebug::LogError("使用了未赋值的SourceInfo :" + std::to_string(ID));
    return _data;
}

// Goes through New, so later changes to ID or Num on either record leave the other alone.
SourceInfoPtr SourceInfo::Copy() const { return New(ID, Num); }

void SourceInfo::InstallPoolReset() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Must be in place before the first record is recycled, which is why New calls this ahead of
    // Spawn.
    ObjectPoolWithAction::SetActionOnRecycle<SourceInfo>([](SourceInfo& record) { record.Reset(); });
}

SourceInfoPtr SourceInfo::New(uint32_t id, int num) {
    InstallPoolReset();
    std::unique_ptr<SourceInfo> record = ObjectPoolWithAction::Spawn<SourceInfo>();
    record->Init(id, num);
    return SourceInfoPtr(record.release(), [](SourceInfo* r) { ObjectPoolWithAction::Recycle(std::unique_ptr<SourceInfo>(r)); });
}

#pragma once
// The pooled record of a material amount with its configuration row.
//
// Records are shared: the one made for a dropped piece is held by the piece, by its picker and by
// the pickup overlay's flight, and goes back to the pool (blank: the pool's recycle action is
// Reset) when the last of them lets go. The haul keeps copies of its own.
#include <memory>

#include "units/SourceInfoBase.h"

namespace Config {
class SourceData;
}

class SourceInfo;
using SourceInfoPtr = std::shared_ptr<SourceInfo>;

class SourceInfo : public SourceInfoBase {
public:
    // Sets id and amount and looks the row up (none for an id without a row).
    void Init(uint32_t id, int num) override;
    void Reset() override;
    // The row; without one, logs "使用了未赋值的SourceInfo :" with the id and gives nothing.
    const Config::SourceData* GetData() const;
    // A new pooled record with the same id and amount.
    SourceInfoPtr Copy() const;

    // A pooled record initialised with `id` and `num`.
    static SourceInfoPtr New(uint32_t id, int num);
    // Installs Reset as the pool's recycle action (once; later calls do nothing).
    static void InstallPoolReset();

private:
    const Config::SourceData* _data = nullptr;
};

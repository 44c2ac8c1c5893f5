#pragma once
// The scene's tuning values (curves, times, heights, attack pacing), one component under "Main".
// Its values are read from the tuning data file when the component wakes; the board, the drops
// and the screens read them through Instance().
#include "Config/CurveData.h"
#include "framework/states/MonoSingleton.h"

class CurveConfig : public MonoSingleton<CurveConfig>, public CurveData {
public:
    CurveConfig() = default;
    ENGINE_CLONEABLE(CurveConfig)
    std::string TypeName() const override { return "CurveConfig"; }

    // Reads the values again from `source` (the built-in resources by default).
    void LoadValues(const Config::TextSource& source = Config::LoadBuiltinText);

protected:
    void Awake() override;

private:
    CurveConfig(const CurveConfig&) = default;
};

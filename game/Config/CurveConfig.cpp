/*
 * Wakes the singleton base first, then loads the tuning. Assigning through CurveData replaces all
 * the values and leaves the component's own state alone.
 */
#include "Config/CurveConfig.h"

void CurveConfig::Awake() {
    MonoSingleton<CurveConfig>::Awake();
    LoadValues();
}

void CurveConfig::LoadValues(const Config::TextSource& source) { static_cast<CurveData&>(*this) = CurveData::Load(source); }

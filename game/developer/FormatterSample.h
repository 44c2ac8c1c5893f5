#pragma once
// Each frame draws a whole number in 0..99 and two floats in 0.01..200.01 and formats them after
// "00: " through "{0}{1}{2}{3}", once with the standard formatting and once with StringFormatter
// (the results are not used: a side-by-side for profiling).
#include <string>

#include "engine/core/Component.h"

namespace Extend::Formatter {

class FormatterSample : public engine::Component {
public:
    std::string TypeName() const override { return "FormatterSample"; }
    // The last two results, for tests.
    const std::string& Standard() const { return _standard; }
    const std::string& Formatted() const { return _formatted; }

protected:
    void Update() override;

private:
    std::string _standard, _formatted;
};

}  // namespace Extend::Formatter

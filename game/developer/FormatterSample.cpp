/*
 * Formats the same three random values by two routes on each update, overwriting the previous pair
 * of strings.
 */
#include "developer/FormatterSample.h"

#include <cstdio>

#include "engine/core/Random.h"
#include "framework/helpers/StringFormatter.h"

namespace Extend::Formatter {

void FormatterSample::Update() {
    const int n = engine::Random::Range(0, 100);
    const float f1 = engine::Random::Range(0.01f, 200.01f);
    const float f2 = engine::Random::Range(0.01f, 200.01f);
    char buf[96];
    std::snprintf(buf, sizeof buf, "00: %d%.2f%.2f", n, static_cast<double>(f1), static_cast<double>(f2));
    _standard = buf;
    // The prefix is an argument here, while the standard route has it inside the format string.
    _formatted = StringFormatter::Format("{0}{1}{2}{3}", std::string_view("00: "), n, f1, f2);
}

}  // namespace Extend::Formatter

#pragma once
// A developer routine exercising the masked stored number: two under "TestClass 9" (default 4)
// and "TestClass 11" (default 1) and a stored switch "TestClass b" (default true). It logs their
// comparisons, increments the first, adds it to the second, adds 1 to the second (logging after
// each step) and stores in "TestClass b" whether the first is below the second.
namespace ValueTestCode {

void TestFunc();

}  // namespace ValueTestCode

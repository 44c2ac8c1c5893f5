/*
 * Compares, increments and adds stored values in a fixed order, each step working on what the one
 * before left. Because the values are stored, a later run need not start from the defaults.
 */
#include "developer/ValueTestCode.h"

#include <string>

#include "framework/states/MDebug.h"
#include "framework/storage/PrefsBool.h"
#include "framework/storage/PrefsCheatInt.h"

namespace ValueTestCode {
namespace {
const char* Bool(bool b) { return b ? "true" : "false"; }
}  // namespace

void TestFunc() {
    using Extend::PlayerPrefsValues::PrefsBool;
    using Extend::PlayerPrefsValues::PrefsCheatInt;
    PrefsCheatInt a("TestClass 9", 4);
    PrefsCheatInt b("TestClass 11", 1);
    PrefsBool flag("TestClass b", true);
    // With the defaults 4, 1 and true this logs false, false, true and true; the last "b" is the
    // switch, not the number.
    MDebug::Log(std::string("value test: a == b ") + Bool(a.GetValue() == b.GetValue()) + ", a < b " + Bool(a.GetValue() < b.GetValue()) +
                ", a > b " + Bool(a.GetValue() > b.GetValue()) + ", b " + Bool(flag.GetValue()));
    ++a;
    MDebug::Log("value test: ++a = " + std::to_string(a.GetValue()));
    b + a.GetValue();
    MDebug::Log("value test: b + a = " + std::to_string(b.GetValue()));
    b + 1;
    MDebug::Log("value test: b + 1 = " + std::to_string(b.GetValue()));
    flag.SetValue(a.GetValue() < b.GetValue());
    MDebug::Log(std::string("value test: stored a < b = ") + Bool(flag.GetValue()));
}

}  // namespace ValueTestCode

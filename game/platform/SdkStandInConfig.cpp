#include "platform/SdkStandInConfig.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/system/FileSystem.h"
#include "platform/SdkMethods.h"

namespace {

// A key's value as given: a text from the command line or a JSON value from the file.
struct Given {
    // Exactly one of the two pointers is set: ValueAs tries json first and reads text without a
    // check when json is null.
    const std::string* text = nullptr;
    const nlohmann::json* json = nullptr;
};

template <class T>
bool ParseInt(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    // The parse stops at the first character that does not fit, so the end check refuses 12px and
    // 1.5, and a number too large for T fails through ec. A leading space or plus sign is refused
    // as well.
    auto r = std::from_chars(s.data(), end, out);
    return !s.empty() && r.ec == std::errc() && r.ptr == end;
}

bool ParseReal(const std::string& s, double& out) {
    try {
        size_t used = 0;
        // stod throws on text that is no number and on a value outside double's range, and the
        // catch turns both into false. The used count refuses trailing text: 1.5x uses 3 of its 4
        // characters. The isfinite test refuses inf and nan, which stod accepts.
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// The value as `kind`, or nothing when it is of another kind or out of the kind's range.
std::optional<SdkValue> ValueAs(SdkKind kind, const Given& g) {
    switch (kind) {
        case SdkKind::Bool:
            // The file must hold a real boolean: the string "true" is refused there, though a flag
            // may spell it as text.
            if (g.json) return g.json->is_boolean() ? std::optional<SdkValue>(g.json->get<bool>()) : std::nullopt;
            if (*g.text == "true") return SdkValue(true);
            if (*g.text == "false") return SdkValue(false);
            return std::nullopt;
        case SdkKind::Int:
        case SdkKind::Long: {
            int64_t v = 0;
            if (g.json) {
                if (!g.json->is_number_integer()) return std::nullopt;
                // An unsigned JSON number can be larger than int64_t holds, and get would wrap it:
                // 9223372036854775808 would come out negative.
                if (g.json->is_number_unsigned() && g.json->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                    return std::nullopt;
                v = g.json->get<int64_t>();
            } else if (!ParseInt(*g.text, v)) {
                return std::nullopt;
            }
            if (kind == SdkKind::Long) return SdkValue(v);
            // Int shares the 64-bit parse with Long and is narrowed only after this check, so
            // 2147483648 is accepted as a Long and refused as an Int.
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
            return SdkValue(static_cast<int32_t>(v));
        }
        case SdkKind::Float:
        case SdkKind::Double: {
            double v = 0;
            if (g.json) {
                // Whole numbers pass too, so 3 in the file becomes 3.0.
                if (!g.json->is_number()) return std::nullopt;
                v = g.json->get<double>();
            } else if (!ParseReal(*g.text, v)) {
                return std::nullopt;
            }
            if (kind == SdkKind::Double) return SdkValue(v);
            // Tested before the cast, because converting a double beyond float's range is
            // undefined: 1e39 is accepted as a Double and refused as a Float.
            if (std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
            return SdkValue(static_cast<float>(v));
        }
        case SdkKind::Text:
            if (g.json) return g.json->is_string() ? std::optional<SdkValue>(g.json->get<std::string>()) : std::nullopt;
            return SdkValue(*g.text);
        case SdkKind::None: return std::nullopt;
    }
    return std::nullopt;
}

template <class E>
bool Choose(const Given& g, std::initializer_list<std::pair<const char*, E>> names, E& out, std::string& expected) {
    // The list of names is built before the value is looked at, so the error text is complete on
    // either failure. For videoReady it reads: ready | notReady | afterLoad.
    for (const auto& [name, e] : names) expected += expected.empty() ? name : std::string(" | ") + name;
    std::optional<SdkValue> v = ValueAs(SdkKind::Text, g);
    if (!v) return false;
    for (const auto& [name, e] : names)
        if (std::get<std::string>(*v) == name) {
            out = e;
            return true;
        }
    return false;
}

// Answered by their own keys, not by their method names.
bool HasOwnKey(const std::string& method) {
    // Set asks this in its last branch, so getChannelName=x is an unknown key and channel has to
    // be used instead. The includeAD key does not get that far, as its own branch comes first.
    return method == "getChannelName" || method == "showState" || method == "isReadyRewardVideo" || method == "includeAD";
}

bool Set(SdkStandInConfig& c, const std::string& key, const Given& g, const std::string& where, std::string* error) {
    using C = SdkStandInConfig;
    std::string expected;
    bool ok = true;
    auto frames = [&](int& out) {
        // The limits are written out in this text and also held in kMinFrames and kMaxFrames, so
        // they have to be changed together.
        expected = "a whole number of frames from 1 to 36000";
        std::optional<SdkValue> v = ValueAs(SdkKind::Int, g);
        if (!v || std::get<int32_t>(*v) < C::kMinFrames || std::get<int32_t>(*v) > C::kMaxFrames) return false;
        // Written only after the range check, so a refused value leaves the setting as it was.
        out = std::get<int32_t>(*v);
        return true;
    };
    auto boolean = [&](bool& out) {
        expected = "true or false";
        std::optional<SdkValue> v = ValueAs(SdkKind::Bool, g);
        if (!v) return false;
        out = std::get<bool>(*v);
        return true;
    };
    if (key == "includeAD") {
        ok = boolean(c.includeAD);
    } else if (key.starts_with("showState.") && key.size() > 10) {
        // The prefix with its dot is 10 characters, so the size test refuses an empty name, and
        // showState.shop=true stores true under shop. The value goes through a local because
        // indexing the map first would add an entry even for a refused value.
        bool v = false;
        ok = boolean(v);
        if (ok) c.showState[key.substr(10)] = v;
    } else if (key == "videoReady") {
        ok = Choose<C::VideoReady>(g, {{"ready", C::VideoReady::Ready}, {"notReady", C::VideoReady::NotReady}, {"afterLoad", C::VideoReady::AfterLoad}},
                                   c.videoReady, expected);
    } else if (key == "video") {
        ok = Choose<C::Video>(g, {{"success", C::Video::Success}, {"fail", C::Video::Fail}, {"none", C::Video::None},
                                  {"twice", C::Video::Twice}, {"ask", C::Video::Ask}},
                              c.video, expected);
    } else if (key == "videoFrames") {
        ok = frames(c.videoFrames);
    } else if (key == "repeatFrames") {
        ok = frames(c.repeatFrames);
    } else if (key == "exit") {
        ok = Choose<C::Exit>(g, {{"dialog", C::Exit::Dialog}, {"quit", C::Exit::Quit}, {"ignore", C::Exit::Ignore}}, c.exit, expected);
    } else if (key == "channel") {
        expected = "a text";
        std::optional<SdkValue> v = ValueAs(SdkKind::Text, g);
        if (v) c.channel = std::get<std::string>(*v);
        ok = v.has_value();
    } else {
        const std::optional<SdkKind> kind = SdkMethods::ResultOf(key);
        if (!kind || *kind == SdkKind::None || HasOwnKey(key)) {
            if (error) *error = where + ": unknown key \"" + key + "\"";
            return false;
        }
        expected = std::string("a value of kind ") + SdkKindName(*kind);
        std::optional<SdkValue> v = ValueAs(*kind, g);
        if (v) c.answers[key] = *v;
        ok = v.has_value();
    }
    if (!ok && error) *error = where + ": key \"" + key + "\" needs " + expected;
    return ok;
}

}  // namespace

bool SdkStandInConfig::ShowStateOf(const std::string& key) const {
    auto it = showState.find(key);
    // A key that was not set counts as off, except kIncentiveKey, which is on unless it was set to
    // false.
    return it != showState.end() ? it->second : key == kIncentiveKey;
}

SdkValue SdkStandInConfig::AnswerOf(const std::string& method, SdkKind kind) const {
    auto it = answers.find(method);
    // The stored kind is compared with the one the caller asks for, so a mismatch yields that
    // kind's default and not a value the caller cannot read.
    return it != answers.end() && SdkKindOf(it->second) == kind ? it->second : SdkDefaultOf(kind);
}

bool SdkStandInConfig::SetFromFlag(const std::string& keyValue, std::string* error) {
    // Only the first equals sign splits: channel=a=b sets the channel to a=b, and channel= sets it
    // to an empty text.
    const auto eq = keyValue.find('=');
    if (eq == std::string::npos || eq == 0) {
        if (error) *error = "--sdk " + keyValue + ": needs KEY=VALUE";
        return false;
    }
    const std::string key = keyValue.substr(0, eq), value = keyValue.substr(eq + 1);
    return Set(*this, key, Given{&value, nullptr}, "--sdk " + keyValue, error);
}

bool SdkStandInConfig::SetFromJson(const std::string& key, const nlohmann::json& value, std::string* error) {
    return Set(*this, key, Given{nullptr, &value}, "sdk answers file", error);
}

std::optional<SdkStandInConfig> SdkStandInConfig::Build(const std::string& answersFile, const std::vector<std::string>& flags,
                                                        std::string* error) {
    SdkStandInConfig config;
    if (!answersFile.empty()) {
        const std::optional<std::string> text = engine::fs::ReadFile(answersFile);
        if (!text) {
            if (error) *error = "--sdk-answers " + answersFile + ": cannot read the file";
            return std::nullopt;
        }
        // With exceptions turned off, a syntax error comes back as a discarded value, which the
        // next test catches.
        const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            if (error) *error = "--sdk-answers " + answersFile + ": not a JSON object";
            return std::nullopt;
        }
        for (const auto& [key, value] : json.items())
            if (!Set(config, key, Given{nullptr, &value}, "--sdk-answers " + answersFile, error)) return std::nullopt;
    }
    // Flags apply in order, so the last one for a key wins. A bad one drops the local config, and
    // the caller gets every setting or nothing.
    for (const std::string& flag : flags)
        if (!config.SetFromFlag(flag, error)) return std::nullopt;
    return config;
}

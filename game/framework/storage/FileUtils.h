#pragma once
// The player's save files. Each record is one file "<SavePath>/<name>.dat" holding, from the
// inside out: the record as indented JSON (members in the record's declaration order), its UTF-8
// bytes, AES-256-ECB-PKCS7 under AesKey, standard Base64 -- and nothing else (no byte-order mark,
// no trailing line break).
//
// A record type T provides to_json/from_json for FileUtils::Json (found by ADL), written by hand or
// through PB_SAVE_RECORD below. FileUtils::Json keeps members in insertion order and refuses, with
// an exception, a number that does not fit the member it is read into (2.5 or 1e100 for an int,
// 1e39 for a float) instead of converting it with undefined behaviour.
//
// Saves never lose progress: a file is written to a temporary file beside it, flushed and renamed
// over the old one, so a crash or a full disk leaves the previous file whole. A file that exists but
// cannot be read is moved aside ("<name>.dat.bad", older ones ".bad.1", ".bad.2") before the caller
// falls back to a new record, so the next save cannot destroy it.
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The JSON serializer of save files: nlohmann's own, with a range check before every number is
// read into a C++ arithmetic type.
template <typename T, typename = void>
struct SaveFileSerializer {
    template <typename J, typename U>
    static auto to_json(J& j, U&& value) -> decltype(::nlohmann::to_json(j, std::forward<U>(value)), void()) {
        ::nlohmann::to_json(j, std::forward<U>(value));
    }
    template <typename J, typename U>
    static auto from_json(J&& j, U& value) -> decltype(::nlohmann::from_json(std::forward<J>(j), value), void()) {
        if constexpr (std::is_arithmetic_v<U> && !std::is_same_v<U, bool>) CheckFits<U>(j);
        ::nlohmann::from_json(std::forward<J>(j), value);
    }

private:
    template <typename U, typename J>
    static void CheckFits(const J& j) {
        using Limits = std::numeric_limits<U>;
        bool fits = true;
        if (const auto* f = j.template get_ptr<const typename J::number_float_t*>()) {
            const double d = *f;
            if constexpr (std::is_integral_v<U>) {
                // Whole numbers in [lowest, 2^digits); both bounds are exact as doubles.
                fits = std::isfinite(d) && std::trunc(d) == d && d >= static_cast<double>(Limits::lowest()) &&
                       d < std::ldexp(1.0, Limits::digits);
            } else {
                fits = !std::isfinite(d) || std::fabs(d) <= static_cast<double>(Limits::max());
            }
        } else if (const auto* i = j.template get_ptr<const typename J::number_integer_t*>()) {
            if constexpr (std::is_integral_v<U>)
                fits = std::in_range<U>(*i);
        } else if (const auto* u = j.template get_ptr<const typename J::number_unsigned_t*>()) {
            if constexpr (std::is_integral_v<U>)
                fits = std::in_range<U>(*u);
        }
        if (!fits) throw std::out_of_range("number " + j.dump() + " does not fit its member");
    }
};

using SaveFileJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t,
                                          double, std::allocator, SaveFileSerializer, std::vector<std::uint8_t>>;

class FileUtils {
public:
    using Json = SaveFileJson;

    // The persistent-data directory followed by "GameDB".
    static std::filesystem::path SavePath();
    // "{0}/{1}.dat" filled with SavePath and the save name.
    static std::filesystem::path SaveFilePath(const std::string& name);

    // Writes one save file. Missing data: nothing happens (false). Any failure is logged at error
    // level and leaves the previous file as it was (false).
    template <class T>
    static bool SaveFile(const std::string& name, const T* data) {
        if (!data) return false;
        Json doc;
        try {
            doc = *data;
        } catch (const std::exception& e) {
            return ReportSaveFailure(name, e.what());
        }
        return SaveJson(name, doc);
    }
    template <class T>
    static bool SaveFile(const std::string& name, const T& data) {
        return SaveFile(name, &data);
    }

    // Reads one save file. Nothing, silently, when the directory or the file does not exist.
    // Nothing, with one error log and the file moved aside, when it cannot be read, decoded,
    // decrypted or parsed, or does not hold a T.
    template <class T>
    static std::optional<T> LoadFile(const std::string& name) {
        auto doc = LoadJson(name);
        if (!doc) return std::nullopt;
        try {
            return doc->template get<T>();
        } catch (const std::exception& e) {
            ReportUnreadable(name, std::string("not a valid record: ") + e.what());
            return std::nullopt;
        }
    }

    // A T from the JSON of a built-in text resource ("Config/ChestData"); nothing when there is no
    // such resource, or (with an error log) when its text is not a T.
    template <class T>
    static std::optional<T> LoadJsonFile(std::string_view path) {
        auto text = ReadBuiltinText(path);
        if (!text) return std::nullopt;
        return LoadJsonFileByStr<T>(*text);
    }
    // Whether a built-in text resource exists.
    static bool FileExists(std::string_view path) { return ReadBuiltinText(path).has_value(); }

    // A T from JSON text; nothing (with an error log) when the text is not a T.
    template <class T>
    static std::optional<T> LoadJsonFileByStr(std::string_view text) {
        try {
            return Json::parse(text).template get<T>();
        } catch (const std::exception& e) {
            ReportJsonTextFailure(e.what());
            return std::nullopt;
        }
    }

    // The untyped halves of SaveFile and LoadFile.
    static bool SaveJson(const std::string& name, const Json& doc);
    static std::optional<Json> LoadJson(const std::string& name);

private:
    static std::optional<std::string> ReadBuiltinText(std::string_view path);
    static bool ReportSaveFailure(const std::string& name, const std::string& reason);
    static void ReportUnreadable(const std::string& name, const std::string& reason);
    static void ReportJsonTextFailure(const std::string& reason);
};

// Defines to_json/from_json of a plain record for the save files: members named as the fields, in
// the order given (the declaration order); on reading, an absent member keeps the value of the
// record's default constructor, and a member of the wrong type fails the whole record. Place it in
// the record's namespace.
#define PB_SAVE_RECORD(Type, ...)                                                                   \
    inline void to_json(::SaveFileJson& nlohmann_json_j, const Type& nlohmann_json_t) {             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                    \
    }                                                                                               \
    inline void from_json(const ::SaveFileJson& nlohmann_json_j, Type& nlohmann_json_t) {           \
        if (!nlohmann_json_j.is_object())                                                           \
            throw std::invalid_argument("a " #Type " record must be a JSON object");                \
        const Type nlohmann_json_default_obj;                                                       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))     \
    }

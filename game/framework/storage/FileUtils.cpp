/*
 * Stores JSON documents as encrypted files, one per plain name, in a single save directory. Saving
 * runs from text through encryption to an atomic write, and loading runs the same path backwards.
 * Failures are logged and come back as false or nullopt, and a file that cannot be read, decrypted
 * or parsed is moved aside.
 */
#include "framework/storage/FileUtils.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "framework/helpers/CommonFunction.h"

namespace {

// How many moved-aside copies of one save are kept.
constexpr int kKeptBadCopies = 3;

// Save names come from code, but a name must never reach outside the save directory.
bool IsPlainName(const std::string& name) {
    // The separator test narrows a relative path to a single file name, so "a/b" is refused.
    return engine::fs::IsSafeRelativePath(name) && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

std::filesystem::path FileUtils::SavePath() { return engine::Paths::PersistentDataPath() / "GameDB"; }

std::filesystem::path FileUtils::SaveFilePath(const std::string& name) { return SavePath() / (name + ".dat"); }

bool FileUtils::SaveJson(const std::string& name, const Json& doc) {
    if (!IsPlainName(name)) return ReportSaveFailure(name, "not a plain file name");
    std::string text;
    try {
        text = doc.dump(2);
    } catch (const std::exception& e) {
        return ReportSaveFailure(name, e.what());
    }
    // Serialising and encrypting finish before the disk is touched, so a failure in either leaves
    // the existing save as it was.
    auto coded = CommonFunction::AesEncrypt(text);
    if (!coded) return ReportSaveFailure(name, "encryption failed");
    const auto path = SaveFilePath(name);
    // Temporaries of a write that a crash cut short; only this process writes its saves.
    engine::fs::RemoveStaleTemporaries(path);
    std::string error;
    if (!engine::fs::WriteFileAtomic(path, *coded, &error)) return ReportSaveFailure(name, error);
    return true;
}

std::optional<FileUtils::Json> FileUtils::LoadJson(const std::string& name) {
    if (!IsPlainName(name)) {
        // Logged directly, because ReportUnreadable would build a path from the refused name and
        // try to move that file.
        engine::Log::Error("save file \"" + name + "\" not loaded: not a plain file name");
        return std::nullopt;
    }
    const auto path = SaveFilePath(name);
    // A missing save is a normal result, not a failure: nothing is logged or moved, and the caller
    // sees the same nullopt as for a bad file.
    if (!engine::fs::Exists(SavePath()) || !engine::fs::Exists(path)) return std::nullopt;
    auto text = engine::fs::ReadFile(path);
    if (!text) {
        ReportUnreadable(name, "cannot read the file");
        return std::nullopt;
    }
    std::string error;
    auto plain = CommonFunction::AesDecrypt(*text, &error);
    if (!plain) {
        ReportUnreadable(name, "cannot decrypt: " + error);
        return std::nullopt;
    }
    try {
        return Json::parse(*plain);
    } catch (const std::exception& e) {
        ReportUnreadable(name, std::string("not JSON: ") + e.what());
        return std::nullopt;
    }
}

std::optional<std::string> FileUtils::ReadBuiltinText(std::string_view path) { return engine::BuiltinResources::LoadText(path); }

// Returns false so that SaveJson can log and fail in one statement.
bool FileUtils::ReportSaveFailure(const std::string& name, const std::string& reason) {
    engine::Log::Error("save file " + SaveFilePath(name).string() + " not written (" + reason + "); the previous file is kept");
    return false;
}

void FileUtils::ReportUnreadable(const std::string& name, const std::string& reason) {
    const auto path = SaveFilePath(name);
    // Once moved, the file is gone from the save path, so the next load takes the missing-file
    // route and the next save cannot overwrite the bad copy.
    auto aside = engine::fs::MoveAside(path, kKeptBadCopies);
    engine::Log::Error("save file " + path.string() + " is unreadable (" + reason + "); " +
                       (aside ? "moved aside to " + aside->string() : std::string("it could not be moved aside")));
}

void FileUtils::ReportJsonTextFailure(const std::string& reason) {
    engine::Log::Error("JSON text not loaded: " + reason);
}

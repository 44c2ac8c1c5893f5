/*
 * Encrypts text to Base64 of its AES-ECB ciphertext and reverses the two steps to read it back,
 * both ways with the key from AesKey::Get().
 */
#include "framework/storage/AesKey.h"
#include "framework/helpers/CommonFunction.h"

#include "engine/system/Crypto.h"

std::optional<std::string> CommonFunction::AesEncrypt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    auto cipher = engine::crypto::AesEcbEncrypt(AesKey::Get(), text);
    if (!cipher) return std::nullopt;
    return engine::crypto::Base64Encode(*cipher);
}

// `error` may be null; empty input sets it here, later failures hand it to the engine calls.
std::optional<std::string> CommonFunction::AesDecrypt(std::string_view base64, std::string* error) {
    if (base64.empty()) {
        if (error) *error = "empty input";
        return std::nullopt;
    }
    auto cipher = engine::crypto::Base64Decode(base64, error);
    if (!cipher) return std::nullopt;
    return engine::crypto::AesEcbDecrypt(AesKey::Get(), *cipher, error);
}

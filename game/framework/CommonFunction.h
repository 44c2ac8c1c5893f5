#pragma once
// Static game helpers shared by every subsystem. Each group of helpers is implemented in its own
// source file (named in the group's heading).
#include <optional>
#include <string>
#include <string_view>

class CommonFunction {
public:
    // ---- Save-file cipher (CommonFunctionCipher.cpp) ----
    // AES-256-ECB with PKCS7 padding under the key of AesKey, in standard Base64. A fresh cipher
    // is made on every call.

    // UTF-8 text -> Base64 of its encryption. Nothing for the empty text (not the encryption of
    // zero bytes).
    static std::optional<std::string> AesEncrypt(std::string_view text);
    // Base64 -> decrypted text. Nothing for the empty input, and nothing (with the reason in
    // `error`) for text that is not Base64, was written under another key or is damaged.
    static std::optional<std::string> AesDecrypt(std::string_view base64, std::string* error = nullptr);
};

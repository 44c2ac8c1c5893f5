#pragma once
// The cryptography the game needs, over OpenSSL's EVP interface: AES-256 in ECB mode with PKCS7
// padding, standard Base64, and bytes from the operating system's cryptographic random source.
// None of these throw; failures come back as nothing plus a reason.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::crypto {

// Standard Base64 (alphabet A-Z a-z 0-9 + /) with "=" padding and no line breaks.
std::string Base64Encode(std::string_view bytes);

// Decodes standard Base64. Blanks, tabs and line breaks anywhere are ignored; anything else outside
// the alphabet, misplaced "=" or a length that is not a whole number of 4-character groups fails.
std::optional<std::string> Base64Decode(std::string_view text, std::string* error = nullptr);

// AES-256-ECB with PKCS7 padding. `key` must be exactly 32 bytes; ECB takes no IV.
std::optional<std::string> AesEcbEncrypt(std::string_view key, std::string_view plain, std::string* error = nullptr);
// Fails on a wrong key size, a length that is not a whole number of blocks, or bad padding (which
// is what a wrong key usually gives).
std::optional<std::string> AesEcbDecrypt(std::string_view key, std::string_view cipher, std::string* error = nullptr);

// Fills `out` from the operating system's cryptographic source (getrandom, then OpenSSL's
// generator if that is unavailable). False only if neither answered.
bool SecureRandomBytes(void* out, std::size_t size);

}  // namespace engine::crypto

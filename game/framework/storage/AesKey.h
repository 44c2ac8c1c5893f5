#pragma once
// The key of the save-file cipher: 32 ASCII characters, 24 decimal digits followed by 8 lowercase
// letters, used as the 32 bytes of an AES-256 key. Files written under one key open only under the
// same key.
//
// The value is the build's built-in key unless the environment variable PB_AES_KEY holds a valid
// key when the key is first needed; the app or a test may install another with Set. The key is
// never written to a log or a file, and no error message quotes it.
#include <string>
#include <string_view>

class AesKey {
public:
    static constexpr const char* kEnvironmentVariable = "PB_AES_KEY";

    // The key in use.
    static const std::string& Get();
    // Installs a key; refuses (false, nothing changes) one that is not of the form above.
    static bool Set(std::string_view key);
    // Back to the configured key (environment, else built-in), read again on next use.
    static void Reset();
    // Whether the text has the form of a key: 24 digits then 8 lowercase ASCII letters.
    static bool IsValid(std::string_view key);
};

/*
 * Wraps OpenSSL's EVP calls for AES-256-ECB and Base64, and fills buffers with random bytes. Both
 * cipher directions run through one routine, which checks key and input length before OpenSSL sees
 * them and sizes the output itself. Where a reason is offered, it goes into the caller's optional
 * string and the function returns an empty optional; the random source answers only true or false.
 * No state is kept between calls here, and OpenSSL's own error queue is emptied whenever a reason
 * is read from it.
 */
#include "engine/system/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/random.h>

#include <cerrno>
#include <algorithm>
#include <climits>
#include <memory>

namespace engine::crypto {
namespace {

constexpr std::size_t kAesKeySize = 32;
constexpr std::size_t kAesBlock = 16;

// A null `error` means the caller wants no reason, and the text is then dropped.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// The oldest queued OpenSSL error as text, clearing the queue so later calls start clean.
std::string OpenSslReason(const char* what) {
    // Code 0 means that nothing was queued; the text is then `what` alone.
    unsigned long code = ERR_get_error();
    std::string text = what;
    if (code != 0) {
        char buf[256];
        ERR_error_string_n(code, buf, sizeof buf);
        text += ": ";
        text += buf;
    }
    ERR_clear_error();
    return text;
}

// Lets the smart pointer free the context on each of RunCipher's return paths.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

std::optional<std::string> RunCipher(bool encrypt, std::string_view key, std::string_view in, std::string* error) {
    if (key.size() != kAesKeySize) {
        Fail(error, "AES-256 needs a 32-byte key, got " + std::to_string(key.size()) + " bytes");
        return std::nullopt;
    }
    // EVP lengths are int and the output buffer is one block longer than the input, so the limit
    // leaves room for that block.
    if (in.size() > static_cast<std::size_t>(INT_MAX) - kAesBlock) {
        Fail(error, "input too large");
        return std::nullopt;
    }
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) {
        Fail(error, OpenSslReason("cannot make a cipher context"));
        return std::nullopt;
    }
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1) {
        Fail(error, OpenSslReason("cannot set up AES-256-ECB"));
        return std::nullopt;
    }
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);  // PKCS7
    // Padding adds 1 to 16 bytes when encrypting. For 20 bytes in, the buffer is 36: Update writes
    // one whole block (n1 = 16), Final the padded rest (n2 = 16), and the text is cut to 32.
    std::string out(in.size() + kAesBlock, '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    int n1 = 0;
    int n2 = 0;
    // Final continues where Update stopped, hence o + n1. When decrypting, it is also the step
    // that checks the padding, so the output counts only after both calls succeed.
    if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1) {
        Fail(error, OpenSslReason(encrypt ? "AES encryption failed" : "AES decryption failed (wrong key, damaged data or bad padding)"));
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(n1) + static_cast<std::size_t>(n2));
    return out;
}

bool IsBase64Char(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // Four characters for each started group of 3 bytes, plus one for the NUL that EVP_EncodeBlock
    // appends: 4 bytes need 4 * 2 + 1 = 9, and the final resize leaves 8.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    // EVP_EncodeBlock takes an int length; feed it in slices that are whole 3-byte groups.
    constexpr std::size_t kSlice = 3 * (1u << 20);
    std::size_t written = 0;
    // Only the last slice can be shorter than kSlice, so "=" can appear only at the very end. The
    // NUL after one slice is overwritten by the next.
    for (std::size_t at = 0; at < bytes.size(); at += kSlice) {
        std::size_t len = std::min(kSlice, bytes.size() - at);
        written += static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()) + written,
                                                            reinterpret_cast<const unsigned char*>(bytes.data()) + at,
                                                            static_cast<int>(len)));
    }
    out.resize(written);
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text, std::string* error) {
    std::string clean;
    clean.reserve(text.size());
    for (unsigned char c : text) {
        if (IsBlank(c)) continue;
        if (!IsBase64Char(c) && c != '=') {
            Fail(error, "not Base64: unexpected character");
            return std::nullopt;
        }
        clean.push_back(static_cast<char>(c));
    }
    if (clean.size() % 4 != 0) {
        Fail(error, "not Base64: length is not a multiple of 4");
        return std::nullopt;
    }
    std::size_t pad = 0;
    while (pad < clean.size() && clean[clean.size() - 1 - pad] == '=') ++pad;
    // The first "=" must belong to the run at the end. "QQ==" has pad 2 and its first "=" at 2,
    // not below 4 - 2, and passes; "Q=Q=" has pad 1 and its first "=" at 1, below 3, and fails.
    if (pad > 2 || clean.find('=') < clean.size() - pad) {
        Fail(error, "not Base64: misplaced padding");
        return std::nullopt;
    }
    if (clean.size() > static_cast<std::size_t>(INT_MAX)) {
        Fail(error, "input too large");
        return std::nullopt;
    }
    std::string out(clean.size() / 4 * 3, '\0');
    // For "QQ==" this returns 3 although only one byte is real; subtracting the pad of 2 leaves
    // "A".
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(clean.data()),
                            static_cast<int>(clean.size()));
    if (n < 0) {
        Fail(error, OpenSslReason("not Base64"));
        return std::nullopt;
    }
    // EVP_DecodeBlock counts the padding as zero bytes; drop them.
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}

std::optional<std::string> AesEcbEncrypt(std::string_view key, std::string_view plain, std::string* error) {
    return RunCipher(true, key, plain, error);
}

std::optional<std::string> AesEcbDecrypt(std::string_view key, std::string_view cipher, std::string* error) {
    return RunCipher(false, key, cipher, error);
}

bool SecureRandomBytes(void* out, std::size_t size) {
    auto* p = static_cast<unsigned char*>(out);
    std::size_t left = size;
    // getrandom may deliver fewer bytes than asked, so the pointer and the remainder move
    // together. After an error other than an interruption the bytes already written stay, and
    // RAND_bytes fills only the rest. A size of 0 succeeds without touching `out`.
    while (left > 0) {
        ssize_t n = ::getrandom(p, left, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (left == 0) return true;
    if (left > static_cast<std::size_t>(INT_MAX)) return false;
    return RAND_bytes(p, static_cast<int>(left)) == 1;
}

}  // namespace engine::crypto

/*
 * Checks Base64, AES-256 in ECB mode and the random source with known answers, round trips and
 * input that has to be refused. Decoding, encryption and decryption return a result that may be
 * empty and accept a string for the error text. Keys and blocks of the known answer are written as
 * hex and pass through the two local helpers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/system/Crypto.h"

using namespace engine::crypto;

namespace {
std::string FromHex(std::string_view hex) {
    std::string out;
    // Two digits make one byte, so "ff" becomes 255. The bound i + 1 drops an odd last digit, and
    // std::stoi throws on a pair such as "zz".
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}
std::string ToHex(std::string_view bytes) {
    static const char* d = "0123456789abcdef";
    std::string out;
    // The loop variable must be unsigned: a negative char from 0x80 upwards would index before the
    // digit table.
    for (unsigned char c : bytes) { out.push_back(d[c >> 4]); out.push_back(d[c & 15]); }
    return out;
}
}  // namespace

TEST(Base64, StandardVectorsBothWays) {
    struct Case { const char* plain; const char* coded; };
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd", "//79"}};
    for (auto& c : cases) {
        // The plain text is passed as a C string, so no case here can contain a zero byte.
        EXPECT_EQ(Base64Encode(c.plain), c.coded);
        auto back = Base64Decode(c.coded);
        ASSERT_TRUE(back) << c.coded;
        EXPECT_EQ(*back, c.plain);
    }
}

TEST(Base64, LongInputHasNoLineBreaksAndBlanksAreIgnoredOnRead) {
    std::string big(1000, 'x');
    std::string coded = Base64Encode(big);
    EXPECT_EQ(coded.find('\n'), std::string::npos);
    EXPECT_EQ(*Base64Decode(coded.substr(0, 40) + "\r\n" + coded.substr(40) + "\n"), big);
}

TEST(Base64, MalformedTextFails) {
    const char* cases[] = {"Zm9", "Zm9v!", "Zg=a", "Z===", "=Zm9", "Zg==Zg==", "中文"};
    for (const char* c : cases) {
        std::string error;
        EXPECT_FALSE(Base64Decode(c, &error)) << c;
        EXPECT_FALSE(error.empty()) << c;
    }
}

TEST(Aes, KnownAnswerOfTheStandardTestVector) {
    // The AES-256 example vector; PKCS7 then adds one full block of padding (16 x 0x10).
    const std::string key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const std::string plain = FromHex("00112233445566778899aabbccddeeff");
    auto cipher = AesEcbEncrypt(key, plain);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u);
    // The second block holds padding alone, so the vector's answer is compared with the first 16
    // bytes.
    EXPECT_EQ(ToHex(cipher->substr(0, 16)), "8ea2b7ca516745bfeafc49904b496089");
    EXPECT_EQ(*AesEcbDecrypt(key, *cipher), plain);
}

TEST(Aes, RoundTripsAndRefusesBadInput) {
    const std::string key(32, 'k');
    for (size_t len : {0u, 1u, 15u, 16u, 17u, 1000u}) {
        std::string plain(len, 'p');
        auto cipher = AesEcbEncrypt(key, plain);
        ASSERT_TRUE(cipher);
        // Padding is present even at a full block: 15 bytes give 16, but 16 bytes give 32.
        EXPECT_EQ(cipher->size(), (len / 16 + 1) * 16);
        EXPECT_EQ(*AesEcbDecrypt(key, *cipher), plain);
    }
    auto cipher = *AesEcbEncrypt(key, "some text to protect");
    std::string error;
    // ECB has no integrity check, so a wrong key shows up through the padding. Key and text are
    // fixed, which makes the outcome repeatable.
    EXPECT_FALSE(AesEcbDecrypt(std::string(32, 'K'), cipher, &error)) << "wrong key gives bad padding";
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(AesEcbDecrypt(key, cipher.substr(0, 31)));
    EXPECT_FALSE(AesEcbDecrypt(key, ""));
    EXPECT_FALSE(AesEcbEncrypt(std::string(31, 'k'), "x", &error));
    EXPECT_NE(error.find("32-byte"), std::string::npos);
}

TEST(SecureRandom, FillsTheBuffer) {
    unsigned char a[64] = {};
    unsigned char b[64] = {};
    ASSERT_TRUE(SecureRandomBytes(a, sizeof a));
    ASSERT_TRUE(SecureRandomBytes(b, sizeof b));
    EXPECT_NE(std::string(reinterpret_cast<char*>(a), 64), std::string(reinterpret_cast<char*>(b), 64));
}

/*
 * Checks the ciphers, digests and text encodings of Crypto against published vectors, and that
 * malformed input raises CipherError. Inputs are written as hex and decoded by Crypto::FromHex, so
 * a fault there shows up in the cipher tests too. Each cipher test encrypts, compares the leading
 * blocks, then decrypts the whole to get the plain text back.
 */
#include "engine/services/crypto.h"

#include <gtest/gtest.h>

namespace {

std::string Hex(std::string_view digits) {
    return Crypto::FromHex(digits);
}

// The published vectors have no padding, so only their own blocks are compared.

TEST(Crypto, AesMatchesNistSp80038a) {
    const std::string key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = Hex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");

    const std::string ecb = Crypto::EncryptAesEcb(plain, key);
    EXPECT_EQ(Crypto::ToHex(ecb.substr(0, 32)), "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870");
    // The plain text fills two blocks of 16 bytes, so padding adds a third: 16 bytes that each
    // hold the count 16, or 0x10. ECB encrypts equal blocks alike, so encrypting that block by
    // itself gives the same bytes.
    EXPECT_EQ(ecb.substr(32), Crypto::EncryptAesEcb(std::string(16, '\x10'), key).substr(0, 16));
    EXPECT_EQ(Crypto::DecryptAesEcb(ecb, key), plain);

    const std::string cbc = Crypto::EncryptAesCbc(plain, key, iv);
    EXPECT_EQ(Crypto::ToHex(cbc.substr(0, 32)), "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
    EXPECT_EQ(Crypto::DecryptAesCbc(cbc, key, iv), plain);

    // The key's length picks the variant: 16 bytes here for AES-128, 32 above for AES-256.
    const std::string shortKey = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    EXPECT_EQ(Crypto::ToHex(Crypto::EncryptAesEcb(plain, shortKey).substr(0, 16)), "3ad77bb40d7a3660a89ecaf32466ef97");
}

TEST(Crypto, DesMatchesFips81) {
    const std::string key = Hex("0123456789abcdef");
    const std::string iv = Hex("1234567890abcdef");
    const std::string cipher = Crypto::EncryptDesCbc("Now is the time for all ", key, iv);
    // The text is exactly three blocks of 8 bytes; the padding makes a fourth, which is cut off
    // here.
    EXPECT_EQ(Crypto::ToHex(cipher.substr(0, 24)), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    EXPECT_EQ(Crypto::DecryptDesCbc(cipher, key, iv), "Now is the time for all ");
}

TEST(Crypto, DigestsAndBase64MatchRfc1321And6070And4648) {
    EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // SHA-1 yields 20 bytes at a time, so 25 bytes need a second block, cut to 5.
    EXPECT_EQ(
        Crypto::ToHex(Crypto::Pbkdf2("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25)),
        "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Crypto::ToBase64(bytes), text);
        EXPECT_EQ(Crypto::FromBase64(text), bytes);
    }
}

TEST(Crypto, BadInputRaisesTheCipherError) {
    // In turn: padding left out, a lone digit with too few bits for a byte, padding alone, text
    // after the padding, a space, and the digits of the URL alphabet.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9 ", "Zm-_"})
        EXPECT_THROW(Crypto::FromBase64(text), CipherError) << text;
    for (const char* text : {"a", "0g", "-1"}) EXPECT_THROW(Crypto::FromHex(text), CipherError) << text;

    const std::string key(32, 'k');
    const std::string cipher = Crypto::EncryptAesEcb("", key);
    // A wrong key shows only in the padding it decrypts to. Keep this pair fixed, as another could
    // yield valid padding by chance.
    EXPECT_THROW(Crypto::DecryptAesEcb(cipher, std::string(32, 'x')), CipherError);
    // Empty text encrypts to one block of padding; without its first byte, 15 are left, which is
    // no whole block.
    EXPECT_THROW(Crypto::DecryptAesEcb(cipher.substr(1), key), CipherError);
    EXPECT_THROW(Crypto::EncryptAesEcb("", "short"), CipherError);
    EXPECT_THROW(Crypto::EncryptAesCbc("", key, "short"), CipherError);
    EXPECT_THROW(Crypto::EncryptDesCbc("", "123456789", "12345678"), CipherError);
}

}  // namespace

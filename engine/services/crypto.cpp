/*
 * Wraps OpenSSL's ciphers, digest, key derivation and Base64 for bytes held in strings, and
 * converts hexadecimal itself. The AES and DES methods check the key's length and choose a cipher,
 * then Run takes the whole input through it in one go. Refused input and failed cipher runs throw
 * CipherError, so an empty result is a real one. Nothing is kept between calls.
 */
#include "engine/services/crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <charconv>
#include <memory>

namespace {

constexpr size_t kDesKeySize = 8;
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The values are those that EVP_CipherInit_ex expects for its direction.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

// An empty view may hold a null pointer, which EVP_CipherInit_ex would take for a key or vector to
// be set later.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

// The string must already have its full size, as the library writes straight into it.
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

// The key goes to OpenSSL as a bare pointer, from which it reads as many bytes as the cipher
// needs. Callers must therefore match the key's length to the cipher first.
std::string Run(const EVP_CIPHER* cipher, Direction direction, std::string_view input, std::string_view key,
                std::string_view iv) {
    const int ivSize = EVP_CIPHER_get_iv_length(cipher);
    // ECB has a vector length of 0, so it accepts an empty vector and nothing else.
    if (Size(iv) != ivSize) throw CipherError(fmt::format("the initialisation vector must have {} bytes", ivSize));

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding makes the output longer than the input by up to one block. With AES, 20 bytes
    // encrypt to 32: the update writes 16 and the final step 16 more.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The steps must run in this order, and the first failure skips the rest. The final step
    // writes behind the body, and when decrypting it also checks the padding.
    const bool succeeded = context &&
                           EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), direction) == 1 &&
                           EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)) == 1 &&
                           EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) == 1;
    if (!succeeded)
        throw CipherError(direction == kEncrypt ? "the cipher failed"
                                                : "the cipher text is damaged or has another key");
    output.resize(body + tail);
    return output;
}

// The key's length alone picks the variant, which gives Run the match it relies on.
const EVP_CIPHER* Aes(std::string_view key, bool chained) {
    switch (key.size()) {
        case 16: return chained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
        case 24: return chained ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
        case 32: return chained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
        default: throw CipherError("an AES key must have 16, 24 or 32 bytes");
    }
}

/// Single DES is only in OpenSSL's legacy provider; triple DES with the key repeated gives the same bytes.
std::string RunDes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    if (key.size() != kDesKeySize) throw CipherError("a DES key must have 8 bytes");
    // Triple DES encrypts, decrypts and encrypts. With one key three times over, the first two
    // cancel out and a single DES remains.
    return Run(EVP_des_ede3_cbc(), direction, input, std::string(key).append(key).append(key), iv);
}

}  // namespace

std::string Crypto::EncryptAesEcb(std::string_view plain, std::string_view key) {
    return Run(Aes(key, false), kEncrypt, plain, key, {});
}

std::string Crypto::DecryptAesEcb(std::string_view cipher, std::string_view key) {
    return Run(Aes(key, false), kDecrypt, cipher, key, {});
}

std::string Crypto::EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv) {
    return Run(Aes(key, true), kEncrypt, plain, key, iv);
}

std::string Crypto::DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Run(Aes(key, true), kDecrypt, cipher, key, iv);
}

std::string Crypto::EncryptDesCbc(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunDes(kEncrypt, plain, key, iv);
}

std::string Crypto::DecryptDesCbc(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunDes(kDecrypt, cipher, key, iv);
}

std::string Crypto::Md5Hex(std::string_view bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (EVP_Digest(In(bytes), bytes.size(), Out(digest), &size, EVP_md5(), nullptr) != 1)
        throw CipherError("MD5 is not available");
    // The buffer has room for the longest digest; MD5 fills 16 bytes, hence 32 digits.
    digest.resize(size);
    return ToHex(digest);
}

std::string Crypto::Pbkdf2(std::string_view phrase, std::string_view salt, int iterations, int byteCount) {
    // Checked before the string is made, since a negative count would turn into a huge size.
    if (iterations < 1 || byteCount < 1) throw CipherError("a derived key needs at least one iteration and one byte");
    std::string key(byteCount, '\0');
    if (PKCS5_PBKDF2_HMAC_SHA1(phrase.data(), Size(phrase), In(salt), Size(salt), iterations, byteCount, Out(key)) !=
        1) {
        throw CipherError("the key could not be derived");
    }
    return key;
}

std::string Crypto::ToBase64(std::string_view bytes) {
    // Rounds up to whole groups of three bytes, four digits each, and adds one for the zero that
    // EVP_EncodeBlock writes at the end. Four bytes need 8 digits and that zero; the resize drops
    // it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
    return text;
}

std::string Crypto::FromBase64(std::string_view text) {
    // The library lets blanks and misplaced padding through, and counts the padding as bytes.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    // For "TQ==" the digits are "TQ" and the padding is 2: three bytes are decoded and the last
    // two cut off, which leaves one. In a text of "=" alone no digits remain, and its padding
    // decides.
    const size_t padding = text.size() - digits.size();
    const bool wellFormed =
        text.size() % 4 == 0 && padding <= 2 && digits.find_first_not_of(kBase64Digits) == std::string_view::npos;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (!wellFormed || EVP_DecodeBlock(Out(bytes), In(text), Size(text)) < 0)
        throw CipherError("the text is not Base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Crypto::ToHex(std::string_view bytes) {
    std::string text;
    // The leading zero matters, as FromHex reads digits in pairs: byte 10 gives "0a".
    for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

std::string Crypto::FromHex(std::string_view text) {
    if (text.size() % 2 != 0) throw CipherError("hexadecimal digits must come in pairs");
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const char* end = text.data() + i + 2;
        unsigned char byte = 0;
        // Parsing stops at the first character that is not a digit, so "1g" and "0x" end early and
        // are refused. Upper case is accepted.
        if (std::from_chars(end - 2, end, byte, 16).ptr != end) throw CipherError("the text is not hexadecimal");
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

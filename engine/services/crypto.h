#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Bad Base64, hexadecimal, padding, or length of a key or vector.
struct CipherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Ciphers, digests and encodings. Bytes travel in strings, and every cipher pads by PKCS#7.
class Crypto {
public:
    /// An AES key has 16, 24 or 32 bytes, and its vector 16.
    static std::string EncryptAesEcb(std::string_view plain, std::string_view key);
    static std::string DecryptAesEcb(std::string_view cipher, std::string_view key);
    static std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv);
    static std::string DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv);
    /// A DES key and its vector have 8 bytes each.
    static std::string EncryptDesCbc(std::string_view plain, std::string_view key, std::string_view iv);
    static std::string DecryptDesCbc(std::string_view cipher, std::string_view key, std::string_view iv);

    /// 32 lower-case hexadecimal digits.
    static std::string Md5Hex(std::string_view bytes);
    /// With HMAC-SHA1.
    static std::string Pbkdf2(std::string_view phrase, std::string_view salt, int iterations, int byteCount);

    static std::string ToBase64(std::string_view bytes);
    /// Strict: the standard alphabet, in whole padded groups, with no blanks.
    static std::string FromBase64(std::string_view text);
    static std::string ToHex(std::string_view bytes);
    static std::string FromHex(std::string_view text);
};

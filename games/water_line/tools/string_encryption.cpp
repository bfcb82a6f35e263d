/*
 * Turns text into Base64 of its DES-CBC cipher and back again, with the key and the vector read
 * from the settings at each call. When the cipher throws CipherError, both directions return their
 * input unchanged.
 */
#include "games/water_line/tools/string_encryption.h"

#include "engine/services/crypto.h"
#include "engine/services/settings.h"

namespace water_line {

std::string StringEncryption::Keys() {
    // The setting holds hex digits, two for each byte, so the eight-byte block of DES takes
    // sixteen of them.
    return Crypto::FromHex(Settings::GetString("water_line.des_vector"));
}

std::string StringEncryption::encryptKey() {
    return Settings::GetString("water_line.des_key");
}

std::string StringEncryption::EncryptDES(const std::string& text) {
    constexpr size_t kKeyLength = 8;
    try {
        return Crypto::ToBase64(Crypto::EncryptDesCbc(text, encryptKey().substr(0, kKeyLength), Keys()));
    } catch (const CipherError&) {
        return text;
    }
}

std::string StringEncryption::DecryptDES(const std::string& text) {
    try {
        return Crypto::DecryptDesCbc(Crypto::FromBase64(text), encryptKey(), Keys());
    } catch (const CipherError&) {
        Log::Info("catch");
        return text;
    }
}

}  // namespace water_line

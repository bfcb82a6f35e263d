/*
 * Keeps values encrypted in the store behind Saved(), under hashed names. A value becomes text,
 * gets a digest appended, is encrypted and is then stored as Base64; reading reverses these steps
 * and compares the digest. A read that fails at some step yields an empty string, which the typed
 * getters turn into the caller's default. Names, key and initialisation vector derive from
 * settings, so a change there makes existing entries unreachable or unreadable.
 */
#include "games/number_merge/Root/security_stashel.h"

#include <charconv>

#include "engine/services/crypto.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"

namespace Root {
namespace {

// Feeds both derivations below, so another count gives other names and keys, and existing entries
// can no longer be found.
constexpr int kIterations = 1000;

// The type follows the fallback passed in. The whole text must be a number that fits: "12x" or a
// value too large gives the fallback.
template <class T>
T Parse(const std::string& text, T fallback) {
    if (text.empty()) return fallback;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

const SecurityStashel::Keys& SecurityStashel::Derived() {
    // A static local is initialised once, on first use, even with several threads. The slow
    // derivation is thus not repeated, and later changes to the settings have no effect in this
    // run.
    static const Keys keys = [] {
        const std::string salt = Crypto::FromHex(Settings::GetString("secure_store.salt"));
        const std::string names = Settings::GetString("secure_store.name_phrase");
        const std::string values = Settings::GetString("secure_store.value_phrase");
        // One derivation yields the key followed by the initialisation vector. The sizes count
        // bits, hence the division by 8 for bytes.
        const std::string derived = Crypto::Pbkdf2(values, salt, kIterations, (keySize + blockSize) / 8);
        return Keys{Crypto::ToBase64(Crypto::Pbkdf2(names, salt, kIterations, blockSize / 8)),
                    derived.substr(0, keySize / 8), derived.substr(keySize / 8, blockSize / 8)};
    }();
    return keys;
}

std::string SecurityStashel::MakeHash(const std::string& text) {
    return Crypto::Md5Hex(text);
}

std::string SecurityStashel::EncryptBytes(const std::string& plain) {
    return Crypto::EncryptAesCbc(plain, Derived()._keys, Derived()._iv);
}

std::string SecurityStashel::DecryptBytes(const std::string& cipher) {
    return Crypto::DecryptAesCbc(cipher, Derived()._keys, Derived()._iv);
}

std::string SecurityStashel::Encrypt(const std::string& input) {
    return Crypto::ToBase64(EncryptBytes(input));
}

std::string SecurityStashel::Decrypt(const std::string& input) {
    return DecryptBytes(Crypto::FromBase64(input));
}

// The same key must always give the same name, because reading, writing and deleting each work it
// out anew.
std::string SecurityStashel::EntryName(const std::string& key) {
    return MakeHash(key + Derived()._saltForKey);
}

void SecurityStashel::SetSecurityValue(const std::string& key, const std::string& value) {
    // The digest goes behind the value inside the encrypted text, so "42" is stored as "42"
    // followed by its digest.
    Saved().SetString(EntryName(key), Encrypt(value + MakeHash(value)));
}

// An empty result may mean a missing entry, a failed decryption, a digest that does not match, or
// a stored empty string; callers cannot tell these apart.
std::string SecurityStashel::GetSecurityValue(const std::string& key) {
    const std::string stored = Saved().GetString(EntryName(key));
    if (stored.empty()) return {};
    std::string plain;
    try {
        plain = Decrypt(stored);
    } catch (const CipherError&) {
        return {};
    }
    // Text shorter than a digest would make the subtraction below wrap around, so it is refused
    // first.
    if (plain.size() < static_cast<size_t>(_hashLen)) return {};
    const std::string value = plain.substr(0, plain.size() - _hashLen);
    return MakeHash(value) == plain.substr(plain.size() - _hashLen) ? value : std::string();
}

void SecurityStashel::SetInt(const std::string& key, int value) {
    SetSecurityValue(key, std::to_string(value));
}

void SecurityStashel::SetLong(const std::string& key, long long value) {
    SetSecurityValue(key, std::to_string(value));
}

// Without a precision, to_chars writes the shortest text that reads back as the same float,
// whatever the locale; 0.1f becomes "0.1". The buffer is long enough for any float in this form.
void SecurityStashel::SetFloat(const std::string& key, float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    SetSecurityValue(key, std::string(text, end));
}

void SecurityStashel::SetString(const std::string& key, const std::string& value) {
    SetSecurityValue(key, value);
}

int SecurityStashel::GetInt(const std::string& key, int defaultValue) {
    return Parse(GetSecurityValue(key), defaultValue);
}

long long SecurityStashel::GetLong(const std::string& key, long long defaultValue) {
    return Parse(GetSecurityValue(key), defaultValue);
}

float SecurityStashel::GetFloat(const std::string& key, float defaultValue) {
    return Parse(GetSecurityValue(key), defaultValue);
}

std::string SecurityStashel::GetString(const std::string& key, const std::string& defaultValue) {
    std::string value = GetSecurityValue(key);
    return value.empty() ? defaultValue : value;
}

// Decrypts and checks the value instead of looking for the name, so a damaged entry counts as
// absent.
bool SecurityStashel::HasKey(const std::string& key) {
    return !GetSecurityValue(key).empty();
}

void SecurityStashel::DeleteKey(const std::string& key) {
    Saved().DeleteKey(EntryName(key));
}

// Clears the whole shared store, including the entries StashelModule keeps there unencrypted.
void SecurityStashel::DeleteAll() {
    Saved().DeleteAll();
}

}  // namespace Root

/*
 * Wraps two services: text encryption, and saved values with a check beside them. A setter writes
 * a digest of the type, private key, salt and value, then the index of the salt, then the value
 * itself. A getter reads the value, works the digest out again and returns the fallback when the
 * two differ. Changing the private key in the settings therefore makes values saved earlier read
 * as their fallback.
 */
#include "shell/tools/checked_storage.h"

#include "engine/core/random.h"
#include "engine/services/crypto.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"

namespace shell {
namespace {

// A key takes three entries: "coins" also owns "coins_encryption_check" and "coins_used_key", so
// these must not serve as keys of their own.
constexpr const char* kCheckSuffix = "_encryption_check";
constexpr const char* kSaltSuffix = "_used_key";

std::string Thousandths(float value) {
    // Both 1.2345 and 1.2349 give "1234", so they share a digest for the same salt.
    return fmt::format("{:.0f}", std::floor(value * 1000) + 0.0f);  // adding 0 turns -0 into 0
}

}  // namespace

std::string EncryptDecipherTool::key() {
    return Settings::GetString("text_cipher.key");
}

std::string EncryptDecipherTool::Encrypt(std::string_view text, std::string_view keyText) {
    return Crypto::ToBase64(Crypto::EncryptAesEcb(text, keyText));
}

std::string EncryptDecipherTool::Decipher(std::string_view text, std::string_view keyText) {
    // Undoes Encrypt in reverse, Base64 first, and needs the same key text.
    return Crypto::DecryptAesEcb(Crypto::FromBase64(text), keyText);
}

std::string EncryptedPlayerPrefs::privateKey() {
    return Settings::GetString("checked_prefs.private_key");
}

std::vector<std::string> EncryptedPlayerPrefs::keys() {
    return Settings::GetStrings("checked_prefs.salts");
}

// Each setter stores the check first: if that cannot be made, the old value stays readable.

void EncryptedPlayerPrefs::SetInt(const std::string& key, int value) {
    SaveEncryption(key, "int", std::to_string(value));
    Saved().SetInt(key, value);
}

void EncryptedPlayerPrefs::SetFloat(const std::string& key, float value) {
    SaveEncryption(key, "float", Thousandths(value));
    Saved().SetFloat(key, value);
}

void EncryptedPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    SaveEncryption(key, "string", value);
    Saved().SetString(key, value);
}

int EncryptedPlayerPrefs::GetInt(const std::string& key, int fallback) {
    const int value = Saved().GetInt(key);
    return CheckEncryption(key, "int", std::to_string(value)) ? value : fallback;
}

float EncryptedPlayerPrefs::GetFloat(const std::string& key, float fallback) {
    const float value = Saved().GetFloat(key);
    return CheckEncryption(key, "float", Thousandths(value)) ? value : fallback;
}

std::string EncryptedPlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    const std::string value = Saved().GetString(key);
    return CheckEncryption(key, "string", value) ? value : fallback;
}

bool EncryptedPlayerPrefs::HasKey(const std::string& key) {
    // Looks for the value without checking it, so a getter may still return its fallback.
    return Saved().HasKey(key);
}

void EncryptedPlayerPrefs::DeleteKey(const std::string& key) {
    for (const char* suffix : {"", kCheckSuffix, kSaltSuffix}) Saved().DeleteKey(key + suffix);
}

std::string EncryptedPlayerPrefs::Md5(std::string_view text) {
    return Crypto::Md5Hex(text);
}

std::string EncryptedPlayerPrefs::Digest(std::string_view type, std::string_view salt, std::string_view value) {
    // The type is part of the text, so an int 5 and a string "5" have different digests.
    return Md5(fmt::format("{}_{}_{}_{}", type, privateKey(), salt, value));
}

void EncryptedPlayerPrefs::SaveEncryption(const std::string& key, std::string_view type, std::string_view value) {
    const std::vector<std::string> salts = keys();
    Require(!salts.empty(), "give the setting \"checked_prefs.salts\" at least one text");
    const int index = Random::Shared().Range(0, static_cast<int>(salts.size()));
    Saved().SetString(key + kCheckSuffix, Digest(type, salts[index], value));
    // The index is stored, not the salt. Add new salts at the end of the setting, since reordering
    // or removing them can break the match for saved values.
    Saved().SetInt(key + kSaltSuffix, index);
}

bool EncryptedPlayerPrefs::CheckEncryption(const std::string& key, std::string_view type, std::string_view value) {
    const std::vector<std::string> salts = keys();
    const int index = Saved().GetInt(key + kSaltSuffix);
    // A shortened list can leave a saved index past its end.
    if (index < 0 || index >= std::ssize(salts)) return false;
    return Saved().FindString(key + kCheckSuffix) == Digest(type, salts[index], value);
}

}  // namespace shell

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shell {

/// Turns a text into Base64 of its AES-ECB cipher and back. A bad key or cipher text throws `CipherError`.
class EncryptDecipherTool {
public:
    /// The default, from the settings.
    static std::string key();

    static std::string Encrypt(std::string_view text) { return Encrypt(text, key()); }
    static std::string Encrypt(std::string_view text, std::string_view keyText);
    static std::string Decipher(std::string_view text) { return Decipher(text, key()); }
    static std::string Decipher(std::string_view text, std::string_view keyText);
};

/// Stores a salted digest beside each value, so that one changed outside the app reads as the default.
class EncryptedPlayerPrefs {
public:
    // From the settings.
    static std::string privateKey();
    /// The salts, of which each value picks one at random.
    static std::vector<std::string> keys();

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int fallback = 0);
    /// The check covers three decimals.
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static std::string Md5(std::string_view text);

private:
    static void SaveEncryption(const std::string& key, std::string_view type, std::string_view value);
    static bool CheckEncryption(const std::string& key, std::string_view type, std::string_view value);
    static std::string Digest(std::string_view type, std::string_view salt, std::string_view value);
};

}  // namespace shell

#pragma once

#include <string>

// The encrypted layer over the key-value store: entry names are hashed with a salt, values are encrypted and carry a
// check. The salt and the two pass phrases are settings; entries written with other values cannot be read.
namespace Root {

class SecurityStashel {
public:
    static constexpr int keySize = 256;
    static constexpr int blockSize = 128;
    static constexpr int _hashLen = 32;

    /// 32 lower-case hexadecimal digits.
    static std::string MakeHash(const std::string& text);
    static std::string EncryptBytes(const std::string& plain);
    static std::string DecryptBytes(const std::string& cipher);
    /// Base64 of the encryption.
    static std::string Encrypt(const std::string& input);
    /// Throws on text that is not Base64 or does not decrypt.
    static std::string Decrypt(const std::string& input);

    static void SetSecurityValue(const std::string& key, const std::string& value);
    /// Empty when absent, undecodable or failing its check.
    static std::string GetSecurityValue(const std::string& key);
    /// The name the entry is stored under.
    static std::string EntryName(const std::string& key);

    static void SetInt(const std::string& key, int value);
    static void SetLong(const std::string& key, long long value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue);
    static long long GetLong(const std::string& key, long long defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// Every entry of the store, the other games' too.
    static void DeleteAll();
    /// The store commits each frame's writes by itself.
    static void Save() {}

private:
    struct Keys {
        std::string _saltForKey;
        std::string _keys;
        std::string _iv;
    };
    /// Derived at the first use, from the settings.
    static const Keys& Derived();
};

}  // namespace Root

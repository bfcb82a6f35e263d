#pragma once

#include <string>

#include "engine/core/component.h"

namespace water_line {

/// DES in CBC mode between a text and Base64. What cannot be done gives the input back.
class StringEncryption final : public Component {
public:
    /// The initialisation vector and the key, from the settings.
    static std::string Keys();
    static std::string encryptKey();

    static std::string EncryptDES(const std::string& text);
    static std::string DecryptDES(const std::string& text);
};

}  // namespace water_line

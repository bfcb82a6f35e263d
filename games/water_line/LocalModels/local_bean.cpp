/*
 * Decodes one record of a binary table from a view of the whole file. The entry method sets the
 * view and the cursor and takes the length word, then the derived row pulls its fields in file
 * order. Each read goes through readBytes, which checks the bounds and moves the cursor.
 */
#include "games/water_line/LocalModels/local_bean.h"

#include <array>
#include <bit>
#include <stdexcept>

#include "engine/core/strings.h"

namespace water_line::LocalModels {

int LocalBean::readFromBytes(std::string_view bytes, int startPos) {
    raws = bytes;
    position = startPos;
    messageLength = readShort();
    const bool accepted = readImpl();
    raws = {};
    return accepted ? position : -1;
}

float LocalBean::readFloat() {
    return std::bit_cast<float>(readInt());
}

double LocalBean::readDouble() {
    return std::bit_cast<double>(readLong());
}

int64_t LocalBean::readDate() {
    const uint64_t milliseconds = ReadBigEndian(8);
    // The stored value counts from 1970, so 1,000 ms becomes 10,000,000 ticks past t19700101.
    return static_cast<int64_t>(milliseconds * time_factor + t19700101);
}

std::string LocalBean::readLocalString() {
    const int length = readShort() - 2;
    if (length < 0) throw std::out_of_range("a text's length word is below 2");
    std::string bytes(length, '\0');
    readBytes(bytes);
    return EncodeUtf8(DecodeUtf8(bytes));
}

void LocalBean::readBytes(std::span<char> buffer) {
    // The sign is tested first because the sum is unsigned: -1 plus a size of 2 would wrap to 1
    // and could pass.
    if (position < 0 || position + buffer.size() > raws.size())
        throw std::out_of_range("a record runs past the end of the file");
    position += static_cast<int>(raws.copy(buffer.data(), buffer.size(), position));
}

uint64_t LocalBean::ReadBigEndian(int byteCount) {
    std::array<char, 8> buffer{};
    const auto bytes = std::span(buffer).first(byteCount);
    readBytes(bytes);
    uint64_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

}  // namespace water_line::LocalModels

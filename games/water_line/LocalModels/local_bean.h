#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace water_line::LocalModels {

class LocalBean;

/// Makes the rows of one table.
class BeanBuilder {
public:
    virtual ~BeanBuilder() = default;
    virtual std::unique_ptr<LocalBean> createBean() const = 0;
    virtual std::string GetFilename() const = 0;
};

/// One row of a binary table, with a reader for each big-endian field encoding. Reading outside the file throws.
class LocalBean : public BeanBuilder {
public:
    /// Dates are ticks of 100 ns since the year 1.
    static constexpr int64_t t19700101 = 621'355'968'000'000'000;
    static constexpr int time_factor = 10'000;

    /// Reads the record at `startPos` and answers where the next begins, or -1 if the row refused it.
    int readFromBytes(std::string_view bytes, int startPos);
    int16_t getLength() const { return messageLength; }

protected:
    virtual bool readImpl() = 0;

    int16_t readShort() { return static_cast<int16_t>(ReadBigEndian(2)); }
    int32_t readInt() { return static_cast<int32_t>(ReadBigEndian(4)); }
    int64_t readLong() { return static_cast<int64_t>(ReadBigEndian(8)); }
    bool readBool() { return readShort() == 1; }
    float readFloat();
    double readDouble();
    int64_t readDate();
    /// A length word that counts itself, then UTF-8.
    std::string readLocalString();
    std::string readCommonString() { return readLocalString(); }
    void readBytes(std::span<char> buffer);
    static std::string toCommonString(std::string text) { return text; }

private:
    uint64_t ReadBigEndian(int byteCount);

    int16_t messageLength = 0;
    int position = 0;
    std::string_view raws;  // the whole file, only while the row is being read
};

}  // namespace water_line::LocalModels

/*
 * Loads a table file and feeds its rows to a callback. The file is a row count followed by records
 * laid end to end, with no index, so a row's answer is the only way to find where the next one
 * starts. A missing file or a read past the end is logged and answered with false.
 */
#include "games/water_line/LocalModels/local_model.h"

#include <stdexcept>

#include "engine/core/resources.h"
#include "games/water_line/base/resource_manager.h"

namespace water_line::LocalModels {
namespace {

constexpr int kHeaderSize = 4;

}  // namespace

int LocalModelBase::GetElementCount(std::string_view bytes) {
    if (bytes.size() < kHeaderSize) throw std::out_of_range("the file is too short to hold a row count");
    uint32_t count = 0;
    // The first byte is the highest: 00 00 01 02 gives 258.
    for (const char byte : bytes.substr(0, kHeaderSize)) count = count << 8 | static_cast<uint8_t>(byte);
    return static_cast<int>(count);
}

bool LocalModelBase::ReadRows(const BeanBuilder& builder, const std::function<void(LocalBean&)>& receive) {
    const std::string path = GetDbFileName(builder.GetFilename());
    const auto bytes = Resources::Read(AssetPath(path));
    if (!bytes) {
        Log::Error("Config file:" + path + " not Find");
        return false;
    }
    try {
        int position = kHeaderSize;
        for (int left = GetElementCount(*bytes); left > 0; --left) {
            const auto row = builder.createBean();
            position = row->readFromBytes(*bytes, position);
            if (position < 0) Log::Error("read resource file failed :: " + path);
            receive(*row);
        }
    } catch (const std::out_of_range& failure) {
        Log::Error(fmt::format("{}: {}", path, failure.what()));
        // Rows handed over before the failure stay with the receiver.
        return false;
    }
    return true;
}

}  // namespace water_line::LocalModels

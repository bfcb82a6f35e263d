/*
 * Turns JSON text into the settings, shapes and skins that towers are built from, and separately
 * into the level list of RoadConfig. For the tower file, LoadLevelData fetches the text,
 * ReadLevelData parses and checks it, and DefaultLevelData steps in when either fails. Helpers
 * report a bad record by throwing, and the two public readers catch that, so no exception from
 * parsing reaches their callers. Both fill a local result first and hand it over only when the
 * whole text has been read.
 */
#include "games/tower_descent/tower/level_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/data_reader.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "games/tower_descent/tower/figure.h"

namespace tower_descent {
namespace {

using nlohmann::json;

// Has to match a path that RegisterTemplates registers, because the fallback tower is built from
// it.
constexpr std::string_view kDefaultShape = "tower_descent/figures/round6";

// What a tower may hold: anything beyond is clamped, so that a damaged file cannot build a tower without end.
constexpr int kLongestTower = 400;  // figures
constexpr int kMostParts = 10000;   // an index into a part list

// Each field's default goes in as the fallback, followed by the lowest and highest value allowed.
// Clamping comes before CheckSettings: a length of -5 becomes 0 here and is then refused there if
// a length is required.
RoadSettings ReadSettings(const DataReader& file, const json& record) {
    RoadSettings s;
    s.length = file.Number(record, "length", s.length, 0, kLongestTower);
    s.startEmpty = file.Number(record, "startEmpty", s.startEmpty, 0, kLongestTower);
    s.fillMain = file.Number(record, "fillMain", s.fillMain, 0, 100);
    s.sectorFill = file.Number(record, "sectorFill", s.sectorFill, 0, 100);
    s.sectorLenMin = file.Number(record, "sectorLenMin", s.sectorLenMin, 0, kLongestTower);
    s.sectorLenMax = file.Number(record, "sectorLenMax", s.sectorLenMax, 0, kLongestTower);
    s.sectorLenRandom = file.Number(record, "sectorLenRandom", s.sectorLenRandom, 0, kLongestTower);
    return s;
}

// A missing key is fine and gives the fallback, but a key that is present must hold a readable
// colour: a value that is not a string throws from get, and an unreadable one throws below.
Color ReadColor(const json& record, const char* key, Color fallback) {
    if (!record.contains(key)) return fallback;
    const auto color = Color::Parse(record.at(key).get<std::string>());
    if (!color) throw std::runtime_error(fmt::format("\"{}\" is not a colour", key));
    return *color;
}

BallDownSkin ReadSkin(const json& record) {
    BallDownSkin skin;
    skin.colBG1 = ReadColor(record, "colBG1", skin.colBG1);
    skin.colBG2 = ReadColor(record, "colBG2", skin.colBG2);
    skin.colWall = ReadColor(record, "colWall", skin.colWall);
    skin.colBall = ReadColor(record, "colBall", skin.colBall);
    skin.colObj1 = ReadColor(record, "colObj1", skin.colObj1);
    skin.colObj2 = ReadColor(record, "colObj2", skin.colObj2);
    skin.colObj3 = ReadColor(record, "colObj3", skin.colObj3);
    return skin;
}

// A missing key throws from at(). Faults name the key and the record, so a bad third entry of
// "settings" is reported as settings[2].
std::vector<RoadSettings> ReadSettingsList(const DataReader& reader, const json& file, const char* key,
                                           bool hasLength) {
    std::vector<RoadSettings> list;
    for (const json& record : file.at(key)) {
        list.push_back(ReadSettings(reader, record));
        const std::string fault = CheckSettings(list.back(), hasLength);
        // The record is already in the list, so its index is one less than the size.
        if (!fault.empty()) throw std::runtime_error(fmt::format("{}[{}]: {}", key, list.size() - 1, fault));
    }
    if (list.empty()) throw std::runtime_error(fmt::format("\"{}\" is empty", key));
    return list;
}

}  // namespace

std::string CheckSettings(const RoadSettings& s, bool hasLength) {
    if (hasLength && s.length < 1) return "a tower needs a length of 1 or more";
    // Either value alone is enough: a minimum of 1 passes with no random part, and a minimum of 0
    // passes with a random part of 2 but not of 1.
    if (s.sectorLenMin < 1 && s.sectorLenRandom < 2)
        return "its sectors can have no length (sectorLenMin below 1 and sectorLenRandom below 2)";
    return {};
}

// On failure the error holds the first fault met and nothing of the data is returned; on success
// the error is left as it was.
std::optional<LevelData> ReadLevelData(std::string_view text, std::string& error) {
    try {
        const json file = json::parse(text);
        const DataReader reader{std::string(kLevelDataPath)};
        LevelData data;
        data.settings = ReadSettingsList(reader, file, "settings", true);
        // Their lengths come from the level.
        data.loop = ReadSettingsList(reader, file, "settingsLoop", false);
        for (const json& shape : file.at("shapes")) {
            const std::string path = shape.get<std::string>();
            // The part count is worked out from the path alone, so a shape can be refused before
            // its template is instantiated.
            const int parts = RoadBuilder::PartsOf(path);
            if (parts < 1 || parts > Figure::kMaxParts)
                throw std::runtime_error(
                    fmt::format("shape \"{}\" is not a figure of 1 to {} parts", path, Figure::kMaxParts));
            data.shapes.push_back(path);
        }
        // A skin may name just some of its colours, as ReadSkin keeps the defaults for the others.
        for (const json& skin : file.at("skins")) data.skins.push_back(ReadSkin(skin));
        // at() throws for a missing list but accepts an empty one, which would leave the builder
        // nothing to pick from.
        if (data.shapes.empty() || data.skins.empty())
            throw std::runtime_error("\"shapes\" and \"skins\" need an entry");
        return data;
    } catch (const std::exception& fault) {
        // The JSON library's parse and type errors derive from std::exception, so they end here
        // along with the faults thrown above.
        error = fault.what();
        return std::nullopt;
    }
}

LevelData DefaultLevelData() {
    BallDownSkin skin;
    skin.colBG1 = Color::Hex(0x8FD3FF);
    skin.colBG2 = Color::Hex(0x4D6BFF);
    skin.colWall = Color::Hex(0x1F2544);
    skin.colBall = Color::Hex(0xFF6B6B);
    skin.colObj1 = Color::Hex(0xFFC93C);
    skin.colObj2 = Color::Hex(0x2EC4A6);
    // The order follows LevelData's fields: settings, loop, shapes, skins. One entry in each meets
    // the rule that ReadLevelData enforces, that no list is empty.
    return {{RoadSettings{}}, {RoadSettings{}}, {std::string(kDefaultShape)}, {skin}};
}

LevelData LoadLevelData() {
    const auto text = Resources::Read(kLevelDataPath);
    // This text is logged only when there is no file; ReadLevelData replaces it when the content
    // is at fault.
    std::string error = "the file is missing";
    if (text) {
        if (auto data = ReadLevelData(*text, error)) return *std::move(data);
    }
    Log::Error(fmt::format("{}: {}; playing plain towers instead", kLevelDataPath, error));
    return DefaultLevelData();
}

const BallDownLevel* RoadConfig::GetLevel(int i) const {
    // The pointer leads into m_levels, so it must not be kept across a Read, which replaces the
    // list.
    return i >= 0 && i < static_cast<int>(m_levels.size()) ? &m_levels[i] : nullptr;
}

void RoadConfig::Awake() {
    const auto text = Resources::Read(kResource);
    // A missing or empty resource passes silently and leaves the list alone; only text that fails
    // to read is logged.
    if (text && !text->empty() && !Read(*text)) Log::Error(fmt::format("{}: not a list of levels", kResource));
}

bool RoadConfig::Read(std::string_view text) {
    try {
        const json file = json::parse(text);
        LevelsJSON read;
        const DataReader reader{std::string(kResource)};
        // An absent key keeps the level's default list, while a present one replaces it, each
        // index held between 0 and kMostParts.
        const auto indexes = [&reader](const json& record, const char* key, std::vector<int>& into) {
            if (!record.contains(key)) return;
            into.clear();
            for (const json& index : reader.List(record, key))
                into.push_back(reader.NumberOf(index, key, 0, 0, kMostParts));
        };
        for (const json& record : file.at("levels")) {
            BallDownLevel level;
            level.numCars = reader.Number(record, "numCars", level.numCars, 0, 100);
            level.numSegments = reader.Number(record, "numSegments", level.numSegments, 0, 100);
            level.carSpeed = reader.Number(record, "carSpeed", level.carSpeed, 0.0f, 100.0f);
            level.minCarDistance = reader.Number(record, "minCarDistance", level.minCarDistance, 0.0f, 100.0f);
            level.maxCarDistance = reader.Number(record, "maxCarDistance", level.maxCarDistance, 0.0f, 100.0f);
            indexes(record, "listParts", level.listParts);
            indexes(record, "listFinishParts", level.listFinishParts);
            read.levels.push_back(std::move(level));
        }
        // Nothing before this touches m_levels, so a throw halfway through keeps the old list. An
        // empty "levels" array counts as success and clears it.
        m_levels = std::move(read.levels);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Writes the same keys that Read looks up, so its text can be read back; a key renamed in one
// place must be renamed in the other.
std::string RoadConfig::ToJSON() const {
    json levels = json::array();
    for (const BallDownLevel& level : m_levels) {
        levels.push_back({{"numCars", level.numCars},
                          {"numSegments", level.numSegments},
                          {"carSpeed", level.carSpeed},
                          {"minCarDistance", level.minCarDistance},
                          {"maxCarDistance", level.maxCarDistance},
                          {"listParts", level.listParts},
                          {"listFinishParts", level.listFinishParts}});
    }
    return json{{"levels", levels}}.dump(4);
}

namespace {

std::string Clamped(const std::vector<std::string>& list, int i) {
    // Has to come first: for an empty list the upper bound would be -1, below the lower one, which
    // std::clamp does not allow. With three entries, -1 gives the first and 7 the last.
    if (list.empty()) return {};
    return list[std::clamp(i, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

std::string RoadParts::GetPart(int i) const {
    return Clamped(m_listParts, i);
}

std::string RoadParts::GetFinishPart(int i) const {
    return Clamped(m_listFinishParts, i);
}

}  // namespace tower_descent

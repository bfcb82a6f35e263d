/*
 * Converts hints, map elements, settings and vectors to and from JSON, and finds and saves the
 * files. A hint's points are themselves JSON strings, so reading one takes two passes: the record
 * first, then each point through `JsonTools`. The parsers report bad input by throwing.
 * `ParseHint` turns that into a logged error and no record for `JsonControl`; other callers have
 * to catch it themselves.
 */
#include "games/water_line/data/json_records.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "games/water_line/base/resource_manager.h"

namespace water_line {
namespace {

constexpr auto kDataFolder = "assets/water_line";
constexpr float kFarthestPoint = 1e4f;

std::string Hundredths(float value) {
    // `nearbyint` rounds halves to even in the default rounding mode: 0.125 becomes 12.5, then 12,
    // and is written as "0.12", while 0.375 becomes 37.5, then 38, and "0.38".
    const double rounded = std::nearbyint(static_cast<double>(value) * 100) / 100;
    std::string text = fmt::format("{:.2f}", rounded == 0 ? 0 : rounded);  // never "-0"
    // Stops at the point, so zeros before it survive: "1.50" becomes "1.5", and "100.00" becomes
    // "100." and then loses the point below.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

// Throws for a missing axis, for a value that is not a number, and for one beyond 10000 either
// way.
float Coordinate(const nlohmann::json& point, const char* axis) {
    const double value = point.at(axis).get<double>();
    if (std::abs(value) > kFarthestPoint) throw std::out_of_range("a point lies far outside any level");
    return static_cast<float>(value);
}

std::optional<JsonLinesPrompt> ParseHint(const std::string& path, const std::string& text) {
    try {
        return JsonTools::GetTForJsonString<JsonLinesPrompt>(text);
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("The hint file {} is malformed: {}", path, failure.what()));
        return std::nullopt;
    }
}

}  // namespace

std::string JsonBase::GetJsonPath() const {
    return fmt::format("{}/Resources/Json", kDataFolder);
}

std::string JsonBase::GetJsonFilePath() const {
    return GetJsonPath() + "/" + name + ".json";
}

std::string JsonBase::GetJsonData() const {
    // The ordered kind keeps the fields in the order they are written; the plain one would sort
    // them by key.
    nlohmann::ordered_json json;
    json["name"] = name;
    WriteFields(json);
    return json.dump();
}

JsonLinesPrompt JsonLinesPrompt::FromJson(const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    JsonLinesPrompt record;
    record.name = json.value("name", "");
    for (const auto& line : json.at("lines"))
        record.lines.push_back({line.at("points").get<std::vector<std::string>>()});
    // Parses every point now, so that a malformed one throws here, where `ParseHint` can catch it,
    // and not at a later use.
    record.Data();
    return record;
}

std::string JsonLinesPrompt::GetJsonPath() const {
    return JsonBase::GetJsonPath() + "/LinePrompt";
}

std::string JsonLinesPrompt::GetJsonFilePath() const {
    return GetJsonPath() + "/Line" + name + ".json";
}

// Later changes to `lines` do not show once the strokes have been parsed.
const JsonLinesPrompt::Strokes& JsonLinesPrompt::Data() {
    if (_data) return *_data;
    Strokes strokes;
    for (const LinePoint& line : lines) {
        auto& stroke = strokes.emplace_back();
        for (const std::string& point : line.points) stroke.push_back(JsonTools::GetVector2ForJsonString(point));
    }
    // Stored only when complete: if a point throws, `_data` stays empty and no partial strokes are
    // kept.
    return _data.emplace(std::move(strokes));
}

void JsonLinesPrompt::WriteFields(nlohmann::ordered_json& json) const {
    // Starts as an array so that a hint without strokes is written as `[]` and not as null.
    auto& strokes = json["lines"] = nlohmann::ordered_json::array();
    for (const LinePoint& line : lines) strokes.emplace_back()["points"] = line.points;
}

Vec3 JsonMapElement::Pos() const {
    return JsonTools::GetVector3ForJsonString(pos);
}

Vec3 JsonMapElement::Euler() const {
    return JsonTools::GetVector3ForJsonString(euler);
}

Vec3 JsonMapElement::Scale() const {
    return JsonTools::GetVector3ForJsonString(scale);
}

void JsonMapElement::WriteFields(nlohmann::ordered_json& json) const {
    json["index"] = index;
    json["parentIndex"] = parentIndex;
    json["pos"] = pos;
    json["euler"] = euler;
    json["scale"] = scale;
}

JsonData JsonData::FromJson(const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    // `contains` answers false for anything but an object, so without this check a bare array or
    // number would pass as settings that lack both tables.
    if (!json.is_object()) throw std::invalid_argument("the settings are not a JSON object");
    const auto table = [&json](const char* key) -> std::optional<std::vector<int>> {
        if (!json.contains(key)) return std::nullopt;
        std::vector<int> values;
        for (const double value : json.at(key).get<std::vector<double>>()) values.push_back(TruncateToInt(value));
        return values;
    };
    return {table("GameLevelPoints"), table("GameTimesInteral")};
}

std::optional<JsonLinesPrompt> JsonControl::GetLinePrompt(int mapID) const {
    JsonLinesPrompt named;
    named.name = std::to_string(mapID);
    // Map 7 gives "Json/LinePrompt/Line7"; the readers put the app's folder in front.
    const std::string path = named.GetJsonResourcePath();
    const auto text = ResourceManager::Load<TextAsset>(path);
    return text ? ParseHint(path, *text) : std::nullopt;
}

std::vector<JsonLinesPrompt> JsonControl::GetAllLinePrompt() const {
    std::vector<JsonLinesPrompt> records;
    for (const std::string& path : Resources::List(AssetPath("Json/LinePrompt"))) {
        // Listed paths go straight to `Resources`, past the cache and without another `AssetPath`.
        // A malformed file is left out and the rest are still read.
        if (auto record = ParseHint(path, Resources::Read(path).value_or(""))) records.push_back(std::move(*record));
    }
    return records;
}

std::string JsonTools::GetJsonStringForVector2(Vec2 vector) {
    // Doubled braces are literal ones to the formatter.
    return fmt::format(R"({{"x":{0},"y":{1}}})", Hundredths(vector.x), Hundredths(vector.y));
}

std::string JsonTools::GetJsonStringForVector3(Vec3 vector) {
    return fmt::format(R"({{"x":{0},"y":{1},"z":{2}}})", Hundredths(vector.x), Hundredths(vector.y),
                       Hundredths(vector.z));
}

Vec2 JsonTools::GetVector2ForJsonString(const std::string& text) {
    const auto point = nlohmann::json::parse(text);
    return {Coordinate(point, "x"), Coordinate(point, "y")};
}

Vec3 JsonTools::GetVector3ForJsonString(const std::string& text) {
    const auto point = nlohmann::json::parse(text);
    return {Coordinate(point, "x"), Coordinate(point, "y"), Coordinate(point, "z")};
}

void JsonTools::SaveFile(const std::string& folder, const std::string& fileName, const std::string& text) {
    // Opening a file does not create its folder.
    CheckPath(folder);
    SaveFile(folder + "/" + fileName, text);
}

void JsonTools::SaveFile(const std::string& filePath, const std::string& text) {
    std::filesystem::remove(filePath);
    std::ofstream file(filePath, std::ios::binary);
    file << text;
    // Closing flushes the buffer, so the check below also sees a write that fails only at that
    // point.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + filePath);
    Log::Info("save file : " + text);
}

void JsonTools::CheckPath(const std::string& folder) {
    std::filesystem::create_directories(folder);
}

}  // namespace water_line

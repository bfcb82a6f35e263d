#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "games/water_line/base/singletons.h"

namespace water_line {

/// A named record that is kept as JSON text.
class JsonBase {
public:
    virtual ~JsonBase() = default;

    virtual std::string GetJsonPath() const;
    virtual std::string GetJsonFilePath() const;
    virtual std::string GetJsonResourcePath() const { return "Json"; }
    /// Compact, with the base's fields first.
    std::string GetJsonData() const;

    std::string name;

protected:
    virtual void WriteFields(nlohmann::ordered_json& /*json*/) const {}
};

/// The hint of one map.
class JsonLinesPrompt final : public JsonBase {
public:
    /// One stroke, as JSON vector strings in drawing space.
    struct LinePoint {
        std::vector<std::string> points;
    };
    using Strokes = std::vector<std::vector<Vec2>>;

    /// Throws unless the text and every point in it are well formed.
    static JsonLinesPrompt FromJson(const std::string& text);

    std::string GetJsonPath() const override;
    std::string GetJsonFilePath() const override;
    std::string GetJsonResourcePath() const override { return "Json/LinePrompt/Line" + name; }
    /// The strokes' points, parsed at the first call.
    const Strokes& Data();

    std::vector<LinePoint> lines;

private:
    void WriteFields(nlohmann::ordered_json& json) const override;

    std::optional<Strokes> _data;
};

/// One object of a map, for export. The three vectors are JSON vector strings.
class JsonMapElement final : public JsonBase {
public:
    Vec3 Pos() const;
    Vec3 Euler() const;
    Vec3 Scale() const;

    int index = 0;
    int parentIndex = 0;
    std::string pos;
    std::string euler;
    std::string scale;

private:
    void WriteFields(nlohmann::ordered_json& json) const override;
};

struct MapJson {
    std::vector<JsonMapElement> data;
};

/// The remote settings; a table that the file lacks is none.
struct JsonData {
    /// Throws unless the text is an object whose tables are arrays of integers.
    static JsonData FromJson(const std::string& text);

    std::optional<std::vector<int>> GameLevelPoints;
    std::optional<std::vector<int>> GameTimesInteral;
};

/// Finds the hint files.
class JsonControl : public SingletonClass<JsonControl> {
public:
    static constexpr auto mapJsonPath = "Json/Map";

    /// None when the map has no file, or a malformed one.
    std::optional<JsonLinesPrompt> GetLinePrompt(int mapID) const;
    std::vector<JsonLinesPrompt> GetAllLinePrompt() const;
    /// The hint files are read-only in the app.
    void SaveAllLinePrompt(const std::vector<JsonLinesPrompt>& /*records*/) const {}
};

/// Vectors as JSON text, and saving text files.
class JsonTools final : public Component {
public:
    /// `{"x":1.5,"y":-3}`: each part is rounded to hundredths, halves to even.
    static std::string GetJsonStringForVector2(Vec2 vector);
    static std::string GetJsonStringForVector3(Vec3 vector);
    /// These throw for a malformed text.
    static Vec2 GetVector2ForJsonString(const std::string& text);
    static Vec3 GetVector3ForJsonString(const std::string& text);
    template <class T>
    static T GetTForJsonString(const std::string& text) {
        return T::FromJson(text);
    }

    /// The assets are read-only in the app.
    static void SaveJsonData(const JsonBase& /*record*/) {}
    static void SaveFile(const std::string& folder, const std::string& fileName, const std::string& text);
    static void SaveFile(const std::string& filePath, const std::string& text);
    static void CheckPath(const std::string& folder);
};

}  // namespace water_line

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/tower_descent/tower/road_builder.h"

namespace tower_descent {

/// What the data file gives the tower builder and the level's looks.
struct LevelData {
    std::vector<RoadSettings> settings;  // the first levels, two each
    std::vector<RoadSettings> loop;      // cycled afterwards
    std::vector<std::string> shapes;     // figure templates
    std::vector<BallDownSkin> skins;
};

/// The file's path among the assets.
inline constexpr std::string_view kLevelDataPath = "tower_descent/towers.json";

/// Refuses the whole text, saying why, when a record could not be built: a tower whose sectors can have no length, a
/// shape that is not a figure of 1 to 10 parts, an empty list or a colour that does not read.
std::optional<LevelData> ReadLevelData(std::string_view text, std::string& error);
/// The game's file, or after a logged error a plain tower that still plays.
LevelData LoadLevelData();
LevelData DefaultLevelData();

/// A settings record's own faults; empty when it can be built.
std::string CheckSettings(const RoadSettings& settings, bool hasLength);

/// A level of another kind of game mode, read from the text resource "levels" and used by nothing.
struct BallDownLevel {
    int numCars = 6;
    int numSegments = 3;
    float carSpeed = 2;
    float minCarDistance = 2;
    float maxCarDistance = 5;
    std::vector<int> listParts;
    std::vector<int> listFinishParts;
};

struct LevelsJSON {
    std::vector<BallDownLevel> levels;
};

/// Holds the levels of the "levels" text resource.
class RoadConfig final : public Component {
public:
    static constexpr std::string_view kResource = "tower_descent/levels";

    std::vector<BallDownLevel> m_levels;

    /// Null outside the list.
    const BallDownLevel* GetLevel(int i) const;
    /// The levels as indented JSON, as the resource holds them.
    std::string ToJSON() const;
    /// False, with the list unchanged, for text that is not such a record.
    bool Read(std::string_view text);

private:
    void Awake() override;
};

/// Part templates for that other mode.
class RoadParts final : public Component {
public:
    std::vector<std::string> m_listParts;
    std::vector<std::string> m_listFinishParts;

    /// Clamped into the list; empty when the list is.
    std::string GetPart(int i) const;
    std::string GetFinishPart(int i) const;
};

}  // namespace tower_descent

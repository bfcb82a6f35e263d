#pragma once

#include <map>

#include "games/water_line/play/flow_object.h"
#include "shell/water_singleton.h"

namespace water_line {

class LevelDataItem;

inline constexpr auto kFlowerTemplate = "Kastels/Obs/flower";
inline constexpr auto kFlowerPictureName = "hua (2)";

/// The flower that waits in one cup.
struct FlowerInfo {
    Ref<ObsCup> own;
    Ref<Node> go;
    Ref<SpriteRenderer> picFlowerIcon;
    std::map<int, std::vector<Ref<TweenComponent>>> tws;  // by group

    void Play() const;
    void SetFlowerIcon(const std::string& iconName) const;
};

/// The root of a level's map: it names the taps, finds the cups and plants a flower in each.
class MapElement final : public Component {
public:
    FlowEmissionInfo emission;
    std::vector<FlowEmissionInfo> emissList;
    /// Filled when it starts.
    std::vector<Ref<ObsCup>> listCup;

    const LevelDataItem& LevelData() const;
    void SetData(const LevelDataItem& data) { levelData = &data; }
    void DestorySelf() { node().Destroy(); }

private:
    void Start() override;

    std::vector<std::shared_ptr<FlowerInfo>> flowers;
    const LevelDataItem* levelData = nullptr;  // the data modules outlive the scene
};

/// Loads and keeps the maps.
class MapControl final : public shell::WaterSingleton<MapControl> {
public:
    /// Of the selected level.
    static int MapID();
    /// Null when the map is missing or damaged.
    MapElement* LoadMap(int mapID);
    void ClearAll();

private:
    std::map<int, Ref<MapElement>> mapDic;
};

}  // namespace water_line

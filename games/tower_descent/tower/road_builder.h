#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/node.h"

namespace tower_descent {

/// The rules of one kind of tower: how long it is and how its walls are laid out, sector by sector.
struct RoadSettings {
    int length = 40;          // figures
    int startEmpty = 5;       // figures at the top without walls
    int fillMain = 10;        // wall chance in percent per part in the short sectors
    int sectorFill = 50;      // the same in the long sectors
    int sectorLenMin = 6;     // least length of a long sector
    int sectorLenMax = 20;    // its bound, which it never reaches
    int sectorLenRandom = 5;  // the bound of a short sector's length

    bool operator==(const RoadSettings&) const = default;
};

/// The colours of a level.
struct BallDownSkin {
    Color colBG1 = kWhite;  // the gradient behind, at the top
    Color colBG2 = kBlack;  // and at the bottom
    Color colWall = kBlack;
    Color colBall = kWhite;
    Color colObj1 = kWhite;  // passable parts at the top of the tower
    Color colObj2 = kWhite;  // and at the bottom
    Color colObj3 = kWhite;  // unused
};

/// Builds the tower of a level under `m_objCore`: figures stacked downwards, each turned against the one above and
/// coloured from top to bottom, with walls laid out sector by sector, the finish below and the pole through them.
class RoadBuilder final : public Component {
public:
    static constexpr int kMaskSize = 10;
    static constexpr int kActiveDepth = 30;   // figures shown below the top one
    static constexpr int kMaskedChance = 60;  // percent, for sectors that mask at random
    static constexpr float kScaleSwing = 0.1f;

    std::string m_prefBrick;  // when set, every figure is made from it
    std::string m_prefFinish;
    Ref<Node> m_objCylinder;
    Ref<Node> m_objCore;
    int m_selectLevel = -1;                    // a fixed settings index; -1 chooses by level
    float m_offset = 0.28f;                    // between two figures
    float m_rotateStep = 2;                    // radians from one figure to the next
    std::vector<RoadSettings> m_settings;      // two levels each
    std::vector<RoadSettings> m_seetingsLoop;  // cycled afterwards
    std::vector<int> m_mask;
    std::string m_currShape;

    /// Returns the number of figures.
    int Build(int iLevel, const BallDownSkin& skin, const std::string& shape);
    void UpdateVisible();
    /// The first figure that is not smashed, or zero.
    Vec3 TopFigurePos() const;
    void HideUnvisible();
    void Clear();
    RoadSettings GetSettings(int i);
    Vec3 BuildSector(int i, int len, int fullLen, int levelNum, int fill);
    /// Entry i of the list becomes 1 where part i is a wall.
    static void FillArrayWall(std::vector<int>& list, int count, int percFill, float depth);
    Node& CreateFigure(Vec3 pos, float rotate);
    /// The same sine wave along the tower for every figure of a level.
    static float GetScale(int k, int count, int level);
    Node& CreateFinish(Vec3 pos);
    /// The part count of a figure template; 0 for none.
    static int PartsOf(const std::string& shape);

private:
    void Awake() override;

    BallDownSkin m_skin;
};

class SkinMan final : public Component {
public:
    static inline Ref<SkinMan> _instance;
    static Ref<SkinMan> Instance() { return _instance; }

    SkinMan() { _instance = *this; }

    std::vector<BallDownSkin> m_list;

    const BallDownSkin& GetSkin(int i) const;
};

class ShapeMan final : public Component {
public:
    static inline Ref<ShapeMan> _instance;
    static Ref<ShapeMan> Instance() { return _instance; }

    ShapeMan() { _instance = *this; }

    std::vector<std::string> m_list;  // figure templates

    const std::string& GetShape(int level) const;
};

/// Entry i of a list of that length, for any i.
int Wrap(long long i, size_t count);

}  // namespace tower_descent

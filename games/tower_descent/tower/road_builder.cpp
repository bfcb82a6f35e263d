/*
 * Turns a level number into a stack of figures with walls, a finish and a pole. Build clears the
 * old tower, picks the settings, then alternates short and long sectors until the length is used
 * up. Each sector fills the shared m_mask once and applies it to some or all of its figures.
 * Random draws come from one shared generator, except the scale wave, which has its own. Figures
 * from index 30 down start inactive, and each UpdateVisible call reveals one more.
 */
#include "games/tower_descent/tower/road_builder.h"

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "games/tower_descent/tower/figure.h"

namespace tower_descent {
namespace {

constexpr int kPoleExtra = 4;  // figures' worth of pole beyond the tower
constexpr int kPoleAbove = 3;  // of them above the top figure
// A looped tower has 100 figures on the first loop level and two more on each later one, up to
// 200.
constexpr long long kLoopStart = 100;
constexpr long long kLoopEnd = 200;
constexpr int kSecondGapTries = 10;

}  // namespace

// C++ keeps the sign of the dividend in %, so n is added before the second %: -1 in a list of 5
// gives -1, then 4. A count of 0 would divide by zero, so callers check for an empty list first.
int Wrap(long long i, size_t count) {
    const auto n = static_cast<long long>(count);
    return static_cast<int>((i % n + n) % n);
}

void RoadBuilder::Awake() {
    m_mask.assign(kMaskSize, 0);
}

int RoadBuilder::PartsOf(const std::string& shape) {
    if (shape.empty() || !Templates::Exists(shape)) return 0;
    const auto* figure = Templates::Original(shape).Get<Figure>();
    return figure ? figure->m_numParts : 0;
}

// A fixed index runs through both lists as if joined: with three settings, 4 picks loop entry 1.
// It returns the entry with the length stored in it.
RoadSettings RoadBuilder::GetSettings(int i) {
    const auto n = static_cast<long long>(m_settings.size());
    const auto m = static_cast<long long>(m_seetingsLoop.size());
    if (m_selectLevel >= 0) {
        if (m_selectLevel < n) return m_settings[m_selectLevel];
        if (m > 0) return m_seetingsLoop[Wrap(m_selectLevel - n, m_seetingsLoop.size())];
        return {};
    }
    const long long level = std::max(i, 0);
    // With three settings, levels 0 to 5 use entries 0, 0, 1, 1, 2, 2 and level 6 enters the loop.
    // Without a loop list the last entry serves all later levels.
    if (level < 2 * n || m == 0) {
        if (n == 0) return {};
        const int k = static_cast<int>(std::min(level / 2, n - 1) % n);
        Log::Warning(fmt::format("SN= {}", k));
        return m_settings[k];
    }
    const long long j = level - 2 * n;
    const int index = Wrap(j, m_seetingsLoop.size());
    Log::Warning(fmt::format("SN2= {}", index));
    // A reference, so the computed length also replaces the one stored in the loop entry. The
    // tenth loop level has j = 9 and gets 118 figures.
    RoadSettings& record = m_seetingsLoop[index];
    record.length = static_cast<int>(std::clamp(2 * j + kLoopStart, kLoopStart, kLoopEnd));
    return record;
}

int RoadBuilder::Build(int iLevel, const BallDownSkin& skin, const std::string& shape) {
    m_currShape = shape;
    m_skin = skin;
    Clear();
    const RoadSettings s = GetSettings(iLevel);
    Random& random = Random::Shared();
    Vec3 last{};
    int len = 0;
    if (s.startEmpty > 0) {
        len = std::min(s.startEmpty, s.length);
        // It is also the last sector when the tower has no other.
        if (len > 0) last = BuildSector(0, len, s.length, iLevel, 0);
    }
    // Only positive draws move len forward, so the settings must be able to yield one. Both draws
    // are cut to the figures left, which makes the sectors end exactly at s.length.
    while (len < s.length) {
        const int a = std::min(random.Range(0, s.sectorLenRandom), s.length - len);
        if (a > 0) {
            last = BuildSector(len, a, s.length, iLevel, s.fillMain);
            len += a;
        }
        const int b = std::min(random.Range(s.sectorLenMin, s.sectorLenMax), s.length - len);
        if (b > 0) {
            last = BuildSector(len, b, s.length, iLevel, s.sectorFill);
            len += b;
        }
    }
    // One step below the last figure: 40 figures end at -39 steps and the finish sits at -40. An
    // empty tower puts it one step below the origin.
    CreateFinish(last + Vec3{0, -m_offset, 0});

    if (m_objCylinder) {
        // For 40 figures d is 44 steps. The centre lies at -22 + 3 = -19 steps, so the pole
        // reaches from 3 above the top figure to 41 below it, one step past the finish. Halving d
        // for the scale fits a mesh two units tall.
        const float d = m_offset * static_cast<float>(std::max(s.length, 0) + kPoleExtra);
        m_objCylinder->SetLocalScale({1, d / 2, 1});
        m_objCylinder->SetLocalPosition({0, -d / 2 + kPoleAbove * m_offset, 0});
    }
    return s.length;
}

Vec3 RoadBuilder::BuildSector(int i, int len, int fullLen, int levelNum, int fill) {
    const int parts = PartsOf(m_currShape);
    // The depth is that of the sector's first figure, so one mask serves the whole sector.
    FillArrayWall(m_mask, parts, fill, fullLen > 0 ? static_cast<float>(i) / static_cast<float>(fullLen) : 0);
    Random& random = Random::Shared();
    const int c = random.Range(0, 3);
    Vec3 last{};
    for (int j = 0; j < len; ++j) {
        const int k = i + j;
        // Divided by fullLen - 1 so that the last figure gets exactly colObj2; a single figure
        // stays at colObj1.
        const float along = fullLen > 1 ? static_cast<float>(k) / static_cast<float>(fullLen - 1) : 0;
        const Color color = Lerp(m_skin.colObj1, m_skin.colObj2, along);
        Node& node = CreateFigure({0, -m_offset * static_cast<float>(k), 0}, m_rotateStep * static_cast<float>(k));
        // With c = 0 each figure takes the mask by chance, with 1 all do, and with 2 every other
        // one starting with the first. Testing c first also keeps j % c from dividing by zero.
        const bool masked = c == 0 ? random.Range(0, 100) < kMaskedChance : j % c == 0;
        if (auto* figure = node.Get<Figure>()) {
            if (masked) {
                figure->SetMask(m_mask, color, m_skin.colWall);
            } else {
                figure->SetColors(color, m_skin.colWall);
            }
        }
        node.SetActive(k < kActiveDepth);
        node.SetLocalScale(GetScale(k, fullLen, levelNum));
        last = node.LocalPosition();
    }
    return last;
}

void RoadBuilder::FillArrayWall(std::vector<int>& list, int count, int percFill, float depth) {
    count = std::clamp(count, 0, static_cast<int>(list.size()));
    Random& random = Random::Shared();
    for (int idx = 0; idx < count; ++idx) list[idx] = random.Range(0, 100) < percFill ? 1 : 0;
    // Must come before all_of, which is true for an empty range and would lead to a write without
    // a valid index.
    if (count == 0) return;
    const auto first = list.begin();
    // Walls all round would leave no gap, so one part is opened.
    if (std::all_of(first, first + count, [](int entry) { return entry == 1; })) list[random.Range(0, count)] = 0;
    // In the upper half a lone gap gets company if there are at least four parts. A sector
    // starting at figure 10 of 40 has depth 0.25 and qualifies; one starting at 20 does not.
    if (depth >= 0.5f || count < 4 || std::count(first, first + count, 0) != 1) return;

    Log::Warning("ADD RAND");
    const int g = static_cast<int>(std::find(first, first + count, 0) - first);
    const auto beside = [g](int r) { return r >= g - 1 && r <= g + 1; };
    // Starting at the gap itself makes the loop draw at least once. With g = 4 it rejects 3, 4 and
    // 5; after ten tries the last draw stands.
    int r = g;
    for (int tries = 0; tries < kSecondGapTries && beside(r); ++tries) r = random.Range(0, kMaskSize);
    if (r < static_cast<int>(list.size())) list[r] = 0;
}

Node& RoadBuilder::CreateFigure(Vec3 pos, float rotate) {
    const std::string& shape = m_prefBrick.empty() ? m_currShape : m_prefBrick;
    Node& figure = Templates::Instantiate(shape, {.parent = m_objCore.Get()});
    figure.SetLocalPosition(pos);
    figure.SetLocalRotation(FromEuler({0, rotate * kRadToDeg, 0}));
    return figure;
}

float RoadBuilder::GetScale(int k, int count, int level) {
    // A generator of its own, so that the wave depends on the level alone and the shared one runs on.
    Random wave(static_cast<uint64_t>(static_cast<int64_t>(level)));
    // The order of the two draws is part of the result: swapping them would reshape the wave of
    // every level. The scale stays within 0.9 and 1.1, with at most five full waves along the
    // tower.
    const float r = wave.Range(0.0f, 10.0f);
    const float phi = wave.Range(0.0f, kPi);
    const float along = count > 0 ? static_cast<float>(k) / static_cast<float>(count) : 0;
    return 1 - kScaleSwing * std::sin(phi + along * kPi * r);
}

Node& RoadBuilder::CreateFinish(Vec3 pos) {
    Node& finish = Templates::Instantiate(m_prefFinish, {.parent = m_objCore.Get()});
    finish.SetLocalPosition(pos);
    return finish;
}

void RoadBuilder::Clear() {
    if (!m_objCore) return;
    for (Node* child : m_objCore->Children()) child->Destroy();
}

void RoadBuilder::UpdateVisible() {
    if (!m_objCore) return;
    for (Node* child : m_objCore->Children()) {
        // Children run from top to bottom, so the first hidden one is the next below those shown.
        // Doomed ones are passed over so that a call is not spent on a node about to go.
        if (!child->Active() && !child->IsDoomed()) {
            child->SetActive(true);
            return;
        }
    }
}

Vec3 RoadBuilder::TopFigurePos() const {
    if (!m_objCore) return {};
    for (Node* child : m_objCore->Children()) {
        // A figure without children counts as smashed. The result is a world position, unlike the
        // local ones used while building.
        if (child->Active() && child->ChildCount() > 0 && !child->IsDoomed()) return child->Position();
    }
    return {};
}

void RoadBuilder::HideUnvisible() {
    if (!m_objCore) return;
    const auto children = m_objCore->ChildrenSnapshot();
    // Counts by child index, so in a tower of 30 or more figures the finish is hidden too.
    for (size_t index = kActiveDepth; index < children.size(); ++index) children[index]->SetActive(false);
}

const BallDownSkin& SkinMan::GetSkin(int i) const {
    // Static, so that the returned reference stays valid when the list is empty.
    static const BallDownSkin kNone;
    return m_list.empty() ? kNone : m_list[Wrap(i, m_list.size())];
}

const std::string& ShapeMan::GetShape(int level) const {
    static const std::string kNone;
    return m_list.empty() ? kNone : m_list[Wrap(level, m_list.size())];
}

}  // namespace tower_descent

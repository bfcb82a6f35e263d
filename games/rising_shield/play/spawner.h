#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/node.h"
#include "shell/widgets_fwd.h"

namespace rising_shield {

/// The stream of levels: one every 29.4 units of descent, in random order without repetition. Its counters outlive
/// the reloads of a run.
class Spawner : public Component {
public:
    static constexpr float kPeriod = 14.626866f;  // seconds of game time between two levels
    static constexpr int kPainted = 25;           // levels 1 to 25 take the palette's colours
    static constexpr int kCounterClamp = 55;

    static inline Ref<Spawner> instance;
    static inline int lastIndex = 0;   // the level shown last, or the level of death
    static inline int nextIndex = 0;   // the level to show next
    static inline int levelCount = 0;  // levels added to the stream in this run after the first
    static inline std::vector<int> doneLevels;

    /// "3 /25".
    static std::string CounterText(int count);

    /// The level templates, by index. Each has "LevelBack" and "LevelBack/Grad".
    std::vector<Ref<Node>> levels;
    /// The back and gradient colours given to each painted level.
    std::vector<std::array<Color, 2>> colors;
    Ref<ui::Text> levelText;
    RoutineHandle spawn;

    void start();  // NOLINT(bugprone-virtual-near-miss): a run's start, called by the game controller
    void stop() { spawn.Stop(); }
    void addIndex(int index);
    int getNextIndex();
    void paintBackground();
    Color getNextBackgroundColor() const { return GradientColorOf(nextIndex); }
    Color getBackgroundColor() const { return GradientColorOf(lastIndex); }
    void lastLevel() { lastIndex = nextIndex; }

    /// Whether the index names one of the levels.
    bool IsLevel(int index) const { return index >= 0 && index < static_cast<int>(levels.size()); }

private:
    void Awake() override;
    Routine Stream();

    Color GradientColorOf(int index) const;
    static Color GradientColorOf(const Node& level);
    /// Copies the level at the spawner and gives it and its obstacles the index as their name.
    Node& Place(int index);
    void SetCameraColor(Color color) const;
};

}  // namespace rising_shield

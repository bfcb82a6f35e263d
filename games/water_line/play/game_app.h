#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"

namespace ui {
class Text;
}

namespace water_line {

class ProcessItem;

/// Boots the puzzle: fits it to a narrow screen and registers its data modules and views. Key D opens the lucky wheel.
class GameApp final : public Component {
public:
    static constexpr Vec2 kDefaultResolution{800, 1920};
    static constexpr float kDefaultOrthographicSize = 5;

    static inline Vec2 referenceResolution = kDefaultResolution;
    static inline float orthographicSize = kDefaultOrthographicSize;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    static Routine FetchRemoteSettings();
};

/// The loading screen. Its bar never runs more than one resource ahead of the loading.
class LoadingView final : public Component {
public:
    Ref<ProcessItem> process;
    Ref<ui::Text> processText;
    float totalTime = 1;

    float GetProcess() const;

private:
    struct ResInfo {
        enum class Kind { Template, Audio };

        std::string path;
        Kind ty;
    };

    void Start() override;
    void Update() override;
    void Load();
    void OnComplete();
    void RefreshLabel();
    Routine StartGame();

    float nowTime = 0;
    bool isEnd = false;
    std::vector<ResInfo> res;
    int curIndex = 0;
    int totalIndex = 0;
};

}  // namespace water_line

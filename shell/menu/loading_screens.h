#pragma once

#include "engine/core/node.h"
#include "shell/widgets_fwd.h"

namespace shell {

/// The splash, which gives way to the launch screen after a few seconds.
class Logo : public Component {
    void Update() override;

    float _time = 0;
};

/// The launch screen: it fills a bar while the services start, counts the launch and opens the menu.
class Looogo : public Component {
public:
    float _maxTimeLoading = 6;  // seconds
    Ref<Node> _policy;
    Ref<ui::Scrollbar> _scroll;

    /// How often the app has been launched.
    static int CoutToPlayGame();
    static void SetCoutToPlayGame(int count);

private:
    static constexpr const char* __COUT_TO_PLAY = "COUT_TIMETOPLAYZZZ";

    void Start() override;
    void Update() override;
    void OpenMenu();

    float _currentLoading = 0;
};

/// The screen between a game and the menu: it fills a bar, then waits for a touch.
class LoadingBackMM : public Component {
public:
    float _MAXTIME_LOADING = 3;  // seconds
    Ref<ui::Slider> _slide;
    Ref<ui::Text> _loading;

    /// Does nothing before the bar is full.
    void Close();
    void Rate();

private:
    void Start() override;
    void Update() override;

    float _currentTime = 0;
    bool _isOK = false;
};

}  // namespace shell

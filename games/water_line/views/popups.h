#pragma once

#include "games/water_line/ui/ui_mediator.h"

namespace water_line {

/// Offers a third crown for a video. However it is closed, it passes the level and opens the result view.
class StarUpView final : public UIMediator {
public:
    static constexpr auto kName = "StarUpView";

    void BindElement() override;
    void OnOpen() override;
    void ToCloseMenu() override;
    void OnViewVideo(const Payload& outcome);
    void OnReward();

private:
    int starNum = 0;
};

/// Offers gold for a video.
class GetGoldView final : public UIMediator {
public:
    static constexpr auto kName = "GetGoldView";

    void BindElement() override;
    void OnRegister() override;
    void OnUnRegister() override;

private:
    void OnViewVideo(const Payload& outcome);
};

}  // namespace water_line

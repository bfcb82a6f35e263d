/*
 * Binds the home screen's buttons to starting a game, choosing a level, the shop and one saved
 * sound switch.
 */
#pragma once

#include "games/water_line/ui/ui_mediator.h"

namespace water_line {

/// The puzzle's home screen.
class StartView final : public GoldView {
public:
    static constexpr auto kName = "StartView";

    void BindElement() override;
    void OnOpen() override;
    void ToCloseMenu() override;

private:
    void OnStartClick();
    void OnLevelClick();
    void OnSoundClick();
    void ApplySound();
    Routine CloseSoon();

    Ref<ui::Image> picSound;
    // Replaced by the saved option in `BindElement`.
    bool isSound = true;
};

}  // namespace water_line

/*
 * Registers the puzzle's scene and templates, sets up the event hub in `Enter` and lets go of it
 * in `CleanUp`.
 */
#include "games/water_line/water_line.h"

#include "engine/core/scenes.h"
#include "games/water_line/scenes/scenes.h"
#include "games/water_line/views/play_view.h"

namespace water_line {

void RegisterContent() {
    Scenes::Register("main", BuildMainScene);
    RegisterStageTemplates();
    RegisterMapTemplates();
    RegisterMenuTemplates();
    RegisterPlayTemplates();
    RegisterPopupTemplates();
}

void Enter() {
    // A new hub starts without the listeners of an earlier run.
    EventDispatcher::Instance = std::make_shared<EventDispatcher>();
}

void Reward() {
    // A call without a current play view does nothing.
    if (PlayView::_current) PlayView::_current->OnRewardPrompt();
}

void CleanUp() {
    EventDispatcher::Instance = nullptr;
}

}  // namespace water_line

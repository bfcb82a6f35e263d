#pragma once

namespace water_line {

/// The scene "main": the boot, the drawing, the sound, and the canvas with the loading screen.
void BuildMainScene();

/// The game's root with its cameras, the particles and the flower.
void RegisterStageTemplates();
/// One for each file in "Kastels/Map".
void RegisterMapTemplates();
/// The start view, the level list and the shop.
void RegisterMenuTemplates();
/// The in-level view and the result view.
void RegisterPlayTemplates();
/// The wheel, the popups and the overlays.
void RegisterPopupTemplates();

}  // namespace water_line

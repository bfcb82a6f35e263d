#pragma once

#include <span>

#include "shell/menu/main_all.h"

namespace shell {

inline constexpr const char* kMenuScene = "MainMenuGame";
inline constexpr const char* kReturnScene = "LoadingBackMM";
inline constexpr const char* kPrivacyPopup = "PopupPrivacyPolicy";

/// One entry of the menu.
struct CatalogEntry {
    const char* title;
    const char* picture;  // a resource path
    const char* scene;
    const char* button;  // named after `play`
    void (MainAll::*play)();
};

/// All fifteen, by game id.
std::span<const CatalogEntry> Catalog();

}  // namespace shell

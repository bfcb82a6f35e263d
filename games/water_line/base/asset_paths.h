/*
 * Holds the fixed strings from which resource paths are put together. The folders that are filled
 * in end with a slash, so a name is appended directly.
 */
#pragma once

namespace water_line {

/// The resource folders and the views' names.
struct AssetsMgr {
    static constexpr auto Paht = "";
    // "Kastels/UI/" and "ShopView" join to "Kastels/UI/ShopView".
    static constexpr auto UIPath = "Kastels/UI/";
    static constexpr auto UIItemPath = "Kastels/UI/UIItem/";
    static constexpr auto MusicPath = "Music/";
    static constexpr auto TexturePath = "Texture/";

    // View names carry no folder, so one has to be put in front to make a path.
    static constexpr auto LevelView = "LevelView";
    static constexpr auto PlayView = "PlayView";
    static constexpr auto StartView = "StartView";
    static constexpr auto ScoreView = "ScoreView";
    static constexpr auto StarUpView = "StarUpView";
    static constexpr auto ShopView = "ShopView";
    static constexpr auto GetGoldView = "GetGoldView";
    static constexpr auto TurntableView = "TurntableView";
};

// Folders for the things in a level; uiSprite is the one that lies outside "Kastels/".
struct ObjPath {
    static constexpr auto enemy = "Kastels/Enemy/";
    static constexpr auto terrain = "Kastels/Terrain/";
    static constexpr auto effect = "Kastels/Effect/";
    static constexpr auto box = "Kastels/Box/";
    static constexpr auto uiSprite = "Tex/UI/";
    static constexpr auto model = "Kastels/Mode/";
};

}  // namespace water_line

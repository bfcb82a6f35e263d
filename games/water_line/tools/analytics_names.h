/*
 * Holds only string constants, grouped in two structs, and sends nothing itself. The sets overlap
 * in subject but not in wording: entering a level is "Level_EnterNum" or "Level_EnterCount" in one
 * and "Enterlevel" in the other, so a name from one set can't stand in for its counterpart. The
 * members are static constexpr and therefore implicitly inline, so the header can be included in
 * many sources without duplicate definitions.
 */
#pragma once

#include "engine/core/component.h"

// Two sets of names for analytics events.
namespace water_line {

// Each member is a const char*, so == between two of them compares addresses; wrap one in
// std::string_view to compare text. Spelling and case are part of each value, and changing them
// makes a different event name.
struct BuryingPointList {
    static constexpr auto Level_EnterNum = "Level_EnterNum";
    static constexpr auto Level_EnterCount = "Level_EnterCount";
    static constexpr auto Level_SucceedNum = "Level_SucceedNum";
    static constexpr auto Level_SucceedCount = "Level_SucceedCount";
    static constexpr auto Game_ClickRestartCount = "Game_ClickRestartCount";
    static constexpr auto Video_PromptClickCount = "Video_PromptClickCount";
    static constexpr auto Video_PrompSucceedCount = "Video_PrompSucceedCount";
    static constexpr auto Video_GetStarClickCount = "Video_GetStarClickCount";
    static constexpr auto Video_GetStarSucceedCount = "Video_GetStarSucceedCount";
    static constexpr auto Game_Start = "Game_Start";
    // One name for each result from one to three stars. There is none for a result without stars,
    // so a caller has to handle that case itself.
    static constexpr auto Level_Succeed_Star_One = "Level_Succeed_Star_One";
    static constexpr auto Level_Succeed_Star_Two = "Level_Succeed_Star_Two";
    static constexpr auto Level_Succeed_Star_Three = "Level_Succeed_Star_Three";
    static constexpr auto Level_All_RestartCout = "Level_All_RestartCout";
    static constexpr auto ShowInterstitial = "ShowInterstitial";
    static constexpr auto Video_ScoreClickCount = "Video_ScoreClickCount";
    static constexpr auto Video_ScoreSucceedCount = "Video_ScoreSucceedCount";
    // Here the identifier and the text differ: the value has a small t in "Turntable" and adds
    // "Click". Search for both forms when you trace this event.
    static constexpr auto Video_TurnTableCount = "Video_TurntableClickCount";
    static constexpr auto Video_TurnTableSucceedCount = "Video_TurntableSucceedCount";
    static constexpr auto Video_GoldClickCount = "Video_GoldClickCount";
    static constexpr auto Video_GoldSucceedCount = "Video_GoldSucceedCount";
    // Buying and using each have a name for water, pen and flower. A new kind of item needs one in
    // both groups, and in the Buy and Switch groups of QuibPoint.
    static constexpr auto Buy_Water = "Buy_Water";
    static constexpr auto Buy_Pen = "Buy_Pen";
    static constexpr auto Buy_Flower = "Buy_Flower";
    static constexpr auto Used_Water = "Used_Water";
    static constexpr auto Used_Pen = "Used_Pen";
    static constexpr auto Used_Flower = "Used_Flower";
    static constexpr auto Show_interstitial_request = "Show_interstitial_request";
};

struct QuibPoint {
    // The shortest name of the set, and one whose text can't be guessed from its identifier;
    // GameStart and quest_restart also differ from their values.
    static constexpr auto level_Event = "level";
    static constexpr auto Enterlevel = "Enterlevel";
    static constexpr auto Succeedlevel = "Succeedlevel";
    static constexpr auto GameStart = "Gamestart";
    static constexpr auto quest_restart = "all_restart";
    static constexpr auto show_interstitial = "show_interstitial";
    // The same text as the member of that name in BuryingPointList, so the string alone doesn't
    // tell which set it came from.
    static constexpr auto Show_interstitial_request = "Show_interstitial_request";
    static constexpr auto Game_restart_click = "Game_restart_click";
    static constexpr auto AD_prompt_click = "AD_prompt_click";
    static constexpr auto AD_prompt_succeed = "AD_prompt_succeed";
    static constexpr auto AD_stars_click = "AD_stars_click";
    static constexpr auto AD_stars_succeed = "AD_stars_succeed";
    static constexpr auto All_playgames = "All_playgames";
    static constexpr auto AD_score_click = "AD_score_click";
    static constexpr auto AD_score_scceed = "AD_score_scceed";
    static constexpr auto AD_gold_click = "AD_gold_click";
    static constexpr auto AD_gold_succeed = "AD_gold_succeed";
    static constexpr auto Buy_water = "Buy_water";
    static constexpr auto Buy_pen = "Buy_pen";
    static constexpr auto Buy_flower = "Buy_flower";
    static constexpr auto Switch_water = "Switch_water";
    static constexpr auto Switch_pen = "Switch_pen";
    static constexpr auto Switch_flower = "Switch_flower";
    static constexpr auto AD_turntable_succeed = "AD_turntable_succeed";
    static constexpr auto AD_turntable_click = "AD_turntable_click";
};

class QuibPoints {};
// Adds nothing to Component, so attaching it to a node gives that node no behaviour of its own.
class QuibTest final : public Component {};

}  // namespace water_line

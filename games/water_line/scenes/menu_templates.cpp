/*
 * Builds the start, level and shop views in code and registers each builder under its view's name.
 * The level and shop views share a header and a way of making lists: AddList takes a function that
 * builds one cell, and each row calls it for three columns. A cell builder puts the item's
 * component on the cell's button, fills in its references and returns it for the row's group.
 * ShopTileGrowth feeds both the tiles and their row height, so the two stay in step on tall
 * screens.
 */
#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "games/water_line/play/game_app.h"
#include "games/water_line/scenes/scenes.h"
#include "games/water_line/scenes/widgets.h"
#include "games/water_line/ui/layout_adapters.h"
#include "games/water_line/views/level_view.h"
#include "games/water_line/views/shop_view.h"
#include "shell/menu/back_button.h"

namespace water_line {
namespace {

using kit::At;
using kit::Icon;

constexpr Vec2 kCornerButton{90, 90};
// The distance between column centres, shared by the cells and the shop's tabs so that each tab
// stands over a column. Level cells, 272 wide, leave a gap of 32; shop tiles, 276 wide, leave 28.
constexpr float kColumnWidth = 304;

void BuildStartView(Node& view) {
    PinToCorner(shell::AddBackButton(view).node(), ui::kTopLeft, kCornerButton);
    view.Child("BackMM").Need<ui::Image>().SetTint(kPaleBlue);
    AddGoldCounter(view, true);

    // A water blue deep enough to read on the paper at 4.5:1, as the ink of "Line" does.
    ui::Text& title = kit::Label(view, "<color=#1A6FD0>Water</color> Line", At(540, 320), 150);
    title.node().Add<TextSpacing>()._textSpacing = 1;
    kit::Label(view, "Draw a line, fill the glass", At(540, 445), kit::kBodySize, kit::kSlate);

    Named(kit::WithIcon(kit::PrimaryButton(view, "PLAY", At(540, 1420), {640, 160}), Icon::Play), "btnStartGame");
    RoundButton(view, "btnLevel", Icon::Grid, At(288, 1620), 136);
    RoundButton(view, "btnShop", Icon::Cart, At(456, 1620), 136);
    // Its glyph is part of its picture, which the view swaps.
    RoundButton(view, "btnSound", Icon::SoundOn, At(624, 1620), 136).node().Child("Icon").SetActive(false);
    RoundButton(view, "btnRating", Icon::Star, At(792, 1620), 136);
}

void AddHeader(Node& view, std::string_view title) {
    PinToCorner(RoundButton(view, "btnHome", Icon::Home, {}).node(), ui::kTopLeft, kCornerButton);
    kit::Pin(kit::Label(view, title, At(540, 255), kit::kTitleSize), kit::Edge::Top);
}

/// A list that keeps its distances from the top and the bottom of the view.
void AddList(Node& view, std::string name, float fromTop, float fromBottom, float rowHeight,
             ViewItemBase& (*addCell)(Node& row, Vec2 position)) {
    auto& list = ui::Add<ui::RecyclingList>(view, std::move(name));
    // The offset centres the list between its two distances. For the level view, with 370 above
    // and 170 below, it is (170 - 370) / 2, so the centre moves 100 down.
    ui::FrameOf(list)
        .Cover(ui::kBottom, ui::kTop)
        .SetSize({kCellsPerRow * kColumnWidth + kit::kMargin, kit::kCanvasSize.y - fromTop - fromBottom})
        .SetAnchoredPosition({0, (fromBottom - fromTop) / 2});
    list.SetRowHeight(rowHeight).AddRowTemplate(kRowTemplate, [addCell](Node& row) {
        auto& group = row.Add<GroupItem>();
        // Fills the group from left to right. The three columns are fixed here, while the list's
        // width follows kCellsPerRow, so the two have to change together.
        for (const float column : {-1.0f, 0.0f, 1.0f})
            group.mItemList.emplace_back(addCell(row, {column * kColumnWidth, 0}));
    });
}

ViewItemBase& AddLevelCell(Node& row, Vec2 position) {
    ui::Button& button = Named(kit::ColorButton(row, "", position, kPaleBlue, {272, 256}), "LevelItem");
    auto& cell = button.node().Add<LevelItem>();
    cell.btnLevel = button;
    cell.picBg = button.node().Need<ui::Image>();
    // Ties the disabled colour to the cell's background, so a disabled level turns grey without
    // its picture being swapped.
    button.SetDisabledColor(*cell.picBg, kit::kCloud);
    cell.lblLevel = kit::CaptionOf(button).SetSize(96);
    ui::FrameOf(*cell.lblLevel).SetAnchoredPosition({0, 44});
    cell.picLock = kit::Glyph(button.node(), Icon::Lock, {0, 6}, 96, kit::kMist);
    cell.groupCrown = ui::AddPanel(button.node(), "GroupCrown", {0, -58}, {});
    // Crown numbers start at 1; the crowns stand at -74, 0 and 74.
    for (int i = 0; i < kMaxCrowns; ++i)
        cell.crownArray[i] = AddCrown(*cell.groupCrown, i + 1, "picCrownIcon", {74 * (i - 1), 0}, 66);
    return cell;
}

void BuildLevelView(Node& view) {
    AddHeader(view, "Levels");
    AddList(view, "Scroll View", 370, 170, 288, AddLevelCell);
}

/// How much taller a shop tile and its row stand on a screen taller than 9:16: the three rows share most of the height
/// the canvas gains, so that the tiles reach down towards Get Gold instead of leaving a band above it.
float ShopTileGrowth() {
    // A canvas 400 taller than the default adds 100 to each row: three rows take 300 and the last
    // quarter is left over. A shorter canvas adds nothing, so the tiles never shrink below their
    // base size.
    return std::max(GameApp::referenceResolution.y - GameApp::kDefaultResolution.y, 0.0f) / 4;
}

// One builder serves water, flowers and pens; Item decides which component the tile gets, and only
// water gets the shine.
template <class Item>
ViewItemBase& AddShopCell(Node& row, Vec2 position) {
    const float grow = ShopTileGrowth();
    const Vec2 size{276, 316 + grow};
    // Keeps the tag 60 above the tile's bottom edge. With no growth the edge is at -158 and the
    // tag at -98; with a growth of 100 they are at -208 and -148.
    const Vec2 tag{0, -98 - grow / 2};
    constexpr Vec2 kTagSize{204, 66};
    ui::Button& button = Named(kit::ColorButton(row, "", position, kPaleBlue.Lighter(0.45f), size), "Item");
    Node& tile = button.node();
    auto& cell = tile.Add<Item>();
    cell.btnClick = button;
    // Growing by half and rising by a quarter keeps the icon's lower edge at -51, clear of the
    // tag, while its top stays 19 below the tile's.
    cell.picIcon =
        ui::AddImage(tile, "picIcon", LoadIcon("drop"), {0, 44 + grow / 4}, Vec2(190 + grow / 2)).KeepAspect();
    if (std::is_same_v<Item, WaterItem>) ui::AddImage(cell.picIcon->node(), "Shine", LoadIcon("drop_shine"));
    kit::Plate(tile, "UseTag", tag, kTagSize, kWhite, kTagSize.y / 2);

    // The coin and the lock are children of this plate, so hiding it hides them as well.
    cell.picMask = kit::Plate(tile, "picMask", tag, kTagSize, kit::kInk, kTagSize.y / 2).node();
    kit::Picture(*cell.picMask, kit::Prize::Coin, {-72, 0}, 54);
    // Measured from the tag, not from the tile: the full growth in y cancels the tag's own shift,
    // which leaves the lock 42 below the tile's top edge.
    kit::Glyph(*cell.picMask, Icon::Lock, {98, 214 + grow}, 44, kit::kSlate);

    cell.picSelect = ui::AddImage(tile, "picSelect", Sprite::RoundedOutline(kit::kCornerRadius, 9), kit::kSky);
    kit::Glyph(kit::Plate(cell.picSelect->node(), "Tag", tag, kTagSize, kit::kSky, kTagSize.y / 2).node(), Icon::Check,
               {}, 48);
    cell.lblMoney = kit::CaptionOf(button).SetSize(kit::kBodySize);
    ui::FrameOf(*cell.lblMoney).SetAnchoredPosition(tag + Vec2{4, 0});
    // Keeps the price above the plates and the selection frame, which would otherwise cover it.
    cell.lblMoney->node().MoveToFront();
    return cell;
}

void AddTab(Node& view, std::string name, std::string_view caption, float x) {
    // The view tints the tab's own, see-through picture pure green or white; the plate below softens both.
    Node& plate =
        kit::Pin(kit::Plate(view, "Tab", At(x, 440), {276, 112}, kPaleBlue.Darker(0.04f)).node(), kit::Edge::Top);
    auto& tab = ui::Add<ui::Button>(plate, std::move(name));
    tab.minimumSize = Vec2(kit::kTouchSize);
    tab.pressedScale = kit::kPressedScale;
    ui::Paint(tab.node(), LoadIcon("tab").Sliced(kit::kCornerRadius));
    kit::Label(tab.node(), caption, {}, 48);
}

void BuildShopView(Node& view) {
    // The tabs, 112 tall around 440, end at 496, which leaves 28 above the list.
    constexpr float kTop = 524;
    constexpr float kBottom = 350;
    // A tile is 316 tall plus the same growth, so the gap between rows stays 28, equal to the gap
    // between columns.
    const float rowHeight = 344 + ShopTileGrowth();
    AddHeader(view, "Shop");
    AddGoldCounter(view, false);
    AddTab(view, "btnWater", "Water", 540 - kColumnWidth);
    AddTab(view, "btnFlower", "Flowers", 540);
    AddTab(view, "btnPen", "Pens", 540 + kColumnWidth);
    // The three lists share one frame and lie exactly over one another, so only one should show at
    // a time.
    AddList(view, "WaterList", kTop, kBottom, rowHeight, AddShopCell<WaterItem>);
    AddList(view, "FlowerList", kTop, kBottom, rowHeight, AddShopCell<FlowerItem>);
    AddList(view, "PenList", kTop, kBottom, rowHeight, AddShopCell<PenItem>);
    kit::Pin(IdleVideoButton(view, "Get Gold", "Get Gold", At(540, 1665), {460, 130}), kit::Edge::Bottom);
}

}  // namespace

void RegisterMenuTemplates() {
    RegisterView("StartView", BuildStartView);
    RegisterView("LevelView", BuildLevelView);
    RegisterView("ShopView", BuildShopView);
}

}  // namespace water_line

/*
 * Supplies the building blocks that the screens share: template registration, overlay roots,
 * corner pinning, named buttons, crowns, reward displays and the pop tween. Most helpers create a
 * kit widget, rename its node and return the widget or a struct of references, so that a builder
 * can go on configuring it. Renaming matters because kit widgets come with names of their own.
 */
#include "games/water_line/scenes/widgets.h"

#include "engine/core/scenes.h"
#include "games/water_line/base/game_configs.h"

namespace water_line {

void RegisterView(std::string_view name, void (*build)(Node& root)) {
    // The frame is added before the builder runs, so a builder can rely on the root having a size.
    Templates::Register(AssetPath(GameConfigs::ResourcesPath_UI).append(name), [build](Node& root) {
        root.Add<ui::Frame>().SetSize(kit::kCanvasSize);
        build(root);
    });
}

Node& AsOverlay(Node& root, OverlayOrder order) {
    ui::Canvas::Nested(root, order);
    ui::FrameOf(root).Stretch();
    return root;
}

void PinToCorner(Node& widget, Vec2 corner, Vec2 distance) {
    // The factor turns the distance inward from any corner. At corner {1, 1} it is -1 on both
    // axes, so {165, 90} becomes {-165, -90}; at {0, 0} it is +1.
    ui::FrameOf(widget).SetAnchor(corner).SetAnchoredPosition(distance * (Vec2(1) - 2.0f * corner));
}

ui::Button& RoundButton(Node& parent, std::string name, kit::Icon icon, Vec2 position, float size) {
    return Named(kit::IconButton(parent, icon, position, kPaleBlue, size), std::move(name));
}

ui::Button& IdleVideoButton(Node& parent, std::string name, std::string_view caption, Vec2 position, Vec2 size) {
    return Named(kit::WithIcon(kit::ColorButton(parent, caption, position, kit::kMist, size), kit::Icon::Video),
                 std::move(name));
}

void AddGoldCounter(Node& view, bool withShopButton) {
    ui::Text& amount = Named(kit::Counter(view, kit::Prize::Coin, "0", {}), "lblGoldValue");
    // kit::Counter returns its text, so the parent has to be fetched to move the icon and number
    // as one.
    Node& counter = *amount.node().Parent();
    counter.Child("Icon").SetName("picGoldIcon");
    // With the shop button the counter moves 90 further in, which makes room for the plus at 78.
    PinToCorner(counter, ui::kTopRight, {withShopButton ? 255 : 165, 90});
    if (!withShopButton) return;
    PinToCorner(Named(kit::IconButton(view, kit::Icon::Plus, {}, kit::kSun, 84), "AddGold").node(), ui::kTopRight,
                {78, 90});
}

CrownItem AddCrown(Node& parent, int number, std::string_view iconPrefix, Vec2 position, float size) {
    Node& item = ui::AddPanel(parent, fmt::format("CrownItem{}", number), position, Vec2(size));
    // Added before the crown so that the crown covers it; at 0.94 of the size it does not stick
    // out.
    auto& empty =
        Named(kit::Glyph(item, kit::Icon::Crown, {}, size * 0.94f, kit::kTrack), fmt::format("picCrownBg{}", number));
    auto& crown = Named(kit::Picture(item, kit::Prize::Crown, {}, size), fmt::format("{}{}", iconPrefix, number));
    return {item, empty.node(), crown.node()};
}

RewardDisplays AddRewardDisplays(Node& parent, Vec2 position, float size) {
    // Each picture gets a panel of its own, which is what Parent() returns further down, so a
    // whole display can be switched along with its picture.
    const auto picture = [&](const std::string& kind, Sprite sprite) -> ui::Image& {
        Node& display = ui::AddPanel(parent, "Reward" + kind, position, Vec2(size));
        return ui::AddImage(display, "picReward" + kind, std::move(sprite)).KeepAspect();
    };
    RewardDisplays displays;
    displays.picRewardFlower = picture("Flower", LoadIcon("flower_daisy"));
    displays.picRewardWater = picture("Water", LoadIcon("drop"));
    displays.picRewardPen = picture("Pen", LoadIcon("pen_pencil"));
    displays.objRewardFlower = displays.picRewardFlower->node().Parent();
    displays.objRewardWater = displays.picRewardWater->node().Parent();
    displays.objRewardPen = displays.picRewardPen->node().Parent();
    ui::AddImage(*displays.objRewardWater, "Shine", LoadIcon("drop_shine")).KeepAspect();

    displays.objRewardGold = ui::AddPanel(parent, "RewardGold", position, Vec2(size));
    // Coin and amount share the square. At size 320 the coin is 211.2 wide and sits 44.8 above the
    // middle, with the amount 115.2 below it.
    kit::Picture(*displays.objRewardGold, kit::Prize::Coin, {0, size * 0.14f}, size * 0.66f);
    displays.lblRewardGoldValue =
        Named(kit::Label(*displays.objRewardGold, "", {0, size * -0.36f}, size * 0.24f), "lblRewardGoldValue");
    return displays;
}

// The tween is returned enabled; callers that want to start it later disable it themselves.
ScaleTween& AddPop(Node& node, float seconds) {
    auto& pop = node.Add<ScaleTween>(Vec3(0), Vec3(1), seconds);
    pop.SetEase(Ease::OutBack);
    return pop;
}

}  // namespace water_line

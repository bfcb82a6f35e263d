/*
 * Gives the hub's screens their shared canvas, emblem, two-coloured name and click sound, each
 * returned so that the caller can keep adjusting it.
 */
#include "shell/scenes/look.h"

#include "shell/sound.h"

namespace shell {
namespace {

constexpr int kClickClip = 0;

}  // namespace

Node& HubCanvas() {
    Node& canvas = kit::Canvas("HubCanvas");
    kit::Backdrop(canvas, kGroundTop, kit::kInk);
    return canvas;
}

ui::Image& Emblem(Node& parent, Vec2 position, float size) {
    return ui::AddImage(parent, "Emblem", Sprite::Load("shell/emblem"), position, Vec2(size));
}

ui::Text& Wordmark(Node& parent, Vec2 position) {
    const std::string name = fmt::format("Pocket <color=#{}>Arcade</color>", kit::kSun.ToHex());
    return kit::Label(parent, name, position, kit::kTitleSize, kit::kPaper).SetShadow({0, -7}, kit::kInk);
}

ui::Button& Clicking(ui::Button& button) {
    // The sound bank is looked up when the tap comes, so a button may be built before the bank
    // wakes.
    button.onClick.Subscribe(button, [] { Sound::Instance->PlaySoundMC(kClickClip); });
    return button;
}

}  // namespace shell

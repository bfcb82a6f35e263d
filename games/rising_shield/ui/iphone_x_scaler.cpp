/*
 * Fits the UI to narrow screens by scaling its direct children by the screen's ratio over the
 * widest narrow one.
 */
#include "games/rising_shield/ui/iphone_x_scaler.h"

#include "engine/core/screen.h"

namespace rising_shield {

void IphoneXScaler::scaleScreen() {
    Node* found = node().FindChild("TopContainer");
    top = found ? Ref<Node>(*found) : Ref<Node>();
    const float ratio = Screen::Size().x / Screen::Size().y;
    if (ratio >= kWidestNarrow) return;
    if (top) top->SetLocalPosition(top->LocalPosition() - kUp * kTopShift);
    // A 1125 by 2436 screen has a ratio of about 0.462, which gives a scale of about 0.821.
    scale = ratio / kWidestNarrow;
    for (Node* child : node().Children()) child->SetLocalScale(scale);
}

}  // namespace rising_shield

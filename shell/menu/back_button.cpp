#include "shell/menu/back_button.h"

#include "kit/buttons.h"
#include "shell/menu/main_all.h"

namespace shell {

ui::Button& AddBackButton(Node& canvas) {
    return BindBackMM(kit::BackButton(canvas));
}

ui::Button& BindBackMM(ui::Button& button) {
    // On a root of its own, the way back cannot be cut short by whatever else the same touch hides.
    return button.OnClick("BackMM", [] { Node::Create("WayBack").Add<MainAll>().BackMM(); });
}

}  // namespace shell

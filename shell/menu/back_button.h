#pragma once

#include "engine/core/node.h"
#include "shell/widgets_fwd.h"

namespace shell {

/// Adds the kit's back button, named "BackMM", at the top left of a canvas or of a panel that fills one. The scene
/// needs no `MainAll` of its own, and may hide the button at any time.
ui::Button& AddBackButton(Node& canvas);

/// Makes any other button, such as HOME on a pause panel, a way back to the hub in the same manner, and names it
/// "BackMM".
ui::Button& BindBackMM(ui::Button& button);

}  // namespace shell

#pragma once

// Everything that a scene needs to build a screen in the app's look:
//
//     Node& canvas = kit::Canvas("Canvas");
//     kit::Pin(kit::Title(canvas, "SPRINGS", kit::At(540, 400), kit::kPaper));
//     kit::BackButton(canvas).OnClick("BackMM", menu, &Menu::Leave);
//
//     Node& card = kit::Modal(canvas, "Pause");
//     kit::Heading(card, "PAUSED", {0, 260});
//     kit::PrimaryButton(card, "RESUME", {0, 40}).OnClick("Resume", menu, &Menu::Resume);
//     kit::ModalOf(card).SetActive(false);
//
// A position is from the parent's centre, y up, in units of a canvas that is 1080 wide.

#include "engine/ui/build.h"
#include "kit/bursts.h"
#include "kit/buttons.h"
#include "kit/icons.h"
#include "kit/labels.h"
#include "kit/layout.h"
#include "kit/meters.h"
#include "kit/motion.h"
#include "kit/palette.h"
#include "kit/panels.h"

#pragma once

#include "engine/core/world.h"

class LocalAdNetwork;

namespace ui {
class Image;
class Text;
}  // namespace ui

/// Shows the local network's banner and full-screen ads above every other canvas, and passes the taps on. It is a
/// system because components stand still behind a full-screen ad.
class AdOverlay : public System {
public:
    AdOverlay();

private:
    void Layout() override { Refresh(); }
    void EndFrame() override { Refresh(); }

    void Refresh();
    void RefreshFullScreen(bool isVideo);
    void Build();
    void BuildBanner();
    void BuildFullScreen();

    LocalAdNetwork& network;
    Ref<Node> root;
    Ref<Node> banner;
    Ref<Node> fullScreen;
    Ref<Node> progress;
    Ref<ui::Image> progressBar;
    Ref<Node> ball;
    Ref<ui::Text> heading;
    Ref<ui::Text> status;
    Ref<Node> skip;
    Ref<Node> close;
};

#pragma once

/// The picture that the desktop has for the app's window: its side, and the opacity of its middle and of its corner.
/// All 0 when there is none.
struct DesktopIcon {
    unsigned long side = 0;
    unsigned long middleAlpha = 0;
    unsigned long cornerAlpha = 0;
};

/// Of the window whose context is current, as the X server holds it. Apart, since the X names clash with ours.
DesktopIcon ReadDesktopIcon();

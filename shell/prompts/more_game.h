#pragma once

#include "engine/services/device.h"
#include "engine/services/settings.h"

namespace shell {

/// A button that opens the makers' page on the app store.
class MoreGame : public Component {
public:
    void RemoveAds() { Device::OpenUrl(Settings::GetString("links.developer")); }
};

}  // namespace shell

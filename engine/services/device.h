#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"

/// What the platform knows and can do. Without a hook, a request is only recorded.
struct DeviceHooks {
    /// Must hand the address to the system as one argument, never through a shell.
    std::function<void(const std::string& url)> openUrl;
    std::function<void()> minimize;
    /// Asked when the setting "online" is null; `Device::HasNetworkInterface` serves. Without it the device is online.
    std::function<bool()> isOnline;
    /// Such as "de", "pt-BR" or "zh_TW.UTF-8".
    std::string language = "en";
    std::string model = "Desktop";
    std::string osName = "Linux";
};

/// What the app has asked of the device since the start.
struct DeviceRecord {
    std::vector<std::string> opened;
    std::vector<std::string> launched;
    int vibrations = 0;
    int minimizations = 0;
};

/// The machine that the app runs on, and the app's identity there.
class Device : public System {
public:
    explicit Device(DeviceHooks hooks = {}) : hooks(std::move(hooks)) {}

    /// Only an address with a scheme is opened, and never a "file:" one, since some come from downloads.
    static void OpenUrl(const std::string& url);
    static void Minimize();
    static void Vibrate() { ++Current().record.vibrations; }

    /// By the setting "installed_packages", which is read afresh.
    static bool IsInstalled(std::string_view package);
    /// False if it is not installed.
    static bool Launch(std::string_view package);

    static bool IsOnline();
    /// Whether any interface but the loopback is up.
    static bool HasNetworkInterface();

    /// The language with its script or region, if it has one: "pt-BR", "zh-Hant".
    static std::string Locale();

    /// From the settings under "app".
    static std::string AppId();
    static std::string AppVersion();
    static std::string ProductName();
    static const std::string& Model() { return Current().hooks.model; }
    static const std::string& OsName() { return Current().hooks.osName; }

    static const DeviceRecord& Record() { return Current().record; }

private:
    static Device& Current() { return World::Use<Device>(); }

    DeviceHooks hooks;
    DeviceRecord record;
};

/*
 * Answers questions about the device and passes the app's requests to the platform's hooks.
 * Requests go into the record before their hook runs, so they show there even without one. The
 * installed packages and the app's identity come from the settings instead.
 */
#include "engine/services/device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/strings.h"
#include "engine/services/settings.h"

namespace {

/// Without a scheme the system's opener would take it for a file or an option.
bool IsOpenable(const std::string& url) {
    const std::string scheme = ToLower(url.substr(0, url.find(':')));
    // With no colon the scheme is the whole text, so "example.com" is refused.
    if (scheme.empty() || scheme.size() == url.size() || scheme == "file") return false;
    // Of the characters allowed here, the digits and signs sort before "a", so this makes the
    // scheme start with a letter and never with a dash.
    if (scheme[0] < 'a' || scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") != std::string::npos)
        return false;
    // Unsigned, or the bytes of UTF-8 letters would count as negative and be refused.
    return std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; });
}

}  // namespace

void Device::OpenUrl(const std::string& url) {
    if (!IsOpenable(url)) return Log::Warning("not an address that can be opened: " + url);
    Device& device = Current();
    device.record.opened.push_back(url);
    if (device.hooks.openUrl) device.hooks.openUrl(url);
}

void Device::Minimize() {
    Device& device = Current();
    ++device.record.minimizations;
    if (device.hooks.minimize) device.hooks.minimize();
}

bool Device::IsInstalled(std::string_view package) {
    Settings::Reload();
    const std::vector<std::string> installed = Settings::GetStrings("installed_packages");
    return std::ranges::find(installed, package) != installed.end();
}

bool Device::Launch(std::string_view package) {
    if (!IsInstalled(package)) return false;
    // Launching has no hook; the record is its whole effect.
    Current().record.launched.emplace_back(package);
    return true;
}

bool Device::IsOnline() {
    if (const auto chosen = Settings::GetOptionalBool("online")) return *chosen;
    const auto& ask = Current().hooks.isOnline;
    return !ask || ask();
}

bool Device::HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        found |= (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK);
    }
    // The list belongs to the caller once getifaddrs succeeds, so the loop must not return early.
    freeifaddrs(interfaces);
    return found;
}

std::string Device::Locale() {
    const std::string& given = Current().hooks.language;
    // Drops the encoding and modifier: "zh_TW.UTF-8" becomes "zh-TW".
    const std::string tag = ReplaceAll(given.substr(0, given.find_first_of(".@")), "_", "-");
    // Without a dash this is the tag's end, and the part after the language is empty.
    const size_t dash = std::min(tag.find('-'), tag.size());
    const std::string language = ToLower(tag.substr(0, dash));
    // "C" and "POSIX" are system locales that name no language.
    if (language.empty() || language == "c" || language == "posix") return "en";
    return language + tag.substr(dash);
}

std::string Device::AppId() {
    return Settings::GetString("app.id");
}

std::string Device::AppVersion() {
    return Settings::GetString("app.version");
}

std::string Device::ProductName() {
    return Settings::GetString("app.name");
}

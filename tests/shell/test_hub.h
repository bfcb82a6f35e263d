#pragma once

#include <gmock/gmock.h>

#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "shell/hub.h"
#include "shell/shell.h"
#include "tests/support/harness/harness.h"

inline constexpr const char* kStorePage = "https://store.example.org/apps/details?id=org.example.pocketarcade";

/// The hub with no game but the hooks that a test gives it, so every entry leads to the placeholder.
class TestHub : public Harness {
public:
    explicit TestHub(const TestOptions& options = {}, const shell::GameTable& games = {})
        : Harness(options, [games] { shell::Boot(games); }) {}

    void OpenMenu() {
        WaitUntil("the menu", [this] { return Scene() == "MainMenuGame"; });
        CloseAnyAd();
        RunFrames(3);
    }

    void Play(std::string_view entry) {
        OpenMenu();
        Tap(entry);
        RunFrames(2);
    }

    /// Leaves whatever ad follows open.
    void GoBack() {
        Tap("BackMM");
        WaitForText("TOUCH TO CONTINUE!");
        Tap("Close");
    }

    /// The active house-ad slots.
    static std::vector<int> Slots() {
        std::vector<int> active;
        for (int i = 0; i < 4; ++i) {
            if (shell::MyAds::instance->_WERE_APP_APPEAR[i]->Active()) active.push_back(i);
        }
        return active;
    }

    /// The values of the analytics events of this name.
    static std::vector<std::string> Logged(std::string_view name) {
        std::vector<std::string> values;
        for (const AnalyticsEvent& event : Analytics::Events()) {
            if (event.name == name) values.push_back(event.value);
        }
        return values;
    }
};

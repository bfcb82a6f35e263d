#pragma once

#include <string>

#include "tests/support/harness/program.h"

/// A virtual X screen, which becomes the display of every window opened while it lives. Sound goes nowhere.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    VirtualDisplay(const VirtualDisplay&) = delete;
    /// Ends the server once the windows on it have closed.
    ~VirtualDisplay();

    /// False if the server did not come up; `Complaints` says why.
    bool IsUp() const { return up; }
    std::string Complaints() const { return server.Complaints(); }

private:
    Program server;
    bool up = false;
};

#pragma once

#include <map>

#include "engine/render/material.h"

/// The GL programs, each compiled when a combination of features is first drawn.
class Programs {
public:
    enum Feature : unsigned {
        kMesh = 1,
        kTextured = 2,
        kShadowed = 4,
        kLamps = 8,
        kGlossy = 16,
        kDepthOnly = 32,
        kLit = 64,
        kFogged = 128,
    };

    /// Binds the program and returns it. A game's shader that does not compile is reported and drawn as the default.
    unsigned Use(unsigned features, const Shader* shader);
    /// Deletes them all; each is compiled again when it is next drawn.
    void Clear() { programs.clear(); }

private:
    std::map<std::pair<unsigned, const Shader*>, GpuName> programs;
};

#pragma once

#include "engine/core/node.h"

// Small motions for widgets. They run on real time, and own the node's scale while they do.
namespace kit {

/// Swells and sinks for ever.
class Pulse final : public Component {
public:
    float amount = 0.05f;
    float period = 1.3f;  // seconds

private:
    void OnEnable() override { age = 0; }
    void Update() override;

    float age = 0;
};

/// Springs up to full size each time the node is shown.
class PopIn final : public Component {
public:
    float from = 0.9f;
    float seconds = 0.22f;

private:
    void OnEnable() override;
    void Update() override;

    float age = 0;
};

}  // namespace kit

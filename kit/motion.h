#pragma once

#include "engine/core/node.h"

// Small motions for widgets. They run on real time, and own the node's scale, its group or its dim's colour while they
// do.
namespace kit {

/// How long a card takes to spring up, and its dim to come with it.
inline constexpr float kPopSeconds = 0.22f;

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
    float seconds = kPopSeconds;

private:
    void OnEnable() override;
    void Update() override;

    float age = 0;
};

/// Brings the node's own dim up from clear each time it is shown, while what stands on it springs in, so that the
/// screen does not darken in one frame. It changes only the dim's colour, never what stands on it nor what takes
/// touches.
class DimIn final : public Component {
public:
    float seconds = kPopSeconds;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float age = 0;
    float full = 1;  // the dim's own alpha, which each showing comes back to
};

/// Fades the node and all below it in each time it is shown, so that a panel comes rather than standing there in full
/// from one frame to the next. It owns the node's group: its buttons take no touch until it is in, so that a tap meant
/// for what was there before does not press a button that can hardly be seen yet.
class FadeIn final : public Component {
public:
    float seconds = 0.25f;

    /// Shows it in full at once, for the rest of this showing.
    void Finish();
    float Alpha() const;

private:
    void OnEnable() override;
    void Update() override;

    float age = 0;
    bool in = false;
};

}  // namespace kit

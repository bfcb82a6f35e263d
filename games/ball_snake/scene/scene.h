#pragma once

#include <functional>

#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/VornActivation/activation.h"

namespace Coilrun {

/// The game's one scene.
void BuildScene();

/// Builds the screens on a new canvas; they find the game's managers through their instances.
void BuildScreens();

/// Binds the sound toggle of the options to the mute, which the game's sound bank follows too.
class SoundSwitch : public Component {
public:
    Ref<ui::Toggle> toggle;

    static void Apply(bool on);

private:
    void Start() override;
};

/// A child of the camera that draws a repeating pattern, which slides by as the camera climbs, slower than the field:
/// depth behind the blocks.
class Parallax : public Component {
public:
    float tile = 4;       // the pattern's height, in world units
    float share = 0.45f;  // of the camera's climb

private:
    void LateUpdate() override;
};

/// On the game over's best line: a play that beat the stored best shows it on a ribbon in the colour of records, with
/// the caption in ink, which reads on it; any other play keeps the plain line.
class NewBestRibbon : public Component {
public:
    Ref<ui::Image> ribbon;
    Ref<ui::Text> caption;

private:
    void OnEnable() override;
};

/// Shows and hides one layer of the screens by a short fade, so that the cover gives way to the score band, and the
/// band to the cover, without a jump. A layer on its way out takes no touch. It lives off the layer, so that it keeps
/// running while the layer is off; the first change it is given is the layout the screens are built in, applied at
/// once.
class FadeActivation : public VornActivation::ActivationControllerBase {
public:
    static constexpr float kSeconds = 0.2f;

    Ref<Node> layer;
    float seconds = kSeconds;
    /// Off: the layer is switched on at once and only fades on its way out, as the game over does over a field that
    /// has stopped, whose veil and card fade themselves in.
    bool fadesIn = true;
    /// Asked as the layer goes; yes: it goes at once, as the game over does when a continue brings the play back under
    /// it.
    std::function<bool()> goesAtOnce;

    /// The layer's share of its full opacity, 0 to 1.
    float Shown() const { return group ? group->Alpha() : 0; }

private:
    void OnAwake() override;
    void OnActiveChange() override;
    void Update() override;

    Ref<ui::Group> group;
    bool placed = false;
    bool fading = false;
};

/// The game over's score: the run's, taken as the run ends and held while the card fades out after the restart tap,
/// when the play's score has already gone back to 0.
class RunScore : public Component {
public:
    Ref<ui::Text> text;

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
};

/// Eyes on the head of the snake, on the node that follows it; gone with the last ball.
class HeadFace : public Component {
public:
    Ref<SpriteRenderer> face;

private:
    void LateUpdate() override;
};

}  // namespace Coilrun

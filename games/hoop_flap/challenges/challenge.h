#pragma once

#include <deque>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "games/hoop_flap/bus/neuron.h"
#include "games/hoop_flap/hoops/abstract_hoop.h"

namespace hoop_flap {

/// One numbered course of the challenges page, on its button. Its settings come from the challenge file; its progress
/// is kept under its save key.
class Challenge final : public Multiton<Challenge> {
public:
    enum class MirrorMode { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
    enum class Condition { Equal = 0, Greater = 1 };
    enum class Difficulty { Easy = 0, Medium = 1, Hard = 2 };

    static constexpr Color difficultyColors[] = {
        {0.4667f, 0.9137f, 0.3098f, 1}, {0.9059f, 0.6118f, 0.1294f, 1}, {0.9098f, 0.2196f, 0.2196f, 1}};
    static constexpr Color whiteColor{0.9569f, 0.9569f, 0.9569f, 1};

    std::string completeName;
    std::string saveID = "default_save_id";
    std::string description = "ERROR_CHALLENGE";
    bool hasContinue = false;
    float finishDistance = 9;
    Condition testCondition = Condition::Greater;
    int swishAmount = 0;
    bool pixel = false;
    bool narrow = false;
    bool gravityCentered = false;
    bool flapCentered = false;
    bool invisible = false;
    MirrorMode mirror = MirrorMode::None;
    float defaultGravity = -40;
    float gravity = 0;
    float defaultFlapForce = 12;
    float flapForce = 0;
    float defaultScrollSpeed = 4;
    float scrollSpeed = 0;
    float defaultTimeScale = 1;
    float timeScale = 0;
    std::deque<AbstractHoop> abstractHoops;
    bool complete = false;
    bool mirrorComplete = false;
    Difficulty difficulty = Difficulty::Easy;
    Ref<ui::Image> baseImage;
    Ref<ui::Button> button;
    Ref<ui::Text> numberText;
    Ref<ui::Image> newPin;

    std::string Name() const override { return completeName; }

    /// Current values = defaults.
    void Reset();
    /// Applies the pass triggers of that hoop.
    void TriggerAbstractHoop(const AbstractHoop* hoop);
    const std::deque<AbstractHoop>& hoops() const { return abstractHoops; }
    int GetHoopCount() const { return static_cast<int>(abstractHoops.size()); }
    void AddHoop(AbstractHoop hoop) { abstractHoops.push_back(std::move(hoop)); }
    bool CannotWinCondition(int swishes, int notSwishes) const;
    int GetSwishesNeeded() const { return swishAmount; }
    bool IsSwishChallenge() const { return swishAmount > 0; }
    bool IsEqualSwish() const { return testCondition == Condition::Equal; }
    bool IsComplete() const { return complete; }
    bool IsMirrorComplete() const { return mirrorComplete; }
    /// Records success in the variant that the challenges page shows.
    void Complete();
    void SetCompleted();
    void SetNotCompleted();
    void ToggleMirror(bool mirrored);
    bool HasBeenAnounced() const;
    void SetAnounced();
    bool HasBeenTried() const;
    void SetTried();
    /// Reads the stored progress and colours the button.
    void Load();
    /// Opens the description page for this challenge.
    void Select();

    static int GetCompleteAmount();
    static int GetMirrorCompleteAmount();

protected:
    void Awake() override;
};

}  // namespace hoop_flap

#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/hoop_flap/bus/neuron.h"

namespace hoop_flap {

/// The end of a challenge's course. It counts the passes, ends a run that can no longer meet its goal of clean passes,
/// and celebrates success.
class PevvyFinishLine final : public Singleton<PevvyFinishLine> {
public:
    static constexpr Color kSuccessColor{0, 0.67f, 1, 1};
    static constexpr float kBurstInterval = 0.2f;

    Ref<BoxCollider2D> myCollider;
    std::vector<Ref<SpriteRenderer>> lines;
    int swishes = 0;
    int notSwishes = 0;
    int hoops = 0;
    Ref<Challenge> currentChallenge;
    bool hasContinued = false;
    std::vector<Ref<ParticleSystem>> particles;
    Ref<AudioSource> successSound;

    /// The first rim touch of a hoop in a challenge.
    void NextIsNotSwish();
    /// What a failing ball raises.
    GameOverType GetGameOverType() const { return GameOverType::CanContinue; }
    int GetHoops() const { return hoops; }
    int GetSwishes() const { return swishes; }

    void OnNewGame(Challenge* challenge) override;
    void OnPassHoop(int swish) override;
    void OnGameOver(GameOverType type) override;
    void OnContinue() override;

protected:
    void Awake() override;

private:
    Routine Burst();
};

}  // namespace hoop_flap

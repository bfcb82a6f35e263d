/*
 * Connects the game to its hub: scenes are registered by name with the functions that build them,
 * a paid video is passed on to the continue page, and on leaving, objects and static state that
 * outlive a scene are dropped by hand.
 */
#include "games/hoop_flap/hoop_flap.h"

#include "engine/core/scenes.h"
#include "games/hoop_flap/hoops/hoop.h"
#include "games/hoop_flap/pages/game_pages.h"
#include "games/hoop_flap/scenes/scenes.h"

namespace hoop_flap {

void RegisterContent() {
    Scenes::Register("Launch", BuildLaunchScene);
    Scenes::Register("MainPevvy", BuildMainScene);
    RegisterTemplates();
}

void Reward() {
    ContinuePage::VideoRW();
}

void CleanUp() {
    for (const char* kept : {"SYSTEM_OBJECT0", "SYSTEM_OBJECT1", "SYSTEM_OBJEC2"}) {
        if (Node* node = Node::Find(kept)) node->Destroy();
    }
    SmokePuff::pool.clear();
    Explosion::pool.clear();
    BigExplosion::pool.clear();
    StaticHoop::pool.clear();
    Neuron::neurons.reset();
}

}  // namespace hoop_flap

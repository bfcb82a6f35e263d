/*
 * Places hoops for a game and tracks which one the player must pass next. A new game first clears
 * the previous course, then spawns either one random hoop or a challenge's whole list. In the
 * endless game Update adds further hoops as the camera nears the layout position. Both ways end in
 * Chain, which links each hoop to the one before it, and OnPassHoop follows those links to advance
 * the current hoop.
 */
#include "games/hoop_flap/hoops/hoop_spawner.h"

#include "games/hoop_flap/challenges/challenge.h"
#include "games/hoop_flap/challenges/finish_line.h"
#include "games/hoop_flap/play/app.h"
#include "games/hoop_flap/play/varuv.h"
#include "games/hoop_flap/view/game_camera.h"

namespace hoop_flap {

namespace hoop_effects {

float Sample(const std::string& name) {
    return Parameters::SampleParameter(name);
}

void SpawnPassEffects(int swish, Vec3 at) {
    if (swish == 2) {
        SmokePuff::Get().node().SetPosition(at);
        Explosion::Get().node().SetPosition(at);
    } else if (swish >= 3) {
        BigExplosion& burst = BigExplosion::Get();
        burst.SetColor(Fever::i() ? Fever::i()->GetColor() : Color{0, 0, 0, 0});
        burst.node().SetPosition(at);
    }
}

void Trigger(Challenge* challenge, const AbstractHoop* source) {
    if (challenge && source) challenge->TriggerAbstractHoop(source);
}

bool Paused() {
    return App::GetState() == App::State::Pause;
}

}  // namespace hoop_effects

void HoopSpawner::MoveTo(Vec2 position) {
    node().SetPosition(WithZ(position, node().Position().z));
}

void HoopSpawner::OnNewGame(Challenge* challenge) {
    currentChallenge = challenge;
    hoopsSpawned = 0;
    MoveTo(kStart);
    while (!hoops.empty()) {
        if (IHoop* hoop = hoops.front().Get()) hoop->Disable();
        hoops.pop_front();
    }
    // Must be cleared before anything spawns: Chain would otherwise link the last game's final
    // hoop to the new first one, and SpawnRandom would limit the first height by it.
    latestHoop = nullptr;
    // A course without a valid hoop must not go on at the last game's hoop.
    currentHoop = nullptr;
    if (!challenge) {
        SpawnRandom();
        currentHoop = latestHoop;
        if (IHoop* first = currentHoop.Get()) first->Activate();
    } else {
        SpawnChallengeHoops(*challenge);
    }
}

void HoopSpawner::OnPassHoop(int swish) {
    IHoop* passed = currentHoop.Get();
    if (!passed) return;
    passed->Pass(swish);
    // After the last linked hoop the reference becomes empty, and further passes return early
    // above.
    currentHoop = passed->GetNext() ? Ref<IHoop>(passed->GetNext()) : Ref<IHoop>();
}

void HoopSpawner::Update() {
    // A challenge is laid out in full by OnNewGame, so only the endless game adds hoops here, at
    // most one per frame.
    if (currentChallenge || !GameCamera::i()) return;
    if (node().Position().x < GameCamera::i()->GetUpperBound()) SpawnRandom();
}

void HoopSpawner::Chain(IHoop& hoop) {
    ++hoopsSpawned;
    if (IHoop* latest = latestHoop.Get()) latest->SetNext(&hoop);
    latestHoop = &hoop;
    hoops.emplace_back(&hoop);
}

void HoopSpawner::SpawnRandom() {
    Random& random = Random::Shared();
    IHoop* hoop = nullptr;
    // The two draws are separate. With even draws and parameters of 0.4 and 0.25, 60% of hoops are
    // static, 10% lateral and 30% vertical.
    if (random.Value() >= Parameters::SampleParameter("Moving Hoop Probability")) {
        hoop = &StaticHoop::Get();
    } else if (random.Value() < Parameters::SampleParameter("Lateral Hoop Probability")) {
        hoop = &LateralHoop::Get();
    } else {
        hoop = &VerticalHoop::Get();
    }
    const Vec3 at = node().Position();
    float y = Parameters::SampleParameter("Hoop Height") * hoop->GetMaxHeight() * random.Value();
    if (random.Value() < 0.5f) y = -y;
    // The limit only lowers the height: with a limit of 2, a y of 3 becomes 2 while -3 stays.
    if (const IHoop* latest = latestHoop.Get()) y = std::min(y, latest->GetNextMaxHeight(hoop));
    MoveTo({at.x + kSpawnDistance, y});
    hoop->SetPosition(node().Position());
    Chain(*hoop);
}

void HoopSpawner::SpawnChallengeHoops(const Challenge& challenge) {
    for (const AbstractHoop& description : challenge.hoops()) {
        // Distance counts from the previous entry, height is absolute: from x = -6, distances of 5
        // and 4 give x = -1 and x = 3.
        MoveTo({node().Position().x + description.distance, description.height});
        IHoop* hoop = nullptr;
        if (description.type == "static") {
            hoop = &StaticHoop::Get();
        } else if (description.type == "vertical") {
            hoop = &VerticalHoop::Get();
        } else if (description.type == "lateral") {
            hoop = &LateralHoop::Get();
        } else if (description.type == "wtf") {
            hoop = &WTFHoop::Get();
        } else {
            continue;  // an unknown kind still moves the layout on
        }
        hoop->SetFromAbstract(description);
        hoop->SetPosition(node().Position());
        Chain(*hoop);
        // The first hoop of a known type becomes current, wherever it stands in the list.
        if (!currentHoop) {
            currentHoop = hoop;
            hoop->Activate();
        }
    }
    MoveTo({node().Position().x + challenge.finishDistance, 0});
    if (PevvyFinishLine* finish = PevvyFinishLine::i()) {
        finish->node().SetPosition({node().Position().x, 0, finish->node().Position().z});
    }
}

}  // namespace hoop_flap

/*
 * Plays thirty rooms, one to a test, with the automatic player and checks that a room is won
 * without a crash and that the props its file places took part. A test case gives the level to
 * store and, for a pool room, the index written into a substitute level list before the game is
 * entered. While the player runs, its stop condition also feeds an observer, which notes what
 * acted on the bottle or lay under it. The notes are then compared with the kinds read from the
 * room's file, so both sides must spell a kind alike.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "games/bottle_flip/play/game_manager.h"
#include "games/bottle_flip/props/moving_props.h"
#include "games/bottle_flip/props/reactive_props.h"
#include "games/bottle_flip/world/world_control.h"
#include "tests/support/test_app.h"

namespace {

using namespace bottle_flip;
using Json = nlohmann::json;

/// What the bottle met on its way through a room, by the kind of piece of the room's file.
class Witness {
public:
    void Look() {
        const BottleControl* bottle = BottleControl::Instance.Get();
        if (!bottle) return;
        // Fans and toasters are looked at before the check for a flying bottle, because they count
        // without the bottle standing on them. The kinds below need a landing.
        for (const DeskFanBlow* fan : Node::FindComponents<DeskFanBlow>()) {
            if (fan->trackingBottle) met.insert("fan");
        }
        for (const RoomToaster* toaster : Node::FindComponents<RoomToaster>()) {
            if (toaster->firstToast && toaster->firstToast->Type() == BodyType::Dynamic) met.insert("toaster");
        }
        if (bottle->IsInAir()) return;
        const Node* under = Under(*bottle);
        if (!under) return;
        // The collider found is often a part of a prop, so the kind is sought up the tree from it.
        // A mover inside a ShelfObject counts as shelf_alt alone, or a room with an alternative
        // shelf would also seem to hold a shelf_h or shelf_v.
        const std::pair<const char*, bool> kinds[] = {
            {"shelf_h", under->GetAbove<HorizontalMover>() && !under->GetAbove<ShelfObject>()},
            {"shelf_v", under->GetAbove<VerticalMover>() && !under->GetAbove<ShelfObject>()},
            {"shelf_alt", under->GetAbove<ShelfObject>() != nullptr},
            {"cleaner", under->GetAbove<CleanerMover>() != nullptr},
            {"tipping_shelf", under->GetAbove<BreakRightMover>() != nullptr},
            {"chair", under->GetAbove<FaillingChair>() != nullptr},
            {"skateboard", under->GetAbove<SkateboardMover>() != nullptr},
            {"car", under->GetAbove<MonsterCar>() != nullptr},
            {"loudspeaker", under->GetAbove<RoomLoudspeaker>() != nullptr},
            {"stove", under->GetAbove<KitchenStove>() != nullptr},
            {"microwave", under->GetAbove<RoomMicrowave>() != nullptr},
            {"lamp", under->GetAbove<RoomLamp>() != nullptr},
            {"washer", under->GetAbove<WashingMachine>() != nullptr},
            {"cooler", under->GetAbove<WaterCooler>() != nullptr},
            {"candy", under->GetAbove<CandyMachine>() != nullptr},
        };
        for (const auto& [kind, found] : kinds) {
            if (found) met.insert(kind);
        }
        // What the props did while the bottle was on them.
        if (const auto* car = under->GetAbove<MonsterCar>(); car && car->moving) met.insert("car rides");
        if (const auto* board = under->GetAbove<SkateboardMover>(); board && board->moving) met.insert("board rides");
        if (const auto* lamp = under->GetAbove<RoomLamp>(); lamp && lamp->lampLight->Enabled()) met.insert("lamp lit");
        if (const auto* washer = under->GetAbove<WashingMachine>(); washer && washer->IsShaking())
            met.insert("washer shakes");
        if (const auto* shelf = under->GetAbove<BreakRightMover>(); shelf && shelf->IsTilting())
            met.insert("shelf tips");
    }

    // Kinds and effects share this set and it is not emptied, so one sighting at any moment of the
    // run is enough.
    std::set<std::string> met;

private:
    // Gives the first solid collider whose top is at the bottle's feet, or null. The feet are 0.5
    // below the node: a bottle at y 2 has them at 1.5 and matches a top between 1.3 and 1.7. The
    // bottle's own colliders are passed over.
    static const Node* Under(const BottleControl& bottle) {
        const Vec3 at = bottle.node().Position();
        for (const Collider3D* collider : Node::FindComponents<Collider3D>()) {
            if (collider->IsTrigger() || collider->node().IsWithin(bottle.node())) continue;
            const Bounds bounds = collider->WorldBounds();
            if (at.x >= bounds.min.x - 0.1f && at.x <= bounds.max.x + 0.1f &&
                std::abs(bounds.max.y - (at.y - 0.5f)) < 0.2f)
                return &collider->node();
        }
        return nullptr;
    }
};

/// The kinds of prop that a room's file places.
std::set<std::string> PropsOf(const std::string& room) {
    const Json data = Json::parse(*Resources::Read("bottle_flip/rooms/" + room));
    std::set<std::string> kinds;
    for (const Json& piece : data["pieces"]) {
        const std::string kind = piece["kind"];
        // Other kinds of piece are dropped, since nothing is expected of them. A new prop has to
        // be added both here and in Witness: listed here alone it fails its rooms, and in Witness
        // alone no room demands it.
        if (kind == "shelf_h" || kind == "shelf_v" || kind == "shelf_alt" || kind == "cleaner" ||
            kind == "tipping_shelf" || kind == "chair" || kind == "skateboard" || kind == "car" || kind == "fan" ||
            kind == "toaster" || kind == "loudspeaker" || kind == "stove" || kind == "microwave" || kind == "lamp" ||
            kind == "washer" || kind == "cooler" || kind == "candy")
            kinds.insert(kind);
    }
    return kinds;
}

struct RoomCase {
    std::string room;
    int level;  // the level that builds it alone
    // Stays at -1 for the rooms of levels 0 to 9; 0 or more picks a room of the pool.
    int pool = -1;
};

// GoogleTest finds this by the argument's type and prints the room's name for a failing case
// instead of the bytes of the struct.
void PrintTo(const RoomCase& room, std::ostream* out) {
    *out << room.room;
}

// The name becomes part of the test's name, so it must be unique and hold just letters, digits and
// underscores.
std::string NameOf(const testing::TestParamInfo<RoomCase>& info) {
    return info.param.room;
}

std::vector<RoomCase> AllRooms() {
    std::vector<RoomCase> rooms;
    rooms.reserve(30);
    // The number is padded to two digits, so level 3 asks for the file level_03.
    for (int level = 0; level < 10; ++level) rooms.push_back({fmt::format("level_{:02}", level), level});
    for (int pool = 0; pool < 20; ++pool) rooms.push_back({fmt::format("pool_{:02}", pool), 10, pool});
    return rooms;
}

class EveryRoom : public testing::TestWithParam<RoomCase> {};

TEST_P(EveryRoom, IsCrossedByTouchesAndItsPropsDoTheirPart) {
    const RoomCase& room = GetParam();
    TestApp app;
    app.GoToMenu();
    if (room.pool >= 0) {
        // A level of this pool room alone, and one more so that winning it raises the level.
        std::string levels;
        // Twelve equal lines have the indexes 0 to 11: level 10 reads index 10, and index 11 is
        // there for the level that follows the win.
        for (int i = 0; i < 12; ++i) levels += fmt::format("{{\"roomsIndexes\":[{}]}}\n", room.pool);
        Resources::StandIn("bottle_flip/RandomLevels", levels);
    }
    // Stored before the game is entered, so that the world is built for this level. The doubled
    // braces come out of the format as single ones.
    app.Store().SetString(GameData::kSaveKey, fmt::format("{{\"CurrentLevel\":{}}}", room.level));
    app.Enter("PlayBootle");
    app.Wait(0.5f);
    if (room.pool < 0) {
        // A level of one room: without a save point a revive near its end starts it again.
        EXPECT_FALSE(WorldControl::Instance->Rooms()[1]->savePoints.empty());
    }
    // The title hangs in front of the pieces, so that no rope of theirs crosses it.
    const float sign = GameTitle::Instance->sign->Position().z;
    for (const MeshRenderer* renderer : Node::FindComponents<MeshRenderer>()) {
        if (renderer->node().Name() == "Ropes") {
            EXPECT_LT(sign, renderer->node().Position().z - 0.5f);
        }
    }
    Witness witness;
    std::string crash;
    // The condition doubles as the observer: whenever the player asks whether to stop, the witness
    // looks first. What a prop does between two such calls goes unseen.
    app.AutoplayUntil(
        "the finish",
        [&witness, &crash] {
            witness.Look();
            const BottleControl* bottle = BottleControl::Instance.Get();
            // The first death alone is kept, as it is the one that explains a failure.
            if (crash.empty() && bottle && bottle->CurrentState() == BottleControl::State::Died)
                crash = fmt::format("at x {:.2f}, y {:.2f}", bottle->node().Position().x, bottle->node().Position().y);
            return GamePlayControl::Instance && GamePlayControl::Instance->IsWon();
        },
        60);
    EXPECT_EQ(BootleGameManager::Instance()->SessionCrashed, 0) << "won at the first try; it fell " << crash;
    // Whatever the props did on the way, every rope still hangs straight down.
    for (const MeshRenderer* renderer : Node::FindComponents<MeshRenderer>()) {
        if (renderer->node().Name() == "Ropes") {
            // Up().y is the cosine of the lean, so 0.9999 allows less than one degree.
            EXPECT_GT(renderer->node().Up().y, 0.9999f) << renderer->node().Path();
        }
    }
    for (const std::string& prop : PropsOf(room.room)) EXPECT_TRUE(witness.met.contains(prop)) << prop;
    const std::set<std::string>& met = witness.met;
    // An effect is demanded just where its prop was met, so rooms without that prop pass. The
    // second name in a pair must match the text that Witness::Look inserts.
    const std::pair<const char*, const char*> effects[] = {{"car", "car rides"},
                                                           {"skateboard", "board rides"},
                                                           {"lamp", "lamp lit"},
                                                           {"washer", "washer shakes"},
                                                           {"tipping_shelf", "shelf tips"}};
    for (const auto& [prop, effect] : effects) {
        if (met.contains(prop)) {
            EXPECT_TRUE(met.contains(effect)) << effect;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BottleFlip, EveryRoom, testing::ValuesIn(AllRooms()), NameOf);

}  // namespace

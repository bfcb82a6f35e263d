/*
 * Registers one template for each map file; the file is read and parsed only when its template
 * runs. BuildMap then adds the things in the file's order, sets the taps aside, puts up the
 * bounds, numbers the obstacles and adds the MapElement last. The small readers at the top check
 * each number against a range, and a missing key, an unknown kind or a number out of range throws.
 * The template catches the exception and logs it, so one damaged file does not stop the others.
 */
#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/physics2d/physics2d.h"
#include "games/water_line/base/resource_manager.h"
#include "games/water_line/level/map_element.h"
#include "games/water_line/scenes/props.h"
#include "games/water_line/scenes/scenes.h"

// Builds a level's map from its file, whose format is described in docs/water_line.md.
namespace water_line {
namespace {

using Json = nlohmann::json;

// Limits positions on both sides of zero, and also caps sizes, radii and masses.
constexpr float kFarthest = 20;
// Above zero, so that no box, disc or mass can vanish.
constexpr float kThinnest = 0.05f;
// Count applies this limit to a tap's wait and a cup's need as well.
constexpr float kMostDrops = 500;
constexpr float kRollingDrag = 0.3f;

/// Three strips, well outside the view, that a falling cup cannot miss.
constexpr Rect kBounds[] = {{{-9, -12}, {9, -8}}, {{-9, -8}, {-5, 12}}, {{5, -8}, {9, 12}}};

// Both ends are allowed: with a most of 20, 20 passes and 20.5 throws. The value is refused, not
// clamped, so a mistake in a file shows up in the log.
float Number(const Json& value, float least, float most) {
    const auto number = value.get<double>();
    if (number < least || number > most) throw std::out_of_range(fmt::format("{} is out of range", number));
    return static_cast<float>(number);
}

Vec2 Pair(const Json& value, float least) {
    return {Number(value.at(0), least, kFarthest), Number(value.at(1), least, kFarthest)};
}

Vec2 Position(const Json& thing) {
    return Pair(thing.at("at"), -kFarthest);
}

Vec2 Size(const Json& thing) {
    return Pair(thing.at("size"), kThinnest);
}

float Radius(const Json& thing) {
    return Number(thing.at("radius"), kThinnest, kFarthest);
}

// The angle may be left out and is then 0; the other keys are required.
float Angle(const Json& thing) {
    return thing.contains("angle") ? Number(thing["angle"], -360, 360) : 0;
}

int Count(const Json& thing, const char* key) {
    // The cast drops a fraction, so 2.9 counts as 2.
    return static_cast<int>(Number(thing.at(key), 0, kMostDrops));
}

FlowEmissionInfo ReadTap(Node& root, const Json& tap) {
    static const std::map<std::string, Aim> kAims{{"down", Aim::Down}, {"right", Aim::Right}, {"left", Aim::Left}};
    FlowEmissionInfo emission;
    emission.emissPoint = AddTap(root, Position(tap), kAims.at(tap.at("aim").get<std::string>()));
    emission.spawnNum = Count(tap, "drops");
    emission.waitTime = Count(tap, "wait");
    return emission;
}

void Loosen(Node& node, const Json& thing) {
    // A kinematic body ignores gravity, so the thing hangs where the file puts it until its body
    // type is changed.
    node.Add<Body2D>(BodyType::Kinematic)
        .SetMass(Number(thing.at("mass"), kThinnest, kFarthest))
        .SetAngularDrag(kRollingDrag)
        .SetInterpolated();
    node.Add<ObsDrop>();
}

void AddThing(Node& root, const Json& thing, std::vector<FlowEmissionInfo>& taps) {
    const auto kind = thing.at("kind").get<std::string>();
    if (kind == "tap") {
        taps.push_back(ReadTap(root, thing));
    } else if (kind == "cup") {
        AddCup(root, Position(thing)).succeedNum = Count(thing, "need");
    } else if (kind == "block") {
        AddBox(root, "Block", "block", Position(thing), Size(thing), Angle(thing)).Add<ObsBule>();
    } else if (kind == "peg") {
        AddDisc(root, "Peg", "peg", Position(thing), Radius(thing)).Add<ObsYellow>();
    } else if (kind == "sponge") {
        AddSponge(root, Position(thing), Size(thing), Angle(thing));
    } else if (kind == "plank") {
        Loosen(AddBox(root, "Plank", "plank", Position(thing), Size(thing), Angle(thing)), thing);
    } else if (kind == "ball") {
        Loosen(AddDisc(root, "Ball", "ball", Position(thing), Radius(thing)), thing);
    } else {
        throw std::invalid_argument("there is no such thing as a " + kind);
    }
}

void BuildMap(Node& root, const Json& file) {
    std::vector<FlowEmissionInfo> taps;
    for (const Json& thing : file.at("things")) AddThing(root, thing, taps);
    // Also protects taps.front() below, which needs at least one tap.
    if (taps.empty()) throw std::invalid_argument("it has no tap");

    for (const Rect& strip : kBounds) {
        Node& bound = root.AddChild("Bound", WithZ(strip.Center()));
        bound.Add<BoxCollider2D>(strip.Size()).SetTrigger();
        bound.Add<ObsBoundRestartGame>();
    }
    int index = 0;
    // Runs after the things and the bounds have been added, and counts from 1.
    for (ObsBase* thing : root.GetAllBelow<ObsBase>()) thing->index = ++index;

    // Must stay after everything that can throw, so that a half-built map never gets one.
    auto& map = root.Add<MapElement>();
    map.emission = taps.front();
    // Of three taps, the first goes to emission and the other two to emissList; a single tap
    // leaves emissList empty.
    map.emissList.assign(taps.begin() + 1, taps.end());
}

}  // namespace

void RegisterMapTemplates() {
    for (const std::string& file : Resources::List(AssetPath("Kastels/Map"))) {
        // The template is named after the file without its extension. The lambda outlives the
        // loop, so it keeps its own copy of the file's name.
        Templates::Register(file.substr(0, file.rfind('.')), [file](Node& root) {
            try {
                BuildMap(root, Json::parse(Resources::Read(file).value_or("")));
            } catch (const std::exception& failure) {
                // Without its MapElement, the map counts as missing.
                Log::Error(fmt::format("The map {} is damaged: {}", file, failure.what()));
            }
        });
    }
}

}  // namespace water_line

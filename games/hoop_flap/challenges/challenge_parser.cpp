/*
 * Turns the XML challenge file into settings on the challenge buttons that already exist.
 * LoadChallenges reads and parses the text, BuildChallenges pairs the entries with buttons by
 * their position, and Fill copies the settings of one entry, handing its hoops to LoadHoop.
 * Numbers pass a strict check that throws and are then clamped to a usable range, so a typing
 * error stops the reading while an extreme value does not. The buttons must be awake before the
 * call, since an entry without a button is skipped.
 */
#include "games/hoop_flap/challenges/challenge_parser.h"

#include <charconv>
#include <cmath>

#include <pugixml.hpp>

#include "engine/core/data_reader.h"
#include "engine/core/resources.h"
#include "games/hoop_flap/challenges/challenge.h"

namespace hoop_flap {
namespace {

// A missing attribute throws, which ends the reading of the file; an empty one is returned as it
// is.
std::string ValueOf(const pugi::xml_node& element) {
    const pugi::xml_attribute value = element.attribute("value");
    if (!value) throw std::invalid_argument(fmt::format("<{}> has no value", element.name()));
    return value.value();
}

/// The file's reader, which logs each number that it clamps once.
const DataReader& File() {
    static const DataReader file{std::string(ChallengeParser::kResource)};
    return file;
}

/// A number that must read, held within what a course can use.
float NumberOf(const pugi::xml_node& element, float lowest, float highest) {
    // The two steps differ in what they forgive: a timeScale of "fast" throws, while "9" is
    // clamped to 4.
    const std::string text = ValueOf(element);
    ChallengeParser::ParseNumber(text);  // throws for what is no number
    return File().NumberOfText(text, element.name(), 0.0f, lowest, highest);
}

// What a course can use: anything beyond is clamped.
constexpr float kFarthest = 1000;
constexpr float kFastest = 50;
constexpr float kLargest = 50;  // a height, a width or a swing
constexpr float kStrongest = 200;
// A floor above zero, so that no course can stop time or run it backwards.
constexpr float kSlowestTime = 0.1f;
constexpr float kFastestTime = 4;
constexpr int kMostSwishes = 1000;

// Shared by the course defaults and the hoop triggers, so a trigger cannot push a value beyond
// what the course itself may have.
float NumberOfSetting(const pugi::xml_node& element) {
    const std::string_view name = element.name();
    if (name == "timeScale") return NumberOf(element, kSlowestTime, kFastestTime);
    if (name == "scrollSpeed") return NumberOf(element, -kFastest, kFastest);
    return NumberOf(element, -kStrongest, kStrongest);  // gravity and flap force
}

bool FlagOf(const pugi::xml_node& element) {
    // Only the exact text "true" switches a flag on; "True" and "1" read as false.
    return ValueOf(element) == "true";
}

void Fill(Challenge& challenge, const pugi::xml_node& entry) {
    for (const pugi::xml_node setting : entry.children()) {
        // Comments are kept in the document tree, so they turn up among the children and are
        // passed over here. Elements with an unknown name are ignored too.
        if (setting.type() != pugi::node_element) continue;
        const std::string_view name = setting.name();
        if (name == "scrollSpeed") {
            challenge.defaultScrollSpeed = NumberOfSetting(setting);
        } else if (name == "gravity") {
            challenge.defaultGravity = NumberOfSetting(setting);
        } else if (name == "flapForce") {
            challenge.defaultFlapForce = NumberOfSetting(setting);
        } else if (name == "timeScale") {
            challenge.defaultTimeScale = NumberOfSetting(setting);
        } else if (name == "finishDistance") {
            challenge.finishDistance = NumberOf(setting, -kFarthest, kFarthest);
        } else if (name == "gravityCentered") {
            challenge.gravityCentered = FlagOf(setting);
        } else if (name == "flapCentered") {
            challenge.flapCentered = FlagOf(setting);
        } else if (name == "pixel") {
            challenge.pixel = FlagOf(setting);
        } else if (name == "invisible") {
            challenge.invisible = FlagOf(setting);
        } else if (name == "narrow") {
            challenge.narrow = FlagOf(setting);
        } else if (name == "continue") {
            challenge.hasContinue = FlagOf(setting);
        } else if (name == "mirror") {
            const std::string mode = ValueOf(setting);
            using Mode = Challenge::MirrorMode;
            // An unknown mode means no mirroring and is not treated as a fault.
            challenge.mirror = mode == "horizontal" ? Mode::Horizontal
                               : mode == "vertical" ? Mode::Vertical
                               : mode == "both"     ? Mode::Both
                                                    : Mode::None;
        } else if (name == "description") {
            challenge.description = ValueOf(setting);
        } else if (name == "saveID") {
            // The key under which progress is stored. Changing this prefix or the value in the
            // file would cut a player off from earlier progress.
            challenge.saveID = "Challenge " + ValueOf(setting);
        } else if (name == "winSwishes") {
            const std::string goal = ValueOf(setting);
            if (goal.size() < 2) throw std::invalid_argument(fmt::format("winSwishes \"{}\" has no number", goal));
            // The first character is the comparison and the rest is the count: "=5" asks for
            // exactly five clean passes, ">3" for at least three. Any first character other than
            // '=' counts as Greater.
            challenge.testCondition = goal[0] == '=' ? Challenge::Condition::Equal : Challenge::Condition::Greater;
            const std::string count = goal.substr(1);
            ChallengeParser::ParseNumber(count);  // throws for what is no number
            challenge.swishAmount = File().NumberOfText(count, "winSwishes", 0, 0, kMostSwishes);
        } else if (name == "hoop") {
            // Hoops add up in file order, whereas a repeated setting replaces the one before.
            challenge.AddHoop(ChallengeParser::LoadHoop(setting));
        }
    }
}

}  // namespace

// The whole text must be used up, so "1.5x", "1.5 " and "+3" all throw, while "-2" and "1e3" are
// read. A value too large for a float throws as well.
float ChallengeParser::ParseNumber(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Infinities and "nan" read as numbers, but no course can be laid out with them.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

// Fields that are absent keep the defaults of AbstractHoop, so an empty element gives a static
// hoop 9 units after the one before.
AbstractHoop ChallengeParser::LoadHoop(const pugi::xml_node& element) {
    AbstractHoop hoop;
    if (const pugi::xml_attribute kind = element.attribute("value")) hoop.type = kind.value();
    for (const pugi::xml_node field : element.children()) {
        if (field.type() != pugi::node_element) continue;
        const std::string_view name = field.name();
        if (name == "distance") {
            hoop.distance = NumberOf(field, -kFarthest, kFarthest);
        } else if (name == "height") {
            hoop.height = NumberOf(field, -kLargest, kLargest);
        } else if (name == "angle") {
            hoop.angle = NumberOf(field, -360, 360);
        } else if (name == "width") {
            // The lower limit keeps the net from vanishing or turning inside out at zero or a
            // negative scale.
            hoop.width = NumberOf(field, 0.1f, kLargest);
        } else if (name == "speed") {
            hoop.speed = NumberOf(field, -kFastest, kFastest);
        } else if (name == "bound") {
            hoop.bound = NumberOf(field, 0, kLargest);
        } else if (name == "startPosition") {
            hoop.startPosition = NumberOf(field, -kLargest, kLargest);
        } else if (name == "startDirection") {
            hoop.startDirection = ValueOf(field);
        } else if (name == "fromRight") {
            hoop.fromRight = FlagOf(field);
        } else if (name == "scrollSpeed" || name == "flapForce" || name == "gravity" || name == "timeScale") {
            // Triggers keep the file's order, so if a name is repeated the last one has the final
            // say when the hoop is passed.
            hoop.AddTrigger({std::string(name), NumberOfSetting(field)});
        }
    }
    return hoop;
}

void ChallengeParser::BuildChallenges(const pugi::xml_node& root) {
    int number = 0;
    for (const pugi::xml_node entry : root.children("challenge")) {
        // Counted before the entry can be skipped, so the third entry is "Challenge 3" even if the
        // second has no button.
        ++number;
        const std::string name = fmt::format("Challenge {}", number);
        if (!Challenge::instances || !Challenge::instances->contains(name)) continue;
        Challenge* challenge = Challenge::instances->at(name).Get();
        if (!challenge) continue;
        Fill(*challenge, entry);
        // Must follow Fill, because the progress is looked up under the saveID that Fill has just
        // set.
        challenge->Load();
    }
}

void ChallengeParser::LoadChallenges() {
    // Filling appends hoops to the buttons, so reading twice into the same ones would double their
    // courses.
    if (loaded) return;
    const std::optional<std::string> text = Resources::Read(kResource);
    if (!text) {
        Log::Error(fmt::format("The challenge file \"{}\" is missing; no challenge can be played.", kResource));
        return;
    }
    pugi::xml_document document;
    // Declarations and comments are kept, so that a file must begin with its root.
    const pugi::xml_parse_result parsed = document.load_buffer(
        text->data(), text->size(), pugi::parse_default | pugi::parse_declaration | pugi::parse_comments);
    if (!parsed) {
        Log::Error(
            fmt::format("The challenge file cannot be read: {} at byte {}.", parsed.description(), parsed.offset));
        return;
    }
    try {
        const pugi::xml_node root = document.first_child();
        // If the first node is a declaration or a comment, no challenge is built, yet the file
        // counts as loaded.
        if (root.type() == pugi::node_element) BuildChallenges(root);
        loaded = true;
    } catch (const std::exception& fault) {
        Log::Error(fmt::format("The challenge file stops at a malformed entry: {}.", fault.what()));
    }
}

}  // namespace hoop_flap

/*
 * Turns one line of text into an action on a TestApp and one line of JSON. Answer has the line
 * split into words, Run looks the command up in a table and checks the number of words, and the
 * command's function acts on the app and adds to the answer if it has something to tell. Failures
 * travel as exceptions, many of them raised by Require, and Answer turns them into a message.
 * Points in commands and answers have y counted from the opposite edge to the engine's.
 */
#include "tools/drive/commands.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "tests/support/test_app.h"

namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

constexpr float kLongestWait = 24 * 60 * 60;

// A letter without a meaning of its own stands for itself, which is how an escaped quote or
// backslash comes out right.
char Unescape(char letter) {
    return letter == 'n' ? '\n' : letter == 't' ? '\t' : letter == 'r' ? '\r' : letter;
}

// A quote has a meaning only at the start of a word, so a"b is taken as typed. Text right after a
// closing quote joins the same word: "a b"c gives one word, a bc. An empty pair of quotes gives an
// empty word.
Words SplitWords(std::string_view line) {
    Words words;
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char letter = line[i];
        if (!quoted && (letter == ' ' || letter == '\t' || letter == '\r')) {
            inWord = false;
            continue;
        }
        // The exchange marks the word as begun and tells whether it already was, so a new one is
        // added only at its first letter.
        if (!std::exchange(inWord, true)) {
            words.emplace_back();
            quoted = letter == '"';
            if (quoted) continue;
        }
        if (quoted && letter == '"') {
            quoted = false;
        } else {
            // Takes the letter after the backslash as well and moves past it, so an escaped quote
            // does not end the word. Outside quotes a backslash is an ordinary letter.
            words.back() += quoted && letter == '\\' && i + 1 < line.size() ? Unescape(line[++i]) : letter;
        }
    }
    Require(!quoted, "a double quote is not closed");
    return words;
}

float Number(const std::string& word) {
    const auto number = ParseFloat(word);
    Require(number.has_value(), word + " is not a number");
    return *number;
}

float Duration(const std::string& word) {
    const float seconds = Number(word);
    // NaN fails both comparisons and so is refused too.
    Require(seconds >= 0 && seconds <= kLongestWait, fmt::format("SECONDS must be from 0 to {}", kLongestWait));
    return seconds;
}

/// Between the engine's points and a screenshot's, either way.
Vec2 Flipped(Vec2 point) {
    // The same formula serves both ways: with a height of 600, y = 5 becomes 595, and 595 becomes
    // 5 again.
    return {point.x, Screen::Size().y - point.y};
}

Vec2 Point(const Words& words) {
    return Flipped({Number(words[0]), Number(words[1])});
}

/// With the digits that the float has, not those of the double nearest to it.
Json Short(float value) {
    // The float 0.1 is formatted as "0.1" and read back as the double 0.1; converted directly it
    // would be answered as 0.10000000149011612. NaN ends up as null in the answer.
    const auto digits = ParseDouble(fmt::format("{}", value));
    return digits ? Json(*digits) : Json();
}

template <class T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

void CheckKind(const std::string& kind) {
    Require(kind == "int" || kind == "float" || kind == "string", "KIND must be int, float or string");
}

void Wait(TestApp& app, const Words& words, Json&) {
    app.Wait(Duration(words[0]));
}

void Tap(TestApp& app, const Words& words, Json&) {
    // A single word is the name of a target, two are a point.
    words.size() == 1 ? app.Tap(words[0]) : app.Tap(Point(words));
}

void Press(TestApp& app, const Words& words, Json&) {
    app.Press(Point(words));
}

void Move(TestApp& app, const Words& words, Json&) {
    app.Move(Point(words));
}

void Release(TestApp& app, const Words&, Json&) {
    app.Release();
}

void StrikeKey(TestApp& app, const Words& words, Json&) {
    const auto key = KeyNamed(words[0]);
    Require(key.has_value(), "there is no key named " + words[0]);
    app.PressKey(*key);
}

void Autoplay(TestApp& app, const Words& words, Json&) {
    app.Autoplay(Duration(words[0]));
}

void Get(TestApp& app, const Words& words, Json& answer) {
    const std::string& kind = words[0];
    const std::string& key = words[1];
    CheckKind(kind);
    if (kind == "int") answer["value"] = OrNull(app.Store().FindInt(key));
    if (kind == "string") answer["value"] = OrNull(app.Store().FindString(key));
    // There is no lookup here that reports a missing float, so NAN stands for one and Short makes
    // it null.
    if (kind == "float") answer["value"] = Short(app.Store().GetFloat(key, NAN));
}

void Set(TestApp& app, const Words& words, Json&) {
    const std::string& kind = words[0];
    const std::string& key = words[1];
    // Checked before anything is stored, since an unknown kind would match none of the conditions
    // below and be answered as a success.
    CheckKind(kind);
    if (kind == "string") app.Store().SetString(key, words[2]);
    if (kind == "float") app.Store().SetFloat(key, Number(words[2]));
    if (kind == "int") {
        // Parsed in full before the store is touched, so a bad number leaves the old value in
        // place.
        const auto value = ParseInt(words[2]);
        Require(value.has_value(), words[2] + " is not a 32-bit integer");
        app.Store().SetInt(key, *value);
    }
}

void State(TestApp& app, const Words&, Json& answer) {
    app.Settle();
    answer["scene"] = app.Scene();
    answer["texts"] = sight::Texts();
    answer["buttons"] = Json::array();
    for (const sight::Button& button : sight::Buttons()) {
        // Given in the coordinates that the tap command reads, so a client can send x and y
        // straight back.
        const Vec2 at = Flipped(button.center);
        answer["buttons"].push_back(
            {{"name", button.name}, {"text", button.caption}, {"x", RoundToInt(at.x)}, {"y", RoundToInt(at.y)}});
    }
    answer["ad"] = OrNull(sight::Ad());
    answer["time_scale"] = Short(Time::Scale());
    answer["events"] = Json::array();
    for (const AnalyticsEvent& event : Analytics::Events())
        answer["events"].push_back(Json::array({event.name, event.parameter, event.value}));
    answer["opened"] = Device::Record().opened;
    answer["sounds"] = Audio::Started();
    answer["errors"] = Errors::All();
}

// Adds to one flat list, each parent ahead of its children; the path shows where a node belongs.
// An inactive node is skipped with its whole subtree.
void ListNodes(std::span<Node* const> nodes, Json& list) {
    for (const Node* node : nodes) {
        if (!node->ActiveInTree()) continue;
        Words components;
        for (const auto& component : node->Components()) components.push_back(component->TypeName());
        const Vec3 at = node->Position();
        list.push_back({{"path", node->Path()},
                        {"position", Json::array({Short(at.x), Short(at.y), Short(at.z)})},
                        {"components", components}});
        ListNodes(node->Children(), list);
    }
}

void Tree(TestApp& app, const Words&, Json& answer) {
    app.Settle();
    // The assignment creates the key first and yields a reference to it, so a scene without nodes
    // still answers with an empty list.
    ListNodes(Node::Roots(), answer["nodes"] = Json::array());
}

void Shot(TestApp& app, const Words& words, Json&) {
    app.Screenshot(words[0]);
}

void Stats(TestApp& app, const Words&, Json& answer) {
    // The counts belong to a frame, so asking for them draws one.
    const FrameStats stats = app.Draw();
    answer["draw_calls"] = stats.drawCalls;
    answer["triangles"] = stats.triangles;
    answer["nodes"] = stats.nodes;
}

struct Command {
    std::string_view name;
    std::string_view usage;
    // Both limits leave out the command's own name, which Run removes before it counts.
    size_t fewestWords;
    size_t mostWords;
    void (*run)(TestApp& app, const Words& words, Json& answer);
};

// The functions index their words without checking, so the lower limit must cover what they read:
// Set uses words[2] and needs 3. Tap accepts one or two and decides by the number.
constexpr Command kCommands[] = {
    {"wait", "wait SECONDS", 1, 1, Wait},
    {"tap", "tap TARGET, or tap X Y", 1, 2, Tap},
    {"press", "press X Y", 2, 2, Press},
    {"move", "move X Y", 2, 2, Move},
    {"release", "release", 0, 0, Release},
    {"key", "key NAME", 1, 1, StrikeKey},
    {"autoplay", "autoplay SECONDS", 1, 1, Autoplay},
    {"get", "get KIND KEY", 2, 2, Get},
    {"set", "set KIND KEY VALUE", 3, 3, Set},
    {"state", "state", 0, 0, State},
    {"tree", "tree", 0, 0, Tree},
    {"shot", "shot FILE", 1, 1, Shot},
    {"stats", "stats", 0, 0, Stats},
};

// Takes the words by value because it removes the first. That happens only after the lookup and
// its message, which both need the name.
void Run(TestApp& app, Words words, Json& answer) {
    Require(!words.empty(), "the line holds no command");
    const auto* command = std::ranges::find(kCommands, words.front(), &Command::name);
    Require(command != std::end(kCommands), "there is no command " + words.front());
    words.erase(words.begin());
    Require(words.size() >= command->fewestWords && words.size() <= command->mostWords,
            fmt::format("usage: {}", command->usage));
    command->run(app, words, answer);
}

}  // namespace

std::string Answer(TestApp& app, std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Run(app, SplitWords(line), answer);
    } catch (const HarnessError& error) {
        // Replaces the whole answer, so fields that the command had filled in before it failed are
        // dropped.
        answer = {{"ok", false}, {"error", error.problem}};
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // The indent of -1 keeps the answer on one line, as line breaks inside strings are escaped.
    // Bytes that are not UTF-8, echoed from the command perhaps, are replaced; by default dump
    // would throw here, outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

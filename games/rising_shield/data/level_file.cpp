/*
 * Turns a level's JSON text into a LevelSpec, dropping single bad entries rather than the whole
 * level. LoadLevel fetches the text and hands it to ParseLevel, which runs ReadPiece or
 * ReadEmitter over the entries of the two lists. These pull values through Reader and throw when
 * an entry cannot be used. The exceptions end inside ParseLevel, which gathers their messages in
 * `problem` for LoadLevel to log.
 */
#include "games/rising_shield/data/level_file.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/data_reader.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace rising_shield {
namespace {

using nlohmann::json;

constexpr float kLargest = 50;          // no piece or place of a level is as large as this
constexpr float kLargestNumber = 1e4f;  // nor any other number of it, heights included
constexpr float kMostShots = 1000;      // a stream's count

/// The level file's reader, which clamps each number into range and logs what it clamps.
struct Reader {
    const DataReader& file;

    float Number(const json& value, const char* key, float highest = kLargestNumber) const {
        if (!value.is_number()) throw std::runtime_error(fmt::format("\"{}\" expects a number", key));
        return file.NumberOf(value, key, 0.0f, -highest, highest);
    }

    Vec2 Pair(const json& value, const char* key) const {
        if (!value.is_array() || value.size() != 2)
            throw std::runtime_error(fmt::format("\"{}\" expects two numbers", key));
        return {Number(value[0], key), Number(value[1], key)};
    }

    // The const operator[] of nlohmann::json must not be given a missing key, hence the test. An
    // absent key leaves `into` alone, so the defaults in PieceSpec and EmitterSpec are also the
    // file's defaults.
    void Read(const json& object, const char* key, float& into, float highest = kLargestNumber) const {
        if (object.contains(key)) into = Number(object[key], key, highest);
    }

    void Read(const json& object, const char* key, Vec2& into) const {
        if (object.contains(key)) into = Pair(object[key], key);
    }

    void Read(const json& object, const char* key, bool& into) const {
        if (!object.contains(key)) return;
        if (!object[key].is_boolean()) throw std::runtime_error(fmt::format("\"{}\" must be true or false", key));
        into = object[key].get<bool>();
    }
};

// The bounds are strict, and what lies outside is refused, not clamped: an x of 60 passes Reader
// unchanged, being below 10000, and fails here.
bool IsSane(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::abs(v.x) < kLargest && std::abs(v.y) < kLargest;
}

PieceSpec ReadPiece(const Reader& in, const json& object) {
    if (!object.is_object()) throw std::runtime_error("a piece must be an object");
    PieceSpec piece;
    const std::string shape = object.value("shape", "ball");
    if (shape == "ball") {
        piece.shape = PieceSpec::Shape::Ball;
        // A ball gives one number for both axes: 0.8 becomes (0.8, 0.8). For either shape a
        // missing size makes at() throw, which leaves the piece out.
        piece.size = Vec2(in.Number(object.at("size"), "size"));
    } else if (shape == "box") {
        piece.shape = PieceSpec::Shape::Box;
        piece.size = in.Pair(object.at("size"), "size");
    } else {
        throw std::runtime_error(fmt::format("unknown shape \"{}\"", shape));
    }
    in.Read(object, "at", piece.at);
    in.Read(object, "angle", piece.angle);
    in.Read(object, "mass", piece.mass);
    in.Read(object, "velocity", piece.velocity);
    in.Read(object, "additionalVelocity", piece.additionalVelocity);
    in.Read(object, "angularVelocity", piece.angularVelocity);
    in.Read(object, "additionalAngular", piece.additionalAngular);
    in.Read(object, "gravityScale", piece.gravityScale);
    in.Read(object, "gravityHeight", piece.gravityHeight);
    in.Read(object, "velocityHeight", piece.velocityHeight);
    in.Read(object, "laterMass", piece.laterMass);
    in.Read(object, "massHeight", piece.massHeight);
    in.Read(object, "locked", piece.locked);
    in.Read(object, "randomize", piece.randomize);
    if (!(piece.size.x > 0 && piece.size.y > 0) || !IsSane(piece.size) || !IsSane(piece.at))
        throw std::runtime_error("a piece needs a size above 0 and a place within the level");
    // laterMass matters only when massHeight is not 0. A massHeight of 3 without a laterMass is
    // refused, since laterMass is then still 0. The negated `>` refuses NaN as well.
    if (!(piece.mass > 0) || (piece.massHeight != 0 && !(piece.laterMass > 0)))
        throw std::runtime_error("a piece's masses must be above 0");
    return piece;
}

EmitterSpec ReadEmitter(const Reader& in, const json& object) {
    if (!object.is_object()) throw std::runtime_error("an emitter must be an object");
    EmitterSpec emitter;
    const std::string kind = object.value("kind", "");
    if (kind == "rain") {
        emitter.kind = EmitterSpec::Kind::Rain;
    } else if (kind == "stream") {
        emitter.kind = EmitterSpec::Kind::Stream;
        // A fault in the piece throws through here too, so the whole emitter is left out. A rain
        // never looks at a "piece" key.
        emitter.piece = ReadPiece(in, object.at("piece"));
    } else {
        throw std::runtime_error(fmt::format("unknown emitter \"{}\"", kind));
    }
    in.Read(object, "at", emitter.at);
    in.Read(object, "delay", emitter.delay);
    in.Read(object, "time", emitter.time);
    in.Read(object, "count", emitter.count, kMostShots);
    in.Read(object, "buildVelocity", emitter.buildVelocity);
    // Reader clamps on both sides of 0, so negatives still get this far: a count of 5000 arrives
    // as 1000 and passes, while -5 is refused. A delay or count of 0 is allowed, a time of 0 is
    // not.
    if (!IsSane(emitter.at) || emitter.delay < 0 || !(emitter.time > 0) || emitter.count < 0)
        throw std::runtime_error("an emitter needs a place within the level, and times and a count that make sense");
    return emitter;
}

}  // namespace

std::optional<LevelSpec> ParseLevel(std::string_view text, std::string& problem, const std::string& file) {
    // With exceptions switched off, broken JSON comes back as a discarded value instead of
    // throwing.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        problem = "it is not a JSON object";
        return std::nullopt;
    }
    LevelSpec level;
    const auto note = [&problem](const std::string& line) { problem += (problem.empty() ? "" : "; ") + line; };
    // A missing list leaves `into` empty without a note; a value of the wrong type is noted, and
    // the other list is still read.
    const auto each = [&](const char* key, auto read, auto& into) {
        if (!document.contains(key)) return;
        if (!document[key].is_array()) return note(fmt::format("\"{}\" is not a list", key));
        int index = 0;
        for (const json& entry : document[key]) {
            try {
                into.push_back(read(entry));
            } catch (const std::exception& error) {
                note(fmt::format("{} {} left out: {}", key, index, error.what()));
            }
            // Bad entries count too, so the noted number is the zero-based place in the file. If
            // the second of three pieces has an unknown shape, two are kept and the note begins
            // "pieces 1 left out".
            ++index;
        }
    };
    const DataReader reader(file);
    const Reader in{reader};
    each(
        "pieces", [&in](const json& entry) { return ReadPiece(in, entry); }, level.pieces);
    each(
        "emitters", [&in](const json& entry) { return ReadEmitter(in, entry); }, level.emitters);
    return level;
}

LevelSpec LoadLevel(std::string_view path) {
    const std::optional<std::string> text = Resources::Read(path);
    if (!text) {
        Log::Error(fmt::format("rising shield: the level file \"{}\" is missing; it stays empty", path));
        return {};
    }
    std::string problem;
    std::optional<LevelSpec> level = ParseLevel(*text, problem, std::string(path));
    // Tested apart from the result, because a level that was read can still have had entries left
    // out.
    if (!problem.empty()) Log::Error(fmt::format("rising shield: the level file \"{}\": {}", path, problem));
    return level ? std::move(*level) : LevelSpec{};
}

}  // namespace rising_shield

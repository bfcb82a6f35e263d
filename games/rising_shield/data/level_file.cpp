#include "games/rising_shield/data/level_file.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace rising_shield {
namespace {

using nlohmann::json;

constexpr float kLargest = 50;  // no piece or place of a level is as large as this

Vec2 ReadVec2(const json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw std::runtime_error("expected two numbers");
    return {value[0].get<float>(), value[1].get<float>()};
}

float ReadFloat(const json& value) {
    if (!value.is_number()) throw std::runtime_error("expected a number");
    return value.get<float>();
}

void Read(const json& object, const char* key, float& into) {
    if (object.contains(key)) into = ReadFloat(object[key]);
}

void Read(const json& object, const char* key, Vec2& into) {
    if (object.contains(key)) into = ReadVec2(object[key]);
}

void Read(const json& object, const char* key, bool& into) {
    if (!object.contains(key)) return;
    if (!object[key].is_boolean()) throw std::runtime_error(fmt::format("\"{}\" must be true or false", key));
    into = object[key].get<bool>();
}

bool IsSane(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::abs(v.x) < kLargest && std::abs(v.y) < kLargest;
}

PieceSpec ReadPiece(const json& object) {
    if (!object.is_object()) throw std::runtime_error("a piece must be an object");
    PieceSpec piece;
    const std::string shape = object.value("shape", "ball");
    if (shape == "ball") {
        piece.shape = PieceSpec::Shape::Ball;
        piece.size = Vec2(ReadFloat(object.at("size")));
    } else if (shape == "box") {
        piece.shape = PieceSpec::Shape::Box;
        piece.size = ReadVec2(object.at("size"));
    } else {
        throw std::runtime_error(fmt::format("unknown shape \"{}\"", shape));
    }
    Read(object, "at", piece.at);
    Read(object, "angle", piece.angle);
    Read(object, "mass", piece.mass);
    Read(object, "velocity", piece.velocity);
    Read(object, "additionalVelocity", piece.additionalVelocity);
    Read(object, "angularVelocity", piece.angularVelocity);
    Read(object, "additionalAngular", piece.additionalAngular);
    Read(object, "gravityScale", piece.gravityScale);
    Read(object, "gravityHeight", piece.gravityHeight);
    Read(object, "velocityHeight", piece.velocityHeight);
    Read(object, "laterMass", piece.laterMass);
    Read(object, "massHeight", piece.massHeight);
    Read(object, "locked", piece.locked);
    Read(object, "randomize", piece.randomize);
    if (!(piece.size.x > 0 && piece.size.y > 0) || !IsSane(piece.size) || !IsSane(piece.at))
        throw std::runtime_error("a piece needs a size above 0 and a place within the level");
    if (!(piece.mass > 0) || (piece.massHeight != 0 && !(piece.laterMass > 0)))
        throw std::runtime_error("a piece's masses must be above 0");
    return piece;
}

EmitterSpec ReadEmitter(const json& object) {
    if (!object.is_object()) throw std::runtime_error("an emitter must be an object");
    EmitterSpec emitter;
    const std::string kind = object.value("kind", "");
    if (kind == "rain") {
        emitter.kind = EmitterSpec::Kind::Rain;
    } else if (kind == "stream") {
        emitter.kind = EmitterSpec::Kind::Stream;
        emitter.piece = ReadPiece(object.at("piece"));
    } else {
        throw std::runtime_error(fmt::format("unknown emitter \"{}\"", kind));
    }
    Read(object, "at", emitter.at);
    Read(object, "delay", emitter.delay);
    Read(object, "time", emitter.time);
    Read(object, "count", emitter.count);
    Read(object, "buildVelocity", emitter.buildVelocity);
    if (!IsSane(emitter.at) || emitter.delay < 0 || !(emitter.time > 0) || emitter.count < 0)
        throw std::runtime_error("an emitter needs a place within the level, and times and a count that make sense");
    return emitter;
}

}  // namespace

std::optional<LevelSpec> ParseLevel(std::string_view text, std::string& problem) {
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        problem = "it is not a JSON object";
        return std::nullopt;
    }
    LevelSpec level;
    const auto note = [&problem](const std::string& line) { problem += (problem.empty() ? "" : "; ") + line; };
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
            ++index;
        }
    };
    each("pieces", ReadPiece, level.pieces);
    each("emitters", ReadEmitter, level.emitters);
    return level;
}

LevelSpec LoadLevel(std::string_view path) {
    const std::optional<std::string> text = Resources::Read(path);
    if (!text) {
        Log::Error(fmt::format("rising shield: the level file \"{}\" is missing; it stays empty", path));
        return {};
    }
    std::string problem;
    std::optional<LevelSpec> level = ParseLevel(*text, problem);
    if (!problem.empty()) Log::Error(fmt::format("rising shield: the level file \"{}\": {}", path, problem));
    return level ? std::move(*level) : LevelSpec{};
}

}  // namespace rising_shield

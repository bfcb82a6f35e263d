/*
 * Builds one JSON tree from layers and answers reads from it. The defaults come first, then the
 * user's file, then the overrides in the order they were made, and a later layer wins. `Merge`
 * checks each layer against the defaults, so the tree in `values` has the same keys as the
 * defaults, with fitting types. A faulty layer throws `std::runtime_error`; a wrong key or type in
 * a getter throws `std::logic_error`, which nothing here catches.
 */
#include "engine/services/settings.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"

// Stands in for the defaults when the resource cannot be read.
extern const char* const kBuiltInSettings;

namespace {

using Json = nlohmann::json;

constexpr const char* kDefaultsPath = "settings.json";

/// JSON text and what to call it in a message.
struct Layer {
    std::string source;
    std::string text;
};

[[noreturn]] void Refuse(const Layer& layer, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: {}", layer.source, reason));
}

Json Parse(const Layer& layer) {
    std::string lastKey;
    // Returning true keeps every element; the callback is there just to remember the last key.
    // That is the bare name, such as "video", without the keys around it.
    const auto noteKey = [&](int, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::key) lastKey = parsed.get<std::string>();
        return true;
    };
    // The parser's own messages quote the text, which may be a secret.
    std::string place;
    try {
        Json parsed = Json::parse(layer.text, noteKey);
        if (!parsed.is_object()) Refuse(layer, "the settings must be one JSON object");
        return parsed;
    } catch (const Json::parse_error& error) {
        const std::string_view before = std::string_view(layer.text).substr(0, error.byte - 1);
        place = fmt::format(" on line {}", std::ranges::count(before, '\n') + 1);
    } catch (const Json::out_of_range&) {
        place = " (a number is too large)";
    }
    if (!lastKey.empty()) place += fmt::format(", after the key \"{}\"", lastKey);
    Refuse(layer, "malformed JSON" + place);
}

// The range is tested as a double, so a 64-bit number cannot overflow in `abs`. It is symmetric:
// -2147483647 passes and -2147483648 does not. 3.0 is not a whole number here.
bool IsInt(const Json& value) {
    return value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
}

/// A number that a float holds.
bool IsFloat(const Json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

bool IsTextList(const Json& value) {
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), [](const Json& item) { return item.is_string(); });
}

/// What the value should have been, going by its default; null if it fits.
const char* Mismatch(const Json& standard, const Json& value) {
    // The order matters, as an integer is also a number. A default of 1 takes whole numbers only,
    // while 1.0 takes 1 and 1.5 alike.
    if (standard.is_null()) return value.is_null() || value.is_boolean() ? nullptr : "true, false or null";
    if (standard.is_boolean()) return value.is_boolean() ? nullptr : "true or false";
    if (standard.is_number_integer()) return IsInt(value) ? nullptr : "a whole number";
    if (standard.is_number()) return IsFloat(value) ? nullptr : "a number within 3.4e38 of 0";
    if (standard.is_string()) return value.is_string() ? nullptr : "a text";
    if (standard.is_array()) return IsTextList(value) ? nullptr : "a list of texts";
    return value.is_object() ? nullptr : "an object";
}

// Walks the three trees side by side. `{"ads": {"fill": {"video": false}}}` descends twice and
// sets that one leaf, leaving its neighbours alone; a list is replaced whole. Types are judged by
// the default and not by the present value, so a null default that became true can become null
// again. A throw may leave `into` half changed, so it must be a tree that the caller can discard.
void Merge(Json& into, const Json& defaults, const Json& changes, const std::string& prefix, const Layer& layer) {
    for (const auto& [name, value] : changes.items()) {
        const std::string key = prefix + name;
        if (!defaults.contains(name)) Refuse(layer, fmt::format("unknown key \"{}\"", key));
        if (const char* wanted = Mismatch(defaults[name], value))
            Refuse(layer, fmt::format("\"{}\" must be {}", key, wanted));
        if (value.is_object()) {
            Merge(into[name], defaults[name], value, key + ".", layer);
        } else {
            into[name] = value;
        }
    }
}

std::optional<Layer> ReadUserFile(const std::string& path) {
    if (path.empty()) return std::nullopt;
    Layer layer{path, {}};
    std::ifstream stream(path, std::ios::binary);
    // A file that does not exist is normal and adds no layer; other failures to open are reported.
    if (!stream && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!stream) Refuse(layer, fmt::format("cannot be read ({})", std::strerror(errno)));
    // Reads up to a zero byte, which in a text file means all of it. An empty file sets only the
    // fail bit, so it passes here and `Parse` refuses it.
    std::getline(stream, layer.text, '\0');
    if (stream.bad()) Refuse(layer, "cannot be read as a file");
    return layer;
}

}  // namespace

struct Settings::State {
    Json defaults;
    std::string userFile;
    std::vector<Layer> overrides;
    Json values;

    // `base` is a copy or a moved temporary, so a layer that is refused leaves `values` untouched.
    Json With(Json base, const Layer& layer) const {
        Merge(base, defaults, Parse(layer), "", layer);
        return base;
    }

    // `values` is assigned last, so a throw leaves the old settings whole.
    void Compose() {
        Json composed = defaults;
        if (const auto user = ReadUserFile(userFile)) composed = With(std::move(composed), *user);
        for (const Layer& layer : overrides) composed = With(std::move(composed), layer);
        values = std::move(composed);
    }

    // Follows the key one name at a time: for "ads.fill.video", `begin` is 0, 4 and 9, then 15,
    // which is past the size of 14 and ends the loop. A name looked up below a leaf is not found
    // either, so it throws. The reference points into `values` and lasts until that changes; the
    // getters copy from it at once.
    template <class Test>
    const Json& At(std::string_view key, Test fits) const {
        const Json* value = &values;
        for (size_t begin = 0; begin <= key.size();) {
            const size_t end = std::min(key.find('.', begin), key.size());
            const auto child = value->find(key.substr(begin, end - begin));
            if (child == value->end())
                throw std::logic_error(fmt::format("there is no setting \"{}\": add it to assets/settings.json", key));
            value = &*child;
            begin = end + 1;
        }
        if (!std::invoke(fits, *value))
            throw std::logic_error(fmt::format("the setting \"{}\" is read as a type that it does not have", key));
        return *value;
    }
};

Settings::Settings(const std::string& userFile) : state(std::make_unique<State>()) {
    // Outside the `try`: faulty defaults have nothing to fall back on, so the error leaves the
    // constructor.
    state->defaults = Parse({"assets/settings.json", Resources::Read(kDefaultsPath).value_or(kBuiltInSettings)});
    state->userFile = userFile;
    try {
        state->Compose();
    } catch (const std::runtime_error& fault) {
        // The file stays as it is, for its owner to mend; a reload reads it again.
        Log::Error(fmt::format("{}; the default settings are used instead", fault.what()));
        // One bad key discards the whole file, not just that key.
        state->values = state->defaults;
    }
}

// Defined here because `State` must be complete where the `unique_ptr` deletes it.
Settings::~Settings() = default;

Settings::State& Settings::Current() {
    return *World::Use<Settings>().state;
}

bool Settings::GetBool(std::string_view key) {
    return Current().At(key, &Json::is_boolean).get<bool>();
}

// Null gives an empty optional. A key that does not exist still throws.
std::optional<bool> Settings::GetOptionalBool(std::string_view key) {
    const Json& value = Current().At(key, [](const Json& found) { return found.is_null() || found.is_boolean(); });
    return value.is_null() ? std::nullopt : std::optional(value.get<bool>());
}

std::string Settings::GetString(std::string_view key) {
    return Current().At(key, &Json::is_string).get<std::string>();
}

std::vector<std::string> Settings::GetStrings(std::string_view key) {
    return Current().At(key, IsTextList).get<std::vector<std::string>>();
}

void Settings::Override(std::string_view json) {
    State& current = Current();
    Layer layer{"the settings override", std::string(json)};
    // Laid over the present values first and listed after, so a refused override leaves no trace
    // and the caller gets the error.
    current.values = current.With(current.values, layer);
    current.overrides.push_back(std::move(layer));
}

// The overrides are laid on again, so they still win over the new file. If the file is gone, its
// values return to the defaults.
void Settings::Reload() {
    State& current = Current();
    if (current.userFile.empty()) return;
    try {
        current.Compose();
    } catch (const std::runtime_error& error) {
        Log::Warning(error.what());
    }
}

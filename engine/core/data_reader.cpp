/*
 * A read finds the value, checks its type and brings it into range. Numbers from a document and
 * numbers from text both become a double and pass through one clamping step, so they follow the
 * same rules. A value that does not fit is logged as a fault, and the caller gets its fallback or
 * the nearest limit instead of an error. Reading is const for the caller, but the reader remembers
 * the lines it has logged.
 */
#include "engine/core/data_reader.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace {

/// The number as a double, whichever way the parser stored it; none for anything else, a truth value included.
template <class Json>
std::optional<double> AsDouble(const Json& value) {
    // This test comes first because the JSON library counts an unsigned number as an integer too.
    // Read as signed, a value above 9223372036854775807 would turn negative.
    if (value.is_number_unsigned()) return static_cast<double>(value.template get<std::uint64_t>());
    if (value.is_number_integer()) return static_cast<double>(value.template get<std::int64_t>());
    if (value.is_number_float()) return value.template get<double>();
    return std::nullopt;
}

}  // namespace

// The last step for numbers from both documents and text. The limits are inclusive, and lowest
// must not be above highest.
template <class T>
T DataReader::Clamped(double value, std::string_view key, T fallback, T lowest, T highest) const {
    // NaN compares false with both limits, so it would pass the range check below and reach the
    // cast.
    if (!std::isfinite(value)) {
        Fault(key, fmt::format("is not a finite number; using {}", fallback));
        return fallback;
    }
    // The fraction goes before the range check. With a highest of 10, 10.7 becomes 10 and passes
    // without a fault, while 11.2 becomes 11 and is clamped with one.
    if constexpr (std::is_integral_v<T>) value = std::trunc(value);
    // Compared as doubles, so that no value is converted before it is known to fit.
    if (value < static_cast<double>(lowest) || value > static_cast<double>(highest)) {
        const T nearest = value < static_cast<double>(lowest) ? lowest : highest;
        Fault(key, fmt::format("is {}, outside {} to {}; using {}", value, lowest, highest, nearest));
        return nearest;
    }
    return static_cast<T>(value);
}

template <class T, class Json>
T DataReader::NumberOf(const Json& value, std::string_view key, T fallback, T lowest, T highest) const {
    const std::optional<double> number = AsDouble(value);
    // A number in quotes, such as "12", lands here as well, since no other type is converted.
    if (!number) {
        Fault(key, fmt::format("is not a number; using {}", fallback));
        return fallback;
    }
    return Clamped(*number, key, fallback, lowest, highest);
}

template <class T, class Json>
T DataReader::Number(const Json& object, std::string_view key, T fallback, T lowest, T highest) const {
    const Json* value = Find(object, key);
    // An absent key skips the range check, so the fallback comes back as given, even if it lies
    // outside the limits.
    return value ? NumberOf(*value, key, fallback, lowest, highest) : fallback;
}

template <class T>
T DataReader::NumberOfText(std::string_view text, std::string_view key, T fallback, T lowest, T highest) const {
    // Read as a double, so that a whole number out of an int's range is clamped like any other.
    const std::optional<double> number = ParseDouble(text);
    if (!number) {
        Fault(key, fmt::format("is not a number; using {}", fallback));
        return fallback;
    }
    return Clamped(*number, key, fallback, lowest, highest);
}

template <class Json>
bool DataReader::Flag(const Json& object, std::string_view key, bool fallback) const {
    const Json* value = Find(object, key);
    if (!value) return fallback;
    // Only a JSON true or false counts; 0, 1 and the text "true" are faults.
    if (value->is_boolean()) return value->template get<bool>();
    Fault(key, fmt::format("is not true or false; using {}", fallback));
    return fallback;
}

template <class Json>
std::string DataReader::Text(const Json& object, std::string_view key, std::string fallback) const {
    const Json* value = Find(object, key);
    if (!value) return fallback;
    if (value->is_string()) return value->template get<std::string>();
    Fault(key, fmt::format("is not a text; using \"{}\"", fallback));
    return fallback;
}

// The result refers into the caller's document or to a shared empty array, so the document must
// outlive the use of the result.
template <class Json>
const Json& DataReader::List(const Json& object, std::string_view key) const {
    // Static because it is returned by reference. Each kind of JSON gets its own.
    static const Json kEmpty = Json::array();
    const Json* value = Find(object, key);
    if (!value) return kEmpty;
    if (value->is_array()) return *value;
    Fault(key, "is not a list; reading none");
    return kEmpty;
}

// The pointer leads into the given object and holds only while that entry stays in place. A key
// with the value null is found, so its reader logs a fault, unlike for an absent key.
template <class Json>
const Json* DataReader::Find(const Json& object, std::string_view key) const {
    if (!object.is_object()) {
        Fault(key, "is looked for in something that is not an object");
        return nullptr;
    }
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

void DataReader::Fault(std::string_view key, std::string_view what) const {
    std::string line = fmt::format("{}: \"{}\" {}", file, key, what);
    // The whole line is remembered, so one key with two different bad values is logged twice. A
    // line met while the log is off counts as logged too.
    if (logged.insert(line).second) Log::Error(line);
}

// The templates are defined in this file, so other files can link only to the combinations listed
// from here on. A new number type or kind of JSON needs its own lines.
template int DataReader::NumberOfText(std::string_view, std::string_view, int, int, int) const;
template float DataReader::NumberOfText(std::string_view, std::string_view, float, float, float) const;
template double DataReader::NumberOfText(std::string_view, std::string_view, double, double, double) const;

template int DataReader::Number(const nlohmann::json&, std::string_view, int, int, int) const;
template int DataReader::NumberOf(const nlohmann::json&, std::string_view, int, int, int) const;
template float DataReader::Number(const nlohmann::json&, std::string_view, float, float, float) const;
template float DataReader::NumberOf(const nlohmann::json&, std::string_view, float, float, float) const;
template double DataReader::Number(const nlohmann::json&, std::string_view, double, double, double) const;
template double DataReader::NumberOf(const nlohmann::json&, std::string_view, double, double, double) const;
template bool DataReader::Flag(const nlohmann::json&, std::string_view, bool) const;
template std::string DataReader::Text(const nlohmann::json&, std::string_view, std::string) const;
template const nlohmann::json& DataReader::List(const nlohmann::json&, std::string_view) const;
// Ordered documents are a type of their own, so the lines above that take a document are repeated
// for them.
template int DataReader::Number(const nlohmann::ordered_json&, std::string_view, int, int, int) const;
template int DataReader::NumberOf(const nlohmann::ordered_json&, std::string_view, int, int, int) const;
template float DataReader::Number(const nlohmann::ordered_json&, std::string_view, float, float, float) const;
template float DataReader::NumberOf(const nlohmann::ordered_json&, std::string_view, float, float, float) const;
template double DataReader::Number(const nlohmann::ordered_json&, std::string_view, double, double, double) const;
template double DataReader::NumberOf(const nlohmann::ordered_json&, std::string_view, double, double, double) const;
template bool DataReader::Flag(const nlohmann::ordered_json&, std::string_view, bool) const;
template std::string DataReader::Text(const nlohmann::ordered_json&, std::string_view, std::string) const;
template const nlohmann::ordered_json& DataReader::List(const nlohmann::ordered_json&, std::string_view) const;

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>

/// Reads the values of one data file (a level, a table) so that a damaged file cannot reach the rules. A number is
/// checked for its type and clamped into the range that the caller gives; anything that does not read gives the
/// caller's default. Each fault is one line in the log, naming the file and the key, and a reader logs a fault that
/// it meets again only once, so that a level built on every visit does not fill the log. A key that is absent gives its
/// default quietly, since files leave out what they do not change. Numbers are int, float or double, and documents
/// either kind of JSON object, sorted or in the file's order.
///
///     const DataReader file("bottle_flip/rooms/level_03.json");
///     const float length = file.Number(room, "length", 10.0f, 1.0f, 100.0f);
///     for (const auto& piece : file.List(room, "pieces")) ...
class DataReader {
public:
    explicit DataReader(std::string file) : file(std::move(file)) {}

    /// The number under the key of an object. A number outside [lowest, highest] is clamped; one that is not a number,
    /// or a holder that is not an object, gives the fallback. An integer type truncates a fraction towards zero.
    template <class T, class Json>
    T Number(const Json& object, std::string_view key, T fallback, T lowest, T highest) const;
    /// The same for a value that is itself the number, such as an entry of a list; the key names it in the log.
    template <class T, class Json>
    T NumberOf(const Json& value, std::string_view key, T fallback, T lowest, T highest) const;
    /// The same for a number written as text, as attributes of XML are.
    template <class T>
    T NumberOfText(std::string_view text, std::string_view key, T fallback, T lowest, T highest) const;

    template <class Json>
    bool Flag(const Json& object, std::string_view key, bool fallback) const;
    template <class Json>
    std::string Text(const Json& object, std::string_view key, std::string fallback) const;
    /// The array under the key; an empty one when it is absent or not an array.
    template <class Json>
    const Json& List(const Json& object, std::string_view key) const;

    const std::string& File() const { return file; }

private:
    /// Looks the key up; null when it is absent, or with a logged line when the holder is not an object.
    template <class Json>
    const Json* Find(const Json& object, std::string_view key) const;
    template <class T>
    T Clamped(double value, std::string_view key, T fallback, T lowest, T highest) const;
    void Fault(std::string_view key, std::string_view what) const;

    std::string file;
    mutable std::set<std::string> logged;
};

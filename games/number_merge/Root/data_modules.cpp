/*
 * Puts two stores behind one data interface: the plain one forwards to Saved(), the secure one to
 * SecurityStashel. Neither has a native form for booleans or objects, so booleans travel as the
 * integers 0 and 1, and objects as JSON text made and read by the injected JSON service. Both JSON
 * services share one parser that answers bad text with an empty optional, and GetObject passes
 * that answer on to its caller.
 */
#include "games/number_merge/Root/data_modules.h"

#include <nlohmann/json.hpp>

#include "engine/services/store.h"
#include "games/number_merge/Root/security_stashel.h"

namespace Root {
namespace {

// Empty text, malformed text and the literal null give the same empty result, so a caller need not
// tell them apart.
std::optional<Json> Parse(const std::string& json) {
    if (json.empty()) return std::nullopt;
    // The false argument turns exceptions off: a syntax error comes back as a discarded value,
    // which the next line tests.
    Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded() || parsed.is_null()) return std::nullopt;
    return parsed;
}

}  // namespace

std::string TovrelModule::ToJson(const Json& value) {
    return value.dump();
}

std::optional<Json> TovrelModule::FromJson(const std::string& json) {
    return Parse(json);
}

std::string OrmundJsonModule::ToJson(const Json& value) {
    return value.dump();
}

std::optional<Json> OrmundJsonModule::FromJson(const std::string& json) {
    return Parse(json);
}

void StashelModule::SetInt(const std::string& key, int value) {
    Saved().SetInt(key, value);
}

void StashelModule::SetBool(const std::string& key, bool value) {
    Saved().SetInt(key, value ? 1 : 0);
}

void StashelModule::SetFloat(const std::string& key, float value) {
    Saved().SetFloat(key, value);
}

void StashelModule::SetString(const std::string& key, const std::string& value) {
    Saved().SetString(key, value);
}

void StashelModule::SetObject(const std::string& key, const Json& value) {
    SetString(key, jsonService->ToJson(value));
}

int StashelModule::GetInt(const std::string& key, int defaultValue) {
    return Saved().GetInt(key, defaultValue);
}

// SetBool writes 0 or 1, which leaves -1 free to mean that nothing is stored. A key set to -1
// through SetInt therefore reads as the default, while 2 reads as true.
bool StashelModule::GetBool(const std::string& key, bool defaultValue) {
    const int stored = Saved().GetInt(key, -1);
    return stored == -1 ? defaultValue : stored != 0;
}

float StashelModule::GetFloat(const std::string& key, float defaultValue) {
    return Saved().GetFloat(key, defaultValue);
}

// The default replaces a missing entry but not an empty one: a stored empty string comes back
// empty.
std::string StashelModule::GetString(const std::string& key, const std::string& defaultValue) {
    return Saved().FindString(key).value_or(defaultValue);
}

std::optional<Json> StashelModule::GetObject(const std::string& key) {
    return jsonService->FromJson(Saved().GetString(key));
}

bool StashelModule::HasKey(const std::string& key) {
    return Saved().HasKey(key);
}

void SecureStashelModule::SetInt(const std::string& key, int value) {
    SecurityStashel::SetInt(key, value);
}

void SecureStashelModule::SetBool(const std::string& key, bool value) {
    SecurityStashel::SetInt(key, value ? 1 : 0);
}

void SecureStashelModule::SetFloat(const std::string& key, float value) {
    SecurityStashel::SetFloat(key, value);
}

void SecureStashelModule::SetString(const std::string& key, const std::string& value) {
    SecurityStashel::SetString(key, value);
}

void SecureStashelModule::SetObject(const std::string& key, const Json& value) {
    SetString(key, jsonService->ToJson(value));
}

int SecureStashelModule::GetInt(const std::string& key, int defaultValue) {
    return SecurityStashel::GetInt(key, defaultValue);
}

// Uses the same -1 marker as the plain store; an entry that SecurityStashel cannot read also
// yields -1 and so the default.
bool SecureStashelModule::GetBool(const std::string& key, bool defaultValue) {
    const int stored = SecurityStashel::GetInt(key, -1);
    return stored == -1 ? defaultValue : stored != 0;
}

float SecureStashelModule::GetFloat(const std::string& key, float defaultValue) {
    return SecurityStashel::GetFloat(key, defaultValue);
}

std::string SecureStashelModule::GetString(const std::string& key, const std::string& defaultValue) {
    return SecurityStashel::GetString(key, defaultValue);
}

// The empty default makes a missing or unreadable entry fail in the parser, so it ends as an empty
// optional.
std::optional<Json> SecureStashelModule::GetObject(const std::string& key) {
    return jsonService->FromJson(SecurityStashel::GetString(key, ""));
}

void SecureStashelModule::Save() {
    SecurityStashel::Save();
}

bool SecureStashelModule::HasKey(const std::string& key) {
    return SecurityStashel::HasKey(key);
}

}  // namespace Root

/*
 * Serves reads from a table in memory and saves changes in batches. A setter changes the table and
 * lists the key; `Commit` passes the listed keys to the file at the end of a frame, on a pause and
 * on destruction. Without a file no key is listed, so `Commit` returns at once.
 */
#include "engine/services/store.h"

#include "engine/services/store_file.h"

Store::Store() = default;

Store::Store(const std::string& dataFolder) : file(std::make_unique<StoreFile>(dataFolder)) {
    table = file->Load(notice);
    if (!notice.empty()) fmt::print(stderr, "{}\n", notice);
}

Store::~Store() {
    Commit();
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    const auto& text = Lookup(key).text;
    return text ? *text : std::string(fallback);
}

// A kind never written differs from any value, so a first 0 is stored, while repeating a value
// costs no write.
void Store::SetInt(std::string_view key, int value) {
    if (Lookup(key).integer != value) Change(key).integer = value;
}

void Store::SetFloat(std::string_view key, float value) {
    if (Lookup(key).real != value) Change(key).real = value;
}

void Store::SetString(std::string_view key, std::string_view value) {
    if (Lookup(key).text != value) Change(key).text = value;
}

void Store::DeleteKey(std::string_view key) {
    const auto entry = table.find(key);
    if (entry == table.end()) return;
    // The key is listed although it leaves the table: `Write` deletes its rows and finds nothing
    // to insert.
    NoteChange(key);
    table.erase(entry);
}

void Store::DeleteAll() {
    for (const auto& [key, values] : table) NoteChange(key);
    table.clear();
}

std::vector<std::string> Store::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, values] : table) keys.push_back(key);
    return keys;
}

const Store::Values& Store::Lookup(std::string_view key) const {
    // One shared empty entry, so reading an unknown key does not create it.
    static const Values kNone;
    const auto entry = table.find(key);
    return entry == table.end() ? kNone : entry->second;
}

Store::Values& Store::Change(std::string_view key) {
    NoteChange(key);
    const auto entry = table.find(key);
    return entry == table.end() ? table[std::string(key)] : entry->second;
}

void Store::NoteChange(std::string_view key) {
    if (!file) return;
    auto entry = isChanged.find(key);
    if (entry == isChanged.end()) entry = isChanged.emplace(key, false).first;
    // The pointer stays good because map nodes do not move and these are not erased. The flag
    // lists a key once, however often it changes before the commit.
    if (!std::exchange(entry->second, true)) changedKeys.push_back(&entry->first);
}

void Store::Commit() {
    if (changedKeys.empty()) return;
    try {
        file->Write(table, changedKeys);
    } catch (const std::exception& error) {
        // The changes stay listed, so each later frame tries again; one report is enough.
        if (!std::exchange(failing, true)) Errors::Report(fmt::format("progress cannot be saved: {}", error.what()));
        return;
    }
    // Reached only after a full write, so the next failure is reported anew.
    failing = false;
    for (const std::string* key : changedKeys) isChanged[*key] = false;
    changedKeys.clear();
}

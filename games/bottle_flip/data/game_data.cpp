/*
 * Holds the player's progress and settings in one object and moves it to and from a JSON text in
 * the store. The first Instance call runs Load, which parses the text, or starts afresh, and makes
 * sure that each bottle type has a state. Gem changes are saved before their events are raised,
 * while the sound, current-bottle and bottle-state setters change memory only, so their callers
 * must call Save. Unload and Reset destroy the current object, so a reference kept from an earlier
 * Instance call is then dangling.
 */
#include "games/bottle_flip/data/game_data.h"

#include <climits>
#include <ctime>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/core/clock.h"
#include "engine/core/data_reader.h"
#include "engine/core/log.h"
#include "engine/services/store.h"

namespace bottle_flip {

std::unique_ptr<GameData> GameData::instance;

namespace {

using Json = nlohmann::ordered_json;

// A missing member leaves the field untouched, so the default that it had before the call stands
// and a record without newer members still loads.
template <class T>
void Read(const Json& object, const char* name, T& field) {
    auto found = object.find(name);
    if (found == object.end()) return;
    if constexpr (std::is_same_v<T, int>) {
        // A number beyond an integer is held at the nearest one.
        static const DataReader record(GameData::kSaveKey);
        if (found->is_number()) {
            field = record.NumberOf(*found, name, field, INT_MIN, INT_MAX);
            return;
        }
    }
    field = found->template get<T>();  // a member of the wrong type throws: the record is not ours
}

}  // namespace

GameData& GameData::Instance() {
    if (!instance) instance = Load();
    return *instance;
}

void GameData::Unload() {
    instance.reset();
}

// Builds the text from three pieces, since strftime gives neither tenths nor a colon in the
// offset: a fraction of .37 becomes ".3", and "+0200" is cut into "+02" and "00" to give "+02:00".
// The clamp keeps the tenths to a single digit.
std::string GameData::Now() {
    const double wall = Time::Wall();
    const auto seconds = static_cast<std::time_t>(wall);
    std::tm local{};
    localtime_r(&seconds, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    char offset[8];
    std::strftime(offset, sizeof offset, "%z", &local);  // +0200
    const std::string zone(offset);
    const int tenths = static_cast<int>((wall - static_cast<double>(seconds)) * 10);
    return fmt::format("{}.{}{}:{}", date, std::clamp(tenths, 0, 9), zone.substr(0, 3), zone.substr(3, 2));
}

std::unique_ptr<GameData> GameData::Parse(const std::string& text) {
    const Json json = Json::parse(text);
    if (json.is_null()) return nullptr;
    if (!json.is_object()) throw std::runtime_error("the save record is not a JSON object");
    auto data = std::make_unique<GameData>();
    Read(json, "Gems", data->Gems);
    Read(json, "CurrentLevel", data->CurrentLevel);
    Read(json, "GamesPlayed", data->GamesPlayed);
    Read(json, "LastDailyActivity", data->LastDailyActivity);
    Read(json, "isDailyUpdateNeeded", data->isDailyUpdateNeeded);
    Read(json, "OfflineLevel", data->OfflineLevel);
    Read(json, "LastMaxReward", data->LastMaxReward);
    Read(json, "ConsentDialogShown", data->ConsentDialogShown);
    Read(json, "AnalyticsConsent", data->AnalyticsConsent);
    Read(json, "AdvertisingConsent", data->AdvertisingConsent);
    // Enums are read through an int, so that a large number is clamped like the other integers and
    // a missing member gives 0.
    int group = 0;
    Read(json, "TestGroup", group);
    data->TestGroup = static_cast<TestGroupDimension>(group);
    Read(json, "vibroIsOn", data->vibroIsOn);
    // A missing or null list leaves hasBottleStates false, which makes Load create the states; an
    // empty list sets it, and the repair then adds them.
    if (auto states = json.find("bottlesStates"); states != json.end() && !states->is_null()) {
        if (!states->is_array()) throw std::runtime_error("\"bottlesStates\" is not a list");
        data->hasBottleStates = true;
        for (const Json& entry : *states) {
            if (entry.is_null()) continue;  // a hole in the list is dropped, and the repair fills its type
            if (!entry.is_object()) throw std::runtime_error("a bottle state is not a JSON object");
            BottleStateData state;
            int type = 0;
            Read(entry, "bottleType", type);
            state.bottleType = static_cast<EBottleType>(type);
            Read(entry, "isUnlocked", state.isUnlocked);
            Read(entry, "adsShowed", state.adsShowed);
            // Two entries of one type are both kept and written back, but lookups stop at the
            // first.
            data->bottlesStates.push_back(state);
        }
    }
    Read(json, "SoundIsOn", data->soundIsOn);
    int bottle = 0;
    Read(json, "CurrentBottle", bottle);
    data->currentBottle = static_cast<EBottleType>(bottle);
    return data;
}

std::unique_ptr<GameData> GameData::Load() {
    if (auto text = Saved().FindString(kSaveKey)) {
        try {
            // The JSON parser throws on an empty text, so that case is taken out first and gets a
            // fresh record without an error being logged, just as "null" does.
            std::unique_ptr<GameData> data = text->empty() ? nullptr : Parse(*text);
            if (!data) {
                data = std::make_unique<GameData>();
                data->Init();
                data->Save();
            }
            if (data->hasBottleStates) {
                // States added here reach the store only with the next Save.
                data->RepairBottleStates();
            } else {
                data->CreateBottleStates();
            }
            return data;
        } catch (const std::exception& error) {
            // Control then falls through to the fresh record below, whose Save replaces the
            // unreadable text.
            Log::Error(
                fmt::format("The bottle game's save record could not be read, so it starts afresh: {}", error.what()));
        }
    }
    auto data = std::make_unique<GameData>();
    data->LastDailyActivity = Now();
    data->CreateBottleStates();
    data->Save();
    return data;
}

// Gives types 0 to 26 one state each, with only the default bottle unlocked.
void GameData::CreateBottleStates() {
    bottlesStates.clear();
    for (int type = 0; type < kBottleTypeCount; ++type)
        bottlesStates.push_back({static_cast<EBottleType>(type), type == 0, 0});
    hasBottleStates = true;
}

// Leaves existing states as they are and appends the missing ones: a record with types 0 to 24
// gains 25 and 26, both locked. The list may therefore be out of type order, so find a state by
// its type and not by its index.
void GameData::RepairBottleStates() {
    for (int type = 0; type < kBottleTypeCount; ++type) {
        if (!GetBottleStateData(static_cast<EBottleType>(type)))
            bottlesStates.push_back({static_cast<EBottleType>(type), type == 0, 0});
    }
}

// The ordered JSON type writes members in the order of assignment here. The names must match those
// in Parse, or a value falls back to its default at the next load.
std::string GameData::ToJson() const {
    Json json = Json::object();
    json["Gems"] = Gems;
    json["CurrentLevel"] = CurrentLevel;
    json["GamesPlayed"] = GamesPlayed;
    json["LastDailyActivity"] = LastDailyActivity;
    json["isDailyUpdateNeeded"] = isDailyUpdateNeeded;
    json["OfflineLevel"] = OfflineLevel;
    json["LastMaxReward"] = LastMaxReward;
    json["ConsentDialogShown"] = ConsentDialogShown;
    json["AnalyticsConsent"] = AnalyticsConsent;
    json["AdvertisingConsent"] = AdvertisingConsent;
    json["TestGroup"] = static_cast<int>(TestGroup);
    json["vibroIsOn"] = vibroIsOn;
    if (hasBottleStates) {
        Json states = Json::array();
        for (const BottleStateData& state : bottlesStates) {
            Json entry = Json::object();
            entry["bottleType"] = static_cast<int>(state.bottleType);
            entry["isUnlocked"] = state.isUnlocked;
            entry["adsShowed"] = state.adsShowed;
            states.push_back(std::move(entry));
        }
        json["bottlesStates"] = std::move(states);
    } else {
        json["bottlesStates"] = nullptr;
    }
    json["SoundIsOn"] = soundIsOn;
    json["CurrentBottle"] = static_cast<int>(currentBottle);
    return json.dump();
}

void GameData::Save() const {
    Saved().SetString(kSaveKey, ToJson());
}

// Raises the event even when the value is unchanged.
void GameData::SetSoundIsOn(bool value) {
    soundIsOn = value;
    OnSoundStateChanged.Raise();
}

void GameData::SetCurrentBottle(EBottleType value) {
    currentBottle = value;
    OnCurrentBottleChanged.Raise();
}

void GameData::AddGems(int amount) {
    if (amount <= 0) return;
    // Compares before adding, since a signed overflow is undefined: with 2147483600 gems and 100
    // more, the limit is 2147483547, so the balance stops at INT_MAX. OnAddGems still reports the
    // full 100.
    Gems = Gems > INT_MAX - amount ? INT_MAX : Gems + amount;
    Save();
    OnAddGems.Raise(amount);
    OnChangeGems.Raise(Gems);
}

// A balance equal to the amount is enough and leaves 0. On false nothing is changed, saved or
// raised.
bool GameData::DeductGems(int amount) {
    if (Gems < amount) return false;
    Gems -= amount;
    Save();
    OnDeductGems.Raise(amount);
    OnChangeGems.Raise(Gems);
    return true;
}

// The pointer leads into the vector, so adding a state can invalidate it; use it at once.
BottleStateData* GameData::GetBottleStateData(EBottleType type) {
    for (BottleStateData& state : bottlesStates) {
        if (state.bottleType == type) return &state;
    }
    return nullptr;
}

bool GameData::IsBottleUnlocked(EBottleType type) {
    const BottleStateData* state = GetBottleStateData(type);
    return state && state->isUnlocked;
}

void GameData::SetIsUnlockedBottle(EBottleType type, bool flag) {
    if (BottleStateData* state = GetBottleStateData(type)) {
        state->isUnlocked = flag;
    } else {
        // A type without a state gets one here, and the default bottle then starts unlocked
        // whatever the flag says.
        bottlesStates.push_back({type, type == EBottleType::BottleDefault || flag, 0});
    }
}

void GameData::AllUnlockedBottle(bool flag) {
    for (BottleStateData& state : bottlesStates) state.isUnlocked = flag;
}

// Returns the new count, or 0 when the type has no state.
int GameData::IncreaseShowedAdsBottle(EBottleType type) {
    BottleStateData* state = GetBottleStateData(type);
    if (!state) return 0;
    return ++state->adsShowed;
}

// Sets only these fields and relies on the others still having their defaults, as they do in the
// newly made records that Load and Reset pass through it.
void GameData::Init() {
    Gems = 0;
    LastDailyActivity = Now();
    isDailyUpdateNeeded = true;
    OfflineLevel = 1;
    CreateBottleStates();
}

void GameData::Reset() {
    instance = std::make_unique<GameData>();
    instance->Init();
    instance->Save();
}

// Works once per raised flag: it stamps the time and lowers the flag, and later calls do nothing
// until IsDailyUpdateNeeded(true) raises it again.
void GameData::UpdateLastActivityTime() {
    if (!isDailyUpdateNeeded) return;
    LastDailyActivity = Now();
    isDailyUpdateNeeded = false;
    Save();
}

void GameData::IsDailyUpdateNeeded(bool flag) {
    isDailyUpdateNeeded = flag;
    Save();
}

}  // namespace bottle_flip

/*
 * Reads and writes the game's saved values straight through to the store, with no copy kept except
 * the first start day, which Load reads once. Temporary values live in a map and end with the
 * process. Timers and day counts work from wall-clock seconds since 1970, so they follow the
 * device's clock. Dates are saved as ISO text, and the Read functions give nothing unless the
 * whole text parses, which leaves the fallback to the caller.
 */
#include "games/tower_descent/data/ball_down_stats.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/services/store.h"

namespace tower_descent {
namespace {

constexpr long long kSecondsInDay = 86400;

// The stored keys.
constexpr const char* kLevel = "curr_level";
constexpr const char* kScores = "scores";
constexpr const char* kBestScores = "best_scores";
constexpr const char* kSfxMute = "sfx_mute";
constexpr const char* kCoins = "num_coins";
constexpr const char* kRewarded = "rewarded_counter";
constexpr const char* kAdCounter = "ad_counter";
constexpr const char* kFirstStartDay = "first_start_day";
constexpr const char* kTimerPrefix = "timer_";

// The prefix keeps a timer apart from a parameter of the same name, as both share one store.
std::string TimerKey(std::string_view name) {
    return std::string(kTimerPrefix) + std::string(name);
}

}  // namespace

// Built on the first call, which also reads the store and, when no readable start day is there,
// writes today's.
BallDownStats& BallDownStats::Instance() {
    if (!_instance) _instance.reset(new BallDownStats());
    return *_instance;
}

BallDownStats::BallDownStats() {
    Load();
    // There is no remote service to register with; `RemoteSettingsCompleted` stands ready for one.
}

void BallDownStats::Load() {
    const std::string stored = Saved().GetString(kFirstStartDay);
    std::optional<long long> day = ReadDay(stored);
    // Today is written only when no readable day is stored, so the first day stays fixed over
    // later launches. Nothing stored is the normal first launch and isn't logged.
    if (!day) {
        if (!stored.empty()) Log::Warning(fmt::format("unreadable first start day \"{}\" replaced by today", stored));
        day = Now() / kSecondsInDay;
        Saved().SetString(kFirstStartDay, DayText(*day));
    }
    _firstStart = *day;
}

long long BallDownStats::Now() {
    // Floor rather than a bare cast, so times before 1970 round down too: -0.5 becomes -1, not 0.
    return static_cast<long long>(std::floor(Time::Wall()));
}

int BallDownStats::level() const {
    return std::max(Saved().GetInt(kLevel, 1), 1);
}
void BallDownStats::setLevel(int value) {
    Saved().SetInt(kLevel, value);
}
int BallDownStats::scores() const {
    return Saved().GetInt(kScores, 0);
}
void BallDownStats::setScores(int value) {
    Saved().SetInt(kScores, value);
}
int BallDownStats::bestScores() const {
    return Saved().GetInt(kBestScores, 0);
}
void BallDownStats::setBestScores(int value) {
    Saved().SetInt(kBestScores, value);
}
bool BallDownStats::muteSFX() const {
    return Saved().GetInt(kSfxMute, 0) != 0;
}
void BallDownStats::setMuteSFX(bool value) {
    Saved().SetInt(kSfxMute, value ? 1 : 0);
}
// A missing key reads as 100, so that is a new player's balance until setCoins first stores one.
int BallDownStats::coins() const {
    return Saved().GetInt(kCoins, 100);
}
void BallDownStats::setCoins(int value) {
    Saved().SetInt(kCoins, value);
}
// With 100 coins, a need of 30 leaves 70 and a need of 100 leaves 0, while 120 changes nothing and
// returns false.
bool BallDownStats::SpendCoins(int need) {
    if (coins() < need) return false;
    setCoins(coins() - need);
    return true;
}
int BallDownStats::RewardedCount() const {
    return Saved().GetInt(kRewarded, 0);
}
void BallDownStats::setRewardedCount(int value) {
    Saved().SetInt(kRewarded, value);
}
int BallDownStats::adCounter() const {
    return Saved().GetInt(kAdCounter, 0);
}
void BallDownStats::setAdCounter(int value) {
    Saved().SetInt(kAdCounter, value);
}

// The name is the store's key as it stands, so "num_coins" here reaches the same value as coins().
int BallDownStats::GetParamInt(std::string_view name, int fallback) const {
    return Saved().GetInt(name, fallback);
}
float BallDownStats::GetParamFloat(std::string_view name, float fallback) const {
    return Saved().GetFloat(name, fallback);
}
std::string BallDownStats::GetParamStr(std::string_view name, std::string_view fallback) const {
    return Saved().GetString(name, fallback);
}
void BallDownStats::SetParam(std::string_view name, int value) {
    Saved().SetInt(name, value);
}
void BallDownStats::SetParam(std::string_view name, float value) {
    Saved().SetFloat(name, value);
}
void BallDownStats::SetParam(std::string_view name, std::string_view value) {
    Saved().SetString(name, value);
}
bool BallDownStats::HasParam(std::string_view name) const {
    return Saved().HasKey(name);
}
int BallDownStats::ParamIncInt(std::string_view name, int add) {
    // Summed in 64 bits and clamped, because int overflow is undefined: INT_MAX plus 1 stays
    // INT_MAX. A missing name counts from 0.
    const long long sum = static_cast<long long>(GetParamInt(name)) + add;
    const int value = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    SetParam(name, value);
    return value;
}

// The pointer leads into the map, so a later SetTempVar of the same name changes what it points
// at.
const BallDownStats::TempValue* BallDownStats::GetTempVar(const std::string& name) const {
    const auto found = _tempVars.find(name);
    return found == _tempVars.end() ? nullptr : &found->second;
}
// The stored type must match: a value set as 2.0f isn't converted and gives the fallback here.
int BallDownStats::GetTempVarInt(const std::string& name, int fallback) const {
    const TempValue* value = GetTempVar(name);
    if (const int* number = value ? std::get_if<int>(value) : nullptr) return *number;
    return fallback;
}
float BallDownStats::GetTempVarFloat(const std::string& name, float fallback) const {
    const TempValue* value = GetTempVar(name);
    if (const float* number = value ? std::get_if<float>(value) : nullptr) return *number;
    return fallback;
}

// Storing the end rather than the time left lets the countdown go on while the game is closed.
void BallDownStats::SetTimer(std::string_view name, int seconds) {
    Saved().SetString(TimerKey(name), MomentText(Now() + seconds));
}
// Goes negative once the timer has run out: ten seconds past the end gives -10. Unreadable text
// counts as ending now and gives 0.
int BallDownStats::GetTimer(std::string_view name) const {
    const long long now = Now();
    const long long end = ReadMoment(Saved().GetString(TimerKey(name))).value_or(now);
    return static_cast<int>(std::clamp<long long>(end - now, INT_MIN, INT_MAX));
}
// An expired timer keeps its key, so the time left has to be checked as well.
bool BallDownStats::HasTimer(std::string_view name) const {
    return Saved().HasKey(TimerKey(name)) && GetTimer(name) > 0;
}

// Counts changes of date in UTC, not spans of 24 hours: for a first start at 23:59, two minutes
// later is already day 1.
int BallDownStats::DaysFromStart() const {
    return static_cast<int>(Now() / kSecondsInDay - _firstStart);
}

bool BallDownStats::GetRemoteBool(std::string_view, bool fallback) const {
    return fallback;
}
int BallDownStats::GetRemoteInt(std::string_view, int fallback) const {
    return fallback;
}
float BallDownStats::GetRemoteFloat(std::string_view, float fallback) const {
    return fallback;
}
std::string BallDownStats::GetRemoteStr(std::string_view, std::string_view fallback) const {
    return std::string(fallback);
}
// Sets the mark that IsRemoteSettingsUpdated reads. It is a temporary value, so the next launch
// starts without it.
void BallDownStats::RemoteSettingsUpdated() {
    SetTempVar("remote_settings_updated", 1);
    (void)GetRemoteInt("inapp_rate_level_ios", -1);
}
void BallDownStats::RemoteSettingsCompleted(bool, bool, int) {}

std::string BallDownStats::DayText(long long day) {
    using namespace std::chrono;
    // Day 0 gives 1970-01-01 and day 31 gives 1970-02-01.
    const year_month_day date{sys_days{days{day}}};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::optional<long long> BallDownStats::ReadDay(std::string_view text) {
    using namespace std::chrono;
    int y = 0;
    unsigned m = 0, d = 0;
    int used = 0;
    // sscanf needs a terminating zero, which a string_view doesn't promise.
    const std::string copy(text);
    // %n notes how many characters were used and isn't counted in the result, hence 3. It catches
    // trailing text: "2024-03-05x" gives three numbers but uses 10 of 11 characters.
    if (std::sscanf(copy.c_str(), "%5d-%2u-%2u%n", &y, &m, &d, &used) != 3 || used != static_cast<int>(copy.size()))
        return std::nullopt;
    const year_month_day date{year{y}, month{m}, day{d}};
    // Turns away dates that parse but don't exist, such as 2023-02-30.
    if (!date.ok()) return std::nullopt;
    return sys_days{date}.time_since_epoch().count();
}

std::string BallDownStats::MomentText(long long secondsSince1970) {
    // Division rounds towards zero, so times before 1970 are rounded down by hand: -1 gives -((1 +
    // 86399) / 86400) = day -1, which leaves 86399 seconds, or 23:59:59.
    const long long day = secondsSince1970 >= 0 ? secondsSince1970 / kSecondsInDay
                                                : -((-secondsSince1970 + kSecondsInDay - 1) / kSecondsInDay);
    const long long inDay = secondsSince1970 - day * kSecondsInDay;
    return fmt::format("{}T{:02}:{:02}:{:02}", DayText(day), inDay / 3600, inDay / 60 % 60, inDay % 60);
}

// Reads back what MomentText writes. A zone suffix or fractions of a second leave characters
// unused, so such text is refused.
std::optional<long long> BallDownStats::ReadMoment(std::string_view text) {
    const size_t split = text.find('T');
    if (split == std::string_view::npos) return std::nullopt;
    const auto day = ReadDay(text.substr(0, split));
    unsigned h = 0, m = 0, s = 0;
    int used = 0;
    const std::string clock(text.substr(split + 1));
    if (!day || std::sscanf(clock.c_str(), "%2u:%2u:%2u%n", &h, &m, &s, &used) != 3 ||
        used != static_cast<int>(clock.size()) || h > 23 || m > 59 || s > 59)
        return std::nullopt;
    return *day * kSecondsInDay + h * 3600 + m * 60 + s;
}

}  // namespace tower_descent

#include "games/number_merge/Root/optional_modules.h"

#include <fmt/format.h>
#include <charconv>
#include <climits>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/data_reader.h"
#include "engine/core/random.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"

namespace Root {
namespace {

// Moving this hour changes the countdown alone; the reset itself follows m_HourChangeDay in
// CheckNewDay.
constexpr int kResetHour = 4;  // the remaining time always aims at this hour
constexpr long long kSecondsPerDay = 86400;

std::tm Local(DateTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

// Taken by value because mktime rewrites its argument. It also normalises fields out of range,
// which GetSecondsRemainTime relies on when it adds a day at the end of a month. The -1 lets
// mktime work out whether daylight saving applies.
DateTime FromLocal(std::tm parts) {
    parts.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}

// Keeps a negative value within 0 to count - 1: for -1 and 3 the steps give -1, then 2, then 2.
// The count must not be 0.
int Modulo(int value, int count) {
    return ((value % count) + count) % count;
}

}  // namespace

// For example, 3725 gives 1 hour, 2 minutes and 5 seconds. Hours do not wrap at a day, so 90000
// gives 25.
void TimeModule::SetTotalSeconds(int value) {
    totalSeconds = value;
    seconds = value % 60;
    hours = value / 3600;
    minutes = (value % 3600) / 60;
}

// Only the length of the format text matters: "00" pads to two digits, so 3725 seconds read
// "01:02:05", or "01 : 02 : 05" with spaces.
std::string TimeModule::GetTimeString(bool withSpace) {
    const std::string& joint = withSpace ? split2 : split;
    const auto width = static_cast<int>(format.size());
    return fmt::format("{:0{}}{}{:0{}}{}{:0{}}", hours, width, joint, minutes, width, joint, seconds, width);
}

// The earlier answer is dropped first, so GetTimeNow falls back to the device's time until a new
// answer arrives, and stays there if the request fails. The module must be owned by a shared_ptr
// for shared_from_this to work. Without a component to run the routine, the callback gets false
// before this returns.
void TimeServerModule::RequestTimeNow(std::function<void(bool)> callback) {
    m_IsHaveServerResult = false;
    if (!m_Coroutiner) {
        if (callback) callback(false);
        return;
    }
    m_Coroutiner->StartRoutine(Request(shared_from_this(), std::move(callback)));
}

DateTime TimeServerModule::GetTimeNow() {
    return m_IsHaveServerResult ? m_Now : DailyMissionModule::Now();
}

std::optional<long long> TimeServerModule::ReadAnswer(const std::string& body) const {
    const std::optional<Json> answer = m_Json->FromJson(body);
    if (!answer || !answer->is_object()) return std::nullopt;
    auto found = answer->find("unixtime");
    if (found == answer->end()) return std::nullopt;
    if (found->is_number_integer()) return found->get<long long>();
    // The time may come as a JSON number or as text, and both forms are accepted.
    if (!found->is_string()) return std::nullopt;
    const std::string text = found->get<std::string>();
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "1700x" stops before the end and is refused, as are a
    // leading space and a value too large for long long.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The parameters are taken by value so that the coroutine keeps its own copies. The shared pointer
// holds the module alive while the download is awaited, even if its other owners let go.
Routine TimeServerModule::Request(std::shared_ptr<TimeServerModule> self, std::function<void(bool)> callback) {
    const std::string host = Settings::GetString("number_merge.time_url");
    // The path is added only to a host that is set; an empty setting is passed on empty.
    const std::shared_ptr<Download> download = Http::Get(host.empty() ? host : host + "/api/ip");
    co_await download;
    if (!download->Succeeded()) {
        Log::Error("Error get time server: " + download->Error());
        if (callback) callback(false);
        co_return;
    }
    Log::Info("TimeServer: " + download->Body());
    // Parsed here as well as in ReadAnswer so that the log can tell an answer that is no JSON
    // object from one without a usable time.
    const std::optional<Json> answer = self->m_Json->FromJson(download->Body());
    if (!answer || !answer->is_object()) {
        Log::Error("error json");
        if (callback) callback(false);
        co_return;
    }
    const std::optional<long long> seconds = self->ReadAnswer(download->Body());
    if (!seconds) {
        Log::Error("error to long");
        if (callback) callback(false);
        co_return;
    }
    // The time and the flag are set before the callback, so the callback can already read the
    // server's time through GetTimeNow.
    self->m_Now = DateTime(std::chrono::seconds(*seconds));
    self->m_IsHaveServerResult = true;
    if (callback) callback(true);
}

// Requiring a variant in the list also protects the callers, which divide by its size. The result
// depends on m_IsNewInstall, which SetUpTest sets before it asks.
bool AnalyticABTestModule::Applies(const ABTestConfig& config) const {
    return config.IsActive && !config.ListEventsAB.empty() && !(config.IsOnlyNewInstall && !m_IsNewInstall);
}

// Draws a point in the sum of the positive ratios and walks up to it. With 1, 0 and 3 the sum is
// 4: a draw of 0.5 gives index 0, while 2 passes the first total of 1 and gives index 2.
int AnalyticABTestModule::PickByRatio(const std::vector<int>& ratios, int count) {
    Random& random = Random::Shared();
    if (!ratios.empty()) {
        float sum = 0;
        for (int ratio : ratios) sum += static_cast<float>(std::max(ratio, 0));
        const float r = random.Range(0.0f, sum);
        float total = 0;
        for (size_t i = 0; i < ratios.size(); ++i) {
            // Without this skip, a draw of exactly 0 would choose a leading entry whose ratio is
            // 0.
            if (ratios[i] <= 0) continue;
            total += static_cast<float>(ratios[i]);
            if (r <= total) return static_cast<int>(i);
        }
    }
    // Reached when there are no ratios or none is positive; the count then sets the range instead.
    return random.Range(0, count);
}

// Once stored, a variant is kept across runs, so a player stays in the same group unless the test
// may override it for a newer version.
void AnalyticABTestModule::SetUpTest(const std::vector<ABTestConfig*>& configs, int versionCode,
                                     const std::function<bool()>& isNewInstall) {
    m_IsNewInstall = isNewInstall && isNewInstall();
    for (ABTestConfig* config : configs) {
        if (!config) continue;
        // Registered before the test for use, so that IsActive, GetValue and GetConfig also know
        // configurations that do not apply to this install.
        m_Configs[config->KeyName] = config;
        if (!Applies(*config)) continue;
        const std::string& key = config->KeyName;
        const std::string versionKey = "Ver" + key;
        // With 12 stored and version 15 running, an overriding test is drawn again. The version
        // key then holds 15, so the next start keeps the new variant.
        const bool reassign =
            config->IsOverride && m_Data->HasKey(versionKey) && m_Data->GetInt(versionKey, versionCode) < versionCode;
        if (m_Data->HasKey(key) && !reassign) continue;
        const int count = static_cast<int>(config->ListEventsAB.size());
        const int index = PickByRatio(config->ListRandomRatio, count);
        // The remainder covers a ratio list longer than the variant list: index 4 of 3 variants
        // becomes 1. A forced value is stored as given.
        const int variant = config->IsForceValue ? config->ForceValue : index % count;
        m_Data->SetInt(key, variant);
        m_Data->SetInt(versionKey, versionCode);
        Log::Info("AB Test: " + key + " AB Value: " + std::to_string(variant));
    }
}

// Forced tests are left out, and a stored flag for each key keeps a later run from reporting it
// again.
void AnalyticABTestModule::SetLogAnalytic(const std::function<void(const std::string&)>& report) {
    for (const auto& [key, config] : m_Configs) {
        if (!Applies(*config) || config->IsForceValue) continue;
        const std::string logKey = "Log" + key;
        if (m_Data->GetBool(logKey, false)) continue;
        m_Data->SetBool(logKey, true);
        const int count = static_cast<int>(config->ListEventsAB.size());
        // The stored or default value may lie outside the list; wrapping makes it a valid index,
        // so that -1 of 3 variants becomes 2.
        const int variant = Modulo(m_Data->GetInt(key, config->DefaultValue), count);
        if (report) report(config->ListEventsAB[static_cast<size_t>(variant)]);
    }
}

bool AnalyticABTestModule::IsActive(const std::string& key) {
    auto found = m_Configs.find(key);
    return found != m_Configs.end() && found->second->IsActive;
}

// Returns -1 for a key that SetUpTest has not registered. A forced value takes precedence over the
// stored one, so forcing a test also affects installs that already have a variant.
int AnalyticABTestModule::GetValue(const std::string& key) {
    auto found = m_Configs.find(key);
    if (found == m_Configs.end()) return -1;
    const ABTestConfig& config = *found->second;
    if (config.IsForceValue) return config.ForceValue;
    const int stored = m_Data->GetInt(key, config.DefaultValue);
    const int count = static_cast<int>(config.ListEventsAB.size());
    // The test for 0 avoids a division by zero when the list of variants is empty.
    return count == 0 ? stored : stored % count;
}

ABTestConfig* AnalyticABTestModule::GetConfig(const std::string& key) {
    auto found = m_Configs.find(key);
    return found == m_Configs.end() ? nullptr : found->second;
}

DateTime DailyMissionModule::Now() {
    // Wall time arrives in fractional seconds, and the cast cuts it to whole ticks of the clock.
    return DateTime(std::chrono::duration_cast<DateTime::duration>(std::chrono::duration<double>(Time::Wall())));
}

// Writes local time without a zone and without fractions of a second, so the text must be read
// back under the same zone to give the same moment.
std::string DailyMissionModule::ToText(DateTime time) {
    const std::tm parts = Local(time);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

// Gives no value when the text does not start with the expected pattern; strptime leaves further
// characters unread, so a fraction after the seconds is ignored.
std::optional<DateTime> DailyMissionModule::FromText(const std::string& text) {
    std::tm parts{};
    if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts)) return std::nullopt;
    return FromLocal(parts);
}

// Rewrites all missions as one object under m_SaveKey. The member names must match those SetConfig
// reads, or saved progress is lost on the next load.
void DailyMissionModule::Store() {
    Json missions = Json::object();
    for (const auto& [key, mission] : m_MissionData) {
        missions[key] = {{"KeyName", mission.KeyName},
                         {"Value", mission.Value},
                         {"IsClaimed", mission.IsClaimed},
                         {"IsDone", mission.IsDone}};
    }
    m_Data->SetObject(m_SaveKey, missions);
}

// Rebuilds the records from the configurations, which drops those of missions no longer
// configured, and stores the result at once.
void DailyMissionModule::ResetMissions() {
    m_MissionData.clear();
    for (const auto& [key, config] : m_Configs) m_MissionData[key] = MissionData{.KeyName = key};
    Store();
}

// Null configurations are passed over. Saved progress replaces the records in memory; if it is
// missing or is not an object, every configured mission starts afresh.
void DailyMissionModule::SetConfig(const std::vector<DailyMissionConfig*>& configs) {
    for (DailyMissionConfig* config : configs) {
        if (config) m_Configs[config->KeyName] = config;
    }
    m_MissionData.clear();
    const std::optional<Json> stored = m_Data->GetObject(m_SaveKey);
    if (!stored || !stored->is_object()) {
        ResetMissions();
        return;
    }
    const DataReader record(m_SaveKey);
    for (const auto& [key, value] : stored->items()) {
        if (!value.is_object()) continue;
        MissionData mission;
        mission.KeyName = record.Text(value, "KeyName", key);
        mission.Value = record.Number(value, "Value", 0, 0, INT_MAX);
        mission.IsClaimed = record.Flag(value, "IsClaimed", false);
        mission.IsDone = record.Flag(value, "IsDone", false);
        m_MissionData[key] = mission;
    }
}

// Called ahead of reads and changes of progress, so that a new day takes effect on first use
// without a timer. The last day is read from the store once and then kept in memory.
void DailyMissionModule::CheckNewDay() {
    const DateTime now = Now();
    if (!m_LastDay) {
        const std::optional<Json> stored = m_Data->GetObject(m_LastDayKey);
        // A stored value that is not a string, or not a date FromText can read, counts as no date
        // at all.
        std::optional<DateTime> read =
            stored && stored->is_string() ? FromText(stored->get<std::string>()) : std::nullopt;
        if (!read) {
            // Kept from the first use on, so that the first change of day is seen even in a later run.
            read = now;
            m_Data->SetObject(m_LastDayKey, ToText(now));
        }
        m_LastDay = read;
    }
    const std::tm last = Local(*m_LastDay);
    const std::tm today = Local(now);
    // Both conditions are needed. With a change hour of 4 and a last day of 10 May, nothing
    // happens at 03:00 on 11 May, and the first call from 04:00 on resets the missions.
    if (last.tm_yday != today.tm_yday && today.tm_hour >= m_HourChangeDay) {
        ResetMissions();
        m_LastDay = now;
        m_Data->SetObject(m_LastDayKey, ToText(now));
    }
}

// An unknown key throws std::out_of_range. A reset clears the map and invalidates the returned
// reference, so callers run CheckNewDay before fetching it.
MissionData& DailyMissionModule::Mission(const std::string& key) {
    return m_MissionData.at(key);
}

DailyMissionConfig& DailyMissionModule::Config(const std::string& key) {
    return *m_Configs.at(key);
}

// Changes the record in memory; SaveData must follow for the progress to last beyond this run.
void DailyMissionModule::AddValue(const std::string& key, int value) {
    CheckNewDay();
    Mission(key).Value += value;
}

void DailyMissionModule::SetValue(const std::string& key, int value) {
    CheckNewDay();
    Mission(key).Value = value;
}

void DailyMissionModule::SetValueIfHigher(const std::string& key, int value) {
    CheckNewDay();
    MissionData& mission = Mission(key);
    if (value > mission.Value) mission.Value = value;
}

int DailyMissionModule::GetValue(const std::string& key) {
    CheckNewDay();
    return Mission(key).Value;
}

int DailyMissionModule::GetConditionValue(const std::string& key) {
    CheckNewDay();
    return Config(key).ConditionValue;
}

bool DailyMissionModule::IsProgressDone(const std::string& key) {
    CheckNewDay();
    return Mission(key).Value >= Config(key).ConditionValue;
}

bool DailyMissionModule::IsClaimedReward(const std::string& key) {
    CheckNewDay();
    return Mission(key).IsClaimed;
}

bool DailyMissionModule::IsRewardUnClaim(const std::string& key) {
    // The order matters: IsProgressDone runs the day check first, so the claim flag is read from
    // the records of the current day.
    return IsProgressDone(key) && !Mission(key).IsClaimed;
}

// Marks the mission without testing its progress or granting anything: IsRewardUnClaim is the test
// and GetReward gives the amount.
void DailyMissionModule::ClaimReward(const std::string& key) {
    CheckNewDay();
    Mission(key).IsClaimed = true;
}

// Reads the configuration alone, which a new day does not alter, so no day check is needed.
int DailyMissionModule::GetReward(const std::string& key) {
    return Config(key).RewardEarn;
}

int DailyMissionModule::GetSkipCost(const std::string& key) {
    return Config(key).SkipCost;
}

bool DailyMissionModule::IsCanSkip(const std::string& key) {
    return Config(key).IsCanSkip;
}

// At 03:00 the target is 04:00 today, which leaves 3600 seconds. At 22:00 it is 04:00 tomorrow,
// 21600 seconds away if the clocks do not change. At exactly 04:00 the target is already the next
// day.
unsigned DailyMissionModule::GetSecondsRemainTime() {
    const DateTime now = Now();
    std::tm target = Local(now);
    const bool today = target.tm_hour < kResetHour;
    target.tm_hour = kResetHour;
    target.tm_min = target.tm_sec = 0;
    if (!today) target.tm_mday += 1;
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(FromLocal(target) - now).count();
    // A day on which the clocks go back can leave more than 24 hours, which the upper limit cuts
    // to one day. The lower limit keeps a negative count from becoming a huge unsigned number.
    return static_cast<unsigned>(std::clamp<long long>(left, 0, kSecondsPerDay));
}

// Store hands the records to the data service first; Save then lets that service complete its own
// writing.
void DailyMissionModule::SaveData() {
    Store();
    m_Data->Save();
}

void NativeMock::Share(const std::string& title, const std::string& message) {
    Log::Info("Share");
    Log::Info(title + " : " + message);
}

void NativeMock::Share(const std::string& title, const std::string& message, const std::string& /*image*/) {
    Log::Info("Share image");
    Log::Info(title + " : " + message);
}

void NativeMock::ShowPreloader() {
    Log::Info("ShowPreloader");
}

void NativeMock::HidePreloader() {
    Log::Info("HidePreloader");
}

void NativeMock::SendMail(const std::string& title, const std::string& message, const std::string& /*address*/) {
    Log::Info("SendMail");
    Log::Info(title + " : " + message);
}

void NativeMock::ShowConfirm(const std::string& title, const std::string& message, std::function<void(bool)> callback,
                             const std::string& /*positive*/, const std::string& /*negative*/) {
    Log::Info("ShowConfirm");
    Log::Info(title + " : " + message);
    if (!callback) return;
    callback(true);
    callback(true);
}

// The callback runs before this returns, so callers must not count on the answer arriving later.
void NativeMock::ShowAlert(const std::string& title, const std::string& message, std::function<void(bool)> callback,
                           const std::string& /*button*/) {
    Log::Info("ShowAlert");
    Log::Info(title + " : " + message);
    if (callback) callback(true);
}

}  // namespace Root

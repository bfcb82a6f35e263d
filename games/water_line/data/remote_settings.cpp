/*
 * Fetches two things over the network: tables that pace the ads, and the current time. The pacing
 * tables are downloaded once at start and copied into `GameConfigs`. For the time,
 * `GameServerTime` asks `NetTime`, which parses the answer, or takes the device's clock if it
 * can't, and passes ticks back through a callback. From then on `GameServerTime` counts on by
 * itself in `Update`.
 */
#include "games/water_line/data/remote_settings.h"

#include <ctime>

#include "engine/core/strings.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "games/water_line/LocalModels/local_bean.h"
#include "games/water_line/base/event_dispatcher.h"
#include "games/water_line/base/game_configs.h"
#include "games/water_line/data/json_records.h"

namespace water_line {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;

// `timegm` takes the fields as they stand, with no shift for the device's zone. 1970-01-02
// 00:00:00 is 86,400 seconds, so 864,000,000,000 ticks are added to `t19700101`.
int64_t ToTicks(std::tm date) {
    return LocalModels::LocalBean::t19700101 + timegm(&date) * kTicksPerSecond;
}

/// The date as it is written: a fraction of a second or a zone after it is ignored.
std::optional<std::tm> ParseDate(const std::string& text) {
    // The bare date must stay last. Tried earlier, it would accept "2024-05-01 10:20:30" and lose
    // the time, because the rest, " 10:20:30", consists of characters that the check below lets
    // pass.
    for (const char* format :
         {"%Y-%m-%dT%T", "%Y-%m-%d %T", "%m/%d/%Y %T", "%Y/%m/%d %T", "%a, %d %b %Y %T", "%Y-%m-%d"}) {
        // Fresh for each format, since a failed `strptime` can leave some fields filled in.
        std::tm date{};
        const char* rest = strptime(text.c_str(), format, &date);
        // "2024-05-01T10:20:30.5Z" leaves ".5Z", which passes; a rest with other letters in it
        // rejects the format.
        if (rest && std::string_view(rest).find_first_not_of(" .:+-0123456789ZGMTUC") == std::string_view::npos)
            return date;
    }
    return std::nullopt;
}

std::tm LocalNow() {
    const auto now = static_cast<std::time_t>(Time::Wall());
    std::tm date{};
    localtime_r(&now, &date);
    return date;
}

}  // namespace

void WWWJsonData::Start() {
    const std::string address = Settings::GetString("water_line.remote_settings_url");
    if (!address.empty()) StartRoutine(Fetch(address));
}

Routine WWWJsonData::Fetch(std::string address) {
    const auto download = Http::Get(address);
    co_await download;
    if (!download->Succeeded()) {
        Log::Info(download->Error());
        co_return;
    }
    try {
        const auto settings = JsonTools::GetTForJsonString<JsonData>(download->Body());
        // A table that the answer leaves out keeps its present value, and a parse that throws
        // changes neither.
        if (settings.GameLevelPoints) GameConfigs::GameLevelPoints = *settings.GameLevelPoints;
        if (settings.GameTimesInteral) GameConfigs::GameTimesInteral = *settings.GameTimesInteral;
    } catch (const std::exception& failure) {
        Log::Info(failure.what());
    }
}

NetTime::NetTime() : timeURL(Settings::GetString("water_line.time_url")) {}

void NetTime::Start() {
    if (Instance() == this) node().KeepAcrossScenes();
}

void NetTime::GetNowTime(Callback receiver) {
    // There is one slot for the receiver, so a later request replaces an earlier one that still
    // waits.
    callBack = std::move(receiver);
    StartRoutine(Fetch());
}

Routine NetTime::Fetch() {
    const auto download = Http::Get(timeURL);
    co_await download;
    SplitTime(download->Body());
}

void NetTime::SplitTime(const std::string& answer) const {
    if (callBack) callBack({ToTicks(ParseDate(std::string(Trim(answer))).value_or(LocalNow()))});
}

void GameServerTime::Start() {
    if (Instance() != this) return;
    node().KeepAcrossScenes();
    ToGetNetTime();
}

bool GameServerTime::IsInInternet() {
    return Device::IsOnline();
}

void GameServerTime::ToGetNetTime() {
    // Once an answer has started the clock, further calls do nothing. Until then each return to
    // the app tries again, which covers a start without a connection.
    if (isStartTimer || !IsInInternet()) return;
    // The answer can come after this object is gone, hence the `Ref` and the test in the callback.
    NetTime::Instance()->GetNowTime([self = Ref(*this)](NetTime::TimePar time) {
        if (self) self->TimeCallback(time);
    });
}

void GameServerTime::TimeCallback(NetTime::TimePar time) {
    curTime = time.dt / kTicksPerSecond;
    realtimeSinceStartup = Time::Real();
    isStartTimer = true;
}

void GameServerTime::Update() {
    const int seconds = TruncateToInt(Time::Real() - realtimeSinceStartup);
    if (!isStartTimer || seconds <= 0) return;
    curTime += seconds;
    realtimeSinceStartup = Time::Real();
    Raise("", std::string());
}

void GameServerTime::OnAppPause(bool paused) {
    if (!paused) ToGetNetTime();
}

}  // namespace water_line

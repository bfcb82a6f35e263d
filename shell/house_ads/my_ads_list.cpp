/*
 * Downloads the house-ad list, cuts it into records and fetches an icon for each. LoadAds parses
 * one record per frame and starts that entry's icon routine alongside, so icons arrive in whatever
 * order their downloads finish. The vectors are sized together and share one index, and the
 * accessors answer null or an empty sprite for an entry not parsed yet. The first two records also
 * set the interstitial delays in AdsAll.
 */
#include "engine/core/strings.h"
#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/store.h"
#include "shell/ads/ads_all.h"
#include "shell/ads/data_game.h"
#include "shell/house_ads/my_ads.h"

namespace shell {
namespace {

// The name of every routine that holds an index into the list. A new load pass stops them all.
constexpr std::string_view kListWork = "ListWork";

}  // namespace

const ClassMyAds* MyAds::Entry(int index) const {
    // The range is tested first, so a bad index never reaches the vector.
    return index >= 0 && index < _numberAds && MyAdsClass[index] ? &*MyAdsClass[index] : nullptr;
}

const ClassMyAds* MyAds::LinkedEntry(int index) const {
    const ClassMyAds* entry = Entry(index);
    return entry && !entry->_link.empty() ? entry : nullptr;
}

Sprite MyAds::Icon(int index) const {
    return Entry(index) ? _SpriteAdsGame[index] : Sprite();
}

void MyAds::InitAds() {
    IsFinishInitAdsFirstinit = false;
    // The old routines have to stop before the vectors are replaced, or a late icon would be
    // written into an entry of the new list.
    StopRoutine(kListWork);
    StartRoutine(LoadAds(), kListWork);
}

Routine MyAds::LoadAds() {
    co_await EndOfFrame{};
    // With the count at 0 the accessors find nothing until the new list is in, and a failed
    // download leaves it that way.
    _numberAds = 0;
    const std::shared_ptr<Download> list = Http::Get(DataGame::url());
    co_await list;
    if (!list->Succeeded()) {
        Log::Info(list->Error());
        co_return;
    }

    // Whatever comes before the first "*" is no record.
    Parse = list->Body();
    StringGame = Split(Parse, '*');
    // The piece before the first "*" is not counted: "x*a*b" splits into three pieces and gives
    // two records.
    _numberAds = static_cast<int>(StringGame.size()) - 1;
    MyAdsClass.assign(_numberAds, std::nullopt);
    _SpriteAdsGame.assign(_numberAds, {});
    isAppInstall.assign(_numberAds, false);
    isAppInstall__Check.assign(_numberAds, false);

    for (int i = 0; i < _numberAds; ++i) {
        co_await EndOfFrame{};
        if (!ParseRecord(i)) {
            // The pass never finishes, so there is no retry, rotation or reload in this run.
            Log::Error(fmt::format("Record {} of the house-ad list is malformed", i + 1));
            co_return;
        }
        StartRoutine(LoadIndexAdsAtFirstGame(i), kListWork);
        LoadRecord(i);
    }
    IsFinishInitAdsFirstinit = true;
}

// An entry that fails keeps the columns before the fault.
bool MyAds::ParseRecord(int index) {
    // The entry exists from here on, so Entry returns it even if the record turns out to be
    // malformed. Column 0 is ignored, and a comma inside a field would shift the columns after it.
    ClassMyAds& entry = MyAdsClass[index].emplace();
    const std::vector<std::string> columns = Split(StringGame[index + 1], ',');
    const auto read = [&columns](size_t column, std::string& field) {
        if (column < columns.size()) field = columns[column];
    };
    read(_DBNAME, entry._dbName);
    read(_NAME, entry._Name);
    read(_LINK, entry._link);
    read(_PACK, entry._PackName);

    const std::optional<int> bonus = _BONUS < columns.size() ? ParseInt(columns[_BONUS]) : std::nullopt;
    if (!bonus) return false;
    entry.Bonus = *bonus;
    // Set as soon as the number is read, so the delay holds even if a later column is missing. A
    // bonus of 60 in the first record means 60 seconds.
    if (index == 0) AdsAll::firstDelayBetweenInterstitial = static_cast<float>(*bonus);
    if (index == 1) AdsAll::delayBetweenInterstitial = static_cast<float>(*bonus);

    read(_LINKIMAGE, entry._LinkImage);
    entry._LinkImage = ReplaceAll(Trim(entry._LinkImage), "=s144", "=s256");  // the image host's larger rendition
    if (_DES >= columns.size()) return false;
    entry._des = Trim(columns[_DES]);
    return true;
}

Routine MyAds::LoadIndexAdsAtFirstGame(int index) {
    // An icon that is already there ends the routine, so a retry downloads only those still
    // absent.
    if (!Entry(index) || Icon(index)) co_return;
    const std::shared_ptr<Download> picture = Http::Get(Entry(index)->_LinkImage);
    co_await picture;
    if (!picture->Succeeded()) Log::Info(picture->Error());

    if (const std::shared_ptr<Texture> texture = Texture::Decode(picture->Body())) {
        _SpriteAdsGame[index] = Sprite::FromTexture(texture);
        // The first entry goes onto all the slots as soon as its icon is in, without waiting for
        // the rest.
        if (index == 0) {
            for (int slot = 0; slot < SlotCount(); ++slot) PutIcon(slot, _SpriteAdsGame[index]);
        }
    } else {
        co_await NextFrame{};
    }

    co_await EndOfFrame{};
    // Checked once per entry in each load of the list. A retry skips it, which also keeps the
    // analytics event from being logged again.
    if (!isAppInstall__Check[index]) isAppInstall[index] = IsCheckAppInstall(index);
    isAppInstall__Check[index] = true;
}

void MyAds::RetryIcons() {
    Log::Info(std::string(80, 'L'));
    IsFinishInitAdsFirstinit = false;
    StartRoutine(StartLoadIndexAdsAgain(), kListWork);
    // Counts the icons present now. The routine started above reads this count only after its
    // first wait.
    checkAdsLoaded();
    Log::Info("SSSSSSSSSSSSSSSSSSSSSSSSSSSS== Chua load xong, dang load lai");
}

Routine MyAds::StartLoadIndexAdsAgain() {
    for (int i = 0; i < _numberAds; ++i) {
        co_await EndOfFrame{};
        StartRoutine(LoadIndexAdsAtFirstGame(i), kListWork);
        if (_numAdsLoaded == _numberAds) {
            ShowFirstAdsAfterCheckAppIsInstallAtFirstFInishLoaddAllAds();
            co_return;
        }
    }
    IsFinishInitAdsFirstinit = true;
}

void MyAds::checkAdsLoaded() {
    _numAdsLoaded = 0;
    for (int i = 0; i < _numberAds; ++i) {
        if (Icon(i)) ++_numAdsLoaded;
    }
    if (_numAdsLoaded == _numberAds) ShowFirstAdsAfterCheckAppIsInstallAtFirstFInishLoaddAllAds();
}

bool MyAds::IsCheckAppInstall(int index) const {
    const ClassMyAds* entry = Entry(index);
    if (!entry || !Device::IsInstalled(entry->_PackName)) return false;
    Analytics::LogEvent("Myads", "CheckMyAds", "OK" + entry->_dbName);
    return true;
}

void MyAds::LoadRecord(int index) {
    if (const ClassMyAds* entry = Entry(index)) MyAdsClass[index]->_StateSave = Saved().GetInt(entry->_dbName);
}

void MyAds::SaveRecord(int index) const {
    // Stored under the entry's own key, not its index, so the state follows the app when the list
    // is reordered.
    if (const ClassMyAds* entry = Entry(index)) Saved().SetInt(entry->_dbName, entry->_StateSave);
}

}  // namespace shell

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/sprite.h"
#include "shell/widgets_fwd.h"

namespace shell {

/// One app of the house-ad list.
struct ClassMyAds {
    std::string _dbName;  // its key in the store
    std::string _link;    // its store page
    std::string _Name;
    std::string _PackName;
    int Bonus = 0;  // those of entries 0 and 1 are the delays between interstitials
    std::string _LinkImage;
    std::string _des;
    int _StateSave = 0;  // 1 once it was launched from here
};

/// The house ads: a downloaded list of the makers' other apps, and the four slots on screen that show them in turn.
/// Games decide which slot is visible; what it shows is decided here. It lives from the launch screen on.
class MyAds : public Component {
public:
    // The slots.
    static constexpr int _SHOW_TOP_RIGHT = 0;    // during play
    static constexpr int _SHOW_MIDLE_RIGHT = 1;  // on a game's menus
    static constexpr int _SHOW_MIDLE_MAIN = 2;   // on the hub's menu
    static constexpr int _SHOW_Banner = 3;       // stands in for the network's banner

    static inline Ref<MyAds> instance;
    static Ref<MyAds> GetInstance();

    /// Shows this slot and hides the others, the banner excepted.
    void Show(int slot);
    /// As `Show`, but the slot appears, and those after it go, a frame later.
    void ShowDelay(int slot);
    void Hide(int slot);
    /// The banner excepted.
    void HideAll();
    void ShowBanner();
    void HideBanner();

    // The rest is for the hub itself. The slots (my_ads_slots.cpp):

    /// Child 0 of each has the image and child 1 the text. One with a `ui::Group` is revealed by its first icon.
    std::vector<Ref<Node>> _WERE_APP_APPEAR;
    int _indexAds = 0;    // the entry on the icon slots
    int idadsbanner = 0;  // the entry on the banner slot

    /// The first entry from `start` on whose app is not installed, or else 0.
    int IndexShowAdsAfterCheckInstall(int start) const;
    void ShowFirstAdsAfterCheckAppIsInstallAtFirstFInishLoaddAllAds();
    void ClickMyads() { OpenEntry(_indexAds); }
    void ClickMyadsBanner() { OpenEntry(idadsbanner); }
    /// Opens the entry's store page, or says that there is no network.
    void OpenEntry(int index) const;
    static void AskForNetwork();

    // The list (my_ads_list.cpp):

    int _numberAds = 0;  // counts entries that are still absent too
    std::vector<std::optional<ClassMyAds>> MyAdsClass;
    std::vector<Sprite> _SpriteAdsGame;
    std::vector<bool> isAppInstall;
    int _numAdsLoaded = 0;                  // icons, as last counted
    bool IsFinishInitAdsFirstinit = false;  // the last pass has gone through every entry

    /// Null unless the load pass has come to that entry.
    const ClassMyAds* Entry(int index) const;
    /// Null too if the entry leads nowhere.
    const ClassMyAds* LinkedEntry(int index) const;
    /// Empty until it is downloaded.
    Sprite Icon(int index) const;

    /// Begins a new load pass.
    void InitAds();
    void checkAdsLoaded();
    bool IsCheckAppInstall(int index) const;
    void LoadRecord(int index);
    void SaveRecord(int index) const;

    // A showcase of the whole list, for a scene that wants one (my_ads_showcase.cpp):

    Ref<Node> _ListGame;  // child i opens entry i, and its first child launches that app
    Ref<Node> videoOffer;
    Ref<ui::Text> _warning;
    // For such a scene's own use.
    Ref<Node> FBShare;
    Ref<Node> selected;
    bool _IsIOS = false;

    void DispatchTouch(const Node* touched);
    /// Launches the entry's app if it is installed.
    void CheckAppInstall(int index);
    void AppearWarningNetwork(bool visible);
    Routine HideWarningNetwork();
    static Vec3 GetCameraPosition(float y);
    void SetforIOS() {}
    void CheckTouchDown() {}

private:
    // The columns of a record.
    static constexpr size_t _DBNAME = 1;
    static constexpr size_t _NAME = 2;
    static constexpr size_t _LINK = 3;
    static constexpr size_t _PACK = 4;
    static constexpr size_t _BONUS = 5;
    static constexpr size_t _LINKIMAGE = 6;
    static constexpr size_t _DES = 7;

    static inline float _timeRefesh = 0;  // seconds since the last reload, retry or rotation

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    int SlotCount() const { return static_cast<int>(_WERE_APP_APPEAR.size()); }
    void SetSlotActive(int slot, bool active);
    Routine ShowNextFrame(int slot);
    void Rotate();
    void PutEntry(int slot, int index);
    void PutIcon(int slot, const Sprite& icon);

    Routine LoadAds();
    bool ParseRecord(int index);
    Routine LoadIndexAdsAtFirstGame(int index);
    Routine StartLoadIndexAdsAgain();
    void RetryIcons();

    std::vector<Ref<ui::Image>> _APP_APPEAR_Image;
    std::vector<Ref<ui::Text>> _APP_APPEAR_Text;
    std::string Parse;
    std::vector<std::string> StringGame;
    std::vector<bool> isAppInstall__Check;
};

}  // namespace shell

#pragma once

#include "engine/core/node.h"

namespace shell {

/// The advertising mediator, which decides when ads are loaded and shown. It lives from the launch screen on.
class AdsAll : public Component {
public:
    static constexpr float kFirstDelay = 60;
    static constexpr float kLaterDelay = 35;

    static inline Ref<AdsAll> Instance;
    // Seconds between paced interstitials: before the first one ever, and afterwards. The house-ad list may set them.
    static inline float firstDelayBetweenInterstitial = kFirstDelay;
    static inline float delayBetweenInterstitial = kLaterDelay;

    /// For a game's rest points: shows a full-screen ad if the delay has passed, and returns at once.
    void ShowInterstitial();
    /// At once, whatever the pacing and the install reward say.
    void ShowInterstitialNOWXXXXXXXXXXXXXXXXXXXXXXXXXX();

    /// Asks the network for a video, unless that was done in the last few seconds.
    void RequestVideo();
    /// Requests one if there is none.
    bool CheckVideoAvailable();
    /// The outcome goes to the running game's `GameHooks`. With no video there is only a toast.
    void ShowVideo();
    void ReWardVideo();
    void ReWardVideoFail();

    /// Stored: no launch screen has run to its end yet.
    static bool FirstimeToPlayGame();
    static void SetFirstimeToPlayGame(bool value);
    /// Stored: no paced attempt has ever passed.
    static bool FirstInterstitial();
    static void SetFirstInterstitial(bool value);

    static float DelayBetweenInterstitial();
    /// By the wall clock, so it runs on while the app is in the background.
    float GetElapsedTimeSinceLastInterstitial() const;
    void SaveLastInterstitialTime();
    void ClearInterstitialCounter() { callCounter = 0; }
    void GoToStore();

    /// The install reward: no paced interstitials for the rest of this run.
    bool _removeFullScreenIn1Section = false;
    int interstitialFrequency = 0;  // paced calls needed for an interstitial
    float _timeRequestIntern = 0;   // seconds since the rotation of ad units last looked
    int _indexrequest = 0;          // the rotation's next unit

private:
    static constexpr const char* __FIRSTTIMETOPLAY = "FIRSTTIMETOPLAYZZZ";
    static constexpr const char* firstInterstitial_keySave = "AdsManager_FirstInterstitial8";
    static constexpr float _maxTimeRequestIntern = 30;
    static constexpr float _MaxTimeRequestVideo = 7;

    void Awake() override;
    void Start() override;
    void Update() override;
    bool ShowAnyInterstitial();
    void RequestNextUnit();
    Routine ReWardVideoDelay();
    Routine ReWardVideoFailDelay();

    double lastInterstitialTime = 0;
    int callCounter = 0;
    bool _isFirestTimeCheck = true;
    float _timeRequestVideo = 0;
};

}  // namespace shell

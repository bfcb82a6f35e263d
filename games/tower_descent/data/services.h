#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/node.h"

struct Material;
class Camera;
namespace ui {
class Image;
}

namespace tower_descent {

inline constexpr Color kPureRed{1, 0, 0, 1};

/// Lowers the drawing quality once on a device that cannot keep up, sampling the frame rate on the game's first
/// start. It also starts every visit with the running score at 0.
class QualitySwitcher final : public Component {
public:
    float m_delayTime = 4;     // seconds before sampling
    float m_analyzeTime = 12;  // seconds of sampling
    int m_minFPS = 28;         // a sample below this is low
    int m_numMinimals = 10;    // low samples that lower the quality

    /// 1 draws with multisampling, 0 without; it never goes below 0.
    static inline int qualityLevel = 1;
    static void ApplyQuality();

    void proc();
    int CalcFPS() const;

private:
    void Awake() override;
    void Start() override;

    int m_counterMins = 0;
    float m_startTime = 0;
};

/// Widens the field of view on tall screens, so that the tower keeps its width.
class CameraScaler final : public Component {
public:
    static constexpr float kTallFieldOfView = 69;
    static constexpr float kTallRatio = 0.55f;

    static int ScreenWidth();
    static int ScreenHeight();
    static float ScreenRatio();
    bool isIPhoneX() const;

private:
    void Awake() override;
};

/// The gradient behind the tower: a material with the colours "_Color0" (top) and "_Color1" (bottom).
class BGColor final : public Component {
public:
    static inline Ref<BGColor> _instance;

    BGColor() { _instance = *this; }
    static BGColor* Instance() { return _instance.Get(); }

    void SetColor(Color c1, Color c2);
    void ChangeColor(Color c1, Color c2, float time);
    void RandColor();
    Color GetC1(int) const { return kPureRed; }
    Color GetC2(int) const { return kBlack; }
    void Init() {}

    std::shared_ptr<Material> _mat;
    Color _c1, _c2, _cNew1, _cNew2;
    float _timeUpdate = 0;
    float _lengthTime = 0;

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
};

/// The game's own ad facade. On a device it shows nothing and has nothing to offer; the real ads go through the hub.
class ADs {
public:
    static inline bool _initialized = false;
    static inline std::function<void(int)> _RewardedCompleted;
    /// There is no editor on this platform.
    static constexpr bool kInEditor = false;

    static ADs& Instance();

    void Init(int adType) { (void)adType, _initialized = true; }
    void Cache(int) {}
    void HideBanner(bool) {}
    bool HasInterstitial() const { return kInEditor; }
    bool ShowInterstitial() { return kInEditor; }
    bool HasRewardedVideo() const { return kInEditor; }
    bool ShowRewardedVideo(std::function<void(int)> callback);
    bool ShowBanner(bool) { return true; }
    bool HasBanner() const { return false; }

    void onBannerLoaded(int source);
    void onInterstitialCompleted(int source);
    void onRewardedCompleted(int source);
    void onRewardedClosed(int source, int value);
    bool ShowInterstitialAuto();
    bool ShowInterstitialInterval(int seconds);

private:
    static inline std::unique_ptr<ADs> _instance;
};

/// A backdrop under the ad network's banner, sized when a banner arrives.
class BannerCover final : public Component {
public:
    static constexpr float kMaxHeight = 150;

    Ref<Node> m_canvas;
    Ref<ui::Image> m_img;

    void BannerAdLoadedEvent(const std::string& adUnitId, float height);

private:
    void Start() override;
};

}  // namespace tower_descent

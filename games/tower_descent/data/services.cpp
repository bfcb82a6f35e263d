/*
 * Measures frame times to set multisampling, fits the camera and background to the screen, blends
 * the background's colours and decides when an advert is due. Advert requests succeed only where
 * `kInEditor` is true. Their counters and the time of the last one live in BallDownStats, the
 * counters saved and the time kept for this launch, so the intervals start afresh with each
 * launch.
 */
#include "games/tower_descent/data/services.h"

#include <limits>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "games/tower_descent/data/ball_down_stats.h"

namespace tower_descent {
namespace {

constexpr int kMultisampled = 4;
constexpr float kProcInterval = 0.3f;

}  // namespace

// Levels above 0 all give 4 samples, so of the steps down only the one to 0 changes the picture.
void QualitySwitcher::ApplyQuality() {
    Graphics::SetMultisampling(qualityLevel > 0 ? kMultisampled : 1);
}

void QualitySwitcher::Awake() {
    // Before anything reads it on its first frame.
    BallDownStats::Instance().setScores(0);
    ApplyQuality();
}

void QualitySwitcher::Start() {
    auto& stats = BallDownStats::Instance();
    // The test is marked as done as soon as it is set up, so later launches skip it even if this
    // one ends early.
    if (stats.GetParamInt("quality_test", 0) == 0) {
        CallEvery("proc", m_delayTime, kProcInterval, [this] { proc(); });
        // The sampling window opens after the delay, not at Start.
        m_startTime = Time::Now() + m_delayTime;
    }
    stats.SetParam("quality_test", 1);
}

// Judged from the last frame alone and cut to a whole number: 0.03 seconds gives 33. A frame of no
// length gives 0 instead of dividing by zero.
int QualitySwitcher::CalcFPS() const {
    return Time::Delta() > 0 ? static_cast<int>(1 / Time::Delta()) : 0;
}

void QualitySwitcher::proc() {
    // A frame of no length says nothing of the device, but the sampling still ends on time.
    if (Time::Delta() > 0 && CalcFPS() < m_minFPS && ++m_counterMins == m_numMinimals) {
        qualityLevel = std::max(qualityLevel - 1, 0);
        ApplyQuality();
        CancelCall("proc");
    }
    if (Time::Now() - m_startTime > m_analyzeTime) CancelCall("proc");
}

// The shorter side counts as the width, so the ratio is the portrait one whichever way the screen
// is turned.
int CameraScaler::ScreenWidth() {
    return std::min(Screen::Width(), Screen::Height());
}
int CameraScaler::ScreenHeight() {
    return std::max(Screen::Width(), Screen::Height());
}
float CameraScaler::ScreenRatio() {
    return static_cast<float>(ScreenWidth()) / static_cast<float>(ScreenHeight());
}
bool CameraScaler::isIPhoneX() const {
    return (ScreenWidth() == 1125 && ScreenHeight() == 2436) || (ScreenWidth() == 828 && ScreenHeight() == 1792);
}

void CameraScaler::Awake() {
    if (ScreenRatio() > kTallRatio) return;
    if (auto* camera = node().Get<Camera>()) camera->fieldOfView = kTallFieldOfView;
}

void BGColor::Awake() {
    if (auto* renderer = node().Get<Renderer>()) {
        // A copy of the shared material, so colouring this background doesn't colour other objects
        // that use the original.
        _mat = std::make_shared<Material>(renderer->SharedMaterial() ? *renderer->SharedMaterial() : Material{});
        renderer->SetMaterial(_mat);
    }
    ChangeColor(kPureRed, kBlack, 0);
}

void BGColor::SetColor(Color c1, Color c2) {
    if (!_mat) return;
    _mat->Set("_Color0", c1).Set("_Color1", c2);
}

// A time of 0 sets the colours at once. Otherwise Update does the work, counting `_timeUpdate`
// down from the given time.
void BGColor::ChangeColor(Color c1, Color c2, float time) {
    _cNew1 = c1;
    _cNew2 = c2;
    if (time == 0) {
        _c1 = c1;
        _c2 = c2;
        SetColor(c1, c2);
    } else {
        _timeUpdate = _lengthTime = time;
    }
}

void BGColor::RandColor() {
    (void)Random::Cosmetic().Range(0, 999);
    ChangeColor(kPureRed, kBlack, 2);
}

void BGColor::Update() {
    if (_timeUpdate <= 0) return;
    // The share of time left, so 1 - f is the progress: 0.5 of 2 seconds left gives f = 0.25, a
    // blend three quarters done.
    const float f = _lengthTime > 0 ? Clamp01(_timeUpdate / _lengthTime) : 0;
    SetColor(Lerp(_c1, _cNew1, 1 - f), Lerp(_c2, _cNew2, 1 - f));
    _timeUpdate -= Time::Delta();
    if (_timeUpdate <= 0) {
        _c1 = _cNew1;
        _c2 = _cNew2;
    }
}

void BGColor::LateUpdate() {
    // A quad that stands where the camera looks and covers its whole view.
    const Camera* camera = node().GetAbove<Camera>();
    if (!camera) return;
    const float depth = node().LocalPosition().z;
    const Vec2 half = camera->HalfExtent(depth);
    // Twice the half extent just covers the view for a quad one unit wide; the extra 0.02 adds a
    // margin of one per cent.
    node().SetLocalScale({half.x * 2.02f, half.y * 2.02f, 1});
}

ADs& ADs::Instance() {
    if (!_instance) _instance = std::make_unique<ADs>();
    return *_instance;
}

// The callback runs with 0 before this returns, so the caller must be ready for it by then. On
// false it is neither kept nor called.
bool ADs::ShowRewardedVideo(std::function<void(int)> callback) {
    if (!kInEditor) return false;
    _RewardedCompleted = std::move(callback);
    if (_RewardedCompleted) _RewardedCompleted(0);
    return true;
}

void ADs::onBannerLoaded(int) {
    BallDownStats::Instance().ParamIncInt("ad_impr_banner", 1);
}

void ADs::onInterstitialCompleted(int) {
    BallDownStats::Instance().ParamIncInt("ad_impr_interstitial", 1);
}

void ADs::onRewardedCompleted(int) {
    auto& stats = BallDownStats::Instance();
    stats.ParamIncInt("ad_impr_rewarded", 1);
    // A rewarded video also restarts the interstitial's interval, so one doesn't follow straight
    // after the other.
    if (stats.GetRemoteBool("ad_interstitial_rewarded_interval", true))
        stats.SetTempVar("last_show_interstitial_time", static_cast<int>(Time::Real()));
}

void ADs::onRewardedClosed(int, int value) {
    if (_RewardedCompleted) _RewardedCompleted(value);
}

// With the defaults, a count of 0 shows nothing and from 1 on the 44 second interval decides. The
// counter goes up on each call, shown or not.
bool ADs::ShowInterstitialAuto() {
    auto& stats = BallDownStats::Instance();
    const int c = stats.adCounter();
    bool result = false;
    if (c == stats.GetRemoteInt("ad_interstitial_show_at_level", -1)) {
        result = kInEditor;
    } else if (c >= stats.GetRemoteInt("ad_interstitial_start_at", 1)) {
        const int fallback = stats.GetRemoteInt("ad_interstitial_interval_day_x", 44);
        // Each day since the first start has its own setting, such as
        // "ad_interstitial_interval_day3", with the common interval as its fallback.
        const std::string name = "ad_interstitial_interval_day" + std::to_string(stats.DaysFromStart());
        result = ShowInterstitialInterval(stats.GetRemoteInt(name, fallback));
    }
    // A counter stored at the largest number stays there rather than overflowing.
    stats.setAdCounter(c < std::numeric_limits<int>::max() ? c + 1 : c);
    return result;
}

bool ADs::ShowInterstitialInterval(int seconds) {
    auto& stats = BallDownStats::Instance();
    const int t = static_cast<int>(Time::Real());
    // With no advert yet in this launch, the last one is taken as exactly one interval ago, so the
    // first request passes: at t = 10 with 44 seconds, last is -34 and the gap is 44.
    const int last = stats.GetTempVarInt("last_show_interstitial_time", t - seconds);
    if (t - last < seconds || !kInEditor) return false;
    stats.SetTempVar("last_show_interstitial_time", t);
    return true;
}

// An image assigned beforehand is kept; the node's own is only the fallback.
void BannerCover::Start() {
    if (!m_img) m_img = node().Get<ui::Image>();
}

void BannerCover::BannerAdLoadedEvent(const std::string& adUnitId, float height) {
    if (!m_img) return;
    const auto* scaler = m_canvas ? m_canvas->Get<ui::Canvas>() : nullptr;
    const float reference = scaler ? scaler->ReferenceSize().y : 1920;
    // Scales the height from screen to canvas units: with a reference of 1920 on a screen 2400
    // high, a height of 50 gives 0.8 * 50 * 3 = 120 before the clamp.
    const float size = std::clamp(reference / static_cast<float>(Screen::Height()) * height * 3, 0.0f, kMaxHeight);
    m_img->SetEnabled(true);
    ui::FrameOf(*m_img).SetHeight(size);
    (void)fmt::format("COVER: {} {}", adUnitId, size);
}

}  // namespace tower_descent

/*
 * Asks for a native ad on activation and spreads its parts over a prebuilt card. The network's
 * callback only stores the ad and raises a flag; the next Update lowers the flag, fills the views
 * and registers them with the ad. BuildNativePanel creates those views, so it has to run before an
 * ad can be laid out. Empty pictures and texts are skipped.
 */
#include "shell/ads/native_ads_method.h"

#include "engine/ui/graphic.h"
#include "kit/kit.h"
#include "shell/ads/data_game.h"

namespace shell {

using Part = NativeAd::Part;

void NativeAdsMethod::OnEnable() {
    Log::Info("Native ad panel activated");
    RequestNativeAd();
}

void NativeAdsMethod::RequestNativeAd() {
    std::shared_ptr<Ad>& ad = *loader;
    // The loader is made once and reused, so each handler is subscribed a single time. Subscribing
    // on every activation would run them repeatedly for one ad.
    if (!ad) {
        ad = AdNetwork::Current().CreateNativeLoader();
        ad->onNativeLoaded.Subscribe(*this, &NativeAdsMethod::HandleUnifiedNativeAdLoaded);
        ad->onFailedToLoad.Subscribe(*this, &NativeAdsMethod::HandleNativeAdFailedToLoad);
    }
    ad->Load(DataGame::NativeUnit());
}

void NativeAdsMethod::HandleUnifiedNativeAdLoaded(const NativeAd& ad) {
    Log::Info("Unified Native Ad Loaded");
    // Kept in a member because the layout happens later, when the reference passed in may no
    // longer be valid.
    nativeAd = ad;
    unifiedNativeAdLoaded = true;
}

void NativeAdsMethod::HandleNativeAdFailedToLoad(const std::string& message) {
    Log::Info("Native ad failed to load: " + message);
}

void NativeAdsMethod::Update() {
    // Lays out each delivery once. If two ads arrive between frames, only the later one is shown.
    if (!std::exchange(unifiedNativeAdLoaded, false)) return;
    card->SetActive(true);
    ShowPicture(Part::AdChoices, *adChoiceTexture, nativeAd.adChoicesLogo);
    ShowPicture(Part::Icon, *appIcon, nativeAd.icon);
    ShowText(Part::Headline, *headlines, nativeAd.headline);
    ShowText(Part::Store, *store, nativeAd.store);
    ShowText(Part::Body, *bodyText, nativeAd.body);
    // The body starts out hidden and ShowRating brings it back for an ad without a rating, so this
    // must come before that call.
    if (!nativeAd.body.empty()) bodyText->SetActive(false);
    ShowRating(nativeAd.starRating);
    if (!nativeAd.images.empty()) ShowPicture(Part::Image, *bigImage, nativeAd.images.front());
    if (!nativeAd.callToAction.empty()) buttonText->Need<ui::Text>().SetText(nativeAd.callToAction);
    // Registered even when the ad brings no wording for the button, unlike the texts and pictures,
    // which are registered only when filled.
    Register(Part::CallToAction, *buttonText);

    Log::Info("Advertiser: " + nativeAd.advertiser);
    Log::Info("Body: " + nativeAd.body);
    Log::Info("Call to action: " + nativeAd.callToAction);
    Log::Info("Price: " + nativeAd.price);
    Log::Info(fmt::format("Star rating: {}", nativeAd.starRating));
    Log::Info("Store: " + nativeAd.store);
}

void NativeAdsMethod::ShowPicture(Part part, Node& view, const std::string& picture) {
    if (picture.empty()) return;
    view.Need<ui::Image>().sprite = Sprite::Find(picture);
    Register(part, view);
}

void NativeAdsMethod::ShowText(Part part, Node& view, const std::string& text) {
    if (text.empty()) return;
    view.Need<ui::Text>().SetText(text);
    Register(part, view);
}

// The body takes the place of the stars and the store for an ad without a rating.
void NativeAdsMethod::ShowRating(double stars) {
    // A negative rating means there is none. Others are rounded down and held to at least 1: 4.7
    // activates child 3, the row with four stars, and 0.4 activates child 0, with one. Staying
    // below 6 keeps the child index at 4 or less.
    if (stars < 0) {
        starRating->SetActive(false);
        store->SetActive(false);
        bodyText->SetActive(true);
    } else if (stars < 6) {
        starRating->Child(std::max(FloorToInt(stars), 1) - 1).SetActive(true);
    }
}

void NativeAdsMethod::Register(Part part, Node& view) {
    if (!nativeAd.Register(part, view)) Log::Info("Could not register " + view.Name() + " with the native ad");
}

namespace {

constexpr int kStars = 5;

Node& BuildStarPictures(Node& card, Vec2 position) {
    Node& pictures = ui::AddPanel(card, "Stars", position, {220, 40});
    // Five rows lie on top of each other, each with a different number of stars lit. All start
    // inactive, so that ShowRating can switch on the one it needs.
    for (int lit = 1; lit <= kStars; ++lit) {
        kit::PrizeRow& row = kit::StarRow(pictures, kStars, {}, 40);
        row.SetWon(lit);
        row.node().SetActive(false);
    }
    return pictures;
}

/// The network's texts are shown as they come, from the left.
Node& AdText(Node& card, Vec2 left, float width, float size, Color color) {
    // The label is placed by its centre, so half the width is added to the left edge: -268 with a
    // width of 440 gives -48.
    return kit::Label(card, "", left + Vec2{width / 2, 0}, size, color)
        .SetMarkup(false)
        .SetAlign(Align::Left)
        .ShrinkToFit(width)
        .node();
}

}  // namespace

NativeAdsMethod& BuildNativePanel(Node& parent, Vec2 position) {
    auto& panel = ui::Add<NativeAdsMethod>(parent, "NativeAd", position, kNativePanelSize);
    Node& card = kit::Card(panel.node(), "Card", {}, kNativePanelSize);
    card.Child("Face").Need<ui::Image>().TakePointers();
    card.Add<kit::PopIn>();
    // Only the card is switched off. The panel itself stays active, so its Update can still run
    // and reveal the card.
    panel.card = card.SetActive(false);

    panel.bigImage = ui::AddImage(card, "Picture", {}, {0, 80}, {840, 440}).KeepAspect().node();
    panel.adChoiceTexture = ui::AddImage(card, "AdChoices", {}, {376, 256}, Vec2(48)).node();
    panel.appIcon = ui::AddImage(card, "Icon", {}, {-355, -235}, Vec2(130)).node();
    panel.headlines = AdText(card, {-268, -205}, 440, kit::kBodySize, kit::kInk);
    panel.starRating = BuildStarPictures(card, {-156, -266});
    panel.store = AdText(card, {-32, -266}, 236, kit::kSmallSize, kit::kSlate);
    panel.bodyText = AdText(card, {-268, -272}, 440, kit::kSmallSize, kit::kSlate);
    ui::FrameOf(panel.bodyText->Need<ui::Text>().Wrap(440)).SetHeight(84);
    panel.buttonText = kit::Pill(card, "", {325, -235}, {190, 88}, kit::kCloud).SetMarkup(false).node();
    return panel;
}

}  // namespace shell

/*
 * Looks up the ad units and the list's address in the settings, one fixed key to each accessor.
 * Nothing is kept here: each call asks the settings again and returns a string of its own. A key
 * renamed in the settings has to be renamed here too, as nothing checks them at build time.
 */
#pragma once

#include "engine/services/settings.h"

namespace shell {

/// The advertising settings: the ad units, and the address of the house-ad list.
struct DataGame {
    static std::string AdmobBannerAndorid() { return Settings::GetString("ads.units.banner"); }
    static std::string AdmobInerstitialAndoridLogo() { return Settings::GetString("ads.units.launch_interstitial"); }
    static std::string AdmobInerstitialAndorid() { return Settings::GetString("ads.units.plain_interstitial"); }
    static std::string AdmobInerstitialAndoridSPLAT() { return Settings::GetString("ads.units.second_interstitial"); }
    static std::string AdmobInerstitialAndoridSPLATMAXECPM() {
        return Settings::GetString("ads.units.third_interstitial");
    }
    static std::string AdmobReWardD() { return Settings::GetString("ads.units.video"); }
    static std::string NativeUnit() { return Settings::GetString("ads.units.native"); }
    static std::string url() { return Settings::GetString("house_ads.url"); }
};

}  // namespace shell

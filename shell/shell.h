#pragma once

// Everything that a game may ask of the hub.

#include "shell/ads/ads_all.h"
#include "shell/house_ads/my_ads.h"
#include "shell/menu/back_button.h"
#include "shell/menu/main_all.h"
#include "shell/prompts/my_rate.h"
#include "shell/prompts/my_tip_view.h"

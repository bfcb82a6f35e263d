#pragma once

#include "tests/support/test_app.h"

/// Finds the way back to the hub by touch alone, as a player would: ads closed, prompts dismissed, the way out of the
/// game tried, its pause panel and the back key too. Fails when a minute of that does not get there.
void TouchYourWayToTheHub(TestApp& app);

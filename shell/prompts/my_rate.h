#pragma once

#include "engine/core/node.h"

namespace shell {

/// The rating prompt, which games offer at the end of a level. Build it active.
class MyRate : public Component {
public:
    static inline Ref<MyRate> instance;
    static Ref<MyRate> GetInstance();

    /// Stored: 1 once the player has gone to rate the app.
    static int _isRate();
    static void SetIsRate(int value);

    /// The player has not rated, has not seen this prompt, and is online.
    bool _isCanShowRate() const;
    /// Does nothing unless `_isCanShowRate`.
    void Show();
    void ShowNOWXXXXXXXXXXXXXXXXXXXXXXXx() { node().SetActive(true); }
    void CloseRate() { node().SetActive(false); }
    void ButtonClickedOK();
    /// Opens the store page and closes the prompt.
    void Rate();

private:
    static constexpr const char* stringratee = "_isRate";

    void Awake() override { GetInstance(); }
    void Start() override { CloseRate(); }
    Routine ThankAndRate();

    bool _isRateOnThisSection = false;
};

}  // namespace shell

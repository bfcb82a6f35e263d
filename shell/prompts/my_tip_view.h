#pragma once

#include <string>

#include "engine/core/node.h"
#include "shell/widgets_fwd.h"

namespace shell {

/// The toast: one line over everything else. Build it active.
class MyTipView : public Component {
public:
    static inline Ref<MyTipView> instance;

    /// For that many scaled seconds, or until the time of an earlier toast is up.
    static void ShowTips(const std::string& text, float seconds);

    Ref<ui::Text> lblText;

    void Show(const std::string& text, float seconds);

private:
    void Awake() override { instance = this; }
    void Start() override { node().SetActive(false); }
    Routine CloseAfter(float seconds);
};

}  // namespace shell

#pragma once

#include <string>

#include "engine/core/node.h"

namespace shell {

/// A rating popup in the world, whose buttons are 2D colliders named "Rate", "Contact" and "NoRate". Build it active.
class Rate : public Component {
public:
    static inline Ref<Rate> instance;
    static Ref<Rate> GetInstance();

    /// Opens a feedback mail that names the device.
    static void EmailUs();
    static std::string MyEscapeURL(std::string_view text);

    /// In front of the main camera.
    void Show();
    void Close();
    void GoToStore();

private:
    void Awake() override { GetInstance(); }
    void Start() override { node().SetActive(false); }
    void Update() override;
    Routine CloseSoon();
};

}  // namespace shell

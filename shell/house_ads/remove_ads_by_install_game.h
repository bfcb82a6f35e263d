#pragma once

#include "engine/core/node.h"
#include "shell/widgets_fwd.h"

namespace shell {

/// A popup that offers a trade: install the first app of the list, and paced interstitials stop for this run.
/// Build it active.
class RemoveAdsByInstallGame : public Component {
public:
    static inline Ref<RemoveAdsByInstallGame> _current;

    float _MAX_TIME = 3;  // seconds between looks for an icon that came late
    Ref<ui::Image> _IconGame;

    void Show();
    void Close() { node().SetActive(false); }
    void Refresh();
    void EnterLink();
    void CheckAppInstall();

private:
    void Awake() override { _current = this; }
    void Start() override;
    void Update() override;
    void PutIcon();

    float _timeCurent = 0;
};

}  // namespace shell

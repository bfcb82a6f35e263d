#pragma once

#include <memory>

#include "games/water_line/play/flow_object.h"

class SpriteRenderer;
struct Material;

namespace water_line {

/// The tap that fills a flowerpot behind the start view, in the player's water colour and with the player's flower.
class MainCoffeeAni final : public Component {
public:
    FlowEmissionInfo emission;
    std::shared_ptr<Material> waterMaterial;
    Ref<SpriteRenderer> picFlowerIcon;

    /// Empties the pot and pours once more.
    void StartGenerator();

private:
    void OnEnable() override { PlayFlower(); }
    void Start() override;
    void Update() override;
    void PlayFlower();
    void SetWaterColor(const Payload& hexText);

    bool isCanGeneratoring = false;
    std::vector<Ref<FlowObject>> allFlows;
    std::vector<Ref<TweenComponent>> tws;
};

}  // namespace water_line

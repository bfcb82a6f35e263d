#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/animation/tween_components.h"
#include "games/water_line/base/event_dispatcher.h"
#include "games/water_line/base/obj_model.h"

class Body2D;
class SpriteRenderer;

namespace water_line {

class JsonMapElement;
struct FlowerInfo;

class IRegister {
public:
    virtual ~IRegister() = default;
    virtual void Register() = 0;
    virtual void Unregister() = 0;
};

/// A thing on a level's map. It registers while it is enabled.
class ObsBase : public ObjModel, public IRegister {
public:
    int index = 0;  // its number in an export
    bool IsDiedObj = false;

    void Register() override {}
    void Unregister() override {}
    /// Its kind in an export; empty for a class that has none of its own.
    virtual std::string GetModelName() const;
    virtual void Init(const Payload& /*data*/) {}
    virtual void EndLife();

    JsonMapElement GetJson() const;
    std::string GetJsonData() const;

private:
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
};

/// A thing with a body, which is held still unless `onStartBody` is set.
class ObsRigidbody : public ObsBase {
public:
    bool onStartBody = false;

    void Register() override;
    void Unregister() override { SetRigidbodyState(false); }
    /// True lets it move, adding a body if need be; false holds it still.
    void SetRigidbodyState(bool add);

protected:
    Ref<Body2D> mbody2D;
};

/// A thing that stays put while the player draws, and moves freely from the moment the water flows.
class ObsReleasedByFlow : public ObsRigidbody {
public:
    void Register() override;
    void Unregister() override;

private:
    void OnGeneratorFlowObj(const Payload& /*unused*/) { SetRigidbodyState(true); }
};

/// A loose ball or plank.
class ObsDrop final : public ObsReleasedByFlow {};

class ObsFlower final : public ObsRigidbody {};

/// A glass to fill. Its face follows the count of drops in it, and its flower grows when it is full.
class ObsCup final : public ObsReleasedByFlow {
public:
    Ref<SpriteRenderer> expression;
    int succeedNum = 20;

    int EnterNum() const { return enterNum; }
    void SetEnterNum(int value);
    void SetFlower(std::shared_ptr<FlowerInfo> flower) { fi = std::move(flower); }
    void SetFlowerIcon(const std::string& iconName);
    std::string GetModelName() const override { return "Cup"; }

private:
    void SetCapExpression();

    int enterNum = 0;
    std::shared_ptr<FlowerInfo> fi;
    bool isSucceed = false;
};

/// Soaks up every drop that touches it, and takes on the water's colour.
class ObsSponge final : public ObsBase {
public:
    std::vector<Ref<ColorTween>> listChange;

    void Register() override;
    void OnContactBegin(const Contact2D& hit) override;
    void OnTriggerBegin(const Contact2D& hit) override { OnContactBegin(hit); }

private:
    void OnColorChange();

    bool isChange = false;
};

/// Restarts the level when a cup falls into its trigger, unless the level is over.
class ObsBoundRestartGame final : public ObsBase {
public:
    void OnTriggerBegin(const Contact2D& hit) override;
};

// Markers without behaviour.

class ObsBule final : public ObsBase {
public:
    void Register() override { SetEnabled(false); }
    std::string GetModelName() const override { return "Obs_bule"; }
};

class ObsGroup final : public ObsBase {
public:
    void Register() override { SetEnabled(false); }
};

class ObsPoint final : public ObsBase {
public:
    std::string GetModelName() const override { return "Point"; }
};

class ObsYellow final : public ObsBase {
public:
    std::string GetModelName() const override { return "Obs_yellow"; }
};

}  // namespace water_line

/*
 * Gives the things on a map their behaviour: bodies that are held or released, cups that count
 * drops, sponges that soak them up and a boundary that restarts the level. Enabling an object
 * calls its `Register` and disabling calls `Unregister`, so setup, listening and cleanup hang on
 * that pair. Loose things are held still at first and let go by the event that starts the water.
 */
#include "games/water_line/level/obstacles.h"

#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/water_line/base/common_tools.h"
#include "games/water_line/base/resource_manager.h"
#include "games/water_line/data/item_temp_data_module.h"
#include "games/water_line/data/json_records.h"
#include "games/water_line/level/map_element.h"
#include "games/water_line/play/draw_line_manager.h"
#include "games/water_line/play/game_control.h"

namespace water_line {

std::string ObsBase::GetModelName() const {
    // Compares the exact class, so a subclass that does not override this yields an empty name,
    // not "base".
    return typeid(*this) == typeid(ObsBase) ? "base" : "";
}

void ObsBase::EndLife() {
    IsDiedObj = true;
    SetEnabled(false);
}

JsonMapElement ObsBase::GetJson() const {
    // Looks at the direct parent alone. Without an `ObsBase` there, the parent index is 0, the
    // same as for a parent whose index is 0.
    const ObsBase* holder = node().Parent() ? node().Parent()->Get<ObsBase>() : nullptr;
    JsonMapElement element;
    element.name = GetModelName();
    element.index = index;
    element.parentIndex = holder ? holder->index : 0;
    element.pos = JsonTools::GetJsonStringForVector3(node().LocalPosition());
    element.euler = JsonTools::GetJsonStringForVector3(node().LocalEuler());
    element.scale = JsonTools::GetJsonStringForVector3(node().LocalScale());
    return element;
}

std::string ObsBase::GetJsonData() const {
    return GetJson().GetJsonData();
}

void ObsRigidbody::Register() {
    mbody2D = node().Get<Body2D>();
    SetRigidbodyState(onStartBody);
}

void ObsRigidbody::SetRigidbodyState(bool add) {
    // A body is added just when the thing has to move. Holding still a thing that has no body does
    // nothing.
    if (add && !mbody2D) mbody2D = node().Add<Body2D>();
    if (mbody2D) mbody2D->SetType(add ? BodyType::Dynamic : BodyType::Kinematic);
}

void ObsReleasedByFlow::Register() {
    // The base comes first and sets the starting state, normally held; the event then releases the
    // body.
    ObsRigidbody::Register();
    Listen(EventNameList::Event_StartGeneratorFlowObj, {*this, &ObsReleasedByFlow::OnGeneratorFlowObj});
}

void ObsReleasedByFlow::Unregister() {
    ObsRigidbody::Unregister();
    // Has to name the same object and method as the `Listen` call in `Register`.
    StopListening(EventNameList::Event_StartGeneratorFlowObj, {*this, &ObsReleasedByFlow::OnGeneratorFlowObj});
}

void ObsCup::SetEnterNum(int value) {
    enterNum = value;
    SetCapExpression();
}

void ObsCup::SetFlowerIcon(const std::string& iconName) {
    if (fi) fi->SetFlowerIcon(iconName);
}

void ObsCup::SetCapExpression() {
    // Counts from 2 up to one below `succeedNum` leave the face unchanged. With the default 20,
    // the 20th drop brings the third face and starts the flower, and `isSucceed` keeps the 21st
    // from starting it again. `succeedNum` must be above 1, since a count of 1 is caught here
    // first.
    if (enterNum == 1) {
        expression->sprite = LoadIcon("UI_expression_1");
    } else if (enterNum == 0) {
        expression->sprite = LoadIcon("UI_expression_2");
    } else if (enterNum >= succeedNum && !isSucceed) {
        expression->sprite = LoadIcon("UI_expression_3");
        isSucceed = true;
        if (fi) fi->Play();
    }
}

void ObsSponge::Register() {
    isChange = false;
    for (const auto& tween : listChange) {
        // The change starts from the tint that the sprite has on enabling and ends at the colour
        // of the selected water.
        tween->from = tween->node().Need<SpriteRenderer>().Tint();
        tween->to = CommonTools::HexToColor(SelectedIcon(ItemTempType::Water));
    }
}

void ObsSponge::OnContactBegin(const Contact2D& hit) {
    auto* drop = hit.node.Get<FlowObject>();
    if (!drop) return;
    drop->EndLife();
    // Each drop is ended, but the colour change runs once per enabling.
    if (!isChange) OnColorChange();
}

void ObsSponge::OnColorChange() {
    isChange = true;
    for (const auto& tween : listChange) tween->Restart();
}

void ObsBoundRestartGame::OnTriggerBegin(const Contact2D& hit) {
    const Node* holder = hit.node.Parent();
    // The collider that falls in sits on a child of the cup, so the parent's name is tested, and
    // by part: "Cup (1)" matches too.
    const bool isCup = holder && holder->Name().find("Cup") != std::string::npos;
    if (isCup && DrawLineManager::Instance->IsDrawLineEnable()) GameControl::Instance()->RestartGame();
}

}  // namespace water_line

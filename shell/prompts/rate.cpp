/*
 * Runs the rating popup that lives in the world, so its buttons are found by physics and not by
 * the UI. Update turns a press into a world point, takes the collider there and acts on its node's
 * name. A separate helper builds the feedback mail.
 */
#include "shell/prompts/rate.h"

#include "engine/core/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "shell/menu/main_all.h"

namespace shell {
namespace {

constexpr float kCloseDelay = 0.5f;

}  // namespace

Ref<Rate> Rate::GetInstance() {
    if (!instance) instance = Node::FindComponent<Rate>();
    return instance;
}

void Rate::Show() {
    node().SetActive(true);
    // Takes x and y from the camera and fixes z at 1: a camera at (2, 3, -10) puts the popup at
    // (2, 3, 1). Without a camera it stays where it was.
    if (const Camera* camera = Camera::Main()) node().SetPosition(WithZ(XY(camera->node().Position()), 1));
}

void Rate::Update() {
    // A null camera stands for both no press and no main camera, so one test covers them.
    const Camera* camera = Input::PointerDown() ? Camera::Main() : nullptr;
    if (!camera) return;
    const Collider2D* hit = Physics2D::OverlapPoint(XY(camera->ScreenToWorld(WithZ(Input::PointerPosition()))));
    if (!hit) return;

    const std::string& selected = hit->node().Name();
    const bool wantsStore = selected == "Rate" || selected == "Contact";
    if (wantsStore) GoToStore();
    if (wantsStore || selected == "NoRate") Close();
}

void Rate::Close() {
    StartRoutine(CloseSoon());
}

Routine Rate::CloseSoon() {
    co_await Seconds(kCloseDelay);
    node().SetActive(false);
}

void Rate::GoToStore() {
    MainAll::Rating();
}

void Rate::EmailUs() {
    const std::string body = fmt::format(
        "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: {}\n\nOS: "
        "{}\n\n________",
        Device::Model(), Device::OsName());
    // Subject and body are escaped because raw line breaks, spaces or an "&" in them would break
    // the link's query.
    Device::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Settings::GetString("links.feedback_mail"),
                                MyEscapeURL("FEEDBACK/SUGGESTION"), MyEscapeURL(body)));
}

// A mail link needs "%20" for a space, never "+".
std::string Rate::MyEscapeURL(std::string_view text) {
    return Http::Escape(text);
}

}  // namespace shell

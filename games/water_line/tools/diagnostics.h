#pragma once

#include <string>

#include "games/water_line/base/obj_model.h"
#include "games/water_line/base/singletons.h"

class Camera;
class LineRenderer;

namespace water_line {

/// Hears the errors of the log and formats a report of each, which goes nowhere.
class LogEvent final : public SingletonDonDestroy<LogEvent> {
public:
    /// The report; empty for a line that is not an error.
    static std::string HandleLog(std::string_view message, std::string_view stackTrace, Log::Level type);
    static void SendLog(std::string_view /*text*/) {}

private:
    void Start() override;
};

/// Outlines what its node's camera sees, on a layer that only a debugging camera shows.
class Cam final : public Component {
public:
    float dis = 10;  // in front of the camera

private:
    void Start() override;
    void Update() override;

    Ref<Camera> ca;
    Ref<LineRenderer> outline;
};

/// A place to hang handlers of 2D contacts on; its own do nothing.
class CollisionMoment : public ObjModel {};

/// Takes its `objName` as its node's name, and can log the 3D triggers that it meets.
class TriggerMoment : public ObjModel {
public:
    bool isEnableLog = false;

    static bool IsPlayer(const Node& other);
    static bool IsEnemy(const Node& other);

    void OnTriggerBegin3D(const Contact3D& /*hit*/) override;
    void OnTriggerStay3D(const Contact3D& /*hit*/) override;
    void OnTriggerEnd3D(const Contact3D& /*hit*/) override;

protected:
    void Awake() override;

private:
    void Note(std::string_view phase, const Contact3D& hit) const;
};

/// Local notifications, which this platform does not have.
struct IOSNotify {
    static void NotificationMessage(std::string_view /*message*/, int /*hour*/, bool /*isRepeatDay*/) {}
    static void NotificationMessage(std::string_view /*message*/, double /*secondsSince1970*/, bool /*isRepeatDay*/) {}
    static void CleanNotification() {}
};

}  // namespace water_line

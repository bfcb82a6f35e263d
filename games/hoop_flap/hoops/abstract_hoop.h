#pragma once

#include <string>
#include <vector>

namespace hoop_flap {

/// A change to the physics of a challenge, made when the hoop that carries it is passed.
struct ChallengeVolatileProperty {
    ChallengeVolatileProperty(std::string name, float value) : name(std::move(name)), value(value) {}
    std::string name;  // "gravity", "flapForce", "scrollSpeed" or "timeScale"
    float value = 0;
    operator float() const { return value; }
};

/// One hoop of a challenge's course, as its file describes it.
struct AbstractHoop {
    std::string type = "static";  // also "vertical", "lateral", "wtf"
    float height = 0;
    float angle = 0;                        // degrees
    float width = 0.8f;                     // the net's horizontal scale
    float speed = 1;                        // of a moving hoop, units per second
    float distance = 9;                     // along x from the hoop before
    float bound = 2;                        // half the track of a moving hoop
    float startPosition = -1000;            // -1..1 along the track; below -999 a random place
    std::string startDirection = "random";  // "up" or "right" is positive; anything else negative
    bool fromRight = false;                 // the ball comes from the right, so the miss line is on the left

    void AddTrigger(ChallengeVolatileProperty property) { triggers.push_back(std::move(property)); }
    const std::vector<ChallengeVolatileProperty>& GetTriggers() const { return triggers; }

private:
    std::vector<ChallengeVolatileProperty> triggers;
};

}  // namespace hoop_flap

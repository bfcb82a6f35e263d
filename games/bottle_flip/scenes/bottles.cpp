/*
 * Bottle models are built in code, one per type number, and registered as templates under their
 * model paths. BottleMesh derives proportions and colours from the type by remainders, turns an
 * outline from Profile into a lathed glass and cap, and adds a label. Meshes are made when a
 * template is first used and then shared.
 */
#include <map>

#include "engine/core/scenes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "games/bottle_flip/data/bottles_settings.h"
#include "games/bottle_flip/scenes/scenes.h"

namespace bottle_flip {
namespace {

/// The outline of a bottle, a unit high from y 0, as radius and height: a body, a shoulder, a neck and a cap.
std::vector<Vec2> Profile(float body, float shoulder, float neck, float capHeight, int style) {
    // The remainder lets any non-negative type pick a style, so type 5 gives the soda bottle. Each
    // outline starts and ends at radius 0, which closes the lathed surface at both ends.
    switch (style % 4) {
        case 0:  // water bottle
            return {{0, 0},
                    {body * 0.9f, 0},
                    {body, 0.04f},
                    {body, shoulder},
                    {neck, 0.8f},
                    {neck, 1 - capHeight},
                    {neck * 1.25f, 1 - capHeight},
                    {neck * 1.25f, 1},
                    {0, 1}};
        case 1:  // soda bottle with a waist
            return {{0, 0},
                    {body * 0.85f, 0},
                    {body, 0.08f},
                    {body * 0.82f, 0.3f},
                    {body, shoulder},
                    {neck, 0.82f},
                    {neck, 1 - capHeight},
                    {neck * 1.3f, 1 - capHeight},
                    {neck * 1.3f, 1},
                    {0, 1}};
        case 2:  // round flask
            return {{0, 0},
                    {body * 0.6f, 0},
                    {body, 0.2f},
                    {body, 0.42f},
                    {body * 0.55f, shoulder},
                    {neck, 0.74f},
                    {neck, 1 - capHeight},
                    {neck * 1.2f, 1 - capHeight},
                    {neck * 1.2f, 1},
                    {0, 1}};
        default:  // square-shouldered sports bottle
            return {{0, 0},
                    {body, 0},
                    {body, shoulder},
                    {body * 0.75f, shoulder + 0.08f},
                    {neck * 1.4f, 0.86f},
                    {neck * 1.4f, 1 - capHeight},
                    {neck * 0.9f, 1},
                    {0, 1}};
    }
}

struct Look {
    Color glass;
    Color label;
    Color cap;
};

// Type 0 has a fixed look. The others mix three remainders, so type 4 takes glass 4, label (4 / 3)
// % 4 = 1 and cap 28 % 5 = 3. A negative type would index outside the arrays.
Look LookOf(int type) {
    static const Color glasses[] = {Color::Hex(0x7CC8F2), Color::Hex(0x59C98B), Color::Hex(0xF28B82),
                                    Color::Hex(0xFFD166), Color::Hex(0xB39DFF), Color::Hex(0x4DD0C8),
                                    Color::Hex(0xFF9F68), Color::Hex(0x8AB4FF), Color::Hex(0xE57FB8)};
    static const Color labels[] = {kWhite, Color::Hex(0x1F2544), Color::Hex(0xFFF8EE), Color::Hex(0xFFC93C)};
    static const Color caps[] = {Color::Hex(0x2E6FD8), Color::Hex(0xFF6B6B), Color::Hex(0x2EC4A6), Color::Hex(0x1F2544),
                                 Color::Hex(0xFFC93C)};
    if (type == 0) return {Color::Hex(0x8ED3F5), kWhite, Color::Hex(0x2E6FD8)};
    return {glasses[type % 9], labels[(type / 3) % 4], caps[(type * 7) % 5]};
}

// Type 5, for example, gets body 0.19 - 0.02 = 0.17, shoulder 0.55 + 0.04 = 0.59 and neck 0.08.
MeshPtr BottleMesh(int type) {
    const float body = 0.19f - 0.01f * static_cast<float>(type % 3);
    const float shoulder = 0.55f + 0.04f * static_cast<float>(type % 4);
    const float neck = 0.07f + 0.01f * static_cast<float>(type % 2);
    const float cap = 0.09f;
    const Look look = LookOf(type);
    const int style = type == 0 ? 0 : type;
    const std::vector<Vec2> outline = Profile(body, shoulder, neck, cap, style);
    std::vector<Vec2> glass;
    std::vector<Vec2> top;
    for (const Vec2& point : outline) {
        // The glass keeps the outline up to the cap's lower edge at 0.91. The small tolerance
        // keeps points that lie on that edge despite rounding.
        if (point.y <= 1 - cap + 0.001f) glass.push_back(point);
    }
    // A last point on the axis closes the glass under the cap, which is a lathe of its own so that
    // it can have another colour.
    glass.push_back({0, 1 - cap});
    top = {{0, 1 - cap}, {neck * 1.3f, 1 - cap}, {neck * 1.3f, 1}, {0, 1}};
    Shape shape = Shape::Lathe(glass, 16).Colored(look.glass) + Shape::Lathe(top, 12).Colored(look.cap);
    // A label band around the body.
    const float bandRadius = body + 0.006f;
    // The band is 0.006 wider than the body, so that the two surfaces do not flicker through each
    // other.
    shape += Shape::Cylinder(bandRadius, 0.16f, 0, 16).At({0, 0.3f, 0}).Colored(look.label);
    // The bottle was drawn from y 0 to 1; this puts its middle at the origin.
    return shape.At({0, -0.5f, 0}).ToMesh();
}

}  // namespace

void RegisterBottleTemplates() {
    for (int type = 0; type < kBottleTypeCount; ++type) {
        Templates::Register(BottleModelPath(type), [type](Node& root) {
            // One map serves the templates of all types, hence the type as key.
            static std::map<int, MeshPtr> meshes;
            MeshPtr& mesh = meshes[type];
            if (!mesh) mesh = BottleMesh(type);
            root.Add<MeshRenderer>(mesh);
        });
    }
}

}  // namespace bottle_flip

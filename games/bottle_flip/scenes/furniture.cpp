/*
 * Room furniture and props are assembled here from coloured primitive shapes and turned into
 * meshes. FurnitureMesh is the entry for plain pieces: it looks in a cache, and on a miss Build
 * picks the builder for the kind. Those builders put the left edge near x 0, the floor at y 0 and
 * the middle of the depth at z 0, with fronts facing negative z. Their height is the surface to
 * land on or sit on, so backs and headboards may rise above it. The remaining functions build
 * single props on each call, mostly centred on x, and leave moving parts to separate meshes.
 */
#include "games/bottle_flip/scenes/furniture.h"

#include <fmt/format.h>
#include <map>

namespace bottle_flip {
namespace {

constexpr Color kOak = Color::Hex(0xC98B55);
constexpr Color kDarkOak = Color::Hex(0x8E5A34);
constexpr Color kCream = Color::Hex(0xF3E6CF);
constexpr Color kWhiteGoods = Color::Hex(0xF4F6FA);
constexpr Color kSteel = Color::Hex(0xA7B0C0);
constexpr Color kCharcoal = Color::Hex(0x3A3F55);
constexpr Color kTeal = Color::Hex(0x2E9C94);
constexpr Color kBrass = Color::Hex(0xE0B24A);
constexpr Color kRose = Color::Hex(0xE46F7A);
constexpr Color kNavy = Color::Hex(0x34508C);
constexpr Color kGlass = Color::Hex(0x9ED8F0);
constexpr Color kHose = Color::Hex(0x5D6488);

// The default bevel; Block reduces it for thin parts.
constexpr float kBevel = 0.04f;
constexpr float kDepth = kFurnitureDepth;

/// A bevelled box whose bottom-left-front corner region starts at x0 and y0.
Shape Block(float x0, float y0, float width, float height, float depth, Color color, float z = 0,
            float bevel = kBevel) {
    // The bevel is held to 30 percent of the smallest side, so that bevels from opposite faces
    // cannot meet. A front 0.05 thick gets 0.015 instead of 0.04. Unlike x0 and y0, z is the
    // middle of the block and not its front.
    const float b = std::min({bevel, width * 0.3f, height * 0.3f, depth * 0.3f});
    return Shape::Box({width, height, depth}, b, 2).At({x0 + width / 2, y0 + height / 2, z}).Colored(color);
}

// The centre lies 0.02 in front of the furniture's front plane. With a radius of 0.05 the knob
// sinks 0.03 into that plane and stands 0.07 out of it.
Shape Knob(float x, float y, Color color = kBrass) {
    return Shape::Sphere(0.05f, 8).At({x, y, -kDepth / 2 - 0.02f}).Colored(color);
}

// The inset is measured to the middle of each leg, from the sides as well as from front and back.
// Some callers make the legs 0.01 or 0.02 taller than the gap below the body, so that the parts
// overlap without a seam.
Shape Legs(float width, float height, float inset, float radius, Color color) {
    const Shape leg = Shape::Cylinder(radius, height, 0, 8).At({0, height / 2, 0}).Colored(color);
    const float dz = kDepth / 2 - inset;
    return leg.At({inset, 0, -dz}) + leg.At({width - inset, 0, -dz}) + leg.At({inset, 0, dz}) +
           leg.At({width - inset, 0, dz});
}

Shape Cabinet(float w, float h) {
    Shape shape =
        Block(0, 0.08f, w, h - 0.08f, kDepth, kCream) + Block(0.05f, 0, w - 0.1f, 0.1f, kDepth - 0.1f, kDarkOak);
    // There is one door for each full 0.9 of width, and at least one. A width of 2 gives 2 doors,
    // each (2 - 0.12) / 2 = 0.94 wide.
    const int doors = std::max(1, static_cast<int>(w / 0.9f));
    const float doorW = (w - 0.12f) / doors;
    for (int i = 0; i < doors; ++i) {
        const float x = 0.06f + i * doorW;
        shape += Block(x + 0.03f, 0.18f, doorW - 0.06f, h - 0.34f, 0.06f, Color::Hex(0xE9D8BC), -kDepth / 2);
        // Even doors have the knob on the right and odd ones on the left, so that neighbours open
        // as a pair. At width 2 the knobs are at x 0.86 and 1.14.
        shape += Knob(x + (i % 2 == 0 ? doorW - 0.14f : 0.14f), h * 0.55f);
    }
    return shape + Block(-0.03f, h - 0.08f, w + 0.06f, 0.08f, kDepth + 0.06f, kOak);
}

Shape Dresser(float w, float h) {
    Shape shape = Block(0, 0.15f, w, h - 0.15f, kDepth, kOak) + Legs(w, 0.16f, 0.1f, 0.04f, kDarkOak);
    // At height 1.5, 1.2 / 0.45 rounds down to 2 drawers with a pitch of 1.15 / 2 = 0.575. The
    // fronts are 0.07 lower than the pitch, which leaves the gap between them.
    const int drawers = std::max(2, static_cast<int>((h - 0.3f) / 0.45f));
    const float drawerH = (h - 0.35f) / drawers;
    for (int i = 0; i < drawers; ++i) {
        const float y = 0.22f + i * drawerH;
        shape += Block(0.07f, y, w - 0.14f, drawerH - 0.07f, 0.06f, Color::Hex(0xDFA46E), -kDepth / 2);
        shape += Knob(w * 0.35f, y + drawerH / 2) + Knob(w * 0.65f, y + drawerH / 2);
    }
    return shape;
}

// The top ends exactly at h and the legs stop at its underside. It overhangs the given width by
// 0.05 on each side.
Shape Table(float w, float h) {
    return Block(-0.05f, h - 0.1f, w + 0.1f, 0.1f, kDepth, kOak) + Legs(w, h - 0.1f, 0.12f, 0.05f, kDarkOak) +
           Block(0.12f, h - 0.28f, w - 0.24f, 0.16f, kDepth - 0.24f, kDarkOak);
}

Shape Desk(float w, float h) {
    Shape shape = Block(-0.05f, h - 0.1f, w + 0.1f, 0.1f, kDepth, Lerp(kTeal, kWhite, 0.55f));
    // The drawer unit takes 40 percent of the width but no more than 0.7: a desk 1.5 wide gets
    // 0.6, and one 2 wide gets 0.7.
    const float drawerW = std::min(0.7f, w * 0.4f);
    shape += Block(w - drawerW, 0, drawerW, h - 0.1f, kDepth - 0.1f, kTeal);
    for (int i = 0; i < 3; ++i) {
        const float y = 0.1f + i * (h - 0.25f) / 3;
        // The drawer unit is 0.1 shallower than the top, so its front lies 0.05 further back, and
        // the drawer fronts are moved by the same amount. At height 1.45 the pitch is 0.4 and each
        // front is 0.34 high.
        shape += Block(w - drawerW + 0.06f, y, drawerW - 0.12f, (h - 0.25f) / 3 - 0.06f, 0.05f,
                       Lerp(kTeal, kWhite, 0.3f), -kDepth / 2 + 0.05f);
        shape += Knob(w - drawerW / 2, y + (h - 0.25f) / 6, kWhiteGoods);
    }
    return shape + Block(0.05f, 0, 0.1f, h - 0.1f, kDepth - 0.1f, kTeal);
}

// Here h is the height of the seat: the cushions start at 0.14 + 0.45h and end at h. The back
// rises to h + 0.64, and the arms end at 0.14 + 0.75h, which is 0.89 for a height of 1.
Shape Sofa(float w, float h) {
    const Color fabric = kRose;
    const Color cushion = Lerp(kRose, kWhite, 0.25f);
    Shape shape = Legs(w, 0.14f, 0.12f, 0.05f, kDarkOak);
    shape += Block(0, 0.14f, w, h * 0.45f, kDepth, fabric, 0, 0.12f);
    // The arms take 0.4 of the width. A sofa 2.2 wide has 1.8 left, which gives 2 seats of 0.9,
    // each with a cushion 0.86 wide.
    const int seats = std::max(1, static_cast<int>((w - 0.4f) / 0.8f));
    const float seatW = (w - 0.4f) / seats;
    for (int i = 0; i < seats; ++i)
        shape += Block(0.2f + i * seatW + 0.02f, 0.14f + h * 0.45f, seatW - 0.04f, h * 0.55f - 0.14f, kDepth - 0.25f,
                       cushion, -0.1f, 0.12f);
    shape += Block(0, 0.14f, 0.2f, h * 0.75f, kDepth, fabric, 0, 0.09f) +
             Block(w - 0.2f, 0.14f, 0.2f, h * 0.75f, kDepth, fabric, 0, 0.09f);
    return shape + Block(0.05f, 0.14f, w - 0.1f, h + 0.5f, 0.3f, fabric, kDepth / 2 - 0.15f, 0.12f);
}

Shape Bookshelf(float w, float h) {
    Shape shape = Block(0, 0, 0.08f, h, kDepth, kDarkOak) + Block(w - 0.08f, 0, 0.08f, h, kDepth, kDarkOak) +
                  Block(0, 0, w, h, 0.06f, kOak, kDepth / 2 - 0.03f);
    // At height 1.5, 1.5 / 0.55 rounds down to 2 shelves with a step of 0.75.
    const int shelves = std::max(2, static_cast<int>(h / 0.55f));
    const float step = h / shelves;
    const Color spines[] = {kNavy, kRose, kBrass, kTeal, kCream, kCharcoal};
    for (int i = 0; i < shelves; ++i) {
        const float y = i * step;
        shape += Block(0, y, w, 0.07f, kDepth, kDarkOak);
        float x = 0.1f;
        int n = i * 3;
        // Books stop 0.25 before the right edge. The widest book is 0.15, so even the last one
        // ends before the side board, which starts 0.08 from that edge.
        while (x < w - 0.25f && y + step - 0.1f < h) {
            // Sizes come from the book number instead of a random source, so the same shelf is
            // built each time. Widths repeat as 0.09, 0.12, 0.15 and heights as 0.55, 0.75, 0.65
            // of the step. Each shelf starts three numbers later, which repeats the sizes but
            // shifts the colours by three.
            const float bookW = 0.09f + 0.03f * static_cast<float>((n * 7) % 3);
            const float bookH = step * (0.55f + 0.1f * static_cast<float>((n * 5) % 3));
            shape += Block(x, y + 0.07f, bookW, bookH, kDepth * 0.7f, spines[n % 6], -0.05f, 0.015f);
            x += bookW + 0.015f;
            ++n;
        }
    }
    return shape + Block(-0.03f, h - 0.07f, w + 0.06f, 0.07f, kDepth + 0.04f, kDarkOak);
}

Shape Bed(float w, float h) {
    Shape shape = Block(0, 0.1f, w, h * 0.5f, kDepth, kOak) + Legs(w, 0.12f, 0.1f, 0.05f, kDarkOak);
    // The mattress fills the space from the frame up to exactly h.
    shape += Block(0.05f, 0.1f + h * 0.5f, w - 0.1f, h * 0.5f - 0.1f, kDepth - 0.05f, kWhiteGoods, 0, 0.08f);
    // The cover is 0.02 higher and 0.07 deeper than the mattress, so it wraps around it instead of
    // sharing its surfaces.
    shape += Block(0.1f, h * 0.75f, w * 0.55f, h * 0.25f + 0.02f, kDepth + 0.02f, Lerp(kNavy, kWhite, 0.35f), 0, 0.06f);
    // The headboard stands at the left end and reaches h + 0.9, well above the lying surface.
    return shape + Block(-0.12f, 0, 0.14f, h + 0.9f, kDepth, kDarkOak, 0, 0.05f);
}

// The body is a single block. A steel strip at 0.62h suggests two doors, with one handle above it
// and a longer one below.
Shape Fridge(float w, float h) {
    return Block(0, 0.05f, w, h - 0.05f, kDepth, kWhiteGoods, 0, 0.08f) +
           Block(0.05f, h * 0.62f, w - 0.1f, 0.03f, 0.06f, kSteel, -kDepth / 2) +
           Block(w - 0.2f, h * 0.68f, 0.06f, h * 0.2f, 0.08f, kSteel, -kDepth / 2 - 0.03f) +
           Block(w - 0.2f, h * 0.2f, 0.06f, h * 0.3f, 0.08f, kSteel, -kDepth / 2 - 0.03f) +
           Block(0.05f, 0, w - 0.1f, 0.06f, kDepth - 0.1f, kCharcoal);
}

Shape TvStand(float w, float h) {
    Shape shape =
        Block(0, 0.1f, w, h - 0.1f, kDepth, Lerp(kCharcoal, kWhite, 0.2f)) +
        Block(0.08f, 0.2f, w / 2 - 0.12f, h - 0.35f, 0.05f, Lerp(kCharcoal, kWhite, 0.35f), -kDepth / 2) +
        Block(w / 2 + 0.04f, 0.2f, w / 2 - 0.12f, h - 0.35f, 0.05f, Lerp(kCharcoal, kWhite, 0.35f), -kDepth / 2) +
        Legs(w, 0.12f, 0.1f, 0.04f, kCharcoal);
    return shape;
}

// The seat is round, so its depth follows w and not kDepth. The post ends at the seat's underside,
// h - 0.12.
Shape Stool(float w, float h) {
    return Shape::Cylinder(w / 2, 0.12f, 0.03f, 12).At({w / 2, h - 0.06f, 0}).Colored(kTeal) +
           Shape::Cylinder(0.06f, h - 0.12f, 0, 8).At({w / 2, (h - 0.12f) / 2, 0}).Colored(kSteel) +
           Shape::Cylinder(w * 0.35f, 0.06f, 0.02f, 12).At({w / 2, 0.03f, 0}).Colored(kSteel);
}

// In contrast to the sofa, the arms rise above the seat, to h + 0.35. The back reaches h + 1.05,
// and the pad lies 0.02 above h.
Shape Armchair(float w, float h) {
    const Color fabric = Lerp(kNavy, kWhite, 0.2f);
    return Legs(w, 0.15f, 0.12f, 0.05f, kDarkOak) + Block(0, 0.15f, w, h - 0.15f, kDepth, fabric, 0, 0.14f) +
           Block(0, 0.15f, 0.22f, h + 0.2f, kDepth, fabric, 0, 0.1f) +
           Block(w - 0.22f, 0.15f, 0.22f, h + 0.2f, kDepth, fabric, 0, 0.1f) +
           Block(0.1f, h - 0.1f, w - 0.2f, 0.12f, kDepth - 0.3f, Lerp(fabric, kWhite, 0.25f), -0.1f, 0.05f) +
           Block(0.1f, 0.15f, w - 0.2f, h + 0.9f, 0.3f, fabric, kDepth / 2 - 0.15f, 0.12f);
}

// The case is shallower than kDepth and moved back, so the keyboard at 0.55h sticks out in front
// of it.
Shape Piano(float w, float h) {
    Shape shape = Block(0, 0, w, h, kDepth * 0.7f, kCharcoal, 0.1f, 0.05f) +
                  Block(0, h * 0.55f, w, 0.1f, kDepth, kCharcoal, 0, 0.03f) +
                  Block(0.05f, h * 0.55f + 0.1f, w - 0.1f, 0.04f, kDepth * 0.3f, kWhiteGoods, -kDepth * 0.32f, 0.01f);
    // Dark keys repeat every 0.22, so a piano 2 wide gets 9, from x 0.12 to 1.88. They sink 0.01
    // into the white strip and stand 0.03 above it.
    for (float x = 0.12f; x < w - 0.1f; x += 0.22f)
        shape += Block(x, h * 0.55f + 0.13f, 0.08f, 0.04f, kDepth * 0.18f, kCharcoal, -kDepth * 0.36f, 0.005f);
    return shape;
}

Shape Counter(float w, float h) {
    Shape shape = Block(0, 0.1f, w, h - 0.16f, kDepth, Lerp(kTeal, kWhite, 0.45f)) +
                  Block(-0.04f, h - 0.1f, w + 0.08f, 0.1f, kDepth + 0.05f, Lerp(kWhiteGoods, kSteel, 0.3f)) +
                  Block(0.04f, 0, w - 0.08f, 0.12f, kDepth - 0.1f, kCharcoal);
    // Fronts repeat every 0.6 and are 0.54 wide. A counter 2 wide gets three, starting at x 0.09,
    // 0.69 and 1.29.
    for (float x = 0.06f; x < w - 0.3f; x += 0.6f) {
        shape += Block(x + 0.03f, 0.2f, 0.54f, h - 0.4f, 0.05f, Lerp(kTeal, kWhite, 0.6f), -kDepth / 2);
        shape += Block(x + 0.2f, h - 0.35f, 0.2f, 0.04f, 0.06f, kSteel, -kDepth / 2 - 0.03f);
    }
    return shape;
}

// An unknown kind falls through to the cabinet without a warning, and "cabinet" itself also
// arrives that way. A new kind needs a branch here and an entry in IsPlainFurniture.
Shape Build(const std::string& kind, float w, float h) {
    if (kind == "dresser") return Dresser(w, h);
    if (kind == "table") return Table(w, h);
    if (kind == "desk") return Desk(w, h);
    if (kind == "sofa") return Sofa(w, h);
    if (kind == "bookshelf") return Bookshelf(w, h);
    if (kind == "bed") return Bed(w, h);
    if (kind == "fridge") return Fridge(w, h);
    if (kind == "tv_stand") return TvStand(w, h);
    if (kind == "stool") return Stool(w, h);
    if (kind == "armchair") return Armchair(w, h);
    if (kind == "piano") return Piano(w, h);
    if (kind == "counter") return Counter(w, h);
    return Cabinet(w, h);
}

}  // namespace

// Build accepts any name, so this list is what tells a real kind from a misspelt one. The
// comparison is exact, including case.
bool IsPlainFurniture(const std::string& kind) {
    static const char* const kinds[] = {"cabinet", "dresser",  "table", "desk",     "sofa",  "bookshelf", "bed",
                                        "fridge",  "tv_stand", "stool", "armchair", "piano", "counter"};
    for (const char* known : kinds) {
        if (kind == known) return true;
    }
    return false;
}

MeshPtr FurnitureMesh(const std::string& kind, float width, float height) {
    static std::map<std::string, MeshPtr> made;
    // Sizes are rounded to two decimals in the key, so widths 2.201 and 2.204 share the mesh that
    // was built first. The result is shared between callers, and a change to it would show in each
    // piece that uses it.
    const std::string key = fmt::format("{}:{:.2f}:{:.2f}", kind, width, height);
    if (auto found = made.find(key); found != made.end()) return found->second;
    return made[key] = Build(kind, width, height).ToMesh();
}

// The origin is the middle of the board, not its left edge as with the furniture. The board spans
// y -0.15 to 0.15, and the paler strip rises 0.01 above it.
MeshPtr ShelfBoardMesh(float width) {
    return (Block(-width / 2, -0.15f, width, 0.3f, 1.0f, kOak, 0, 0.05f) +
            Block(-width / 2 + 0.05f, 0.1f, width - 0.1f, 0.06f, 0.9f, Lerp(kOak, kWhite, 0.25f), 0, 0.02f))
        .ToMesh();
}

// The width should be that of the board, because the ropes hang 0.12 inside its ends and start at
// its top, y 0.15. A tipping shelf has only the left rope.
MeshPtr ShelfRopesMesh(float width, bool tipping) {
    constexpr float kRope = 12;
    const Shape rope = Shape::Cylinder(0.025f, kRope, 0, 6).At({0, kRope / 2, 0}).Colored(kSteel);
    // Behind the bottle's way, so that they never hide it.
    Shape shape = rope.At({-width / 2 + 0.12f, 0.15f, 0.38f});
    if (!tipping) shape += rope.At({width / 2 - 0.12f, 0.15f, 0.38f});
    return shape.ToMesh();
}

MeshPtr FlagMesh() {
    return (Shape::Cylinder(0.05f, 4, 0, 8).At({0, 2, 0}).Colored(kSteel) +
            Shape::Sphere(0.1f, 10).At({0, 4.05f, 0}).Colored(kBrass) +
            Shape::Extrude({{0, 0}, {0.9f, -0.28f}, {0, -0.56f}}, 0.04f).At({0.05f, 3.9f, 0}).Colored(kRose) +
            Shape::Cylinder(0.3f, 0.08f, 0.02f, 12).At({0, 0.04f, 0}).Colored(kCharcoal))
        .ToMesh();
}

MeshPtr FinishBannerMesh() {
    // A tall pole behind the line with a chequered flag that faces the room.
    constexpr float kPoleHeight = 3.4f;
    constexpr float kSquare = 0.22f;
    Shape shape = Shape::Cylinder(0.06f, kPoleHeight, 0, 8).At({0, kPoleHeight / 2, 0.6f}).Colored(kWhiteGoods) +
                  Shape::Sphere(0.11f, 10).At({0, kPoleHeight + 0.05f, 0.6f}).Colored(kBrass) +
                  Shape::Cylinder(0.25f, 0.06f, 0.02f, 12).At({0, 0.03f, 0.6f}).Colored(kCharcoal);
    // Six columns and four rows of 0.22 make a flag 1.32 by 0.88. Its left edge touches the pole's
    // surface at x 0.06, and its top lies at 3.36, just below the pole's end.
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Squares that share an edge differ by one in column + row, so their colours
            // alternate.
            const bool dark = (column + row) % 2 == 0;
            shape += Shape::Box({kSquare, kSquare, 0.04f})
                         .At({0.06f + kSquare / 2 + column * kSquare, kPoleHeight - 0.15f - row * kSquare, 0.6f})
                         .Colored(dark ? kCharcoal : kWhiteGoods);
        }
    }
    return shape.ToMesh();
}

// The slots are dark strips and not openings: they rise 0.02 above the body, which ends at y 0.6.
// The toasts are separate meshes.
MeshPtr ToasterMesh() {
    return (Block(-0.45f, 0.05f, 0.9f, 0.55f, 0.9f, kSteel, 0, 0.14f) +
            Block(-0.3f, 0.58f, 0.6f, 0.04f, 0.12f, kCharcoal, -0.2f, 0.01f) +
            Block(-0.3f, 0.58f, 0.6f, 0.04f, 0.12f, kCharcoal, 0.2f, 0.01f) +
            Block(0.45f, 0.3f, 0.06f, 0.08f, 0.15f, kRose) + Block(-0.4f, 0, 0.8f, 0.06f, 0.8f, kCharcoal))
        .ToMesh();
}

MeshPtr ToastMesh() {
    return (Shape::Extrude(outline::Rounded({{-0.22f, -0.25f},
                                             {0.22f, -0.25f},
                                             {0.22f, 0.15f},
                                             {0.12f, 0.27f},
                                             {-0.12f, 0.27f},
                                             {-0.22f, 0.15f}},
                                            0.06f),
                           0.08f, 0.02f)
                .Colored(Color::Hex(0xD9A25B)))
        .ToMesh();
}

// The ring stands upright around an axis along x, the direction in which DeskFanBlow pushes. The
// blades are missing here so that they can turn on their own.
MeshPtr FanMesh() {
    return (Shape::Cylinder(0.3f, 0.08f, 0.02f, 16).At({0, 0.04f, 0}).Colored(kWhiteGoods) +
            Shape::Cylinder(0.05f, 0.7f, 0, 8).At({0, 0.4f, 0}).Colored(kSteel) +
            Shape::Torus(0.42f, 0.03f, 20).Turned({90, 90, 0}).At({0, 0.9f, 0}).Colored(kTeal) +
            Shape::Sphere(0.12f, 12).At({-0.08f, 0.9f, 0}).Colored(kTeal))
        .ToMesh();
}

MeshPtr FanBladesMesh() {
    const Shape blade = Shape::Box({0.02f, 0.34f, 0.12f}, 0.01f).At({0, 0.2f, 0}).Colored(kWhiteGoods);
    return (blade + blade.Turned({120, 0, 0}) + blade.Turned({240, 0, 0})).ToMesh();
}

// The cylinders are turned by 90 degrees so that their round faces look forward. The dark centre
// stands 0.025 in front of the steel disc, which keeps it visible.
MeshPtr LoudspeakerMesh() {
    return (Block(-0.4f, 0, 0.8f, 1.4f, 0.8f, kCharcoal, 0, 0.08f) +
            Shape::Cylinder(0.28f, 0.05f, 0, 20).Turned({90, 0, 0}).At({0, 0.45f, -0.41f}).Colored(kSteel) +
            Shape::Cylinder(0.12f, 0.06f, 0, 16).Turned({90, 0, 0}).At({0, 0.45f, -0.43f}).Colored(kCharcoal) +
            Shape::Cylinder(0.13f, 0.05f, 0, 16).Turned({90, 0, 0}).At({0, 1.05f, -0.41f}).Colored(kSteel))
        .ToMesh();
}

// This mesh has no door; StoveDoorMesh provides it, so that it can swing separately.
MeshPtr StoveMesh(float w, float h) {
    return (Block(0, 0.05f, w, h - 0.05f, kDepth, kWhiteGoods, 0, 0.05f) +
            Block(0, h - 0.04f, w, 0.06f, kDepth, kCharcoal, 0, 0.02f) +
            Block(0.1f, h - 0.12f, w - 0.2f, 0.1f, 0.06f, kSteel, -kDepth / 2) + Knob(w * 0.3f, h - 0.07f, kCharcoal) +
            Knob(w * 0.7f, h - 0.07f, kCharcoal))
        .ToMesh();
}

// The origin lies on the top edge and the panel hangs down to -0.9, so a rotation about x swings
// it around that edge. The width must be above 0.5, or the glass would have no width left.
MeshPtr StoveDoorMesh(float w) {
    return (Block(-w / 2 + 0.1f, -0.9f, w - 0.2f, 0.9f, 0.06f, Lerp(kCharcoal, kSteel, 0.3f)) +
            Block(-w / 2 + 0.25f, -0.7f, w - 0.5f, 0.5f, 0.08f, Lerp(kGlass, kCharcoal, 0.6f)) +
            Block(-w / 2 + 0.2f, -0.12f, w - 0.4f, 0.05f, 0.12f, kSteel, -0.06f))
        .ToMesh();
}

MeshPtr MicrowaveMesh() {
    return (Block(-0.5f, 0, 1.0f, 0.6f, 0.7f, kWhiteGoods, 0, 0.06f) +
            Block(-0.44f, 0.08f, 0.68f, 0.44f, 0.04f, kCharcoal, -0.35f) +
            Block(0.28f, 0.1f, 0.16f, 0.4f, 0.04f, kSteel, -0.35f))
        .ToMesh();
}

MeshPtr LampMesh() {
    return (Shape::Cylinder(0.22f, 0.06f, 0.02f, 16).At({0, 0.03f, 0}).Colored(kCharcoal) +
            Shape::Cylinder(0.035f, 1.1f, 0, 8).At({0, 0.6f, 0}).Colored(kBrass))
        .ToMesh();
}

// The shade is apart from the stand, so that it can be given a material of its own. It is built
// around its own origin and needs to be placed on the pole.
MeshPtr LampShadeMesh() {
    return Shape::Cone(0.35f, 0.45f, 0.18f, 16).Colored(kWhite).ToMesh();
}

// The ring's tube covers the edge of the glass disc. At width 1.5 the disc ends at 0.42, and the
// ring spans 0.40 to 0.50.
MeshPtr WasherMesh(float w, float h) {
    return (Block(0, 0.04f, w, h - 0.04f, kDepth, kWhiteGoods, 0, 0.08f) +
            Shape::Torus(w * 0.3f, 0.05f, 20).Turned({90, 0, 0}).At({w / 2, h * 0.45f, -kDepth / 2}).Colored(kSteel) +
            Shape::Cylinder(w * 0.28f, 0.04f, 0, 20)
                .Turned({90, 0, 0})
                .At({w / 2, h * 0.45f, -kDepth / 2 + 0.01f})
                .Colored(kGlass) +
            Block(0.08f, h - 0.22f, w * 0.45f, 0.12f, 0.04f, kSteel, -kDepth / 2) + Knob(w - 0.25f, h - 0.16f, kTeal))
        .ToMesh();
}

MeshPtr CoolerMesh() {
    return (Block(-0.35f, 0, 0.7f, 1.1f, 0.7f, kWhiteGoods, 0, 0.06f) +
            Shape::Cylinder(0.28f, 0.7f, 0.05f, 16).At({0, 1.5f, 0}).Colored(kGlass.WithAlpha(1)) +
            Block(-0.08f, 0.65f, 0.16f, 0.1f, 0.1f, kNavy, -0.38f))
        .ToMesh();
}

// The globe sinks 0.1 into the box, whose top is at 1.2, and the lid at 2.0 covers the globe's
// highest point.
MeshPtr CandyMachineMesh() {
    return (Shape::Cylinder(0.1f, 0.8f, 0, 8).At({0, 0.4f, 0}).Colored(kRose) +
            Block(-0.3f, 0.8f, 0.6f, 0.4f, 0.6f, kRose, 0, 0.08f) +
            Shape::Sphere(0.45f, 16).At({0, 1.55f, 0}).Colored(kGlass) +
            Shape::Cylinder(0.1f, 0.1f, 0, 8).At({0, 2.0f, 0}).Colored(kRose) +
            Block(-0.1f, 0.9f, 0.2f, 0.15f, 0.05f, kBrass, -0.31f))
        .ToMesh();
}

MeshPtr BookMesh(Color color) {
    return (Block(-0.35f, 0, 0.7f, 0.15f, 0.5f, color, 0, 0.02f) +
            Block(-0.32f, 0.02f, 0.66f, 0.11f, 0.48f, kCream, 0.015f, 0.01f))
        .ToMesh();
}

// As with the sofa, h is the seat height. The posts of the back add 1.1 above it, on the side away
// from the viewer.
MeshPtr ChairMesh(float w, float h) {
    return (Legs(w, h - 0.12f, 0.1f, 0.05f, kDarkOak) + Block(-0.02f, h - 0.12f, w + 0.04f, 0.12f, kDepth, kOak) +
            Block(0.05f, h - 0.02f, w - 0.1f, 0.06f, kDepth - 0.2f, kRose) +
            Block(0.02f, h, 0.1f, 1.1f, 0.1f, kDarkOak, kDepth / 2 - 0.08f) +
            Block(w - 0.12f, h, 0.1f, 1.1f, 0.1f, kDarkOak, kDepth / 2 - 0.08f) +
            Block(0.02f, h + 0.75f, w - 0.04f, 0.3f, 0.08f, kOak, kDepth / 2 - 0.08f))
        .ToMesh();
}

// The steel parts overlap the deck by 0.01. The wheels are not included, so that they can roll
// separately.
MeshPtr SkateboardMesh() {
    return (Shape::Extrude(outline::Rounded({{-0.8f, -0.05f}, {0.8f, -0.05f}, {0.8f, 0.05f}, {-0.8f, 0.05f}}, 0.05f),
                           0.5f, 0.02f)
                .Colored(kRose) +
            Block(-0.6f, -0.1f, 0.1f, 0.06f, 0.4f, kSteel) + Block(0.5f, -0.1f, 0.1f, 0.06f, 0.4f, kSteel))
        .ToMesh();
}

// The turn lays the axle along z, so the wheel rolls along x. The hub is 0.02 wider than the tyre
// and shows 0.01 on both sides.
MeshPtr WheelMesh(float radius, float width) {
    return (Shape::Cylinder(radius, width, 0.02f, 12).Turned({90, 0, 0}).Colored(kCharcoal) +
            Shape::Cylinder(radius * 0.45f, width + 0.02f, 0, 8).Turned({90, 0, 0}).Colored(kBrass))
        .ToMesh();
}

// The glass is a single block, 0.02 deeper but 0.1 shorter than the cabin, so it shows as side
// windows and stays hidden at the ends.
MeshPtr CarBodyMesh() {
    return (Block(-0.9f, -0.05f, 1.8f, 0.35f, 0.9f, kTeal, 0, 0.1f) +
            Block(-0.5f, 0.3f, 1.0f, 0.3f, 0.8f, Lerp(kTeal, kWhite, 0.2f), 0, 0.1f) +
            Block(-0.45f, 0.35f, 0.9f, 0.2f, 0.82f, kGlass, 0, 0.05f) +
            Block(0.85f, 0.05f, 0.08f, 0.12f, 0.6f, kBrass, 0, 0.02f))
        .ToMesh();
}

MeshPtr CleanerMesh() {
    // A canister on the floor: a round body on two big wheels and a caster, with a carrying handle and a switch.
    const Shape wheel = Shape::Cylinder(0.2f, 0.08f, 0.02f, 16).Turned({90, 0, 0}).Colored(kCharcoal) +
                        Shape::Cylinder(0.08f, 0.1f, 0, 10).Turned({90, 0, 0}).Colored(kSteel);
    // The three rods of the handle share their end points and must be moved together. The sphere
    // at kCleanerInlet marks where the hose should arrive, so the hose needs the same point as its
    // inlet.
    return (Shape::Capsule(0.3f, 1.0f, 16).Turned({0, 0, 90}).At({0, 0.34f, 0}).Colored(kRose) +
            wheel.At({-0.25f, 0.2f, -0.3f}).MirroredZ() +
            Shape::Sphere(0.07f, 8).At({0.36f, 0.07f, 0}).Colored(kCharcoal) +
            Shape::Rod({-0.22f, 0.6f, 0}, {-0.1f, 0.8f, 0}, 0.035f).Colored(kCharcoal) +
            Shape::Rod({-0.1f, 0.8f, 0}, {0.12f, 0.8f, 0}, 0.035f).Colored(kCharcoal) +
            Shape::Rod({0.12f, 0.8f, 0}, {0.22f, 0.6f, 0}, 0.035f).Colored(kCharcoal) +
            Shape::Sphere(0.1f, 10).At(kCleanerInlet).Colored(kCharcoal) +
            Shape::Cylinder(0.06f, 0.04f, 0.01f, 10).At({-0.3f, 0.63f, -0.08f}).Colored(kBrass))
        .ToMesh();
}

MeshPtr CleanerHoseMesh(Vec3 nozzle, Vec3 grip, Vec3 inlet) {
    // The steel wand from the back of the nozzle to its grip, then a ribbed hose that sags down to the canister.
    Shape shape = Shape::Rod(nozzle, grip, 0.045f).Colored(kSteel) +
                  Shape::Rod(grip, grip + glm::normalize(grip - nozzle) * 0.25f, 0.07f).Colored(kCharcoal);
    // The hose starts where the dark grip piece ends, 0.25 past the grip. The nozzle and the grip
    // must differ, since a zero vector cannot be normalized.
    const Vec3 start = grip + glm::normalize(grip - nozzle) * 0.25f;
    // This is a control point that the curve only bends towards. With ends at y 1 and 0.4 it lies
    // at 0.05, while the middle of the hose is at 0.375.
    const Vec3 sag{(start.x + inlet.x) / 2, std::min(start.y, inlet.y) - 0.35f, (start.z + inlet.z) / 2};
    constexpr int kRibs = 14;
    Vec3 last = start;
    for (int i = 1; i <= kRibs; ++i) {
        const float t = static_cast<float>(i) / kRibs;
        // A quadratic Bezier curve: at t = 1 only the inlet term is left, so the last rib ends
        // exactly there. Each rib starts where the previous one stopped, which leaves no gaps.
        const Vec3 point = (1 - t) * (1 - t) * start + 2 * (1 - t) * t * sag + t * t * inlet;
        shape += Shape::Rod(last, point, 0.065f, 10).Colored(i % 2 == 0 ? kHose : Lerp(kHose, kWhite, 0.15f));
        last = point;
    }
    return shape.ToMesh();
}

MeshPtr CleanerHandMesh() {
    // Unit width; the room scales it.
    return (Block(-0.5f, -0.15f, 1.0f, 0.3f, 0.9f, Lerp(kCharcoal, kRose, 0.4f), 0, 0.06f) +
            Block(-0.45f, -0.2f, 0.9f, 0.06f, 0.8f, kCharcoal))
        .ToMesh();
}

MeshPtr WallTvMesh(float width) {
    const float height = width * kWallTvAspect;
    const Color screen = Color::Hex(0x27304F);
    // A paler band across the glass, so that it reads as a switched-off screen and not as a hole in the wall.
    const float x0 = -width / 2 + 0.06f;
    const float y0 = -height / 2 + 0.06f;
    const float glassW = width - 0.12f;
    const float glassH = height - 0.12f;
    // A slanted band whose lower edge is shifted left by 0.35 of the glass width. Its corners stay
    // between 0.2 and 0.8 of that width, so it never crosses the frame, and its z puts it in front
    // of the glass.
    const Shape sheen =
        Shape::Extrude({{glassW * 0.55f, glassH}, {glassW * 0.8f, glassH}, {glassW * 0.45f, 0}, {glassW * 0.2f, 0}},
                       0.01f)
            .At({x0, y0, -0.08f})
            .Colored(Lerp(screen, kWhite, 0.12f));
    return (Block(-width / 2, -height / 2, width, height, 0.1f, kCharcoal, 0, 0.04f) +
            Block(x0, y0, glassW, glassH, 0.04f, screen, -0.05f, 0.01f) + sheen +
            Shape::Sphere(0.025f, 6).At({width / 2 - 0.12f, -height / 2 + 0.03f, -0.06f}).Colored(Color::Hex(0x2EC4A6)))
        .ToMesh();
}

MeshPtr WindowMesh() {
    return (Block(-1.1f, -1.1f, 2.2f, 2.2f, 0.12f, kWhiteGoods, 0, 0.04f) +
            Block(-1.0f, -1.0f, 2.0f, 2.0f, 0.14f, Color::Hex(0xBFE6FF), -0.01f, 0.01f) +
            Block(-0.04f, -1.0f, 0.08f, 2.0f, 0.18f, kWhiteGoods) +
            Block(-1.0f, -0.04f, 2.0f, 0.08f, 0.18f, kWhiteGoods) +
            Block(-1.25f, -1.25f, 2.5f, 0.15f, 0.35f, kWhiteGoods, -0.1f))
        .ToMesh();
}

// The background is the given colour mixed 30 percent towards white, so the shape in the full
// colour stands out from it. The shape is also slightly deeper than the background, 0.11 against
// 0.1.
MeshPtr PictureMesh(Color color) {
    return (Block(-0.6f, -0.45f, 1.2f, 0.9f, 0.08f, kDarkOak, 0, 0.03f) +
            Block(-0.5f, -0.35f, 1.0f, 0.7f, 0.1f, Lerp(color, kWhite, 0.3f), -0.01f, 0.01f) +
            Shape::Extrude({{-0.45f, -0.3f}, {-0.1f, 0.15f}, {0.15f, -0.1f}, {0.3f, 0.05f}, {0.45f, -0.3f}}, 0.11f)
                .At({0, 0, -0.01f})
                .Colored(color))
        .ToMesh();
}

}  // namespace bottle_flip

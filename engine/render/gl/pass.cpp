/*
 * Turns sprites, quads, text and meshes into lists ready to be drawn for one view. Flat shapes
 * become world-space triangles in shared vertex and index arrays, while meshes are recorded as
 * draws, either in an unordered solid list or in an ordered one. Begin must come first, since what
 * is added depends on the current view, scope, transform and material. Sprites go through AddCell
 * and text through AddGlyph, and both end in AddPolygon, where CommandFor extends the last command
 * or opens a new one.
 */
#include "engine/render/gl/pass.h"

#include <cmath>

#include "engine/render/font.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/polygon_clip.h"
#include "engine/render/sprite_source.h"

namespace {

// About half a step of an 8-bit alpha, 1 / 510 = 0.00196. An alpha above one minus this counts as
// opaque.
constexpr float kInvisible = 0.002f;
constexpr float kMostTiles = 10000;

// Clamps before scaling, so 1.7 gives 255 and 0.5 gives 128. A NaN fails the comparison too and
// becomes 0.
uint8_t ToByte(float part) {
    return part > 0 ? static_cast<uint8_t>(std::lround(std::min(part, 1.0f) * 255)) : 0;
}

/// Whether a box in the world may reach into what the matrix sees.
bool MaySee(const Mat4& viewProjection, const Bounds& bounds) {
    const Mat4 rows = glm::transpose(viewProjection);
    const Vec4 center(bounds.Center(), 1);
    const Vec4 half(bounds.Size() * 0.5f, 0);
    for (int side = 0; side < 6; ++side) {
        const Vec4 plane = side % 2 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        // The second term is how far the box extends along the plane's normal, so a negative sum
        // puts even its nearest corner outside. Only the sign counts, so the planes need no
        // normalizing. A box near a corner of the view may pass without being visible.
        if (glm::dot(plane, center) + glm::dot(glm::abs(plane), half) < 0) return false;
    }
    return true;
}

/// Keeps what lies clockwise (`side` 1) or counter-clockwise (-1) of the dial's hand at that angle, within half a turn.
void CutAtHand(ClippedPolygon<Vec2>& polygon, const Rect& dial, float degrees, float side) {
    // Dividing by the dial's size measures angles as on a square: in a 200 by 100 box the hand at
    // 45 degrees points into a corner.
    const Vec2 normal = Rotated({side, 0}, -degrees);
    polygon.Keep([&](Vec2 point) { return glm::dot((point - dial.Center()) / dial.Size(), normal); });
}

}  // namespace

void Pass::Begin(const View& newView) {
    view = newView;
    scope = {.clip = {{}, Vec2(view.pixels)}};
    solidMeshes.clear();
    shadowCasters.clear();
    commands.clear();
    vertices.clear();
    indices.clear();
    orderedMeshes.clear();
    SetTransform(Mat4(1));
    SetMaterial(nullptr);
}

Color Pass::Final(Color color) const {
    return color * material->color * Color{1, 1, 1, scope.alpha};
}

// An axis scaled by 2, at 100 pixels per unit and a w of 4, gives 2 * 100 / 4 = 50. The floor on w
// keeps points at or behind the eye finite.
Vec2 Pass::PixelsPerUnit(Vec3 point) const {
    const float w = (view.viewProjection * Vec4(TransformPoint(transform, point), 1)).w;
    return Vec2{glm::length(transform[0]), glm::length(transform[1])} * view.pixelsPerUnit / std::max(w, 0.5f);
}

Rect Pass::OnScreen(const Rect& rect) const {
    Rect covered{Vec2{kInfinity}, Vec2{-kInfinity}};
    for (const Vec2 corner : {rect.min, rect.At({1, 0}), rect.max, rect.At({0, 1})}) {
        const Vec4 clip = view.viewProjection * Vec4(TransformPoint(transform, WithZ(corner)), 1);
        // Dividing by such a w would mirror the point or send it to infinity. Taking the whole
        // view instead means that nothing is culled or clipped by mistake.
        if (clip.w <= 0) return {{}, Vec2(view.pixels)};
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(view.pixels);
        covered = {glm::min(covered.min, pixel), glm::max(covered.max, pixel)};
    }
    return covered;
}

void Pass::Clip(const Rect& rect) {
    scope.clip = scope.clip.Intersection(OnScreen(rect));
}

// The sprite's own texture wins over the material's, then comes a raster of its drawing, then
// plain white. A scale of (10, 1) asks for a raster at min(10, 3) = 3. White is requested with the
// last command's texture because CommandFor joins equal textures only.
Atlas::Region Pass::RegionOf(const Sprite& sprite, Vec2 scale) {
    const Sprite::Source* source = sprite.GetSource();
    if (source && source->texture) return {gpu.Upload(*source->texture)};
    if (material->texture)
        return {gpu.Upload(*material->texture),
                {material->textureOffset, material->textureOffset + material->textureScale}};
    // Something stretched far along one axis is not worth a raster that large along both.
    if (source) return gpu.atlas.Drawing(*source, std::min(std::max(scale.x, scale.y), 3 * std::min(scale.x, scale.y)));
    return gpu.atlas.White(commands.empty() ? 0 : commands.back().texture);
}

// Only the last command may grow, since joining an earlier one would change the drawing order.
// Call this before appending to the arrays, because a new command takes their present size as its
// start, and raise the count afterwards. The reference holds only until another command is added.
Pass::Command& Pass::CommandFor(Command::Kind kind, unsigned texture) {
    if (!commands.empty()) {
        Command& last = commands.back();
        if (last.kind == kind && last.texture == texture && last.clip == scope.clip &&
            last.screenGroup == scope.screenGroup && last.material->DrawsLike(*material))
            return last;
    }
    const size_t first = kind == Command::Kind::Quads ? indices.size() : orderedMeshes.size();
    return commands.emplace_back(Command{kind, material, texture, scope.clip, scope.screenGroup, first, 0});
}

// Builds a fan around the first corner, so the polygon must be convex: four corners give triangles
// 0 1 2 and 0 2 3, the (4 - 2) * 3 = 6 indices counted here.
void Pass::AddPolygon(const Atlas::Region& region, std::span<const Corner> corners) {
    if (corners.size() < 3) return;
    CommandFor(Command::Kind::Quads, region.texture).count += (corners.size() - 2) * 3;
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Corner& corner : corners) {
        const Color color = Final(corner.color);
        // Moving positions into the world here lets shapes with different transforms share one
        // command.
        vertices.push_back({TransformPoint(transform, corner.position),
                            region.uv.At(corner.uv),
                            corner.uv,
                            {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
    }
    for (uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

// Measures density along the edges from corner 0 to its neighbours 1 and 3. An edge of 2 units at
// 50 pixels per unit, showing 20 units of the sprite, asks for 2 * 50 / 20 = 5.
void Pass::AddQuad(const Sprite& sprite, const std::array<Corner, 4>& corners) {
    Vec2 scale;
    if (sprite) {
        const Vec2 unit = PixelsPerUnit(corners[0].position);
        const auto along = [&](int to) {
            const float drawn = glm::length((corners[to].uv - corners[0].uv) * sprite.Size());
            return glm::distance(corners[to].position, corners[0].position) * std::max(unit.x, unit.y) /
                   std::max(drawn, 1.0f);
        };
        scale = {along(1), along(3)};
    }
    AddPolygon(RegionOf(sprite, scale), corners);
}

// Cuts the cell to its fill first and mirrors it within the whole afterwards, so a flip turns
// picture and fill together: a fill from the left with flipX grows from the right.
void Pass::AddCell(const Atlas::Region& region, const Rect& cell, const Rect& uv, const Rect& whole, Color color,
                   const SpriteStyle& style) {
    if (cell.Width() <= 0 || cell.Height() <= 0) return;
    const auto emit = [&](const ClippedPolygon<Vec2>& polygon) {
        std::array<Corner, 8> corners;
        for (int i = 0; i < polygon.count; ++i) {
            Vec2 point = polygon.corners[i];
            const Vec2 at = uv.At((point - cell.min) / cell.Size());
            if (style.flipX) point.x = whole.min.x + whole.max.x - point.x;
            if (style.flipY) point.y = whole.min.y + whole.max.y - point.y;
            corners[i] = {WithZ(point), at, color};
        }
        AddPolygon(region, std::span(corners).first(polygon.count));
    };

    ClippedPolygon<Vec2> polygon{cell.min, cell.At({1, 0}), cell.max, cell.At({0, 1})};
    const Fill& fill = style.fill;
    if (fill.amount >= 1) return emit(polygon);
    if (fill.way != Fill::Way::Clockwise && fill.way != Fill::Way::CounterClockwise) {
        const int axis = fill.way == Fill::Way::FromLeft || fill.way == Fill::Way::FromRight ? 0 : 1;
        const bool backwards = fill.way == Fill::Way::FromRight || fill.way == Fill::Way::FromTop;
        // Fractions refer to the whole shape, so all its cells stop at one line. An amount of 0.25
        // keeps fractions up to 0.25 from the left, or those from 0.75 from the right.
        polygon.Keep([&](Vec2 point) {
            const float along = (point[axis] - whole.min[axis]) / whole.Size()[axis];
            return fill.amount - (backwards ? 1 - along : along);
        });
        return emit(polygon);
    }
    // A dial is drawn as two wedges, each convex.
    const float halfSweep = fill.amount * 180;
    // Two cuts can bound at most half a turn, so an amount of 0.75 becomes two wedges of 135
    // degrees. Counter-clockwise starts 270 degrees back and ends at the start angle.
    const float start = fill.startAngle - (fill.way == Fill::Way::Clockwise ? 0 : 2 * halfSweep);
    for (const float from : {start, start + halfSweep}) {
        ClippedPolygon<Vec2> wedge = polygon;
        CutAtHand(wedge, whole, from, 1);
        CutAtHand(wedge, whole, from + halfSweep, -1);
        emit(wedge);
    }
}

void Pass::AddSprite(const Sprite& sprite, const Rect& given, Color color, const SpriteStyle& style) {
    if (Final(color).a < kInvisible || !(style.fill.amount > 0) || !(given.Width() > 0 && given.Height() > 0)) return;
    if (!OnScreen(given).Overlaps(scope.clip)) return;
    const Vec2 size = sprite.Size();
    const Vec2 fit = given.Size() / size;
    const Rect rect = style.keepAspect ? Rect::Around(given.Center(), size * std::min(fit.x, fit.y)) : given;
    const Vec2 unit = PixelsPerUnit(WithZ(rect.Center()));

    if (const Vec2 tile = style.tileSize; tile.x > 0 && tile.y > 0) {
        const Atlas::Region region = RegionOf(sprite, unit * tile / size);
        // A box 10 wide with tiles of 4 takes ceil(2.5) = 3 columns. The last is 2 wide and shows
        // uvs up to 0.5, cropped rather than squeezed.
        const Vec2 count = glm::ceil(rect.Size() / tile);
        Require(count.x * count.y <= kMostTiles, "a tiled sprite has too many tiles: make them larger");
        for (int y = 0; y < count.y; ++y) {
            for (int x = 0; x < count.x; ++x) {
                const Rect cell =
                    rect.Intersection({rect.min + Vec2(x, y) * tile, rect.min + Vec2(x + 1, y + 1) * tile});
                AddCell(region, cell, {{}, cell.Size() / tile}, rect, color, style);
            }
        }
        return;
    }
    const Vec4 border = sprite.Border();
    if (border == Vec4{})
        return AddCell(RegionOf(sprite, unit * rect.Size() / size), rect, {{0, 0}, {1, 1}}, rect, color, style);

    // Borders that do not fit shrink alike on both axes, so that round corners stay round.
    const Vec2 low{border.x, border.y};
    const Vec2 high{border.z, border.w};
    // Borders of 20 on both sides in a box 30 wide get 30 / 40 = 0.75 of their size. The floor
    // avoids dividing by zero where there is no border.
    const Vec2 room = rect.Size() / glm::max(low + high, 0.001f);
    const float scale = std::min({style.sliceScale, room.x, room.y});
    const Atlas::Region region = RegionOf(sprite, unit * scale);
    // When the borders use up all the room, the inner edges meet and AddCell drops the empty
    // middle cells.
    const Vec2 edges[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Vec2 uvs[] = {{0, 0}, low / size, 1.0f - high / size, {1, 1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddCell(region, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                    {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, rect, color, style);
        }
    }
}

void Pass::AddGlyphs(std::span<const TextQuad> quads, float pixelSize, float outline, Vec2 offset, Color color,
                     bool useMarkup) {
    for (const TextQuad& quad : quads) {
        if (!HasShape(quad)) continue;
        const Color own = useMarkup && quad.color ? quad.color->WithAlpha(quad.color->a * color.a) : color;
        AddGlyph(quad, gpu.atlas.Glyph(quad.character, pixelSize, outline), offset, own);
    }
}

// Glyphs without area must be skipped, as AddGlyph divides by the size of the box.
bool Pass::HasShape(const TextQuad& quad) {
    const Rect& shape = Font::Find(quad.character).box;
    return shape.Width() > 0 && shape.Height() > 0;
}

// A raster with a margin of 1 around a shape 10 wide spans -0.1 to 1.1 of the quad, so unclamped
// interpolation puts its corners outside while the letter itself fits the quad.
void Pass::AddGlyph(const TextQuad& quad, const Atlas::Region& region, Vec2 offset, Color color) {
    const Rect& shape = Font::Find(quad.character).box;
    // The raster reaches past the glyph's own box, which is what the quad stands for.
    const auto corner = [&](Vec2 uv) {
        const Vec2 at = (region.box.At(uv) - shape.min) / shape.Size();
        const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
        return Corner{WithZ(offset + LerpUnclamped(LerpUnclamped(bottomLeft, bottomRight, at.x),
                                                   LerpUnclamped(topLeft, topRight, at.x), at.y)),
                      uv, color};
    };
    AddPolygon(region, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Pass::AddText(TextBlock& text, const Rect& box, Color color) {
    if (Final(color).a < kInvisible) return;
    const std::span<const TextQuad> quads = text.Layout(box);
    if (quads.empty()) return;
    Rect covered{quads[0].corners[3], quads[0].corners[1]};
    for (const TextQuad& quad : quads)
        covered = {glm::min(covered.min, quad.corners[3]), glm::max(covered.max, quad.corners[1])};
    // Growing the box by half a letter size on each side leaves room for outline and shadow.
    if (!OnScreen(Rect::Around(covered.Center(), covered.Size() + text.FittedSize())).Overlaps(scope.clip)) return;

    const TextStyle& style = text.style;
    const Vec2 unit = PixelsPerUnit(WithZ(covered.Center()));
    const float pixelSize = std::max(unit.x, unit.y) * text.FittedSize();
    const float outline = style.outlineWidth / style.size;
    const bool layered = outline > 0 || style.shadowColor.a > 0;
    if (layered && Final(color).a < 1 - kInvisible) {
        // Drawn layer by layer, a see-through text would show its outline and shadow through its fill. Each letter
        // is drawn instead as it shows opaque, which then fades as a whole.
        Atlas::Lettering look{.fill = color.WithAlpha(1),
                              .outline = style.outlineColor,
                              .outlineWidth = outline,
                              .shadow = style.shadowColor,
                              .shadowOffset = style.shadowOffset / text.FittedSize()};
        const Color fade = kWhite.WithAlpha(color.a);
        for (const TextQuad& quad : quads) {
            if (!HasShape(quad)) continue;
            look.fill = quad.color ? *quad.color : color.WithAlpha(1);
            AddGlyph(quad, gpu.atlas.Lettered(quad.character, pixelSize, look), {}, fade);
        }
        return;
    }
    const Color fade{1, 1, 1, color.a};
    // Shadow, outline and fill must be added in this order, each covering the one before. The
    // shadow takes the outline's width too.
    if (style.shadowColor.a > 0)
        AddGlyphs(quads, pixelSize, outline, style.shadowOffset, style.shadowColor * fade, false);
    if (outline > 0) AddGlyphs(quads, pixelSize, outline, {}, style.outlineColor * fade, false);
    AddGlyphs(quads, pixelSize, 0, {}, color, true);
}

// The draw keeps pointers to the mesh and the material, so both must outlive the drawing of the
// pass.
void Pass::AddMesh(const Mesh& mesh, Color color, bool castsShadow) {
    color = Final(color);
    if (color.a < kInvisible || mesh.Data().indices.empty()) return;
    const Bounds bounds = mesh.LocalBounds().Transformed(transform);
    // Without a depth test even an opaque mesh depends on drawing order, so it counts as blended.
    const bool blended = material->blend != Blend::Auto || color.a < 1 - kInvisible || !material->depthTest;
    const MeshDraw draw{&mesh,
                        material,
                        transform,
                        color,
                        glm::dot(bounds.Center() - view.position, ViewForward()),
                        glm::determinant(glm::mat3(transform)) < 0,
                        castsShadow};

    const bool dense = color.a > 0.5f && material->blend != Blend::Additive;
    // Shadows are settled before the view test below, because a mesh out of sight can still throw
    // its shadow into the picture.
    if (castsShadow && dense && view.shadowStrength > 0 && scope.screenGroup == 0 &&
        MaySee(view.shadowViewProjection, bounds))
        shadowCasters.push_back(draw);
    if (!MaySee(view.viewProjection, bounds)) return;
    // Inside a group, solid meshes too must keep their place among the commands.
    if (!blended && !scope.inGroup) return solidMeshes.push_back(draw);
    ++CommandFor(blended ? Command::Kind::BlendedMeshes : Command::Kind::SolidMeshes, 0).count;
    orderedMeshes.push_back(draw);
}

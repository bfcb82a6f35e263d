/*
 * Draws sprites, lines, trails and text into an offscreen frame and checks the colours at chosen
 * points. The scenes are laid out so that a wrong order, blend or shape would give another colour
 * at one of those points. Some tests count pixels or draw calls instead, to catch wrong areas and
 * lost batching. The last two need no frame: they check text layout and the decoding of pictures.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/drawing.h"

namespace {

SpriteRenderer& Square(Vec3 position, float side, Color color, int order = 0) {
    return Node::Create("Square", position).Add<SpriteRenderer>(Sprite{}, Vec2{side}, color, order);
}

TEST_F(Drawing, SpritesAreSortedByOrderThenDepthAndBlended) {
    // Order outranks depth: this square is the farthest away but has the highest order of those
    // left, so it is drawn over the others. Blue and green share order 0, and there the nearer
    // blue covers green.
    Square({0, 0, 5}, 2, kRed.WithAlpha(0.5f), 1);
    Square({0, 0, 0}, 4, kBlue);
    Square({0, 0, 1}, 6, kGreen);
    Square({0, 0, 0}, 8, kWhite, 9).node().Destroy();
    Draw();
    // Half red over blue. The next points lie just outside one square and inside the next larger
    // one. The last would be white if the destroyed square were still drawn.
    EXPECT_TRUE(Shows({0, 0, 0}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows({1.5f, 0, 0}, kBlue));
    EXPECT_TRUE(Shows({2.5f, 0, 0}, kGreen));
    EXPECT_TRUE(Shows({3.5f, 0, 0}, kBlack));
}

TEST_F(Drawing, ADrawingIsUprightAndSharpAtAnySize) {
    const Sprite flag = Sprite::FromSvg(
        R"(<svg viewBox="0 0 4 6"><path d="M0 0h4v6H0z" fill="#00f"/><path d="M0 0h2v3H0z" fill="#f00"/></svg>)");
    auto& renderer = Node::Create("Flag").Add<SpriteRenderer>(flag, Vec2{4, 6});
    for (const int scale : {1, 2}) {
        Draw(scale);
        // One unit is 60 pixels at scale 1 and 120 at scale 2, so this stays two pixels from the
        // border between the colours at either size. A blurred border would spoil the colours
        // there.
        const float twoPixels = 2.0f / 60 / scale;
        EXPECT_TRUE(Shows({-twoPixels, 1, 0}, kRed));
        EXPECT_TRUE(Shows({twoPixels, 1, 0}, kBlue));
        EXPECT_TRUE(Shows({-1, -1, 0}, kBlue));
    }
    renderer.style.flipX = true;
    Draw();
    EXPECT_TRUE(Shows({1, 1, 0}, kRed));
}

TEST_F(Drawing, ATranslucentDrawingIsUprightSmallAndTooLargeToShareAPage) {
    const Sprite flag = Sprite::FromSvg(R"(<svg viewBox="0 0 4 6"><path d="M2 0h2v6H2zM0 3h2v3H0z" fill="#00f"/>)"
                                        R"(<path d="M0 0h2v3H0z" fill="#fff" fill-opacity=".5"/></svg>)");
    auto& renderer = Node::Create("Flag").Add<SpriteRenderer>(flag, Vec2{4, 6});
    // 360 pixels high, then 810: more than a shared page takes.
    for (const float scale : {1.0f, 2.25f}) {
        renderer.size = Vec2{4, 6} * scale;
        Draw();
        // White at half opacity over black gives mid grey. The left half is blue below and the
        // right half is blue throughout, so a picture upside down would show blue here.
        EXPECT_TRUE(Shows(Vec3{-1, 1.5f, 0} * scale, {0.5f, 0.5f, 0.5f})) << scale;
        EXPECT_TRUE(Shows(Vec3{1, -1.5f, 0} * scale, kBlue)) << scale;
    }
}

TEST_F(Drawing, NineSlicedCornersDoNotStretch) {
    Node::Create("Card").Add<SpriteRenderer>(Sprite::RoundedRect(100), Vec2{8, 4});
    Draw();
    // The card reaches to x = 4 and y = 2. This point lies in the cut-off part of a rounded
    // corner, while the next two lie close to an edge but one unit away from a corner, where a
    // stretched curve would still cut in.
    EXPECT_TRUE(Shows({3.9f, 1.9f, 0}, kBlack));
    EXPECT_TRUE(Shows({3, 1.95f, 0}, kWhite));
    EXPECT_TRUE(Shows({-3.95f, -1, 0}, kWhite));
}

TEST_F(Drawing, FillsShowTheirShare) {
    using enum Fill::Way;
    struct Case {
        Fill fill;
        Vec3 shown;
        Vec3 hidden;
    };
    // The square spans -2 to 2, so a quarter from the left ends at x = -1, between the two points
    // of the first case. Turning fills start at the top, and the last one starts half a turn on,
    // at the bottom: its eighth ends at the diagonal to the lower left.
    const Case cases[] = {
        {{FromLeft, 0.25f}, {-1.5f, 0, 0}, {-0.5f, 0, 0}},
        {{FromTop, 0.5f}, {0, 1, 0}, {0, -1, 0}},
        {{Clockwise, 0.25f}, {1, 1, 0}, {-1, 1, 0}},
        {{CounterClockwise, 0.75f}, {1, -1, 0}, {1, 1, 0}},
        {{Clockwise, 0.125f, 180}, {-0.5f, -1.5f, 0}, {-1.5f, -0.5f, 0}},
    };
    SpriteRenderer& square = Square({}, 4, kWhite);
    for (const Case& c : cases) {
        square.style.fill = c.fill;
        Draw();
        EXPECT_TRUE(Shows(c.shown, kWhite));
        EXPECT_TRUE(Shows(c.hidden, kBlack));
        // Four units are 240 pixels, so a fill of 0.25 should light about 14,400 of 57,600.
        EXPECT_NEAR(CountPixels([](Color pixel) { return pixel.r > 0.5f; }) / (240.0f * 240), c.fill.amount, 0.01f);
    }
}

TEST_F(Drawing, ACameraDrawsItsLayersIntoATextureThatAShaderColours) {
    Camera& hidden = Camera::Orthographic("Hidden", 8, kClear);
    // Drawn before the main camera, so that the texture is filled by the time the plane shows it.
    hidden.order = -1;
    hidden.layers = LayerBit(5);
    hidden.target = Texture::Target(0.5f);
    // Without this the main camera would draw the red square itself, next to its picture on the
    // plane.
    camera.layers = ~LayerBit(5);
    Square({0, 4, 0}, 2, kRed).node().SetLayer(5);
    auto& plane = Node::Create("Plane").Add<SpriteRenderer>(Sprite::FromTexture(hidden.target), Vec2{9, 16});
    plane.SetMaterial(Material::Custom(
        Shader::FromSource("uniform vec4 _Ink; vec4 Surface() { return vec4(_Ink.rgb, Sample(vUv).a); }")));
    // The shader takes only alpha from the texture, so the red square comes out green, and the
    // clear background leaves the black behind the plane.
    plane.SharedMaterial()->Set("_Ink", kGreen);
    Draw();
    EXPECT_TRUE(Shows({0, 4, 0}, kGreen));
    EXPECT_TRUE(Shows({0, -4, 0}, kBlack));

    camera.flipY = true;
    Draw();
    EXPECT_TRUE(Shows({0, -4, 0}, kGreen));
}

TEST_F(Drawing, ABrokenShaderIsReportedOnceAndDrawnPlain) {
    Square({}, 2, kRed).SetMaterial(Material::Custom(Shader::FromSource("nonsense")));
    Draw();
    Draw();
    EXPECT_TRUE(Shows({}, kRed));
    // Two draws with the same broken shader leave exactly one error. Taking it here is also what
    // lets the test read the message.
    EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr("does not compile")));
}

TEST_F(Drawing, SharedMaterialsRepaintEveryUserAndOwnOnesAreCopiedWithTheNode) {
    const auto paint = Material::Unlit(kRed);
    Square({-2, 0, 0}, 1, kWhite).SetMaterial(paint);
    SpriteRenderer& own = Square({0, 0, 0}, 1, kWhite);
    own.SetMaterial(paint);
    // The copy is taken while the paint is still red. The change to green below therefore reaches
    // the first square but not this one.
    own.OwnMaterial();
    // Owning on the copied node splits it from the original, so blue does not spread back to the
    // middle square.
    own.node().Copy({.position = Vec3{2, 0, 0}}).Need<SpriteRenderer>().OwnMaterial().color = kBlue;
    paint->color = kGreen;
    // Three different materials still go out in one call.
    EXPECT_EQ(Draw().drawCalls, 1);
    EXPECT_TRUE(Shows({-2, 0, 0}, kGreen));
    EXPECT_TRUE(Shows({0, 0, 0}, kRed));
    EXPECT_TRUE(Shows({2, 0, 0}, kBlue));
}

TEST_F(Drawing, ALineFollowsItsNodeWithRoundEndsAndATrailFades) {
    auto& line = Node::Create("Line", {0, 4, 0}).Add<LineRenderer>();
    // The repeated point makes a piece of no length, which has no direction of its own and must
    // not break the corner.
    line.points = {{-2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    line.width = 1;
    auto& trail = Node::Create("Comet", {-3, -4, 0}).Add<TrailRenderer>();
    trail.width = 1;
    for (int i = 0; i < 12; ++i) {
        trail.node().Translate({0.5f, 0, 0});
        world.RunFrame();
    }
    Draw();
    // With half a width of 0.5, these points test the middle, the round ends and the outside of
    // the corner: {2.3, 3.7} is 0.42 from the corner at {2, 4}. The last is on the trail, two
    // units behind its head.
    for (const Vec3 point : {Vec3{0, 4.4f, 0}, {-2.4f, 4, 0}, {2.3f, 3.7f, 0}, {2, 6.4f, 0}, {1, -4, 0}})
        EXPECT_TRUE(Shows(point, kWhite));
    // 0.64 from the line's end at {-2, 4}: a square end would cover it, a round one does not.
    EXPECT_TRUE(Shows({-2.45f, 4.45f, 0}, kBlack));
    world.RunFor(0.3f);
    Draw();
    EXPECT_TRUE(Shows({1, -4, 0}, kBlack));
}

TEST_F(Drawing, ATrailLeftOnAMovingCarrierMovesWithIt) {
    Node& belt = Node::Create("Belt");
    auto& trail = Node::Create("Ball", {0, -4, 0}).Add<TrailRenderer>();
    trail.width = 0.5f;
    trail.carrier = belt;
    // The ball climbs straight up while the belt slides right: the trail lies on a slant behind it.
    for (int i = 0; i < 8; ++i) {
        trail.node().Translate({0, 0.25f, 0});
        belt.Translate({0.25f, 0, 0});
        world.RunFrame();
    }
    Draw();
    // The ball passed y = -3 after four steps. The belt has since moved four more steps of 0.25,
    // which carried that part of the trail to x = 1.
    EXPECT_TRUE(Shows({1, -3, 0}, kWhite));
    // Where the trail would lie if it had stayed on the ball's own path.
    EXPECT_TRUE(Shows({0, -3.2f, 0}, kBlack));
    trail.carrier = {};
    world.RunFrame();
    Draw();
    EXPECT_TRUE(Shows({1, -3, 0}, kBlack));
}

TEST_F(Drawing, TextHasMarkupAnOutlineAndOtherScripts) {
    auto& label = Node::Create("Label").Add<WorldText>("<color=#00FF00>Ж</color>語", 3, kBlue);
    label.Style().outlineWidth = 0.15f;
    label.Style().outlineColor = kRed;
    Draw();
    EXPECT_EQ(label.block.PlainText(), "Ж語");
    // Green comes from the markup, blue from the label's base colour and red from the outline.
    // Exact equality counts just pixels that one colour covers fully, not the smoothed edges.
    for (const Color color : {kRed, kGreen, kBlue})
        EXPECT_GT(CountPixels([&](Color pixel) { return pixel == color; }), 3000);
}

TEST_F(Drawing, AFadingOutlinedTextFadesAsAWholeAndShowsNoOutlineThroughItsFill) {
    // Order -1 keeps the blue square behind the label, so that the text has something to blend
    // with.
    Square({0, 0, 0}, 9, kBlue, -1);
    auto& label = Node::Create("Label").Add<WorldText>("", 5);
    label.Style().outlineWidth = 0.5f;
    const struct {
        float alpha;
        Vec2 shadowOffset;
        Color fill;  // by markup
    } cases[] = {{0.25f, {}, kWhite},           {0.5f, {}, kWhite}, {0.75f, {}, kWhite},
                 {0.5f, {0.2f, -0.3f}, kWhite}, {0.5f, {}, kRed},   {1, {0.2f, -0.3f}, kWhite}};
    for (const auto& [alpha, shadowOffset, fill] : cases) {
        SCOPED_TRACE(testing::Message() << "alpha " << alpha << ", shadow " << shadowOffset.x << ", " << fill.ToHex());
        label.SetText("<color=#" + fill.ToHex() + ">HH</color>");
        label.SetAlpha(alpha);
        label.Style().shadowOffset = shadowOffset;
        label.Style().shadowColor = shadowOffset == Vec2{} ? kClear : kBlack;
        // The square, then all the letters at once.
        EXPECT_LE(Draw().drawCalls, 2);
        // Inside the letters the fill blends once with the blue; on the rim the ink does.
        const auto count = [&](Color wanted) {
            return CountPixels([&](Color pixel) {
                const Color gap = pixel - wanted;
                return glm::length(Vec3{gap.r, gap.g, gap.b}) < 0.04f;
            });
        };
        // At alpha 0.5 a white fill over blue gives {0.5, 0.5, 1}. Were the ink blended in beneath
        // it first, blue would drop to 0.75 and miss the tolerance. The next line looks for the
        // rim, where black ink leaves {0, 0, 0.5}.
        EXPECT_GT(count(fill * alpha + kBlue * (1 - alpha)), 2000);
        EXPECT_GT(count({0, 0, 1 - alpha}), 1000);
    }
}

TEST_F(Drawing, AThousandSpritesAndLabelsShareADrawCall) {
    for (int i = 0; i < 1000; ++i) {
        const auto [row, column] = std::div(i, 25);
        Node& node =
            Node::Create("Item", {static_cast<float>(column) * 0.3f - 4, static_cast<float>(row) * 0.3f - 6, 0});
        node.Add<SpriteRenderer>(i % 2 ? Sprite::Circle() : Sprite{}, Vec2{0.25f}, Color::FromHsv(i * 0.01f, 1, 1));
        node.Add<WorldText>(std::to_string(i), 0.1f);
    }
    EXPECT_EQ(Draw().drawCalls, 1);
}

TEST(TextLayout, WrapsShrinksAndGivesEachCharacterAQuad) {
    TextBlock block;
    block.SetText("one two three\nfour");
    const Vec2 loose = block.Measure();
    const Rect box{{0, 0}, {loose.x * 0.7f, 1000}};
    // The narrower box breaks the longer line once: two lines become three, 1.5 times the height.
    EXPECT_FLOAT_EQ(block.Measure(box.Width()).y, loose.y * 1.5f);

    block.style.shrinkToFit = true;
    ASSERT_EQ(block.Layout(box).size(), block.Text().size());
    // With shrinking on, the letters get smaller until the longer line fits, so the size falls by
    // the same 0.7 as the width.
    EXPECT_NEAR(block.FittedSize(), block.style.size * 0.7f, 2);
    // Spaces and line breaks have quads too but may lie outside the box.
    for (const TextQuad& quad : block.Layout(box)) EXPECT_TRUE(quad.character <= U' ' || box.Contains(quad.corners[1]));

    const Object listener;
    // Listeners get the quads themselves, not a copy: what they change is what Layout returns.
    block.onLayout.Subscribe(listener, [](std::span<TextQuad> quads) { quads[0].corners[0].x = -7; });
    block.Invalidate();
    EXPECT_EQ(block.Layout(box)[0].corners[0].x, -7);
}

TEST(Pictures, OnlyPngAndJpegAreDecoded) {
    // The last one starts with a proper PNG signature but has no picture after it, so a check of
    // the signature alone would not do.
    for (const std::string_view bytes : {"", "<html>", "<svg width='9' height='9'/>", "\x89PNG\r\n\x1a\ncut short"})
        EXPECT_EQ(Texture::Decode(bytes), nullptr);
}

}  // namespace

/*
 * Checks the numeric helpers, colours, rectangles and vectors, then animation curves and gradients
 * together with their JSON forms. Expected values are worked out by hand, and a tolerance is used
 * where float rounding may differ. Readers fill a target passed by reference and return false with
 * an error text on bad data. The curve and gradient tests also require that a failed read leaves
 * the target as it was, and that data written to JSON text reads back equal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/MathJson.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"

using namespace engine;
using nlohmann::json;

TEST(Mathf, RepeatPingPongAndDeltaAngle) {
    struct Case { float t, length, repeat, pingPong; };
    // For -0.25 and length 1, Repeat gives 0.75, while PingPong folds 1.75 within its period of 2
    // down to 0.25. A length of zero gives 0 instead of dividing by it.
    for (const Case& c : {Case{0.25f, 1, 0.25f, 0.25f}, Case{1.25f, 1, 0.25f, 0.75f}, Case{-0.25f, 1, 0.75f, 0.25f},
                          Case{2.0f, 1, 0.0f, 0.0f}, Case{3.0f, 0, 0.0f, 0.0f}}) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
    }
    // The difference takes the shorter way round: 10 - 350 is -340, which is the same turn as +20.
    // Half a turn comes out as +180, as 540 shows.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(-720, 90), 90);
}

TEST(Mathf, ClampWithCrossedBoundsTakesMinimumFirst) {
    // A view larger than its allowed area has min > max; the minimum wins below, the maximum above.
    EXPECT_FLOAT_EQ(Mathf::Clamp(-5, 2, 1), 2);
    EXPECT_FLOAT_EQ(Mathf::Clamp(5, 2, 1), 1);
    // Lerp limits the factor to 1 before mixing; the unclamped form carries on past the end.
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
    // In float, 0.1 + 0.2 need not equal 0.3 exactly, so the comparison allows a small difference,
    // yet one smaller than 0.001 at 1.
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Color, EightBitRoundTripsAndClamps) {
    Color32 grey(119, 103, 103, 191);
    EXPECT_EQ(Color32(grey.ToColor()), grey);
    // Channels are clamped before scaling, so 2 and -1 become 255 and 0. Half is 127.5 and rounds
    // up to 128.
    EXPECT_EQ(Color32(Color(2.0f, -1.0f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));
    EXPECT_NEAR(Color32(120, 255, 64).ToColor().r, 0.47058824f, 1e-6f);
    // Alpha is mixed like the other channels: from 1 towards 0, a quarter of the way gives 0.75.
    Color mid = Color::Lerp(Color::Black(), Color::White().WithAlpha(0), 0.25f);
    EXPECT_FLOAT_EQ(mid.r, 0.25f);
    EXPECT_FLOAT_EQ(mid.a, 0.75f);
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
    EXPECT_EQ(Color(), Color::Clear());  // a zeroed colour field
    // Alpha defaults to 1 when three channels are given, but to 0 when none are.
    EXPECT_EQ(Color(1, 1, 1), Color::White());
}

TEST(Rect, EdgesCentreAndContainment) {
    Rect r = Rect::MinMaxRect(-2, -1, 2, 3);
    EXPECT_EQ(r.Center(), Vector2(0, 1));
    // The maximum edges belong to the rectangle for Contains, although Overlaps below does not
    // count a shared edge.
    EXPECT_TRUE(r.Contains({2, 3}));
    EXPECT_FALSE(r.Contains({2.01f, 0}));
    // Negative sizes are allowed, and the edges are sorted: x runs from 2 - 4 = -2 to 2, and y
    // from 3 - 4 = -1 to 3.
    Rect flipped(2, 3, -4, -4);
    EXPECT_FLOAT_EQ(flipped.XMin(), -2);
    EXPECT_FLOAT_EQ(flipped.YMax(), 3);
    EXPECT_TRUE(r.Overlaps(Rect(1, 2, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(2, 0, 1, 1)));  // touching edges only
    // Size::Aspect is height over width, the inverse of a camera's aspect.
    EXPECT_FLOAT_EQ(Size(1080, 1920).Aspect(), 1920.0f / 1080.0f);
}

TEST(Vector, LerpClampsAndUnclampedOvershoots) {
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 0}, 2.0f), Vector3(10, 20, 0));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 0}, 1.5f), Vector3(15, 30, 0));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {4, 4}, 0.25f), Vector2(1, 1));
    // A zero vector has no direction; it stays zero rather than turning into NaN.
    EXPECT_EQ(Vector2(0, 0).Normalized(), Vector2(0, 0));
    EXPECT_NEAR(Vector3(3, 4, 0).Normalized().x, 0.6f, 1e-6f);
}

TEST(AnimationCurve, HermiteSegmentsHitKeysAndFollowTangents) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    // The slope is 4 / 2, so half a second gives 1. The tangents must be per unit of time, or the
    // segment of length 2 would not be straight.
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-5f);

    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5f);
    // With s = 0.25 this is 0.1875 - 0.03125 = 0.15625, which is below the straight line because
    // the start is flat.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-5f);  // 3s^2 - 2s^3

    // Up and down: 0 at 0, 1 at 0.5, 0 at 1, flat at the top.
    AnimationCurve arc({{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}});
    EXPECT_FLOAT_EQ(arc.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(arc.Evaluate(1.0f), 0.0f);
    EXPECT_NEAR(arc.Evaluate(0.25f), arc.Evaluate(0.75f), 1e-5f);
    // The rising tangent of 4 over a segment of 0.5 adds 0.125 * 0.5 * 4 = 0.25 to the flat
    // curve's 0.5, so the value is 0.75.
    EXPECT_GT(arc.Evaluate(0.25f), 0.5f);

    // The fields are time, value, in tangent and out tangent. An infinite tangent cannot go into
    // the Hermite formula; it means that the value is held until the next key.
    AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    // With no mode set, times outside the keys take the value of the nearest end key.
    EXPECT_FLOAT_EQ(c.Evaluate(-3), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(7), 1);
    c.SetPostWrapMode(WrapMode::Loop);
    EXPECT_NEAR(c.Evaluate(2.25f), 0.25f, 1e-5f);
    c.SetPostWrapMode(WrapMode::PingPong);
    // The second pass runs backwards, so 1.25 maps to 2 - 1.25 = 0.75.
    EXPECT_NEAR(c.Evaluate(1.25f), 0.75f, 1e-5f);
    // The two sides wrap independently: the earlier time loops while the later side stays on
    // PingPong.
    c.SetPreWrapMode(WrapMode::Loop);
    EXPECT_NEAR(c.Evaluate(-0.25f), 0.75f, 1e-5f);
    // Neither NaN nor infinity can be reduced to a place between the keys. Infinity gives the last
    // key's value even though PingPong is set.
    EXPECT_FLOAT_EQ(c.Evaluate(NAN), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(INFINITY), 1);
    // A curve without keys evaluates to 0, and a single key gives its value at any time, so
    // neither needs a segment.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0);
    EXPECT_FLOAT_EQ(AnimationCurve({{0.4f, 7}}).Evaluate(3), 7);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
    AnimationCurve c;
    c.AddKey(1, 10);
    c.AddKey(0, 0);
    // The result is the index at which the key landed, here between the two existing keys.
    EXPECT_EQ(c.AddKey(0.5f, 5), 1);
    ASSERT_EQ(c.Length(), 3);
    EXPECT_FLOAT_EQ(c.Keys()[2].value, 10);
}

TEST(AnimationCurve, FromJsonReadsKeysAndWrapModesAndRoundTrips) {
    // The keys are deliberately out of order, and some tangents and the pre-wrap mode are left
    // out, to test sorting and defaults.
    auto j = json::parse(R"({"keys": [{"time": 1, "value": 2, "inTangent": -1},
                                      {"time": 0, "value": 0, "outTangent": 2}],
                             "postWrapMode": "PingPong"})");
    AnimationCurve c;
    std::string error;
    ASSERT_TRUE(AnimationCurve::FromJson(j, c, &error)) << error;
    ASSERT_EQ(c.Length(), 2);
    EXPECT_EQ(c.Keys()[0], (Keyframe{0, 0, 0, 2}));
    EXPECT_EQ(c.Keys()[1], (Keyframe{1, 2, -1, 0}));
    EXPECT_EQ(c.PreWrapMode(), WrapMode::Clamp);
    EXPECT_EQ(c.PostWrapMode(), WrapMode::PingPong);

    AnimationCurve bare;
    // A bare array of keys is accepted in place of an object and gets the default wrap modes.
    ASSERT_TRUE(AnimationCurve::FromJson(json::parse(R"([{"time": 0.5, "value": 1}, {"time": 0, "value": 0}])"), bare,
                                         &error)) << error;
    EXPECT_EQ(bare, AnimationCurve({{0, 0}, {0.5f, 1}}));

    // JSON numbers cannot express infinity, so these tangents have to be written as strings to
    // survive.
    AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, -INFINITY, 0}});
    for (const AnimationCurve& original : {c, step}) {
        AnimationCurve back;
        // Going through dumped text, rather than the JSON value in memory, shows that the written
        // form itself holds what the reader needs.
        ASSERT_TRUE(AnimationCurve::FromJson(json::parse(original.ToJson().dump()), back, &error)) << error;
        EXPECT_EQ(back, original);
    }
}

TEST(AnimationCurve, FromJsonRejectsBadDataAndKeepsTarget) {
    struct Case { const char* text; const char* error; };
    // The error text names the path to the bad value, including the key's index, and is compared
    // exactly, so a change of wording must be made here too.
    const Case cases[] = {
        {R"("curve")", "curve: expected an object or an array of keys"},
        {R"([1, 2])", "keys[0]: expected an object"},
        {R"({"keys": 3})", "keys: expected an array"},
        {R"({"keys": [{"value": 1}]})", "keys[0].time: missing"},
        {R"({"keys": [{"time": 0, "value": 0}, {"time": "x", "value": 1}]})", "keys[1].time: not a finite number"},
        {R"({"keys": [{"time": 0, "value": 0, "inTangent": "steep"}]})",
         "keys[0].inTangent: expected a number, \"Infinity\" or \"-Infinity\""},
        {R"({"keys": [], "preWrapMode": "Bounce"})", "preWrapMode: expected \"Clamp\", \"Loop\" or \"PingPong\""},
    };
    for (const Case& c : cases) {
        // The target starts with keys of its own, so a reader that clears or half fills it before
        // failing would be caught.
        AnimationCurve target = AnimationCurve::Linear(0, 1, 1, 2);
        std::string error;
        EXPECT_FALSE(AnimationCurve::FromJson(json::parse(c.text), target, &error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(target, AnimationCurve::Linear(0, 1, 1, 2));
    }
}

TEST(Gradient, BlendAndFixedEvaluation) {
    Gradient g;
    EXPECT_EQ(g.Evaluate(0.3f), Color::White());  // the default gradient

    // Colour and alpha have separate key lists, each entry being a value followed by its time.
    g.SetKeys({{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    Color c = g.Evaluate(0.25f);
    // At 0.25 the colour is a quarter of the way to blue, but alpha is halfway to its key at 0.5,
    // hence 0.75, 0.25 and 0.5.
    EXPECT_FLOAT_EQ(c.r, 0.75f);
    EXPECT_FLOAT_EQ(c.b, 0.25f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    // After the last alpha key its value holds, although the colour is still blending.
    EXPECT_FLOAT_EQ(g.Evaluate(0.9f).a, 0.0f);
    EXPECT_EQ(g.Evaluate(-1.0f), Color::Red());
    EXPECT_EQ(g.Evaluate(5.0f).WithAlpha(1), Color::Blue());

    // In Fixed mode the colour is that of the first key at or after the time: 0.25 already takes
    // the blue key at 1, and exactly 0 takes red.
    g.SetMode(GradientMode::Fixed);
    EXPECT_EQ(g.Evaluate(0.25f).WithAlpha(1), Color::Blue());
    EXPECT_EQ(g.Evaluate(0.0f).WithAlpha(1), Color::Red());
}

TEST(Gradient, FromJsonReadsHexAndFloatColoursAndRoundTrips) {
    auto j = json::parse(R"({"colorKeys": [{"time": 1, "color": "#19A381"}, {"time": 0, "color": [1, 0.5, 0]}],
                             "alphaKeys": [{"time": 0, "alpha": 0.25}]})");
    Gradient g;
    std::string error;
    ASSERT_TRUE(Gradient::FromJson(j, g, &error)) << error;
    // The hex pairs 19, A3 and 81 are 25, 163 and 129; alpha 0.25 is 63.75 and rounds to 64.
    EXPECT_EQ(Color32(g.Evaluate(1.0f)), Color32(25, 163, 129, 64));
    EXPECT_EQ(g.Evaluate(0.0f), Color(1, 0.5f, 0, 0.25f));
    EXPECT_EQ(g.Mode(), GradientMode::Blend);

    Gradient back;
    ASSERT_TRUE(Gradient::FromJson(json::parse(g.ToJson().dump()), back, &error)) << error;
    EXPECT_EQ(back, g);

    // An empty object is valid and replaces the keys read before with the default white gradient.
    ASSERT_TRUE(Gradient::FromJson(json::object(), back, &error));
    EXPECT_EQ(back.Evaluate(0.5f), Color::White());
}

TEST(Gradient, FromJsonRejectsBadDataAndKeepsTarget) {
    struct Case { const char* text; const char* error; };
    // A missing value and an unreadable one give different texts, and the bad value is quoted for
    // hex strings.
    const Case cases[] = {
        {R"({"mode": "Smooth"})", "mode: expected \"Blend\" or \"Fixed\""},
        {R"({"colorKeys": [{"time": 0}]})", "colorKeys[0].color: missing"},
        {R"({"colorKeys": [{"time": 0, "color": "#12345"}]})",
         "colorKeys[0].colour: expected \"#RRGGBB\" or \"#RRGGBBAA\", got \"#12345\""},
        {R"({"colorKeys": [{"time": 0, "color": [1, 2]}]})", "colorKeys[0].colour: expected an array of 3 or 4 numbers"},
        {R"({"alphaKeys": [{"time": 0, "alpha": null}]})", "alphaKeys[0].alpha: not a finite number"},
        {R"({"alphaKeys": {"time": 0}})", "alphaKeys: expected an array"},
    };
    for (const Case& c : cases) {
        Gradient target;
        // Green differs from the default white, so a target reset to the default on failure would
        // not pass.
        target.SetKeys({{Color::Green(), 0}}, {});
        Gradient before = target;
        std::string error;
        EXPECT_FALSE(Gradient::FromJson(json::parse(c.text), target, &error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(target, before);
    }
}

TEST(MathJson, ColoursAndVectors) {
    Color c;
    // Eight digits include alpha: the last pair, 80, is 128.
    EXPECT_TRUE(ColorFromJson("#FF000080", c));
    EXPECT_EQ(Color32(c), Color32(255, 0, 0, 128));
    EXPECT_FALSE(ColorFromJson("#GG0000", c));
    EXPECT_FALSE(ColorFromJson(json::array({1, 1, 1, 1, 1}), c));
    Vector3 v;
    // Two numbers are enough for a Vector3, and z becomes 0.
    EXPECT_TRUE(Vector3FromJson(json::array({1, 2}), v));
    EXPECT_EQ(v, Vector3(1, 2, 0));
    Vector2 w;
    std::string error;
    EXPECT_FALSE(Vector2FromJson(json::array({1, "a"}), w, &error));
    EXPECT_EQ(error, "vector[1]: not a finite number");
}

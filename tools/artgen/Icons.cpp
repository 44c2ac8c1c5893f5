/*
 * Draws icons by testing points against shapes. Small factories return closures that say whether a
 * point is inside, and Union, Clip, Turn and the like wrap them into larger ones by value.
 * DrawIcon picks a recipe by art and paints it in layers through Canvas, which samples the shape
 * at each pixel and blends the colour over what is there. The canvas pixels are the shared state,
 * so call order is stacking order.
 */
#include "Icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace artgen {

namespace {

// A shape is a test in picture units: y runs 0 (top) to 1 (bottom), x runs 0 to width/height.
using Shape = std::function<bool(float, float)>;
struct P { float x, y; };

Shape Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
Shape Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) { const float dx = (x - cx) / rx, dy = (y - cy) / ry; return dx * dx + dy * dy <= 1.0f; };
}
Shape Ring(float cx, float cy, float r0, float r1) {
    return [=](float x, float y) { const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy); return d >= r0 * r0 && d <= r1 * r1; };
}
Shape Rect(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}
Shape RoundRect(float x0, float y0, float x1, float y1, float r) {
    return [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        // qx and qy measure how far the point lies past the inner rectangle, which is r smaller on
        // all sides. In Block's tile (x0 = y0 = 0.08, r = 0.12) the point (0.10, 0.10) gives 0.10
        // for both, and 0.02 > 0.0144 puts it outside. Keep r within half the shorter side, or the
        // sides get cut in.
        const float qx = std::max({x0 + r - x, x - (x1 - r), 0.0f}), qy = std::max({y0 + r - y, y - (y1 - r), 0.0f});
        return qx * qx + qy * qy <= r * r;
    };
}
// A thick line with round ends.
Shape Seg(float x0, float y0, float x1, float y1, float r) {
    return [=](float x, float y) {
        // len is the squared length, so t runs from 0 at the start to 1 at the end, and the clamp
        // rounds the ends. For a segment from 0.38 to 0.62 at y 0.70, the point (0.70, 0.70) gives
        // t = 1.33, clamped to 1, and lies 0.08 from the end. Equal end points give t = 0 and a
        // plain circle.
        const float dx = x1 - x0, dy = y1 - y0, len = dx * dx + dy * dy;
        const float t = len > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len, 0.0f, 1.0f) : 0.0f;
        const float ex = x - (x0 + t * dx), ey = y - (y0 + t * dy);
        return ex * ex + ey * ey <= r * r;
    };
}
Shape Poly(std::vector<P> pts) {
    return [pts = std::move(pts)](float x, float y) {
        bool in = false;
        // Even-odd rule: in flips for each edge that crosses the point's row to its right, j being
        // the vertex before i. The y comparisons differ only when the edge spans the row, so a
        // horizontal edge never reaches the division by zero. An empty list skips the loop and
        // counts as outside.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
            if ((pts[i].y > y) != (pts[j].y > y) && x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) in = !in;
        return in;
    };
}
// Ten corners, 36 degrees apart, alternate between r1 at even i and r0 at odd i, so r1 is the
// tips' radius and r0 the notches'. Taking off a quarter turn puts corner 0 at (cx, cy - r1),
// straight up, as y grows downward.
Shape Star(float cx, float cy, float r0, float r1) {
    std::vector<P> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(M_PI) * (i / 5.0f) - static_cast<float>(M_PI) / 2;
        const float r = i % 2 ? r0 : r1;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Poly(pts);
}
Shape Union(Shape a, Shape b) { return [=](float x, float y) { return a(x, y) || b(x, y); }; }
Shape Minus(Shape a, Shape b) { return [=](float x, float y) { return a(x, y) && !b(x, y); }; }
Shape Clip(Shape a, Shape b) { return [=](float x, float y) { return a(x, y) && b(x, y); }; }
// The shape turned by deg degrees (clockwise on screen) about (cx, cy).
Shape Turn(Shape s, float deg, float cx = 0.5f, float cy = 0.5f) {
    // The sample point is turned backwards and then tested against the unturned shape, hence the
    // minus. With deg = 90, a point straight right of the centre is looked up straight above it,
    // so the shape's top shows on the right.
    const float a = -deg * static_cast<float>(M_PI) / 180.0f, c = std::cos(a), sn = std::sin(a);
    return [=](float x, float y) { const float dx = x - cx, dy = y - cy; return s(cx + dx * c - dy * sn, cy + dx * sn + dy * c); };
}
Shape Mirror(Shape s, float axis = 0.5f) { return [=](float x, float y) { return s(2 * axis - x, y); }; }

// Moves red, green and blue from c toward to by the share k and keeps c's alpha. k must stay
// within 0 to 1, since a channel outside 0 to 255 would spill into its neighbours.
// Darker(0x9E9E9EFF, 0.25f) takes 158 to 118.5, rounded to 119, giving 0x777777FF.
uint32_t Mix(uint32_t c, float k, uint32_t to) {
    auto ch = [](uint32_t v, int s) { return static_cast<float>((v >> s) & 0xFF); };
    uint32_t out = c & 0xFF;
    for (int s : {24, 16, 8}) out |= static_cast<uint32_t>(std::lround(ch(c, s) + (ch(to, s) - ch(c, s)) * k)) << s;
    return out;
}
uint32_t Darker(uint32_t c, float k) { return Mix(c, k, 0x000000FF); }
uint32_t Lighter(uint32_t c, float k) { return Mix(c, k, 0xFFFFFFFF); }
uint32_t Alpha(uint32_t c, uint32_t a) { return (c & 0xFFFFFF00u) | a; }

// Both axes are divided by the height, so a unit is as long across as down and circles stay round
// on wide canvases. A 240 by 120 canvas has an Aspect of 2, and x runs from 0 to 2. The image
// starts fully transparent.
class Canvas {
public:
    Canvas(int w, int h) : img_(w, h), unit_(static_cast<float>(h)) {}
    Image& Result() { return img_; }
    float Aspect() const { return img_.w / unit_; }

    // Fills the shape, shaded from lit at the top to darker at the bottom, with an outline of
    // `outline` picture units in a dark tone of the colour (0 for none).
    void Fill(const Shape& s, uint32_t color, float outline = 0.03f, bool shade = true) {
        if (outline > 0) {
            // The outline is the union of nine copies of the shape: one in place and eight shifted
            // by o, the diagonal ones by 0.7071 * o on both axes to move the same distance. The
            // body then covers it, leaving a rim outside the shape, so coordinates need o of room
            // to the canvas edge.
            const float o = outline, d = outline * 0.7071f;
            const P offs[] = {{0, 0}, {o, 0}, {-o, 0}, {0, o}, {0, -o}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
            Paint([&](float x, float y) { for (auto p : offs) if (s(x + p.x, y + p.y)) return true; return false; },
                  [&](float) { return Darker(color, 0.6f); });
        }
        // Shading goes by height on the canvas, not within the shape, so separate parts share one
        // light. Lightening falls from 0.18 at y = 0 to nothing at 0.5, where darkening starts and
        // grows to 0.2 at y = 1.
        Paint(s, [&](float y) { return shade ? Darker(Lighter(color, std::max(0.0f, 0.18f - y * 0.36f)), std::max(0.0f, y - 0.5f) * 0.4f) : color; });
    }
    void Flat(const Shape& s, uint32_t color) { Fill(s, color, 0, false); }

private:
    template <typename Tone>
    void Paint(const Shape& s, Tone tone) {
        // Nine samples per pixel soften the edges: hits / 9 is the share covered. A 112 by 112
        // canvas takes 112,896 shape tests per call, and Fill's outline pass multiplies that by up
        // to nine.
        constexpr int kSub = 3;
        for (int py = 0; py < img_.h; ++py)
            for (int px = 0; px < img_.w; ++px) {
                int hits = 0;
                for (int sy = 0; sy < kSub; ++sy)
                    for (int sx = 0; sx < kSub; ++sx)
                        if (s((px + (sx + 0.5f) / kSub) / unit_, (py + (sy + 0.5f) / kSub) / unit_)) ++hits;
                if (!hits) continue;
                const float y = (py + 0.5f) / unit_;
                Blend(img_.At(px, py), tone(y), hits / static_cast<float>(kSub * kSub));
            }
    }
    // Source-over blending with straight alpha: the division by oa undoes the weighting, so
    // transparency does not darken the stored colour. An opaque colour covering 4 of 9 samples of
    // an empty pixel stores alpha 113 and its own red, green and blue unchanged.
    static void Blend(uint32_t& dst, uint32_t src, float cover) {
        const float sa = (src & 0xFF) / 255.0f * cover, da = (dst & 0xFF) / 255.0f;
        const float oa = sa + da * (1 - sa);
        if (oa <= 0) return;
        uint32_t out = static_cast<uint32_t>(std::lround(oa * 255));
        for (int s : {24, 16, 8}) {
            const float sc = ((src >> s) & 0xFF), dc = ((dst >> s) & 0xFF);
            out |= static_cast<uint32_t>(std::lround((sc * sa + dc * da * (1 - sa)) / oa)) << s;
        }
        dst = out;
    }
    Image img_;
    float unit_;
};

constexpr uint32_t kWhite = 0xFFFFFFFF, kInk = 0x2B2118FF, kShine = 0xFFFFFFB0, kWood = 0x8D5A2BFF, kSteel = 0xB0BEC5FF;

// gap is the distance from cx to each eye, half of that between the two. Call this after the head
// is filled, or the head covers the eyes.
void Eyes(Canvas& c, float y, float gap, float r, float cx = 0.5f) {
    for (float s : {-1.0f, 1.0f}) {
        c.Fill(Circle(cx + s * gap, y, r), kWhite, 0.015f, false);
        c.Flat(Circle(cx + s * gap + 0.01f, y + 0.01f, r * 0.5f), kInk);
    }
}

// The ears come first so that the head ellipse hides their inner corners. Callers depend on the
// order too: horns are drawn before this call, the helmet after it.
void GoblinHead(Canvas& c, uint32_t skin) {
    c.Fill(Poly({{0.26f, 0.52f}, {0.04f, 0.30f}, {0.32f, 0.42f}}), skin);
    c.Fill(Mirror(Poly({{0.26f, 0.52f}, {0.04f, 0.30f}, {0.32f, 0.42f}})), skin);
    c.Fill(Ellipse(0.5f, 0.57f, 0.29f, 0.27f), skin);
    Eyes(c, 0.52f, 0.11f, 0.07f);
    c.Fill(Seg(0.38f, 0.70f, 0.62f, 0.70f, 0.025f), kInk, 0);
    c.Flat(Poly({{0.42f, 0.69f}, {0.46f, 0.69f}, {0.44f, 0.75f}}), kWhite);
    c.Flat(Poly({{0.54f, 0.69f}, {0.58f, 0.69f}, {0.56f, 0.75f}}), kWhite);
}

void Block(Canvas& c, const IconSpec& s) {
    c.Fill(RoundRect(0.08f, 0.08f, 0.92f, 0.92f, 0.12f), s.main, 0.035f);
    switch (s.art) {
        case Art::BlockStone:
            c.Flat(Circle(0.32f, 0.35f, 0.08f), Darker(s.main, 0.25f));
            c.Flat(Circle(0.66f, 0.58f, 0.11f), Darker(s.main, 0.25f));
            c.Flat(Circle(0.36f, 0.7f, 0.06f), Darker(s.main, 0.25f));
            break;
        case Art::BlockWood:
            for (float y : {0.33f, 0.55f, 0.77f}) c.Flat(Rect(0.1f, y - 0.012f, 0.9f, y + 0.012f), Darker(s.main, 0.35f));
            c.Flat(Ring(0.68f, 0.44f, 0.05f, 0.075f), Darker(s.main, 0.35f));
            break;
        default:
            c.Flat(Seg(0.24f, 0.42f, 0.42f, 0.22f, 0.035f), kShine);
            c.Flat(Seg(0.28f, 0.62f, 0.62f, 0.26f, 0.025f), kShine);
            break;
    }
    // Cracks and studs grow with the hit points.
    for (int i = 0; i < s.level; ++i) c.Fill(Circle(0.34f + 0.16f * i, 0.82f, 0.045f), s.accent, 0.015f, false);
}

void Chapter(Canvas& c, const IconSpec& s) {
    // The frame stretches with the canvas width, but the scenery has fixed x positions up to 2.0,
    // laid out for a canvas twice as wide as tall. On a wider one the right side stays bare.
    const float w = c.Aspect();
    const Shape frame = RoundRect(0.03f, 0.04f, w - 0.03f, 0.96f, 0.14f);
    c.Fill(frame, s.main, 0.03f);
    const Shape inside = RoundRect(0.09f, 0.1f, w - 0.09f, 0.9f, 0.1f);
    c.Flat(Clip(inside, Rect(0, 0.62f, w, 1)), Darker(s.main, 0.25f));
    switch (s.art) {
        case Art::ChapterForest:
            for (float x : {0.3f, 0.62f, 0.95f, 1.3f, 1.65f}) {
                c.Fill(Clip(inside, Rect(x - 0.025f, 0.62f, x + 0.025f, 0.82f)), kWood, 0.01f);
                c.Fill(Clip(inside, Poly({{x - 0.16f, 0.66f}, {x, 0.2f}, {x + 0.16f, 0.66f}})), s.accent, 0.015f);
            }
            break;
        case Art::ChapterCanyon:
            c.Fill(Clip(inside, Poly({{0.05f, 0.9f}, {0.35f, 0.3f}, {0.6f, 0.55f}, {0.9f, 0.22f}, {1.25f, 0.9f}})), s.accent, 0.015f);
            c.Fill(Clip(inside, Poly({{1.0f, 0.9f}, {1.35f, 0.35f}, {1.6f, 0.5f}, {1.8f, 0.3f}, {2.0f, 0.9f}})), Darker(s.accent, 0.15f), 0.015f);
            break;
        default:
            c.Fill(Clip(inside, Poly({{0.05f, 0.9f}, {0.55f, 0.25f}, {1.05f, 0.9f}})), s.accent, 0.015f);
            c.Fill(Clip(inside, Poly({{0.85f, 0.9f}, {1.4f, 0.18f}, {1.95f, 0.9f}})), s.accent, 0.015f);
            // Both caps share their peak with the mountain below and carry no Clip, so move the
            // two together.
            c.Flat(Poly({{0.42f, 0.42f}, {0.55f, 0.25f}, {0.68f, 0.42f}, {0.55f, 0.36f}}), kWhite);
            c.Flat(Poly({{1.25f, 0.37f}, {1.4f, 0.18f}, {1.55f, 0.37f}, {1.4f, 0.31f}}), kWhite);
            break;
    }
    // Fill grows its outline after the clipping, so the scenery's dark edges spill up to 0.015
    // past inside onto the border. Painting the border again last covers that spill.
    c.Fill(Minus(frame, inside), Lighter(s.main, 0.2f), 0.0f);
}

}  // namespace

// Only the chapter arts use the canvas width; the others are laid out in the unit square at the
// left, so pass w equal to h for them. h must be above 0, as coordinates are divided by it.
Image DrawIcon(const IconSpec& s, int w, int h) {
    Canvas c(w, h);
    switch (s.art) {
        case Art::Gem:
            c.Fill(Poly({{0.28f, 0.2f}, {0.72f, 0.2f}, {0.92f, 0.42f}, {0.5f, 0.9f}, {0.08f, 0.42f}}), s.main);
            c.Flat(Poly({{0.3f, 0.42f}, {0.5f, 0.9f}, {0.7f, 0.42f}}), Lighter(s.main, 0.25f));
            c.Flat(Poly({{0.36f, 0.2f}, {0.64f, 0.2f}, {0.7f, 0.42f}, {0.3f, 0.42f}}), Lighter(s.main, 0.45f));
            c.Flat(Rect(0.1f, 0.41f, 0.9f, 0.43f), Darker(s.main, 0.3f));
            c.Flat(Star(0.8f, 0.18f, 0.025f, 0.08f), kWhite);
            break;
        case Art::Rock:
            c.Fill(Poly({{0.16f, 0.72f}, {0.1f, 0.5f}, {0.3f, 0.26f}, {0.56f, 0.18f}, {0.82f, 0.34f}, {0.92f, 0.6f}, {0.76f, 0.82f}, {0.34f, 0.84f}}), s.main);
            c.Flat(Poly({{0.3f, 0.27f}, {0.56f, 0.19f}, {0.81f, 0.35f}, {0.6f, 0.46f}, {0.34f, 0.42f}}), Lighter(s.main, 0.3f));
            c.Fill(Seg(0.6f, 0.46f, 0.68f, 0.66f, 0.012f), Darker(s.main, 0.4f), 0);
            break;
        case Art::Log:
            c.Fill(Seg(0.3f, 0.52f, 0.7f, 0.52f, 0.22f), s.main);
            for (float y : {0.4f, 0.52f, 0.64f}) c.Flat(Seg(0.18f, y, 0.55f, y, 0.012f), Darker(s.main, 0.3f));
            c.Fill(Ellipse(0.72f, 0.52f, 0.14f, 0.22f), s.accent, 0.02f);
            c.Flat(Minus(Ellipse(0.72f, 0.52f, 0.09f, 0.15f), Ellipse(0.72f, 0.52f, 0.07f, 0.12f)), Darker(s.accent, 0.3f));
            c.Flat(Ellipse(0.72f, 0.52f, 0.03f, 0.05f), Darker(s.accent, 0.3f));
            break;
        case Art::Meat:
            c.Fill(Union(Seg(0.56f, 0.44f, 0.8f, 0.2f, 0.05f), Union(Circle(0.82f, 0.12f, 0.06f), Circle(0.9f, 0.2f, 0.06f))), s.accent);
            c.Fill(Union(Circle(0.4f, 0.6f, 0.28f), Circle(0.56f, 0.44f, 0.17f)), s.main);
            c.Flat(Ellipse(0.34f, 0.5f, 0.09f, 0.05f), Lighter(s.main, 0.4f));
            break;
        case Art::IceCrystal:
            c.Fill(Poly({{0.5f, 0.08f}, {0.74f, 0.3f}, {0.74f, 0.7f}, {0.5f, 0.92f}, {0.26f, 0.7f}, {0.26f, 0.3f}}), s.main);
            c.Flat(Poly({{0.26f, 0.3f}, {0.5f, 0.46f}, {0.5f, 0.92f}, {0.26f, 0.7f}}), Darker(s.main, 0.18f));
            c.Flat(Poly({{0.5f, 0.08f}, {0.74f, 0.3f}, {0.5f, 0.46f}, {0.26f, 0.3f}}), Lighter(s.main, 0.45f));
            c.Flat(Seg(0.62f, 0.42f, 0.62f, 0.7f, 0.02f), kShine);
            break;
        case Art::Seed:
            c.Fill(Ellipse(0.62f, 0.22f, 0.14f, 0.07f), s.accent, 0.02f);
            c.Fill(Seg(0.5f, 0.34f, 0.56f, 0.22f, 0.02f), s.accent, 0.015f);
            c.Fill(Union(Circle(0.5f, 0.62f, 0.24f), Poly({{0.3f, 0.52f}, {0.5f, 0.28f}, {0.7f, 0.52f}})), s.main);
            c.Flat(Seg(0.5f, 0.36f, 0.5f, 0.8f, 0.012f), Darker(s.main, 0.3f));
            c.Flat(Ellipse(0.4f, 0.56f, 0.04f, 0.09f), Lighter(s.main, 0.35f));
            break;
        case Art::SnakeTail: {
            const P path[] = {{0.2f, 0.76f}, {0.42f, 0.72f}, {0.6f, 0.6f}, {0.7f, 0.42f}, {0.64f, 0.26f}, {0.5f, 0.2f}, {0.42f, 0.27f}};
            // Joining the pieces into one shape gives a single outline with no dark lines at the
            // joints. They thin out by 0.017 each, from radius 0.13 to 0.13 - 0.017 * 5 = 0.045.
            // The 7 is the path's length and must change with it.
            Shape body = Circle(0.2f, 0.76f, 0.13f);
            for (int i = 0; i + 1 < 7; ++i) body = Union(body, Seg(path[i].x, path[i].y, path[i + 1].x, path[i + 1].y, 0.13f - 0.017f * i));
            c.Fill(body, s.main);
            for (int i = 1; i < 6; ++i) c.Flat(Clip(body, Circle(path[i].x, path[i].y, 0.05f)), s.accent);
            break;
        }
        case Art::IceCore:
            c.Flat(Circle(0.5f, 0.5f, 0.42f), Alpha(s.main, 0x50));
            c.Fill(Circle(0.5f, 0.5f, 0.27f), s.main);
            c.Flat(Circle(0.5f, 0.5f, 0.13f), Lighter(s.main, 0.7f));
            c.Flat(Star(0.5f, 0.5f, 0.03f, 0.36f), Alpha(kWhite, 0xC0));
            break;
        case Art::Sword: {
            // Parts are built upright around x = 0.5 and turned by the same t, so they stay lined
            // up; -45 leans the tip to the upper left. The guard comes after blade and grip to
            // hide the gap between them, y 0.64 to 0.68.
            const float t = -45;
            c.Fill(Turn(Poly({{0.5f, 0.05f}, {0.57f, 0.16f}, {0.57f, 0.64f}, {0.43f, 0.64f}, {0.43f, 0.16f}}), t), s.main);
            c.Flat(Turn(Rect(0.49f, 0.16f, 0.51f, 0.6f), t), Lighter(s.main, 0.5f));
            c.Fill(Turn(Rect(0.46f, 0.68f, 0.54f, 0.86f), t), kWood);
            c.Fill(Turn(RoundRect(0.28f, 0.62f, 0.72f, 0.7f, 0.03f), t), s.accent);
            c.Fill(Turn(Circle(0.5f, 0.9f, 0.055f), t), s.accent);
            break;
        }
        case Art::Shovel: {
            const float t = 35;
            c.Fill(Turn(Union(Seg(0.5f, 0.12f, 0.5f, 0.6f, 0.035f), RoundRect(0.38f, 0.07f, 0.62f, 0.14f, 0.03f)), t), kWood);
            c.Fill(Turn(Poly({{0.36f, 0.58f}, {0.64f, 0.58f}, {0.64f, 0.78f}, {0.5f, 0.94f}, {0.36f, 0.78f}}), t), s.main);
            c.Flat(Turn(Rect(0.42f, 0.62f, 0.46f, 0.8f), t), kShine);
            break;
        }
        case Art::Shield: {
            // Scales the corners about the canvas centre (0.5, 0.5). At k = 0.8 the left edge
            // moves from 0.16 to 0.228, which leaves a rim of about 0.07 in the accent colour.
            auto shape = [](float k) {
                std::vector<P> p = {{0.16f, 0.14f}, {0.84f, 0.14f}, {0.84f, 0.48f}, {0.75f, 0.67f}, {0.5f, 0.92f}, {0.25f, 0.67f}, {0.16f, 0.48f}};
                for (auto& q : p) q = {0.5f + (q.x - 0.5f) * k, 0.5f + (q.y - 0.5f) * k};
                return Poly(p);
            };
            c.Fill(shape(1.0f), s.accent);
            c.Fill(shape(0.8f), s.main, 0.015f);
            // Here level is a switch: any value but 0 draws the same two seams.
            if (s.level) for (float x : {0.4f, 0.6f}) c.Flat(Clip(shape(0.8f), Rect(x - 0.01f, 0, x + 0.01f, 1)), Darker(s.main, 0.35f));
            c.Fill(Circle(0.5f, 0.45f, 0.09f), s.accent, 0.015f);
            break;
        }
        case Art::Bow: {
            const float t = -45;
            // The clip keeps the arc left of x = 0.44. The string stands on that same cut, and its
            // ends, 0.32 above and below the centre, land within the ring's thickness there (about
            // 0.29 to 0.36).
            c.Fill(Turn(Clip(Ring(0.62f, 0.5f, 0.34f, 0.4f), Rect(0, 0, 0.44f, 1)), t), s.main);
            c.Flat(Turn(Seg(0.44f, 0.18f, 0.44f, 0.82f, 0.008f), t), 0xF5F0E1FF);
            c.Fill(Turn(Seg(0.16f, 0.5f, 0.84f, 0.5f, 0.015f), t), kWood, 0.01f);
            c.Fill(Turn(Poly({{0.82f, 0.44f}, {0.95f, 0.5f}, {0.82f, 0.56f}}), t), kSteel, 0.015f);
            c.Fill(Turn(Poly({{0.36f, 0.5f}, {0.46f, 0.5f}, {0.4f, 0.42f}, {0.32f, 0.42f}}), t), s.accent, 0.01f);
            c.Fill(Turn(Poly({{0.36f, 0.5f}, {0.46f, 0.5f}, {0.4f, 0.58f}, {0.32f, 0.58f}}), t), s.accent, 0.01f);
            c.Fill(Turn(Rect(0.2f, 0.44f, 0.28f, 0.56f), t), s.accent, 0.01f);
            break;
        }
        case Art::Chest:
            c.Fill(RoundRect(0.12f, 0.44f, 0.88f, 0.86f, 0.04f), s.main);
            c.Fill(Union(RoundRect(0.12f, 0.2f, 0.88f, 0.46f, 0.12f), Rect(0.12f, 0.36f, 0.88f, 0.46f)), Lighter(s.main, 0.15f));
            for (float x : {0.27f, 0.73f}) c.Fill(Rect(x - 0.04f, 0.21f, x + 0.04f, 0.86f), s.accent, 0.015f);
            c.Fill(RoundRect(0.43f, 0.38f, 0.57f, 0.56f, 0.03f), s.accent, 0.02f);
            c.Flat(Union(Circle(0.5f, 0.45f, 0.025f), Rect(0.49f, 0.45f, 0.51f, 0.51f)), kInk);
            break;
        case Art::BlockStone:
        case Art::BlockWood:
        case Art::BlockIce: Block(c, s); break;
        case Art::Goblin: GoblinHead(c, s.main); break;
        case Art::GoblinHelmet:
            GoblinHead(c, s.main);
            c.Fill(Clip(Circle(0.5f, 0.46f, 0.31f), Rect(0, 0, 1, 0.42f)), s.accent);
            c.Fill(Rect(0.18f, 0.38f, 0.82f, 0.44f), Darker(s.accent, 0.2f), 0.015f);
            c.Fill(Poly({{0.47f, 0.16f}, {0.5f, 0.04f}, {0.53f, 0.16f}}), Darker(s.accent, 0.2f), 0.015f);
            break;
        case Art::GoblinHorns:
            c.Fill(Poly({{0.3f, 0.38f}, {0.2f, 0.08f}, {0.4f, 0.33f}}), s.accent);
            c.Fill(Mirror(Poly({{0.3f, 0.38f}, {0.2f, 0.08f}, {0.4f, 0.33f}})), s.accent);
            GoblinHead(c, s.main);
            c.Fill(Seg(0.32f, 0.42f, 0.44f, 0.46f, 0.02f), kInk, 0);
            c.Fill(Seg(0.68f, 0.42f, 0.56f, 0.46f, 0.02f), kInk, 0);
            break;
        case Art::Snake:
            c.Fill(Ellipse(0.5f, 0.72f, 0.34f, 0.17f), s.main);
            c.Fill(Ellipse(0.5f, 0.66f, 0.22f, 0.1f), Darker(s.main, 0.1f));
            c.Fill(Seg(0.46f, 0.62f, 0.52f, 0.34f, 0.09f), s.main);
            c.Fill(Ellipse(0.54f, 0.3f, 0.16f, 0.12f), s.main);
            c.Fill(Union(Seg(0.62f, 0.38f, 0.76f, 0.42f, 0.012f), Seg(0.76f, 0.42f, 0.8f, 0.38f, 0.012f)), 0xE53935FF, 0);
            Eyes(c, 0.27f, 0.07f, 0.04f, 0.54f);
            for (float x : {0.3f, 0.5f, 0.7f}) c.Flat(Clip(Ellipse(0.5f, 0.72f, 0.34f, 0.17f), Circle(x, 0.8f, 0.05f)), s.accent);
            break;
        case Art::Yeti:
            c.Fill(Union(Circle(0.5f, 0.52f, 0.36f), Union(Circle(0.24f, 0.3f, 0.1f), Circle(0.76f, 0.3f, 0.1f))), s.main);
            c.Fill(Ellipse(0.5f, 0.58f, 0.22f, 0.19f), s.accent, 0.015f);
            Eyes(c, 0.52f, 0.08f, 0.05f);
            c.Fill(Ellipse(0.5f, 0.68f, 0.1f, 0.04f), kInk, 0);
            c.Flat(Poly({{0.43f, 0.66f}, {0.47f, 0.66f}, {0.45f, 0.71f}}), kWhite);
            c.Flat(Poly({{0.53f, 0.66f}, {0.57f, 0.66f}, {0.55f, 0.71f}}), kWhite);
            break;
        case Art::Vine:
            c.Fill(Ellipse(0.26f, 0.4f, 0.14f, 0.07f), s.accent);
            c.Fill(Ellipse(0.76f, 0.56f, 0.14f, 0.07f), s.accent);
            c.Fill(Union(Seg(0.5f, 0.92f, 0.42f, 0.6f, 0.07f), Seg(0.42f, 0.6f, 0.54f, 0.3f, 0.06f)), s.main);
            c.Fill(Circle(0.54f, 0.28f, 0.17f), s.main);
            Eyes(c, 0.27f, 0.07f, 0.045f, 0.54f);
            c.Fill(Seg(0.48f, 0.36f, 0.6f, 0.36f, 0.015f), kInk, 0);
            break;
        case Art::Buddha:
            c.Fill(Ellipse(0.2f, 0.54f, 0.07f, 0.16f), s.main);
            c.Fill(Ellipse(0.8f, 0.54f, 0.07f, 0.16f), s.main);
            c.Fill(Circle(0.5f, 0.18f, 0.12f), Darker(s.main, 0.15f));
            c.Fill(Circle(0.5f, 0.52f, 0.31f), s.main);
            c.Fill(Seg(0.34f, 0.5f, 0.44f, 0.5f, 0.018f), kInk, 0);
            c.Fill(Seg(0.56f, 0.5f, 0.66f, 0.5f, 0.018f), kInk, 0);
            c.Flat(Circle(0.5f, 0.36f, 0.03f), s.accent);
            c.Fill(Clip(Ring(0.5f, 0.6f, 0.08f, 0.105f), Rect(0, 0.64f, 1, 1)), kInk, 0);
            break;
        case Art::PlantBoss:
            c.Fill(Seg(0.5f, 0.95f, 0.5f, 0.6f, 0.05f), s.accent);
            for (int i = 0; i < 8; ++i) {
                const float a = i * static_cast<float>(M_PI) / 4;
                // Petals sit 45 degrees apart, each with its own outline, so later ones overlap
                // earlier ones. The disc drawn after them has radius 0.24 and hides their inner
                // ends, which start 0.15 from the centre.
                c.Fill(Circle(0.5f + 0.28f * std::cos(a), 0.44f + 0.28f * std::sin(a), 0.13f), s.main);
            }
            c.Fill(Circle(0.5f, 0.44f, 0.24f), Lighter(s.main, 0.35f));
            c.Fill(Ellipse(0.5f, 0.48f, 0.16f, 0.1f), 0x4A0E0EFF, 0.015f);
            for (float x : {0.4f, 0.5f, 0.6f}) c.Flat(Poly({{x - 0.035f, 0.39f}, {x + 0.035f, 0.39f}, {x, 0.47f}}), kWhite);
            Eyes(c, 0.3f, 0.09f, 0.045f);
            break;
        case Art::Snowman:
            c.Fill(Circle(0.5f, 0.72f, 0.24f), s.main);
            c.Fill(Circle(0.5f, 0.38f, 0.18f), s.main);
            c.Fill(Rect(0.3f, 0.2f, 0.7f, 0.24f), kInk, 0.01f);
            c.Fill(Rect(0.38f, 0.04f, 0.62f, 0.22f), kInk, 0.01f);
            c.Flat(Rect(0.38f, 0.15f, 0.62f, 0.19f), s.accent);
            c.Flat(Circle(0.44f, 0.35f, 0.025f), kInk);
            c.Flat(Circle(0.56f, 0.35f, 0.025f), kInk);
            c.Fill(Poly({{0.49f, 0.4f}, {0.66f, 0.43f}, {0.49f, 0.45f}}), 0xFB8C00FF, 0.01f);
            for (float y : {0.62f, 0.72f, 0.82f}) c.Flat(Circle(0.5f, y, 0.025f), kInk);
            break;
        case Art::ChapterForest:
        case Art::ChapterCanyon:
        case Art::ChapterSnow: Chapter(c, s); break;
        case Art::StarDoor:
        case Art::StarChest:
        case Art::StarElite:
            c.Fill(Star(0.5f, 0.54f, 0.2f, 0.44f), s.main, 0.035f);
            if (s.art == Art::StarDoor) c.Fill(Union(Circle(0.5f, 0.52f, 0.08f), Rect(0.42f, 0.52f, 0.58f, 0.68f)), s.accent, 0.015f);
            else if (s.art == Art::StarChest) c.Fill(RoundRect(0.38f, 0.48f, 0.62f, 0.66f, 0.03f), s.accent, 0.015f);
            else c.Fill(Turn(Union(Seg(0.5f, 0.42f, 0.5f, 0.64f, 0.03f), Rect(0.42f, 0.6f, 0.58f, 0.63f)), 0, 0.5f, 0.54f), s.accent, 0.015f);
            c.Flat(Ellipse(0.4f, 0.4f, 0.06f, 0.03f), kShine);
            break;
        case Art::RoundButton:
            c.Fill(RoundRect(0.06f, 0.06f, 0.94f, 0.94f, 0.24f), s.main, 0.035f);
            c.Flat(RoundRect(0.14f, 0.12f, 0.86f, 0.46f, 0.16f), Alpha(kWhite, 0x40));
            c.Fill(Minus(RoundRect(0.06f, 0.06f, 0.94f, 0.94f, 0.24f), RoundRect(0.12f, 0.12f, 0.88f, 0.88f, 0.19f)), s.accent, 0);
            break;
    }
    // Result returns a reference, so without the move the pixels would be copied; c is about to be
    // destroyed and can give them up.
    return std::move(c.Result());
}

}  // namespace artgen

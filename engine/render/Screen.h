#pragma once
// The size of the drawable screen in pixels. The frame driver sets it at start-up and whenever
// the window is resized; cameras, canvases and input read it. Screen coordinates throughout the
// engine are pixels with the origin at the bottom left and y up.
namespace engine {

class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    // Non-positive sizes are ignored (a minimised window reports 0).
    static void SetSize(int width, int height) {
        if (width > 0 && height > 0) {
            width_ = width;
            height_ = height;
        }
    }
    static void Reset() { width_ = 540, height_ = 960; }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
};

}  // namespace engine

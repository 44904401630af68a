#include <gtest/gtest.h>

#include <SDL.h>

#include "eng/core/Diagnostics.h"
#include "eng/render/Renderer.h"
#include "support/TempDir.h"

namespace {

using Zandrel::TestSupport::TempDir;

// SDL's dummy video driver gives a real window object without a display, so
// the windowed path (logical size, read back, window to design) runs here.
class WindowedRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!driver || std::string(driver) != "dummy")
            GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
        r = eng::Renderer::createWindowed("test");
        if (!r) GTEST_SKIP() << "no window available";
    }
    void TearDown() override { r.reset(); }
    std::unique_ptr<eng::Renderer> r;
};

TEST_F(WindowedRenderer, MapsWindowPointsThroughTheShowAllViewport) {
    ASSERT_NE(r->window(), nullptr);
    EXPECT_FALSE(r->headless());
    struct Case {
        int w, h;
    };
    const Case sizes[] = {{960, 540}, {1280, 1024}, {1000, 400}};
    for (const Case& c : sizes) {
        SDL_SetWindowSize(r->window(), c.w, c.h);
        int w = 0, h = 0;
        SDL_GetWindowSize(r->window(), &w, &h);
        const eng::Viewport v =
            eng::Renderer::showAll(static_cast<float>(w), static_cast<float>(h));
        const eng::Vec2 centre = r->windowToDesign(w / 2.f, h / 2.f);
        EXPECT_NEAR(centre.x, 960.f, 1.f) << w << "x" << h;
        EXPECT_NEAR(centre.y, 540.f, 1.f) << w << "x" << h;
        // The viewport's top-left corner is the design area's top-left.
        const eng::Vec2 corner = r->windowToDesign(v.x, v.y);
        EXPECT_NEAR(corner.x, 0.f, 0.5f) << w << "x" << h;
        EXPECT_NEAR(corner.y, 1080.f, 0.5f) << w << "x" << h;
    }
}

TEST_F(WindowedRenderer, ReadsTheFrameBackInDesignCoordinates) {
    SDL_SetWindowSize(r->window(), 960, 540);
    r->beginFrame();
    r->fillRect(eng::Affine::identity(), {0, 0, 960, 1080}, {0, 0, 255, 255});
    EXPECT_EQ(r->pixelAt(400, 900), eng::Color4B(0, 0, 255, 255));
    EXPECT_EQ(r->pixelAt(1400, 900), eng::Color4B(0, 0, 0, 255));
    SDL_Surface* frame = r->readFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(frame->w, 0);
    EXPECT_NEAR(static_cast<float>(frame->w) / static_cast<float>(frame->h), 16.f / 9.f, 0.02f);
    SDL_FreeSurface(frame);
    r->endFrame();
    // Once presented the pixels are gone: reading fails instead of giving
    // whatever the window holds.
    eng::DiagnosticCapture diagnostics;
    EXPECT_EQ(r->readFrame(), nullptr);
    TempDir tmp;
    EXPECT_FALSE(r->savePng(tmp.path() + "late.png"));
    EXPECT_EQ(diagnostics.count("eng: the window's frame was already presented"), 2)
        << diagnostics.text();
    r->beginFrame();
    SDL_Surface* again = r->readFrame();
    EXPECT_NE(again, nullptr);
    SDL_FreeSurface(again);
}

}  // namespace

namespace {

// Puts an environment variable back as it was when the guard goes.
class EnvGuard {
public:
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) saved_ = v, had_ = true;
    }
    ~EnvGuard() {
        if (had_)
            setenv(name_, saved_.c_str(), 1);
        else
            unsetenv(name_);
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* name_;
    std::string saved_;
    bool had_ = false;
};

// Without any display SDL would fall back to its off-screen driver and the
// game would run in a window nobody can see; a windowed start must fail
// instead, so the player gets a message.
TEST(WindowedRendererWithoutDisplay, RefusesTheInvisibleFallbackDriver) {
    EnvGuard display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    // An empty runtime folder: no display server to find there, and the
    // display libraries have nothing to complain about.
    EnvGuard runtime("XDG_RUNTIME_DIR");
    TempDir runtimeDir;
    setenv("XDG_RUNTIME_DIR", runtimeDir.path().c_str(), 1);
    eng::DiagnosticCapture diagnostics;
    if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video already started by another test";
    std::unique_ptr<eng::Renderer> r = eng::Renderer::createWindowed("test");
    if (r) {
        // A console driver that really shows a picture (for example KMS/DRM).
        const std::string picked = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        EXPECT_NE(picked, "offscreen");
        EXPECT_NE(picked, "dummy");
    } else {
        EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO)) << "a failed start must not leave video running";
        EXPECT_EQ(diagnostics.count("eng: "), 1) << diagnostics.text();
    }
}

}  // namespace

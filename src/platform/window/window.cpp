#include "platform/window/window.h"

#include <SDL.h>
#include <SDL_opengles2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/input/input_system.h"
#include "engine/render/gl_object.h"
#include "engine/render/screen.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/window/event_feed.h"
#include "platform/window/server_clock.h"

// Last, for the X headers that it brings define names of their own.
#include <SDL_syswm.h>

namespace platform {
namespace {

constexpr glm::ivec2 kSmallestSize{640, 360};
/// The narrowest and the widest shapes that the interface lays out.
constexpr float kNarrowest = 4.0f / 3.0f, kWidest = 21.0f / 9.0f;
/// An event that waited longer belongs to a frame that stalled; it counts from then.
constexpr Uint32 kLongestWaitMilliseconds = 250;

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

/// SDL's video for as long as this lives.
struct Video {
    explicit Video(bool offscreen) {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
                   !std::getenv("SDL_VIDEODRIVER")) {
            throw std::runtime_error("there is no display to open a window on");
        }
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display");
        // Without gamepads the game is still playable.
        if (!offscreen) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    ~Video() { SDL_Quit(); }

    /// When no display answers, SDL quietly takes a driver that shows nothing.
    bool FellBackToNothing() const {
        return !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
               SDL_GetCurrentVideoDriver() == std::string_view("offscreen");
    }
};

SDL_Window* OpenWindow(const Window::Options& options) {
    constexpr std::pair<SDL_GLattr, int> kAttributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 24},
        {SDL_GL_STENCIL_SIZE, 8}};
    for (const auto& [attribute, value] : kAttributes) SDL_GL_SetAttribute(attribute, value);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    glm::ivec2 size = options.size;
    // Without a window manager nobody grants the full screen, and the window would keep the
    // windowed size while the game drew for the whole display: open it as large as the display.
    SDL_DisplayMode desktop{};
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        size = {desktop.w, desktop.h};
    }
    SDL_Rect usable{};
    const bool fit = options.fitDisplay && !options.fullscreen && !options.offscreen &&
                     SDL_GetDisplayUsableBounds(0, &usable) == 0;
    if (fit) size = Window::FitToDisplay(size, {usable.w, usable.h});
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    // A window manager's frame is known only once there is a window: it must fit too.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (window && fit && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
        const glm::ivec2 framed =
            Window::FitToDisplay(size, {usable.w - left - right, usable.h - top - bottom});
        if (framed != size) {
            SDL_SetWindowSize(window, framed.x, framed.y);
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    return window;
}

/// The display server's own stamp of an input event, and the event of SDL's that it becomes.
struct ServerStamp {
    Uint32 type = 0, time = 0;
};

/// A key's or a button's stamp from the X server, which says when it was pressed even when the
/// game took it in only at the next frame.
std::optional<ServerStamp> StampOf(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& event = message.msg.x11.event;
    switch (event.type) {
        case KeyPress: return ServerStamp{SDL_KEYDOWN, Uint32(event.xkey.time)};
        case KeyRelease: return ServerStamp{SDL_KEYUP, Uint32(event.xkey.time)};
        case ButtonPress: return ServerStamp{SDL_MOUSEBUTTONDOWN, Uint32(event.xbutton.time)};
        case ButtonRelease: return ServerStamp{SDL_MOUSEBUTTONUP, Uint32(event.xbutton.time)};
        case MotionNotify: return ServerStamp{SDL_MOUSEMOTION, Uint32(event.xmotion.time)};
        default: return std::nullopt;
    }
#else
    static_cast<void>(message);
    return std::nullopt;
#endif
}

std::string ReadClipboard() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

template <class Function>
Function* FindGl(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

glm::ivec2 Window::FitToDisplay(glm::ivec2 wanted, glm::ivec2 room) {
    if (room.x <= 0 || room.y <= 0 || (wanted.x <= room.x && wanted.y <= room.y)) return wanted;
    const float shape = std::clamp(float(room.x) / float(room.y), kNarrowest, kWidest);
    glm::ivec2 size{room.x, int(std::lround(float(room.x) / shape))};
    if (size.y > room.y) size = {int(std::lround(float(room.y) * shape)), room.y};
    return size;
}

struct Window::Parts {
    explicit Parts(const Options& options)
        : video(options.offscreen), offscreen(options.offscreen) {}

    /// Tells the engine the size in pixels, and gives the pixels to one of the window's points.
    float Measure() const {
        int width = 0, height = 0, points = 0;
        SDL_GL_GetDrawableSize(window.get(), &width, &height);
        SDL_GetWindowSize(window.get(), &points, nullptr);
        engine::Screen::Resize(width, height);
        return float(width) / std::max(points, 1);
    }

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
    EventFeed feed;
    bool offscreen, minimised = false;
    /// Taken from SDL while idling; SDL stamps each with its ticks as it takes it in.
    std::vector<SDL_Event> waiting;
    /// SDL's ticks when the server's next event happened: SDL hands over the server's message
    /// just before the event that it makes of it.
    ServerClock serverClock;
    std::optional<ServerStamp> stamped;

    /// Notes the server's stamp of the event that SDL takes in next.
    void Note(const SDL_Event& event) {
        stamped = StampOf(*event.syswm.msg);
        if (stamped) stamped->time = serverClock.Moved(stamped->time, event.common.timestamp);
    }
    /// When an event happened: by the server's stamp where there is one.
    Uint32 HappenedAt(const SDL_Event& event) {
        const std::optional<ServerStamp> stamp = std::exchange(stamped, std::nullopt);
        return stamp && stamp->type == event.type ? stamp->time : event.common.timestamp;
    }
};

Window::Window(const Options& options) : parts(std::make_unique<Parts>(options)) {
    if (parts->video.FellBackToNothing()) throw std::runtime_error("the display does not answer");
    parts->window.reset(OpenWindow(options));
    if (!parts->window) Fail("cannot open a window");
    parts->context.reset(SDL_GL_CreateContext(parts->window.get()));
    if (!parts->context) Fail("OpenGL ES 3.0 is not available");
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(parts->window.get(), kSmallestSize.x, kSmallestSize.y);
        // A late frame is shown at once where the driver can, so as not to halve the rate.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    }
    SDL_StopTextInput();
    if (!options.offscreen) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    parts->Measure();
}

Window::~Window() {
    engine::gl::ForgetContext();
}

void Window::Connect() {
    engine::input::Host& host = engine::World::Get<engine::input::InputSystem>().host;
    host.readClipboard = ReadClipboard;
    host.setTyping = [](bool typing) { typing ? SDL_StartTextInput() : SDL_StopTextInput(); };
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        host.hasTouchScreen |=
            SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT;
    }

    // A game that ends on a screen of its problem, before its services, has no device.
    if (!engine::World::Find<Services>()) return;
    Device& device = Services::GetDevice();
    device.window = {
        .setClipboard =
            [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; },
        .rumble = [this](int milliseconds) { parts->feed.Rumble(milliseconds); },
        .keepScreenAwake =
            [](bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }};
    device.facts.graphicsDevice = Renderer();
}

std::string Window::Renderer() const {
    const char* name = FindGl<const char*(GLenum)>("glGetString")(GL_RENDERER);
    return name ? name : "";
}

void Window::PollEvents() {
    engine::World& world = engine::World::Current();
    SDL_PumpEvents();
    const float pixelsPerPoint = parts->Measure();
    for (const SDL_Event& event : std::exchange(parts->waiting, {})) Handle(&event, pixelsPerPoint);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(&event, pixelsPerPoint);
    engine::World::Get<engine::input::InputSystem>().SetWaited(0);
    const bool minimised = SDL_GetWindowFlags(parts->window.get()) & SDL_WINDOW_MINIMIZED;
    if (std::exchange(parts->minimised, minimised) != minimised) world.SetMinimised(minimised);
}

void Window::Handle(const void* untyped, float pixelsPerPoint) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(untyped);
    engine::input::InputSystem& input = engine::World::Get<engine::input::InputSystem>();
    if (event.type == SDL_QUIT) {
        engine::World::Current().RequestQuit();
    } else if (event.type == SDL_SYSWMEVENT) {
        parts->Note(event);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input.ReleaseAll();
    } else {
        // Unsigned, so that the ticks may wrap.
        const Uint32 waited = SDL_GetTicks() - parts->HappenedAt(event);
        input.SetWaited(std::min(waited, kLongestWaitMilliseconds) / 1000.0f);
        parts->feed.Feed(event, pixelsPerPoint);
    }
}

void Window::WaitForEvents(double seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(std::max(seconds, 0.0)));
    for (Clock::time_point now = Clock::now(); now < until; now = Clock::now()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
        SDL_Event event;
        if (left.count() <= 0) {
            std::this_thread::sleep_until(until);
        } else if (SDL_WaitEventTimeout(&event, static_cast<int>(left.count()))) {
            if (event.type != SDL_SYSWMEVENT) {
                parts->waiting.push_back(event);
                continue;
            }
            // Its message lasts only until the next event is taken. Taken in at once, the event
            // after it needs no stamp, but it still tells the server's clock.
            parts->Note(event);
            parts->stamped.reset();
        }
    }
}

void Window::Present() {
    parts->offscreen ? FindGl<void()>("glFinish")() : SDL_GL_SwapWindow(parts->window.get());
}

bool Window::IsMinimised() const {
    return parts->minimised;
}

}  // namespace platform

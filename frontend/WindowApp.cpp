#include "frontend/WindowApp.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <vector>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "app/lib/ReplayRecorder.h"
#include "app/lib/StateDump.h"
#include "app/lib/WebSetup.h"
#include "frontend/FixedStepClock.h"
#include "frontend/FontSet.h"
#include "frontend/FrameStats.h"
#include "frontend/Gl.h"
#include "frontend/InputTranslator.h"
#include "frontend/SceneRenderer.h"
#include "frontend/MultisampleTarget.h"
#include "frontend/RenderScaleTarget.h"
#include "frontend/Screenshot.h"
#include "frontend/ScreenshotFiles.h"
#include "ui/InfoLineStack.h"
#include "core/Lang.h"
#include "frontend/SdlAudioDevice.h"
#include "frontend/Showcase.h"
#include "frontend/WidgetDrawer.h"
#include "scenes/GameFactory.h"

namespace bc::frontend {

struct WindowApp::Impl {
  explicit Impl(WindowOptions o) : options(std::move(o)) {}
  ~Impl();
  bool open();
  void refreshSize();
  void applyScreenSettings();
  void step(bool firstOfFrame);
  void render();
  void capture();

  WindowOptions options;
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  bool sdlUp = false, imguiUp = false;
  std::unique_ptr<FontSet> fonts;
  std::unique_ptr<SceneRenderer> scene;
  std::unique_ptr<RenderScaleTarget> scaleTarget = std::make_unique<RenderScaleTarget>();
  std::unique_ptr<MultisampleTarget> msaaTarget = std::make_unique<MultisampleTarget>();
  int maxSamples = 0;
  std::unique_ptr<WidgetDrawer> widgets;
  InputTranslator input;
  std::unique_ptr<Game> game;
  std::ofstream recordFile;
  std::unique_ptr<ReplayRecorder> recorder;
  int pixelW = 0, pixelH = 0;
  float pixelScale = 1;
  int swapApplied = -1;
  double seconds = 0;  // real time since the window opened, for the look only
  FrameStats frameStats;
};

WindowApp::WindowApp(WindowOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
WindowApp::~WindowApp() = default;

WindowApp::Impl::~Impl() {
  recorder.reset();
  game.reset();  // its sound device closes with it
  widgets.reset();
  scene.reset();
  scaleTarget.reset();
  msaaTarget.reset();
  if (imguiUp) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  fonts.reset();
  if (gl) SDL_GL_DeleteContext(gl);
  if (window) SDL_DestroyWindow(window);
  if (sdlUp) SDL_Quit();
}

bool WindowApp::Impl::open() {
  // SDL turns SIGTERM and SIGINT into a quit event, so closing from outside
  // ends the loop the same way as closing the window: the game hears it.
  const auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
    std::fprintf(stderr, "brindlecove: no display to open a window on; use --headless to play without one\n");
    return false;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "brindlecove: no display to open a window on (%s); use --headless to play without one\n",
                 SDL_GetError());
    return false;
  }
  sdlUp = true;
  // With no display SDL falls back to drawing off screen, where the game
  // would run unseen; only someone who asked for that driver gets it.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) && !set("SDL_VIDEODRIVER")) {
    std::fprintf(stderr, "brindlecove: no display to open a window on; use --headless to play without one\n");
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // The window itself is not multisampled: the farm's anti-aliasing is an
  // off-screen target the graphics preset can turn off (MultisampleTarget).
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
  window = SDL_CreateWindow("Brindlecove", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, flags);
  if (window) gl = SDL_GL_CreateContext(window);
  if (!window || !gl) {
    std::fprintf(stderr, "brindlecove: cannot open an OpenGL 3.3 window (%s); use --headless to play without one\n",
                 SDL_GetError());
    return false;
  }
  SDL_GL_MakeCurrent(window, gl);
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the widget drawer keeps no settings file
  io.LogFilename = nullptr;
  ImGui_ImplSDL2_InitForOpenGL(window, gl);
  ImGui_ImplOpenGL3_Init("#version 330 core");
  imguiUp = true;
  fonts = std::make_unique<FontSet>();
  try {
    scene = std::make_unique<SceneRenderer>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brindlecove: %s\n", e.what());
    return false;
  }
  widgets = std::make_unique<WidgetDrawer>(*fonts);
  return true;
}

void WindowApp::Impl::refreshSize() {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GL_GetDrawableSize(window, &pixelW, &pixelH);
  pixelScale = ww > 0 ? static_cast<float>(pixelW) / static_cast<float>(ww) : 1.0f;
  if (game) {
    game->screen().width = pixelW;
    game->screen().height = pixelH;
  }
}

// Only the vertical sync follows the game. Its full-screen and resolution
// requests are a phone's (every farm asks for full screen at a reduced
// phone resolution); on a desktop the window stays as the player opened it.
void WindowApp::Impl::applyScreenSettings() {
  auto& s = game->screen();
  const int swap = s.vSyncCount > 0 ? 1 : 0;
  if (swap != swapApplied) {
    SDL_GL_SetSwapInterval(swap);
    swapApplied = swap;
  }
}

// One fixed step of the simulation. What the player did since the last
// drawn frame goes to the first step of this one.
void WindowApp::Impl::step(bool firstOfFrame) {
  if (firstOfFrame) input.flush(*game);
  if (recorder)
    recorder->step(*game, FixedStepClock::kStep);
  else
    game->step(FixedStepClock::kStep);
}

// A picture of what was just drawn, under the player's pictures folder with
// a name of its own, and a line on screen saying where it went.
void WindowApp::Impl::capture() {
  const std::filesystem::path folder =
      ScreenshotFiles::folder(ScreenshotFiles::systemEnvironment(), game->options().dataDir);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const platform::WallClock& clock = game->wallClock();
  const std::time_t t = std::chrono::system_clock::to_time_t(clock.nowLocal());
  std::tm parts{};
  gmtime_r(&t, &parts);  // nowLocal is already shifted to local time
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%y%m%d_%H%M%S", &parts);
  const std::filesystem::path file = ScreenshotFiles::uniqueName(folder, stamp);
  std::string error;
  if (!Screenshot::save(file.string(), pixelW, pixelH, &error)) {
    game->log().info("screenshot failed: " + error);
    return;
  }
  // The home folder as "~", so the line fits its box.
  std::string where = file.string();
  if (const char* home = std::getenv("HOME"); home && *home && where.rfind(std::string(home) + "/", 0) == 0)
    where = "~" + where.substr(std::strlen(home));
  std::string line = game->lang().Get("ekrangoruntusu");
  if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, where);
  InfoLineStack::showInfo(*game, line, 1);
}

void WindowApp::Impl::render() {
  refreshSize();
  if (fonts->prepare(static_cast<float>(pixelW) / 1080.0f)) {
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
  }
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // The widget drawer works in drawable pixels, like the engine's screen.
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(pixelW), static_cast<float>(pixelH));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  ImGui::NewFrame();
  ImDrawList* dl = ImGui::GetBackgroundDrawList();
  // The farm at the render scale, stretched over the window; the widgets
  // and the signs stay sharp at the window's own size.
  const float renderScale = game->screen().renderScale;
  const int sceneW = RenderScaleTarget::scaledSize(pixelW, renderScale);
  const int sceneH = RenderScaleTarget::scaledSize(pixelH, renderScale);
  const bool offscreen = (sceneW != pixelW || sceneH != pixelH) && scaleTarget->begin(sceneW, sceneH);
  const int drawW = offscreen ? sceneW : pixelW, drawH = offscreen ? sceneH : pixelH;
  const int samples = MultisampleTarget::samplesFor(game->screen().qualityLevel, maxSamples);
  const bool multisampled = msaaTarget->begin(drawW, drawH, samples);
  const bool drewScene = scene->draw(*game, drawW, drawH, seconds);
  if (multisampled) msaaTarget->resolve(offscreen ? scaleTarget->framebuffer() : 0);
  if (offscreen) scaleTarget->present(pixelW, pixelH);
  if (!drewScene) {
    glViewport(0, 0, pixelW, pixelH);
    glClearColor(0.75f, 0.89f, 0.95f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    widgets->drawBackdrop(dl, static_cast<float>(pixelW), static_cast<float>(pixelH), seconds);
  }
  if (offscreen) {
    // Signs were placed in the scaled picture's pixels.
    const float kx = static_cast<float>(pixelW) / static_cast<float>(drawW);
    const float ky = static_cast<float>(pixelH) / static_cast<float>(drawH);
    std::vector<SignLabel> signs = scene->labels();
    for (SignLabel& l : signs) {
      l.screen = {l.screen.x * kx, l.screen.y * ky};
      l.pixelHeight *= ky;
      l.pixelWidth *= kx;
    }
    widgets->drawSigns(dl, signs, static_cast<float>(pixelW) / 1080.0f);
  } else {
    widgets->drawSigns(dl, scene->labels(), static_cast<float>(pixelW) / 1080.0f);
  }
  widgets->draw(dl, *game, input.pointer(), seconds);
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

int WindowApp::run() {
  Impl& m = *impl_;
  if (!m.open()) return 1;
  m.game = GameFactory::make(m.options.game);
  WebSetup::install(*m.game);
  m.refreshSize();
  m.game->screen().fullScreen = m.options.fullscreen;
  std::string audioError;
  if (auto audio = SdlAudioDevice::open(&audioError))
    m.game->setAudioDevice(std::move(audio));
  else
    m.game->log().info("no sound: " + audioError);
  if (!m.fonts->haveDejaVu()) m.fonts->prepare(1);
  if (!m.options.record.empty()) {
    m.recordFile.open(m.options.record, std::ios::trunc);
    if (!m.recordFile) {
      std::fprintf(stderr, "brindlecove: cannot write %s\n", m.options.record.c_str());
      return 1;
    }
    m.recorder = std::make_unique<ReplayRecorder>(m.recordFile);
    m.recorder->begin(*m.game);
  }
  if (m.options.showcase)
    Showcase::load(*m.game);
  else
    m.game->boot();
  if (!m.fonts->missingReport().empty()) m.game->log().info(m.fonts->missingReport());

  const Uint64 freq = SDL_GetPerformanceFrequency();
  const auto since = [freq](Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(freq);
  };
  const Uint64 start = SDL_GetPerformanceCounter();
  Uint64 last = start;
  FixedStepClock clock;
  // Play time is simulated time: --quit-after S ends after exactly S * 60 steps.
  const long stepsToPlay =
      m.options.quitAfter > 0 ? std::max(1L, std::lround(std::ceil(m.options.quitAfter / FixedStepClock::kStep - 1e-6)))
                              : 0;
  const double minFrame = m.options.maxFps > 0 ? 1.0 / m.options.maxFps : 0.004;
  long played = 0;
  double awaySince = -1;
  bool pauseDelivered = false;
  int exitCode = 0;
  for (;;) {
    SDL_Event e;
    bool capture = false;
    while (SDL_PollEvent(&e)) {
      // F12 keeps a picture of the window, after this frame is drawn.
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12 && !e.key.repeat) capture = true;
      m.input.handle(e, *m.game, m.pixelScale);
    }
    if (m.input.quitRequested() || m.game->app().quitRequested()) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    m.seconds = since(start, now);
    const double elapsed = since(last, now);
    last = now;
    m.input.update(*m.game, m.seconds);
    if (m.input.minimised()) {
      // In the background the game does not run; it hears the pause first.
      if (!pauseDelivered) {
        m.step(true);
        ++played;
        pauseDelivered = true;
        awaySince = m.seconds;
      } else {
        SDL_WaitEventTimeout(nullptr, 100);
      }
      continue;
    }
    int steps = clock.advance(elapsed);
    if (pauseDelivered) {
      // The time away is wall-clock time only; the simulation picks up where it left.
      if (m.recorder) m.recorder->away(*m.game, m.seconds - awaySince);
      pauseDelivered = false;
      clock.reset();
      steps = 0;
    }
    if (stepsToPlay > 0) steps = static_cast<int>(std::min<long>(steps, stepsToPlay - played));
    for (int i = 0; i < steps && !m.game->app().quitRequested(); ++i) {
      m.step(i == 0);
      ++played;
    }
    m.applyScreenSettings();
    m.render();
    if (!m.options.frameStats.empty()) {
      const auto& c = m.scene->counters();
      m.frameStats.frame(m.seconds, {c.drawCalls, c.vertices, c.visuals, c.culled});
    }
    const bool timeUp = stepsToPlay > 0 && played >= stepsToPlay;
    if (timeUp && !m.options.screenshot.empty()) {
      std::string error;
      if (!Screenshot::save(m.options.screenshot, m.pixelW, m.pixelH, &error)) {
        std::fprintf(stderr, "brindlecove: screenshot failed: %s\n", error.c_str());
        exitCode = 1;
      } else {
        // What the picture shows, for scripts that check it.
        std::printf("%s\n", StateDump::state(*m.game).dump().c_str());
        std::fflush(stdout);
      }
    }
    if (capture) m.capture();
    SDL_GL_SwapWindow(m.window);
    if (timeUp) break;
    // Without vsync (some virtual displays) do not draw faster than asked,
    // or than ~240 fps when nothing was asked.
    const double spent = since(now, SDL_GetPerformanceCounter());
    if (spent < minFrame) SDL_Delay(static_cast<Uint32>((minFrame - spent) * 1000) + 1);
  }
  if (!m.options.frameStats.empty() && !m.frameStats.write(m.options.frameStats)) {
    std::fprintf(stderr, "brindlecove: cannot write %s\n", m.options.frameStats.c_str());
    exitCode = 1;
  }
  if (m.recorder) {
    m.recorder->quit(*m.game);
    m.recorder->finish(*m.game);
    m.recordFile.close();
    m.recorder.reset();
  } else {
    m.game->notifyQuit();
  }
  return exitCode;
}

}  // namespace bc::frontend

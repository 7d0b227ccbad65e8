// A recorded session — each frame's time step and input actions, window
// resizes, time in the background, the quit — replayed without a window
// ends in the state the recording ended in; a recording that lost anything
// does not.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <vector>

#include "ProbeScene.h"
#include "TempFolder.h"
#include "app/lib/ReplayPlayer.h"
#include "app/lib/ReplayRecorder.h"
#include "app/lib/StateDump.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameFactory.h"

namespace bc {
namespace {

using platform::InputAction;
using platform::Vec2;
using testing::ProbeScene;
using testing::TempFolder;
using K = InputAction::Kind;

// One frame of a played session: what the window saw before stepping.
struct Frame {
  // Seconds. The default keeps steps identical, which the test for runs of empty frames depends
  // on.
  float dt = 1.0f / 60.0f;
  std::vector<InputAction> actions;
  int width = 0, height = 0;  // a resize before the frame
  double away = 0;            // seconds in the background before the frame
};

// Frame times as a real window measures them: uneven, with a stall.
float unevenStep(int i) {
  if (i == 40) return 0.1f;  // a stall, clamped
  // 37 and 100 share no factor, so the steps do not repeat within 100 frames. They run from 0.004
  // to about 0.063 seconds; frame 1 gives 0.004 + 0.037 * 0.6 = 0.0262.
  return 0.004f + static_cast<float>((i * 37) % 100) / 1000.0f * 0.6f;
}

InputAction action(K kind, Vec2 at = {}) { return InputAction::at(kind, at); }

// The text of a recording and the hash of the live game it came from, taken after the quit.
struct Played {
  std::string recording;
  std::string liveHash;
};

// Plays frames on a new game and records them, as the window does.
// `frameFor` may look at the live game (where a button is now) to decide.
Played play(const std::filesystem::path& dir, std::uint32_t seed, const ReplayPlayer::Setup& setup, int frames,
            const std::function<Frame(Game&, int)>& frameFor) {
  std::stringstream out;
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = dir;
  o.seed = seed;
  o.headless = false;
  auto made = GameFactory::make(o);
  Game& game = *made;
  game.log().setSink([](const std::string&) {});
  // Setup comes before boot so that a scene it registers is the one that gets loaded.
  if (setup) setup(game);
  game.screen().width = 540;
  game.screen().height = 960;
  ReplayRecorder rec(out);
  // Comes after the screen size is set and before boot, so the recording starts from the size and
  // save the game boots with.
  rec.begin(game);
  game.boot();
  for (int i = 0; i < frames; ++i) {
    Frame f = frameFor(game, i);
    // The order matters: time away, then the resize, then the input, then the step that takes them
    // all in.
    if (f.away > 0) rec.away(game, f.away);
    if (f.width > 0) {
      game.screen().width = f.width;
      game.screen().height = f.height;
    }
    for (auto& a : f.actions) game.input().queue(a);
    rec.step(game, f.dt);
  }
  rec.quit(game);
  Played p;
  // Hashed after the quit, because quit handlers still write to the save. The text is taken only
  // after finish(), when the recorder has nothing more to add.
  p.liveHash = StateDump::hash(game);
  rec.finish(game);
  p.recording = out.str();
  return p;
}

ReplayResult replay(const std::string& recording, const ReplayPlayer::Setup& setup) {
  // A fresh folder for each replay, because the player refuses one that already holds a save. Seed
  // and size are not set here, as they come from the recording.
  TempFolder dir;
  std::istringstream in(recording);
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = dir.path();
  return ReplayPlayer::play(o, in, [&](Game& g) {
    g.log().setSink([](const std::string&) {});
    // Must be the setup used for recording, or the replay boots another scene.
    if (setup) setup(g);
  });
}

// The probe session: every kind of action the window makes, on uneven frames.
Frame probeFrame(Game& game, int i) {
  Frame f;
  f.dt = unevenStep(i);
  // The frame numbers depend on each other: presses end in later frames, the resize falls between
  // two uses of the button, and the time away follows the pause.
  switch (i) {
    case 5: f.actions = {action(K::Tap, ProbeScene::ballOnScreen(game))}; break;
    // Held until frame 12, so the press and the release reach the replay in different frames.
    case 8: {
      const Vec2 b = ProbeScene::buttonOnScreen(game);
      f.actions = {action(K::PointerDown, b)};
      break;
    }
    case 12: {
      const Vec2 b = ProbeScene::buttonOnScreen(game);
      f.actions = {action(K::PointerUp, b), action(K::Tap, b)};
      break;
    }
    case 20: f.actions = {action(K::PointerDown, {270, 300})}; break;
    case 21:
    case 22:
    // Three frames of (12, -7) add up to (36, -21), which is why the pointer started at (270, 300)
    // and is released at (306, 279).
    case 23: {
      InputAction d = action(K::Drag);
      d.delta = {12, -7};
      f.actions = {d};
      break;
    }
    case 24: f.actions = {action(K::PointerUp, {306, 279})}; break;
    case 30: {
      InputAction p = action(K::Pinch, {270, 480});
      p.scale = 1.21f;
      f.actions = {p};
      break;
    }
    case 33: {
      InputAction k = action(K::Key);
      k.text = "F2";
      InputAction t = action(K::Text);
      t.text = "hi";
      f.actions = {k, t, action(K::Back)};
      break;
    }
    // Addresses the field by its path instead of a screen point. The text is not plain ASCII, so
    // the recording has to keep its encoding intact.
    case 36: {
      InputAction t = action(K::TypeObject);
      t.path = ProbeScene::kFieldPath;
      t.text = "Çiftlik";
      f.actions = {t};
      break;
    }
    // Turns the screen to landscape. The later taps ask for their points again and so land on the
    // moved button and ball.
    case 45:
      f.width = 960;
      f.height = 540;
      break;
    // Losing focus is a Focus action with the flag left unset; it comes before the pause, and
    // frame 51 undoes the two in reverse order.
    case 50: {
      InputAction lost = action(K::Focus);
      InputAction pause = action(K::Pause);
      pause.flag = true;
      f.actions = {lost, pause};
      break;
    }
    case 51: {
      // The hour passes while the game is paused, and the probe's name shows it through the wall
      // clock.
      f.away = 3600;
      InputAction resume = action(K::Pause);
      InputAction focus = action(K::Focus);
      focus.flag = true;
      f.actions = {resume, focus};
      break;
    }
    case 55: {
      const Vec2 b = ProbeScene::buttonOnScreen(game);
      // Press, release and tap within one frame, unlike the held press of frames 8 to 12. This
      // makes the second saved "downs".
      f.actions = {action(K::PointerDown, b), action(K::PointerUp, b), action(K::Tap, b)};
      break;
    }
    case 56: f.actions = {action(K::Tap, ProbeScene::ballOnScreen(game))}; break;
    default: break;
  }
  return f;
}

// Removes the lines that contain `needle` (the first one only when `once`).
std::string without(const std::string& text, const std::string& needle, bool once = true) {
  std::istringstream in(text);
  std::string out, line;
  bool done = false;
  while (std::getline(in, line)) {
    // Works on whole lines, so removing an action also removes its frame with the frame's time
    // step and other actions.
    if (!done && line.find(needle) != std::string::npos) {
      done = once;
      continue;
    }
    out += line + "\n";
  }
  return out;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  // Changes the first match only and returns the text as it was when there is none.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(Replay, AProbeSessionWithUnevenFramesReplaysToTheSameState) {
  TempFolder dir;
  const Played p = play(dir.path(), 7, ProbeScene::install, 70, probeFrame);
  const ReplayResult r = replay(p.recording, ProbeScene::install);
  EXPECT_EQ(r.recordedHash, p.liveHash);
  EXPECT_EQ(r.hash, p.liveHash);
  EXPECT_TRUE(r.matches());
  EXPECT_EQ(r.frames, 70);

  // The session did what it says, so the equal hashes mean something.
  platform::SaveStore save(platform::SaveStoreOptions{dir.path(), {}, {}});
  EXPECT_EQ(save.loadText("typed"), "Çiftlik");
  EXPECT_EQ(save.loadInt("downs"), 2);  // the held press and the scripted press
  EXPECT_EQ(save.loadInt("pauses"), 1);
  EXPECT_FALSE(save.loadText("quitAt").empty());
  std::set<float> steps;
  // Looks only at lines that start with a frame time, which passes over the header, the resize and
  // the quit.
  std::istringstream lines(p.recording);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("{\"f\":", 0) == 0) steps.insert(nlohmann::json::parse(line)["f"].get<float>());
  EXPECT_GT(steps.size(), 20u) << "the frame times were uneven";
}

TEST(Replay, ARecordingThatLostAnythingEndsElsewhere) {
  TempFolder dir;
  const Played p = play(dir.path(), 7, ProbeScene::install, 70, probeFrame);
  struct Case {
    const char* lost;
    std::string recording;
  };
  // Each case damages the recording in one place. Moving the clock from 20xx to 21xx adds 36524 or
  // 36525 days; modulo 100000 seconds that leaves 73600 or 60000, so the probe's name still
  // changes. The last case alters the first frame, whose step is 0.004.
  const Case cases[] = {
      {"the first tap", without(p.recording, "\"k\":\"tap\"")},
      {"the drag", without(p.recording, "\"k\":\"drag\"")},
      {"the pinch", without(p.recording, "\"k\":\"pinch\"")},
      {"the keys", without(p.recording, "\"k\":\"key\"")},
      {"the typed name", without(p.recording, "typeObject")},
      {"the resize", without(p.recording, "{\"size\"")},
      {"the time away", without(p.recording, "{\"away\"")},
      {"the quit", without(p.recording, "{\"quit\"")},
      {"another seed", replaced(p.recording, "\"seed\":7", "\"seed\":8")},
      {"another start time", replaced(p.recording, "\"clock\":\"20", "\"clock\":\"21")},
      {"one frame time", replaced(p.recording, "\"f\":0.004", "\"f\":0.005")},
  };
  for (const Case& c : cases) {
    // Catches a needle that no longer occurs in the recording, which would otherwise replay the
    // intact session.
    ASSERT_NE(c.recording, p.recording) << c.lost << ": the case changed nothing";
    const ReplayResult r = replay(c.recording, ProbeScene::install);
    EXPECT_NE(r.hash, p.liveHash) << "without " << c.lost;
    EXPECT_FALSE(r.matches()) << "without " << c.lost;
  }
}

TEST(Replay, ASessionThatBeganOnAnExistingSaveCarriesIt) {
  TempFolder dir;
  {
    // The inner scope closes this store before the game opens the same folder.
    platform::SaveStore save(platform::SaveStoreOptions{dir.path(), {}, {}});
    save.saveInt("coins", 41);
    save.saveText("PlayerBusinessName", "Sunny Acres");
  }
  const Played p = play(dir.path(), 3, ProbeScene::install, 20, [](Game&, int i) {
    Frame f;
    f.dt = unevenStep(i);
    return f;
  });
  EXPECT_NE(p.recording.find("\"save\":\"U1FMaXRl"), std::string::npos) << "an SQLite image in the header";
  EXPECT_TRUE(replay(p.recording, ProbeScene::install).matches());

  // Started on an empty save instead, the same frames end elsewhere.
  const auto header = p.recording.substr(0, p.recording.find('\n'));
  // Replaces the header line alone. The rest is kept from its newline on, so the frames stay the
  // same and the lost save is the sole difference; the probe then starts without the 41 coins.
  auto j = nlohmann::json::parse(header);
  j["save"] = nullptr;
  const std::string blank = j.dump() + p.recording.substr(p.recording.find('\n'));
  EXPECT_FALSE(replay(blank, ProbeScene::install).matches());
}

TEST(Replay, RunsOfEmptyFramesAreOneLine) {
  TempFolder dir;
  const Played p = play(dir.path(), 1, ProbeScene::install, 600, [](Game&, int i) {
    Frame f;
    // Splits the session into 300 empty frames, one with an action, and 299 more empty ones.
    if (i == 300) f.actions = {action(K::Back)};
    return f;
  });
  std::size_t lines = 0;
  for (char c : p.recording) lines += c == '\n';
  // Leaves room for the header, two runs, the frame with the action and a few closing lines, but
  // not for a line per frame.
  EXPECT_LE(lines, 8u) << p.recording;
  EXPECT_NE(p.recording.find("\"n\":300"), std::string::npos);
  const ReplayResult r = replay(p.recording, ProbeScene::install);
  EXPECT_TRUE(r.matches());
  EXPECT_EQ(r.frames, 600);
}

TEST(Replay, TheRealGameFromBootToTheFarmReplays) {
  TempFolder dir;
  // Set when the English button is pressed. From then on the consent steps are skipped and the
  // release and the drags take over.
  bool tapped = false;
  const Played p = play(dir.path(), 11, nullptr, 60 * 12, [&](Game& game, int i) {
    Frame f;
    // Halved and shifted, the steps run from 0.01 to 0.058 seconds, so the 720 frames cover about
    // 18 seconds of play.
    f.dt = unevenStep(i) * 0.5f + 0.008f;
    // Answer the privacy notice and the consent screen, then click English
    // as a player would, once the language buttons are up.
    auto centre = [](const platform::GameObject* b) {
      const platform::Rect r = b->getComponent<platform::RectTransform>()->canvasRect();
      return b->getComponentInParent<platform::Canvas>()->canvasToScreen({r.x + r.w / 2, r.y + r.h / 2});
    };
    const platform::GameObject* accept = game.findPath("LanguagesCanvas/PrivacyPolicy/Prompt/Kutu/Accept");
    const platform::GameObject* agree = game.findPath("LanguagesCanvas/GDPR/Kutu/Agree");
    // The path lookup may find nothing in a given frame, so each object is tested before use. The
    // notice is answered before the consent screen.
    if (!tapped && accept && accept->activeInHierarchy()) {
      f.actions = {action(K::PointerDown, centre(accept)), action(K::PointerUp, centre(accept)),
                   action(K::Tap, centre(accept))};
    } else if (!tapped && agree && agree->activeInHierarchy() && i % 2 == 0) {
      // Pressed on even frames until the screen goes away. On odd frames the next branch declines
      // too, because it requires this screen to be hidden.
      f.actions = {action(K::PointerDown, centre(agree)), action(K::PointerUp, centre(agree)),
                   action(K::Tap, centre(agree))};
    } else if (!tapped && game.scenes().activeName() == "Languages" && !(agree && agree->activeInHierarchy())) {
      if (platform::GameObject* b = game.findPath("LanguagesCanvas/LanguageChooseStart/Eng")) {
        const platform::Rect r = b->getComponent<platform::RectTransform>()->canvasRect();
        const Vec2 at = b->getComponentInParent<platform::Canvas>()->canvasToScreen({r.x + r.w / 2, r.y + r.h / 2});
        // Only the press happens here. The release and the tap wait for a frame with i % 97 == 1,
        // so a press on frame 150 is completed on frame 195, if the button is still there.
        f.actions = {action(K::PointerDown, at)};
        tapped = true;
      }
    } else if (tapped && f.actions.empty() && i % 97 == 0) {
      // A short drag every 97 frames, released at its start point plus the delta, gives the replay
      // input after the language choice as well.
      InputAction d = action(K::Drag);
      d.delta = {5, 3};
      f.actions = {action(K::PointerDown, {200, 700}), d, action(K::PointerUp, {205, 703})};
    }
    if (tapped && i % 97 == 1) {
      const platform::GameObject* b = game.findPath("LanguagesCanvas/LanguageChooseStart/Eng");
      if (b) {
        const platform::Rect r = b->getComponent<platform::RectTransform>()->canvasRect();
        const Vec2 at = b->getComponentInParent<platform::Canvas>()->canvasToScreen({r.x + r.w / 2, r.y + r.h / 2});
        f.actions = {action(K::PointerUp, at), action(K::Tap, at)};
      }
    }
    return f;
  });
  ASSERT_TRUE(tapped) << "the language screen never came";
  // play() has returned and destroyed its game by now, so the folder can be opened again.
  platform::SaveStore save(platform::SaveStoreOptions{dir.path(), {}, {}});
  EXPECT_EQ(save.loadInt("Dilimiz"), 1) << "the click chose English";
  const ReplayResult r = replay(p.recording, nullptr);
  EXPECT_TRUE(r.matches()) << r.hash << " vs " << r.recordedHash;
}

TEST(Replay, BadRecordingsAreRefusedWithTheirLine) {
  const std::string header =
      R"({"recording":"brindlecove","version":1,"seed":1,"clock":"2026-12-22T10:00:00Z","utcOffset":0,"size":[540,960],"save":null})";
  struct Case {
    const char* what;
    std::string text;
    int line;
  };
  const Case cases[] = {
      {"empty", "", 0},
      {"not ours", R"({"recording":"other"})", 1},
      {"a later version", replaced(header, "\"version\":1", "\"version\":9"), 1},
      {"a bad clock", replaced(header, "2026-12-22T10:00:00Z", "yesterday"), 1},
      {"a bad save image", replaced(header, "\"save\":null", "\"save\":\"@@@@\""), 1},
      {"not JSON", header + "\n{\"f\":0.016,", 2},
      {"an unknown action", header + "\n{\"f\":0.016,\"a\":[{\"k\":\"wave\"}]}", 2},
      {"a negative step", header + "\n{\"f\":-1}", 2},
      {"a counted frame with actions", header + "\n{\"f\":0.016,\"n\":3,\"a\":[{\"k\":\"back\"}]}", 2},
      {"an unknown line", header + "\n{\"f\":0.016}\n{\"dance\":1}", 3},
  };
  for (const Case& c : cases) {
    // Only ReplayError is caught. An exception of another type leaves the loop and fails the test.
    try {
      replay(c.text, ProbeScene::install);
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const ReplayError& e) {
      EXPECT_NE(std::string(e.what()).find("line " + std::to_string(c.line) + ":"), std::string::npos)
          << c.what << ": " << e.what();
    }
  }
}

TEST(Replay, NeverRunsOverAnExistingSave) {
  TempFolder dir;
  { platform::SaveStore save(platform::SaveStoreOptions{dir.path(), {}, {}}); }
  std::istringstream in(
      R"({"recording":"brindlecove","version":1,"seed":1,"clock":"2026-12-22T10:00:00Z","utcOffset":0,"size":[540,960],"save":null})");
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = dir.path();
  // Calls the player directly, since replay() would give it a fresh folder. Opening and closing
  // the store above is enough to leave a save behind.
  EXPECT_THROW(ReplayPlayer::play(o, in), std::runtime_error);
}

TEST(ReplayFormat, ActionsAndSaveImagesRoundTrip) {
  InputAction a = InputAction::at(K::Pinch, {12.5f, -3.25f});
  a.delta = {0.1f, 7};
  // Compared exactly below, so the number must survive being written as text and parsed again
  // without rounding.
  a.scale = 1.0999999f;
  a.flag = true;
  a.text = "ü \"quoted\"";
  a.path = "A/B";
  const InputAction b = ReplayFormat::parseAction(nlohmann::json::parse(ReplayFormat::actionJson(a).dump()), 1);
  EXPECT_EQ(b.kind, a.kind);
  EXPECT_EQ(b.point, a.point);
  EXPECT_EQ(b.delta, a.delta);
  EXPECT_EQ(b.scale, a.scale);
  EXPECT_EQ(b.flag, a.flag);
  EXPECT_EQ(b.text, a.text);
  EXPECT_EQ(b.path, a.path);
  // The sizes cover each remainder modulo 3, which decides the padding, and the empty input. The
  // factor 151 is odd, so the 255 bytes all differ.
  for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 255u}) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 151 + 7);
    EXPECT_EQ(ReplayFormat::unbase64(ReplayFormat::base64(bytes), 1), bytes) << n << " bytes";
  }
  // A round trip would also pass with a wrong alphabet used both ways, so one known result is
  // checked: two bytes make three characters and one padding sign.
  EXPECT_EQ(ReplayFormat::base64({'M', 'a'}), "TWE=");
}

}  // namespace
}  // namespace bc

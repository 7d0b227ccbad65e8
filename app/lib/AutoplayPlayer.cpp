/*
 * Runs a game in fixed frames, plays it through clicks and records how its pacing develops. All
 * time passes through frame(), which steps the game and, once a simulated second, runs the checks
 * and updates income, samples and progress. The visits and the clicker wait through this same
 * path, so a failed check can be thrown from inside a click and unwinds to play(), which puts it
 * in the report. boot() has to bring up a farm first, because the clock stands still in other
 * scenes.
 */
#include "app/lib/AutoplayPlayer.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "app/lib/AutoplayFailure.h"
#include "app/lib/AutoplayVisits.h"
#include "core/Game.h"
#include "core/GameEvents.h"
#include "core/TutorialLocks.h"
#include "platform/Camera.h"

namespace bc {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStillSeconds = 0.7f;  // a tap on the farm counts after 0.5 s at rest
// Gives up after this long, so a camera that keeps moving cannot hold up the run.
constexpr float kLongestWaitForStill = 6;

std::string clockText(double seconds) {
  const long s = static_cast<long>(seconds);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

}  // namespace

// The clicker's waits come back to this object through the captured pointer, so the player must
// stay at one address. visits_ is built before log_, report_ and the counters, so the
// AutoplayVisits constructor must not use those.
AutoplayPlayer::AutoplayPlayer(Game& game, AutoplaySettings settings, std::ostream* progress)
    : game_(game),
      settings_(settings),
      progress_(progress),
      clicker_(game, [this](float s) { wait(s); }),
      checks_(game),
      visits_(std::make_unique<AutoplayVisits>(*this)) {
  // A station is numbered by order of purchase, not by an id: with two marks in the log, the next
  // is station 3. Every other purchase only raises the upgrade count.
  purchases_ = game_.events().subscribe<PurchaseMade>([this](const PurchaseMade& e) {
    if (e.what == Purchase::Station)
      log_.mark({seconds_ / 60, static_cast<std::int32_t>(log_.marks().size()) + 1, e.price});
    else
      ++report_.upgrades;
  });
}

// Defined here because the header only declares AutoplayVisits, and unique_ptr needs the full type
// to delete it.
AutoplayPlayer::~AutoplayPlayer() = default;

void AutoplayPlayer::frame() {
  game_.step(kFrame);
  ++frames_;
  // Time counts from the moment the farm is on screen.
  if (game_.scenes().activeName().rfind("Bolum", 0) != 0) return;
  // Taken on the first farm frame, so money the state already holds is left out of what the run
  // earned.
  if (seconds_ == 0) farmStartEarned_ = game_.state().totalMoneyEarned;
  seconds_ += kFrame;
  // Detects a crossed second: going from 59.99 to 60.01 gives 59 before and 60 now, so the work
  // below runs. The small nudge keeps a rounding error just under a whole second from delaying it.
  const long whole = static_cast<long>(seconds_ + 1e-9);
  const long before = static_cast<long>(seconds_ - kFrame + 1e-9);
  if (whole == before) return;
  // Once a simulated second.
  checks_.everySecond(seconds_);
  // Keeps about the last minute. The extra half second in the cut-off stops rounding from dropping
  // the point that is 60 s old.
  earnedHistory_.emplace_back(seconds_, game_.state().totalMoneyEarned);
  while (!earnedHistory_.empty() && earnedHistory_.front().first < seconds_ - 60.5) earnedHistory_.erase(earnedHistory_.begin());
  // lastSample_ starts far in the past, so the first whole second is sampled. lastProgress_ starts
  // at 0, so the first line comes after a full interval.
  if (seconds_ - lastSample_ >= settings_.sampleEverySeconds - 1e-6) sample();
  if (seconds_ - lastProgress_ >= settings_.progressEveryMinutes * 60 - 1e-6) progressLine();
}

// Runs at least one frame, even for 0 seconds; 0.7 s becomes 42 frames.
void AutoplayPlayer::wait(float seconds) {
  const long frames = std::max(1L, std::lround(seconds / kFrame));
  for (long i = 0; i < frames; ++i) frame();
}

void AutoplayPlayer::waitForStillCamera() {
  platform::Camera* cam = game_.mainCamera();
  if (!cam) return;
  float still = 0, waited = 0;
  platform::Vec3 last = cam->gameObject().position();
  while (still < kStillSeconds && waited < kLongestWaitForStill) {
    frame();
    waited += kFrame;
    // Fetched again after each frame, since a step may change the scene and the old pointer with
    // it.
    cam = game_.mainCamera();
    if (!cam) return;
    const platform::Vec3 now = cam->gameObject().position();
    // Rest must be unbroken: one frame that moves the camera 0.0001 or more starts the count over.
    still = platform::Vec3::distance(now, last) < 1e-4f ? still + kFrame : 0;
    last = now;
  }
}

// Scales by the time really covered, so it works before a minute has passed: 200 earned by 10 s
// and 500 by 40 s give 300 * 60 / 30 = 600. Fewer than two points give 0.
double AutoplayPlayer::incomePerMinute() const {
  if (earnedHistory_.size() < 2) return 0;
  const auto& [t0, e0] = earnedHistory_.front();
  const auto& [t1, e1] = earnedHistory_.back();
  return t1 > t0 ? (e1 - e0) * 60 / (t1 - t0) : 0;
}

void AutoplayPlayer::sample() {
  lastSample_ = seconds_;
  const GameState& s = game_.state();
  PacingSample x;
  x.minute = seconds_ / 60;
  x.money = s.money();
  x.earned = s.totalMoneyEarned - farmStartEarned_;
  x.incomePerMinute = incomePerMinute();
  x.served = s.servedVisitorCount;
  x.onFarm = s.activeVisitorCount;
  x.stations = s.openedStationCount;
  x.upgrades = report_.upgrades;
  log_.add(x);
}

void AutoplayPlayer::progressLine() {
  lastProgress_ = seconds_;
  if (!progress_) return;
  const GameState& s = game_.state();
  char line[256];
  std::snprintf(line, sizeof line,
                "autoplay %s  money %.0f  earned %.0f  income/min %.0f  served %d  on farm %d  stations %d  "
                "upgrades %d  checks %lld ok\n",
                clockText(seconds_).c_str(), s.money(), s.totalMoneyEarned - farmStartEarned_, incomePerMinute(),
                s.servedVisitorCount, s.activeVisitorCount, s.openedStationCount, report_.upgrades,
                static_cast<long long>(checks_.checksRun()));
  *progress_ << line << std::flush;
}

void AutoplayPlayer::boot() {
  game_.boot();
  visits_->chooseLanguage();
  // Farm scenes are told by this name prefix, the same test that starts the clock in frame().
  if (game_.scenes().activeName().rfind("Bolum", 0) != 0)
    throw AutoplayFailure("the first farm never came up after choosing English (scene " +
                          game_.scenes().activeName() + ")");
  followTutorial();
}

// Taps what each step points at, as a new player does; a step that asks for
// money (the field's upgrade) waits for the first visitors' pay.
void AutoplayPlayer::followTutorial() {
  wait(1);
  const TutorialLocks& tutorial = game_.shared<TutorialLocks>();
  // Each try waits at least a second, so the limit is ten simulated minutes or more. The farm's
  // clock already runs, so this time counts toward settings_.minutes.
  for (int tries = 0; tries < kTutorialTries; ++tries) {
    if (!tutorial.running) return;
    // With nothing pointed at, or a target not found, the try just waits for the game to move on.
    if (!tutorial.pointedAt.empty())
      if (platform::GameObject* target = game_.findPath(tutorial.pointedAt)) clicker_.click(*target);
    wait(1);
  }
  throw AutoplayFailure("the first-play tutorial never ended (last pointing at '" + tutorial.pointedAt + "')");
}

// Time is tested between turns only, so a run can end somewhat past the minutes asked for.
// Exceptions other than AutoplayFailure pass to the caller.
AutoplayReport AutoplayPlayer::play() {
  try {
    boot();
    const double end = settings_.minutes * 60;
    while (seconds_ < end) visits_->turn();
  } catch (const AutoplayFailure& e) {
    report_.failure = e.what();
  }
  // Taken after a failure as well, so the log ends with the state the report describes.
  sample();
  const GameState& s = game_.state();
  report_.minutesPlayed = seconds_ / 60;
  report_.earned = s.totalMoneyEarned - farmStartEarned_;
  report_.money = s.money();
  report_.served = s.servedVisitorCount;
  report_.stations = s.openedStationCount;
  report_.lostVisitors = checks_.lostVisitors();
  report_.checksRun = checks_.checksRun();
  report_.clicks = clicker_.clicks();
  report_.holds = clicker_.holds();
  report_.drags = clicker_.drags();
  report_.misses = clicker_.misses();
  return report_;
}

}  // namespace bc

/*
 * Holds the per-frame behaviours that animate the showcase: walking a loop of points, cycling a
 * Visual's amount, hiding a closed panel and paying sample income. They work independently, each
 * keeping its own timer, phase or index between updates.
 */
#include "frontend/ShowcaseMotion.h"

#include <cmath>

#include "core/Game.h"
#include "platform/Animator.h"
#include "ui/Lang.h"
#include "ui/TopCanvas.h"
#include "ui/infosShower.h"
#include "platform/GameObject.h"
#include "platform/Visual.h"

namespace bc::frontend {

using platform::Vec3;

void ShowcaseWalker::update() {
  if (points.empty()) return;
  platform::GameObject& o = gameObject();
  const Vec3 at = o.position();
  const Vec3 target = points[next % points.size()];
  const Vec3 to = target - at;
  const float step = speed * time().deltaTime;
  // Snapping to a point no farther than one step prevents overshooting it, and also keeps a
  // zero-length vector from reaching normalized().
  if (to.length() <= step) {
    o.setPosition(target);
    next = (next + 1) % points.size();
    return;
  }
  const Vec3 dir = to.normalized();
  o.setPosition(at + dir * step);
  o.setRotation(platform::Quat::lookRotation({dir.x, 0, dir.z}));
}

void ShowcaseCycle::update() {
  auto* v = gameObject().getComponent<platform::Visual>();
  if (!v) return;
  phase = std::fmod(phase + time().deltaTime / period, 1.0f);
  v->amount = phase;
}

void ShowcasePanel::update() {
  auto* a = gameObject().getComponent<platform::Animator>();
  // Clearing the timer whenever the flag is down makes a later close wait the full delay again.
  if (!a || !a->getBool("close")) {
    closing = 0;
    return;
  }
  closing += time().deltaTime;
  if (closing > 0.2f) {
    closing = 0;
    gameObject().setActive(false);
  }
}

void ShowcaseEarner::update() {
  timer += time().deltaTime;
  if (timer < every) return;
  timer = 0;
  auto& game = static_cast<Game&>(engine());
  const double amount = 125.0 * (1 + count % 7) * (count % 5 == 4 ? 12000 : 1);
  game.balances().earnMoney(amount, Income::Counted);
  infosShower::Giveinfo(game, infosShower::moneyLine(game, amount), 1);
  TopCanvas::CashEffectGoster(game);
  // count rises before the test, so crystals come with the third payout, the sixth and so on.
  if (++count % 3 == 0) {
    game.balances().earnCrystals(1);
    infosShower::Giveinfo(game, "1 " + game.lang().Get("infoboxcrystal"), 3);
  }
}

}  // namespace bc::frontend

#include "ui/PageButtonLayer.h"

#include "core/SoundManager.h"
#include <algorithm>
#include <vector>

#include "platform/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace bc {

namespace {
std::size_t at(PageButtonLayer::Page p) { return static_cast<std::size_t>(p); }
}  // namespace

void PageButtonLayer::setPage(Page p, platform::GameObject* pageObject) {
  pages[at(p)] = pageObject ? pageObject->path() : std::string();
  refreshButtons();
}

platform::GameObject* PageButtonLayer::page(Page p) const {
  const std::string& path = pages[at(p)];
  return path.empty() ? nullptr : engine().findPath(path);
}

void PageButtonLayer::refreshButtons() {
  auto show = [this](const std::string& path, bool on) {
    if (platform::GameObject* b = path.empty() ? nullptr : engine().findPath(path)) b->setActive(on);
  };
  std::vector<platform::GameObject*> row;
  for (std::size_t i = 0; i < kPages; ++i) {
    const bool on = page(static_cast<Page>(i)) != nullptr;
    show(buttons[i], on);
    platform::GameObject* b = buttons[i].empty() ? nullptr : engine().findPath(buttons[i]);
    if (on && b && b->getComponent<platform::RectTransform>()) row.push_back(b);
  }
  // Missing pages leave no holes in the row, and more buttons than fit close
  // up; the buttons keep the order the row was built in.
  std::sort(row.begin(), row.end(),
            [](const platform::GameObject* a, const platform::GameObject* b) { return a->siblingIndex() < b->siblingIndex(); });
  const float n = static_cast<float>(row.size());
  // At a larger widget size the canvas is narrower than the row: the row
  // keeps to the screen and its buttons shrink to their share of it.
  float width = kRowWidth;
  if (auto* canvas = gameObject().getComponentInParent<platform::Canvas>())
    width = std::min(kRowWidth, canvas->canvasRect().w - 40);
  const float pitch = row.empty() ? kRowPitch : std::min(kRowPitch, width / n);
  const float side = std::min(kButtonSize, pitch - 8);
  for (std::size_t i = 0; i < row.size(); ++i) {
    auto* rt = row[i]->getComponent<platform::RectTransform>();
    rt->anchoredPosition.x = (static_cast<float>(i) - (n - 1) / 2) * pitch;
    rt->sizeDelta = {side, side};
  }
  // When the offer icons come and go once their page exists is the offer
  // timers' business; without the page they stay away.
  if (page(Page::Reward) == nullptr) {
    show(shipIcon, false);
    show(speedIcon, false);
    show(cashIcon, false);
  }
  show(spinIcon, page(Page::Spin) != nullptr);
}

bool PageButtonLayer::open(Page p) {
  platform::GameObject* target = page(p);
  if (!game().panels().open(target)) return false;  // another panel is up, or the page is not built
  target->setActive(true);
  if (auto* a = target->getComponent<platform::Animator>()) a->setBool("close", false);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
  return true;
}

void PageButtonLayer::OpenSpin() {
  if (!open(Page::Spin)) return;
  if (platform::GameObject* icon = spinIcon.empty() ? nullptr : engine().findPath(spinIcon)) icon->setActive(false);
}

void PageButtonLayer::openReward(Offer o) {
  if (open(Page::Reward) && onRewardOffer) onRewardOffer(o);
}

void PageButtonLayer::ClosePermanent() {
  platform::GameObject* p = page(Page::Permanent);
  if (p) p->setActive(false);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::closeClip);
  startTask(clearPanelOpenLater(p ? p->name() : std::string()));
}

platform::Task PageButtonLayer::clearPanelOpenLater(std::string panel) {
  co_await platform::wait(0.2f);
  game().panels().close(panel);
}

void PageButtonLayer::registerOperations(platform::OperationRegistry& ops) {
  using M = PageButtonLayer;
  ops.add<M>("OpenPermanent", &M::OpenPermanent);
  ops.add<M>("OpenSpin", &M::OpenSpin);
  ops.add<M>("OpenShip", &M::OpenShip);
  ops.add<M>("OpenSpeedads", &M::OpenSpeedAds);
  ops.add<M>("OpenCashAds", &M::OpenCashAds);
  ops.add<M>("OpenMenu", &M::OpenMenu);
  ops.add<M>("OpenExchange", &M::OpenExchange);
  ops.add<M>("OpenAges", &M::OpenAges);
  ops.add<M>("OpenLeaders", &M::OpenLeaders);
  ops.add<M>("OpenQuests", &M::OpenQuests);
  ops.add<M>("OpenBarn", &M::OpenBarn);
  ops.add<M>("OpenMarket", &M::OpenMarketList);
  ops.add<M>("ClosePermanent", &M::ClosePermanent);
}

}  // namespace bc

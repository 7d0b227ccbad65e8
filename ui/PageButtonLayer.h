#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc {

// The row of page buttons over the farm ("CanvasPages"). Each opens its
// page unless a page is already open, marks the page as open and clicks.
// A page registers itself with setPage when it is built; until then its
// button stays hidden.
class PageButtonLayer : public GameBehaviour {
  BC_COMPONENT(PageButtonLayer, "MainPageButtonsVb")
 public:
  static constexpr const char* kObjectName = "CanvasPages";
  enum class Page { Permanent, Spin, Reward, Menu, Ages, Leaders, Quests, Exchange, Barn, Market };
  static constexpr std::size_t kPages = 10;
  static constexpr float kRowPitch = 146;    // between the row's buttons, when they fit
  static constexpr float kRowWidth = 1040;
  static constexpr float kButtonSize = 128;
  enum class Offer { Ship, Speed, Cash };

  // Paths of the pages and of the buttons that open them.
  std::array<std::string, kPages> pages;
  std::array<std::string, kPages> buttons;
  // The side icons: spin, ship, speed boost, cash boost.
  std::string spinIcon, shipIcon, speedIcon, cashIcon;
  float shipOfferTimer = 0, speedOfferTimer = 0, cashOfferTimer = 0;
  // The reward manager decides the offer and its icon's timer.
  std::function<void(Offer)> onRewardOffer;

  void setPage(Page p, platform::GameObject* page);
  platform::GameObject* page(Page p) const;

  void OpenPermanent() { open(Page::Permanent); }
  void OpenSpin();
  void OpenShip() { openReward(Offer::Ship); }
  void OpenSpeedAds() { openReward(Offer::Speed); }
  void OpenCashAds() { openReward(Offer::Cash); }
  void OpenMenu() { open(Page::Menu); }
  void OpenExchange() { open(Page::Exchange); }
  void OpenAges() { open(Page::Ages); }
  void OpenLeaders() { open(Page::Leaders); }
  void OpenQuests() { open(Page::Quests); }
  void OpenBarn() { open(Page::Barn); }
  void OpenMarketList() { open(Page::Market); }
  void ClosePermanent();

  static void registerOperations(platform::OperationRegistry& ops);
  // Shows the buttons whose page exists and hides the others; the row's
  // shown buttons are centred without gaps.
  void refreshButtons();

 protected:
  void start() override { refreshButtons(); }

 private:
  bool open(Page p);
  void openReward(Offer o);
  platform::Task clearPanelOpenLater(std::string panel);
};

}  // namespace bc

/*
 * Adds money to a held sum each cycle, shows the cash sign and enables the collider, then on a tap
 * pays the whole sum out and starts a new cycle. Cycles left uncollected add up.
 */
#include "facilities/OtomatMachine.h"

#include "core/ShortScaleString.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "ui/Lang.h"
#include "ui/CameraHandler.h"
#include "ui/SoundManager.h"

namespace bc {

void OtomatMachine::start() {
  const auto& s = game().state();
  if (!_collider) _collider = gameObject().getComponent<platform::Collider>();
  // With kazanchesaplaparasi 400 and AktifinsanSayisi 20, a cycle adds 50 + 20 + 10 = 80 before
  // the booster.
  verilecekpara = s.kazanchesaplaparasi / 40.0 * 5.0 + s.AktifinsanSayisi + 10;
  if (_showcash) _showcash->setActive(false);
}

void OtomatMachine::update() {
  timer += time().deltaTime;
  if (timer <= maxtimer) return;
  const auto& s = game().state();
  // The timer is not reset here, so a farm that reaches the age with a cycle already over gets its
  // first money at once.
  if (s.AgeNumarasi < kIlkAge) return;
  birikenpara += verilecekpara * s.KazancBooster;
  hazir = true;
  if (_collider) _collider->setEnabled(true);
  if (_showcash) _showcash->setActive(true);
  timer = 0;
}

void OtomatMachine::onTap() {
  auto& s = game().state();
  const CameraHandler* cam = CameraHandler::of(game());
  if (!hazir || s.PageAcildi || (cam && cam->flag)) return;
  if (_anim) _anim->play("Base Layer.YuceAgac");
  const double amount = birikenpara;
  game().balances().earnMoney(amount, Income::Counted);
  game().balances().saveMoney();
  game().balances().saveEarnedMoney();
  if (_showcash) _showcash->setActive(false);
  if (_collider) _collider->setEnabled(false);
  hazir = false;
  timer = 0;
  // Shown by the info line of the main screen, with the top bar's cash
  // highlight, once they exist.
  sonBilgi = "$" + ShortScaleString::parseDouble(amount, 2, 1'000'000.0, game().lang().numberFormat()) + " " +
             game().lang().Get("infoboxeklendi");
  if (_casheff) _casheff->play();
  if (SoundManager* snd = game().sound()) snd->CashSound(SoundManager::_cashEarned);
  birikenpara = 0;
  // Holds until the next payout: 400 and 20 now give 80 + 20 + 10 = 110.
  verilecekpara = s.kazanchesaplaparasi / 10.0 * 2.0 + s.AktifinsanSayisi + 10;
}

}  // namespace bc

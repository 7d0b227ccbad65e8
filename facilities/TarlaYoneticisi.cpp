/*
 * Hands queued plots to hired, idle farmers, oldest plot first. start() collects the farmers from
 * a parent object, AddToList() and RemoveToList() keep the queue free of duplicates and republish
 * its length, and update() tries a dispatch roughly once a second.
 */
#include "facilities/TarlaYoneticisi.h"

#include <algorithm>

#include "facilities/AlisverisSepeti.h"
#include "facilities/Bugday.h"
#include "facilities/Citftci.h"

namespace bc {

void TarlaYoneticisi::start() {
  // A new farm starts with nothing ripe, whatever the last one left.
  sayiyiGuncelle();
  if (!_ciftcilerMother || !ciftciler.empty()) return;
  for (std::size_t i = 0; i < std::min(_ciftcilerMother->childCount(), AlisverisSepeti::kEkipSayisi); ++i)
    if (auto* c = _ciftcilerMother->child(i)->getComponent<Citftci>()) ciftciler.push_back(c);
}

void TarlaYoneticisi::sayiyiGuncelle() {
  game().shared<TarlaYoneticisiShared>().TarlaSayisi = static_cast<std::int32_t>(Budaylar.size());
}

void TarlaYoneticisi::AddToList(Bugday* b) {
  if (std::find(Budaylar.begin(), Budaylar.end(), b) == Budaylar.end()) Budaylar.push_back(b);
  sayiyiGuncelle();
}

void TarlaYoneticisi::RemoveToList(Bugday* b) {
  auto it = std::find(Budaylar.begin(), Budaylar.end(), b);
  if (it != Budaylar.end()) Budaylar.erase(it);
  sayiyiGuncelle();
}

void TarlaYoneticisi::update() {
  opencalistir += time().deltaTime;
  // The timer keeps running while the queue is empty, so a plot added after a quiet spell of 5
  // seconds is tried on the next update.
  if (opencalistir > 1.0f && !Budaylar.empty()) {
    TarlayaCalisanGonder();
    opencalistir = 0;
  }
}

void TarlaYoneticisi::TarlayaCalisanGonder() {
  const auto& sh = game().shared<AlisverisSepetiShared>();
  if (Budaylar.empty() || sh.AktifToplnanMal >= sh.MaxToplanabilenMal) return;
  for (Citftci* f : ciftciler) {
    if (!f->alinmis || f->Farming) continue;
    Bugday* plot = Budaylar.front();
    f->hedefNokta = plot->gameObject().position();
    f->Farming = true;
    f->Cagirildim();
    f->_hedef = plot;
    // Taken off the queue on assignment, so the next dispatch cannot send a second farmer to the
    // same plot.
    RemoveToList(plot);
    return;
  }
}

}  // namespace bc

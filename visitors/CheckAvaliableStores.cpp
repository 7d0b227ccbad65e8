/*
 * Keeps a working list of destination codes and publishes it as a whole copy. awake puts in the
 * codes that need no refresh, and update calls Yenile once more than 3 s have built up; changes
 * become visible in AcilmisBolgeNums only when the list is copied.
 */
#include "visitors/CheckAvaliableStores.h"

#include <algorithm>

namespace bc {

void CheckAvaliableStores::Ekle(std::vector<std::int32_t>& set, std::int32_t code) {
  if (std::find(set.begin(), set.end(), code) == set.end()) set.push_back(code);
}

void CheckAvaliableStores::Cikar(std::vector<std::int32_t>& set, std::int32_t code) {
  set.erase(std::remove(set.begin(), set.end(), code), set.end());
}

void CheckAvaliableStores::awake() {
  auto& sh = game().shared<CheckAvaliableStoresShared>();
  Ekle(sh._myInts, 0);
  Ekle(sh._myInts, 1);
  if (game().state().AgeNumarasi > 3) Ekle(sh._myInts, 11);
  // Visitors may draw before the first refresh, so the copy exists at once.
  sh.AcilmisBolgeNums = sh._myInts;
}

void CheckAvaliableStores::Yenile() {
  auto& sh = game().shared<CheckAvaliableStoresShared>();
  // Tested for being set first, because calling an empty std::function throws.
  if (veterinerSirasiMusait && veterinerSirasiMusait())
    Ekle(sh._myInts, 2);
  else
    Cikar(sh._myInts, 2);
  const std::int32_t opened = game().state().AcilanToplamBolge;
  for (std::int32_t k = 1; k <= 8; ++k) {
    // With 3 zones opened, codes 3, 4 and 5 are in and 6 to 10 are out.
    if (opened >= k)
      Ekle(sh._myInts, k + 2);
    else
      Cikar(sh._myInts, k + 2);
  }
  sh.AcilmisBolgeNums = sh._myInts;
}

void CheckAvaliableStores::update() {
  timer += time().deltaTime;
  if (timer > 3) {
    Yenile();
    timer = 0;
  }
}

}  // namespace bc

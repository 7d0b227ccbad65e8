// What the advertising service is told at boot: consent only from a player
// who saw the consent screen and agreed.
#include <gtest/gtest.h>

#include <optional>

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "tests/core/TestGame.h"

namespace bc {
namespace {

struct ConsentCase {
  const char* what;
  std::optional<bool> privacyAccepted;  // absent: the key is not in the save
  std::optional<bool> consent;
  bool told;
};

TEST(ConsentDefault, BootPassesConsentOnlyAfterThePlayerAgreed) {
  const ConsentCase cases[] = {
      {"a new game", std::nullopt, std::nullopt, false},
      {"an old save with consent but no answer to the notice", std::nullopt, true, false},
      {"notice refused, consent saved", false, true, false},
      {"agreed, personalised adverts off", true, false, false},
      {"agreed, personalised adverts on", true, true, true},
  };
  for (const ConsentCase& c : cases) {
    testing::TestGame t;
    platform::SaveStore& save = t->save();
    if (c.privacyAccepted || c.consent) save.saveInt(keys::firstStartDone, 1);  // an existing save
    if (c.privacyAccepted) save.saveBool(keys::privacyAccepted, *c.privacyAccepted);
    if (c.consent) save.saveBool(keys::adConsent, *c.consent);
    t.bootThrough();
    EXPECT_TRUE(t->ads().consentGiven()) << c.what << ": boot passes the consent on";
    EXPECT_EQ(t->ads().consent(), c.told) << c.what;
    if (!c.consent) {
      EXPECT_FALSE(t->save().loadBool(keys::adConsent)) << c.what << ": the new-game value is no";
    }
  }
}

}  // namespace
}  // namespace bc

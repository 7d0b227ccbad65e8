// The mother animal shown beside a pen is destroyed when the pen changes
// kind; the births must not keep animating the one that is gone.
#include <gtest/gtest.h>

#include "tests/stations/StationFarm.h"

namespace bc::testing {
namespace {

TEST(MotherAnimal, AKindWithoutAMotherLeavesNoAnimatorBehind) {
  StationFarm farm;
  AnimalStation& st = farm.open(0, 3);
  AnimalBirths& b = farm.births(0);
  ASSERT_NE(b.motherAnimator, nullptr);
  farm.run(4);  // births under way

  // No animal template of that kind: the old mother goes and none comes.
  st.changeAnimalKind("NoSuchKind");
  farm.run(2);  // the births due meanwhile end without a mother to animate
  EXPECT_EQ(st.motherDisplayArea->childCount(), 0u);
  EXPECT_EQ(b.motherAnimator, nullptr);

  // Back to a kind with a mother: the births find the new one.
  st.changeAnimalKind("rabbit");
  farm.frame();
  ASSERT_NE(b.motherAnimator, nullptr);
  EXPECT_EQ(&b.motherAnimator->gameObject(), st.motherDisplayArea->child(0)->child(0)->child(0));
}

}  // namespace
}  // namespace bc::testing

#pragma once

namespace bc {

// What the one-off guides (feeding, the mine, the first gem) share with the
// buildings they speak of. The barn raises feedDue when it sends goods; the
// mine's hook reads mineBlocked and rubyNext; the station panel and the gems
// page move the gem stage on. Kept per game and cleared with each scene, so
// a farm without the guides sees them all at rest.
struct OneOffGuideFlags {
  int feedDue = 0;      // YemGuide: the barn sent goods, the feeding guide is due
  int mineBlocked = 0;  // MadenGuide: the first dig is done, the hook waits for the guide
  int mineHelper = 0;   // MadenGuideHelper: the mine's text was read, the next shot blocks the hook
  int stoneStage = 0;   // TasKullanimGuide: 1..5 while the first gem is being used, 6 once used
  int rubyNext = 0;     // Yakutver: the mine's next find is a ruby

  // The gem stage only moves forward while the guide runs, so opening the
  // add-on page again after the gem was used changes nothing.
  void advanceStone(int to) {
    if (stoneStage >= 1 && stoneStage < to && stoneStage < 6) stoneStage = to;
  }
  void clearSceneState() { *this = OneOffGuideFlags{}; }
};

}  // namespace bc

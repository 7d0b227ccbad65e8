#pragma once

#include <string>
#include <vector>

namespace bc::platform {

// Advertising service. The desktop build shows no adverts: it records that
// the game initialised the service and what the player consented to, so the
// consent flow can be checked.
class AdService {
 public:
  void initialize() {
    initialized_ = true;
    calls_.push_back("initialize");
  }
  void setPersonalizedConsent(bool consent) {
    consent_ = consent;
    consentGiven_ = true;
    calls_.push_back(consent ? "consent:true" : "consent:false");
  }
  bool initialized() const { return initialized_; }
  bool consent() const { return consent_; }
  bool consentGiven() const { return consentGiven_; }
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  bool initialized_ = false;
  bool consent_ = false;
  bool consentGiven_ = false;
  std::vector<std::string> calls_;
};

}  // namespace bc::platform

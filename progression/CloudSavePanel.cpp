/*
 * Moves the whole save to and from the cloud host, one transfer at a time. Upld() posts a snapshot
 * and readBack() fetches it again to compare; Downld() fetches the copy, has CloudRestore check it
 * and hands it over for the restore scene. busy_ is set when a transfer starts, and until failed()
 * or a matching read-back clears it, neither another transfer nor Close() gets through. Replies
 * come later, so each callback holds a Ref to the page and gives up if the page is gone.
 */
#include "progression/CloudSavePanel.h"

#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/Animator.h"
#include "platform/Ref.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "progression/CloudRestore.h"
#include "progression/ScoreQuery.h"

namespace bc {

namespace {

// Changes only A to Z. Letters outside ASCII pass through as they are, so their case still tells
// two identifiers apart.
std::string lowered(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The reply's own error text wins; without one the status is repeated, so a bare 404 gives
// "404:HTTP 404".
std::string why(const platform::WebReply& r) {
  return r.error.empty() ? std::to_string(r.status) + ":HTTP " + std::to_string(r.status)
                         : std::to_string(r.status) + ":" + r.error;
}

}  // namespace

// The identifier and PIN are joined without a separator, "farm" and "12ab" giving "farm12ab". The
// PIN's fixed length keeps two different pairs from making the same tag.
std::string CloudSavePanel::address(const Settings& settings, const std::string& id, const std::string& pin) {
  return "https://" + settings.cloudHost + kFolder + settings.cloudScript + "?webfilename=" +
         ScoreQuery::escape(kSaveFileName) + "&tag=" + ScoreQuery::escape(id + pin);
}

bool CloudSavePanel::entryValid() const {
  if (!idField || !pinField) return false;
  // The PIN is measured in UTF-16 units, so a character outside the basic plane, such as most
  // emoji, counts as two of the four.
  return !idField->text().empty() && platform::InputField::utf16Length(pinField->text()) == kPinLength;
}

void CloudSavePanel::onEnable() {
  closing_ = false;
  if (animator) animator->setBool("close", false);
  // The page can be enabled again during a transfer, and then the busy notice has to stay.
  if (!busy_) showOnly(nullptr);
}

void CloudSavePanel::update() {
  const bool valid = entryValid();
  const bool configured = !game().settings().cloudHost.empty();
  if (saveButton) saveButton->interactable = valid && configured && !busy_;
  if (loadButton) loadButton->interactable = valid && configured && !busy_ && !downloadDisabled;
  if (!valid) {
    checkForLower = false;
    return;
  }
  // Lowers the fields once each time the entry becomes valid, not on every frame. Capitals typed
  // after that stay visible, which is why the transfers lower both values again themselves.
  if (!checkForLower) {
    // Identifiers that differ only in letter case are one copy.
    checkForLower = true;
    idField->setText(lowered(idField->text()));
    pinField->setText(lowered(pinField->text()));
  }
}

void CloudSavePanel::showOnly(platform::GameObject* notice) {
  // At most one notice is left showing, and null hides all three.
  for (platform::GameObject* n : {savedNotice, busyNotice, errorNotice})
    if (n && n->activeSelf() != (n == notice)) n->setActive(n == notice);
}

// The common end of a failed upload, read-back or download. Clearing busy_ lets the player try
// again or close the page.
void CloudSavePanel::failed(const std::string& what) {
  busy_ = false;
  game().log().info(what);
  showOnly(errorNotice);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::closeClip);
}

void CloudSavePanel::Upld() {
  // Repeats the button's conditions and adds closing_, so a call during the closing delay starts
  // nothing.
  if (busy_ || closing_ || !entryValid() || game().settings().cloudHost.empty()) return;
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
  Game& g = game();
  busy_ = true;
  showOnly(busyNotice);
  const std::string id = lowered(idField->text());
  // Written before the snapshot is taken, so the uploaded copy carries the identifier too.
  g.save().saveText(keys::cloudId, id);
  std::vector<std::uint8_t> bytes = g.save().snapshotBytes();
  if (bytes.empty()) {
    failed("Cloud: upload: the save could not be read: " + g.save().lastError());
    return;
  }
  platform::WebRequest request;
  request.url = address(g.settings(), id, lowered(pinField->text()));
  request.method = "POST";
  request.contentType = "application/octet-stream";
  request.body.assign(bytes.begin(), bytes.end());
  platform::Ref<CloudSavePanel> self(this);
  // Copied before the request is moved away, because the read-back must ask for the same address.
  std::string url = request.url;
  // The request body has its own copy, so the snapshot can move into the callback. The lambda is
  // mutable so that it can move url and bytes on to readBack().
  g.web().send(std::move(request), [self, url, bytes = std::move(bytes)](const platform::WebReply& r) mutable {
    CloudSavePanel* panel = self.get();
    if (!panel) return;
    if (!r.ok()) {
      panel->failed("Cloud: upload: " + why(r));
      return;
    }
    panel->readBack(std::move(url), std::move(bytes));
  });
}

// Runs with busy_ still set from Upld(). `sent` is kept by the callback until the reply arrives,
// as the live save may have changed since the snapshot.
void CloudSavePanel::readBack(std::string url, std::vector<std::uint8_t> sent) {
  platform::WebRequest request;
  request.url = std::move(url);
  platform::Ref<CloudSavePanel> self(this);
  game().web().send(std::move(request), [self, sent = std::move(sent)](const platform::WebReply& r) {
    CloudSavePanel* panel = self.get();
    if (!panel) return;
    if (!r.ok()) {
      panel->failed("Cloud: upload read-back: " + why(r));
      return;
    }
    // The copy in the cloud is the one a later download brings: anything but
    // the bytes sent is not a saved farm.
    if (r.body.size() != sent.size() || !std::equal(sent.begin(), sent.end(), r.body.begin(),
                                                    [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); })) {
      panel->failed("Cloud: upload read-back differs from what was sent (" + std::to_string(r.body.size()) + " of " +
                    std::to_string(sent.size()) + " bytes)");
      return;
    }
    panel->busy_ = false;
    // Saved only after the bytes match. The snapshot was taken earlier, so the copy in the cloud
    // does not hold this write.
    panel->game().save().saveInt(keys::cloudTransferDone, 1);
    panel->showOnly(panel->savedNotice);
  });
}

void CloudSavePanel::Downld() {
  if (busy_ || closing_ || downloadDisabled || !entryValid() || game().settings().cloudHost.empty()) return;
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
  Game& g = game();
  busy_ = true;
  showOnly(busyNotice);
  // The identifier is written into the restored save once it is in place: a
  // refused download leaves the local save exactly as it was.
  const std::string id = lowered(idField->text());
  platform::WebRequest request;
  request.url = address(g.settings(), id, lowered(pinField->text()));
  platform::Ref<CloudSavePanel> self(this);
  g.web().send(std::move(request), [self, id](const platform::WebReply& r) {
    CloudSavePanel* panel = self.get();
    if (!panel) return;
    if (!r.ok()) {
      panel->failed(why(r));
      return;
    }
    std::vector<std::uint8_t> bytes(r.body.begin(), r.body.end());
    if (const std::string refused = CloudRestore::check(panel->game(), bytes); !refused.empty()) {
      panel->failed("Cloud: download refused: " + refused);
      return;
    }
    panel->game().log().info("downloaded");
    // The farm unloads at the end of this frame; the restore scene swaps the
    // save in then, and boots from it a moment later.
    panel->game().shared<CloudRestore>().hold(std::move(bytes), id);
    // busy_ stays set on this path, so no second transfer and no Close() can come between the
    // handover and the change of scene.
    panel->game().scenes().load(CloudRestore::kScene);
  });
}

void CloudSavePanel::Close() {
  // A transfer under way ends with a notice on this page (or the restart);
  // the page stays up until it has.
  if (closing_ || busy_) return;
  // Stays set until onEnable() clears it, so a second Close() cannot start another closing task.
  closing_ = true;
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::closeClip);
  if (animator) animator->setBool("close", true);
  startTask(closeSequence());
}

platform::Task CloudSavePanel::closeSequence() {
  co_await platform::wait(kCloseDelay);
  game().panels().close(&gameObject());
  gameObject().setActive(false);
}

void CloudSavePanel::registerOperations(platform::OperationRegistry& ops) {
  using C = CloudSavePanel;
  ops.add<C>("Upld", &C::Upld);
  ops.add<C>("Downld", &C::Downld);
  ops.add<C>("Close", &C::Close);
}

}  // namespace bc

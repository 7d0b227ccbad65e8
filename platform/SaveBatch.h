#pragma once

namespace bc::platform {

class SaveStore;

// Groups saves into one commit: everything saved while a batch is open
// reaches the disk together when the outermost batch closes, or not at all.
// A purchase opens one around its price and its effect, so a crash can never
// keep the money spent without the thing bought. Batches nest; inner ones
// join the outer one. Loads inside a batch see its saves. A batch whose scope
// is left by an exception is dropped whole, the outer ones it joined too
// (SaveStore.h has the details).
class SaveBatch {
 public:
  explicit SaveBatch(SaveStore& store);
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

 private:
  SaveStore& store_;
  int exceptionsAtStart_;
};

}  // namespace bc::platform

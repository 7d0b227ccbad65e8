#include "platform/SaveBatch.h"

#include "platform/SaveStore.h"

namespace bc::platform {

SaveBatch::SaveBatch(SaveStore& store) : store_(store) { store_.beginBatch(); }
SaveBatch::~SaveBatch() { store_.endBatch(); }

}  // namespace bc::platform

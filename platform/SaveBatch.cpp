/*
 * Ties a store's batch to a scope; more uncaught exceptions at the end than at the start mean
 * unwinding.
 */
#include "platform/SaveBatch.h"

#include <exception>

#include "platform/SaveStore.h"

namespace bc::platform {

SaveBatch::SaveBatch(SaveStore& store) : store_(store), exceptionsAtStart_(std::uncaught_exceptions()) {
  store_.beginBatch();
}

SaveBatch::~SaveBatch() { store_.endBatch(std::uncaught_exceptions() > exceptionsAtStart_); }

}  // namespace bc::platform

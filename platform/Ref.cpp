/*
 * Forwards a Ref's lookups to its engine; the epoch is returned by address, so a Ref can notice
 * later changes by just reading through it.
 */
#include "platform/Ref.h"

#include "platform/Engine.h"

namespace bc::platform::detail {

GameObject* refObject(const Engine* engine, std::uint64_t objectId) { return engine->objectById(objectId); }

const std::uint64_t* refEpoch(const Engine* engine) { return &engine->lookupEpoch(); }

Component* refComponent(const Engine* engine, std::uint64_t objectId, std::uint64_t sequence) {
  return engine->componentById(objectId, sequence);
}

}  // namespace bc::platform::detail

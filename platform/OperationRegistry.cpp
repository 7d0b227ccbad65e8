/*
 * Stores callables under class name and operation name, and runs one against a component of a
 * target object. invoke splits the operation text, walks the target's components in order and
 * looks each one's type name up in the table.
 */
#include "platform/OperationRegistry.h"

#include "platform/GameObject.h"

namespace bc::platform {

void OperationRegistry::add(const std::string& className, const std::string& opName, Op op) {
  ops_[className][opName] = std::move(op);
}

bool OperationRegistry::has(const std::string& className, const std::string& opName) const {
  auto c = ops_.find(className);
  return c != ops_.end() && c->second.count(opName) > 0;
}

bool OperationRegistry::invoke(GameObject& target, const std::string& operation, const Args& args,
                               std::string* error) const {
  std::string cls, op = operation;
  // "A::B" gives class "A" and operation "B"; without "::" the class stays empty and matches every
  // component.
  if (auto p = operation.find("::"); p != std::string::npos) {
    cls = operation.substr(0, p);
    op = operation.substr(p + 2);
  }
  for (auto& comp : target.components()) {
    if (comp->destroyed()) continue;
    const std::string type = comp->typeName();
    if (!cls.empty() && type != cls) continue;
    auto c = ops_.find(type);
    if (c == ops_.end()) continue;
    auto o = c->second.find(op);
    if (o == c->second.end()) continue;
    // Only the first match runs, and returning at once avoids walking a component list the
    // operation may have changed.
    o->second(*comp, args);
    return true;
  }
  if (error) *error = "no operation " + operation + " on " + target.path();
  return false;
}

std::vector<std::string> OperationRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [cls, m] : ops_)
    for (auto& [op, f] : m) out.push_back(cls + "::" + op);
  return out;
}

}  // namespace bc::platform

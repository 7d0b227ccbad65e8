#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bc::platform {

class Component;
class GameObject;

// Named operations of behaviours ("MerkezUpgrades::Open"), used by button
// bindings and by automation scripts alike.
class OperationRegistry {
 public:
  using Args = std::vector<std::string>;
  using Op = std::function<void(Component&, const Args&)>;

  void add(const std::string& className, const std::string& opName, Op op);
  // Convenience for operations without arguments or with one text argument.
  template <class T>
  void add(const std::string& opName, void (T::*fn)()) {
    add(T::kTypeName, opName, [fn](Component& c, const Args&) { (static_cast<T&>(c).*fn)(); });
  }
  template <class T>
  void addWithArg(const std::string& opName, void (T::*fn)(const std::string&)) {
    add(T::kTypeName, opName, [fn](Component& c, const Args& a) {
      (static_cast<T&>(c).*fn)(a.empty() ? std::string() : a.front());
    });
  }
  bool has(const std::string& className, const std::string& opName) const;

  // Calls "Class::Op" (or a bare "Op" found on any component of the target).
  // Returns false with a reason when there is no such operation on the object.
  bool invoke(GameObject& target, const std::string& operation, const Args& args, std::string* error = nullptr) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, std::map<std::string, Op>> ops_;
};

// A button's or script's call: object, operation and arguments.
struct OperationBinding {
  std::string targetPath;  // empty: the object holding the widget
  std::string operation;   // "Class::Op"
  std::vector<std::string> args;
};

}  // namespace bc::platform

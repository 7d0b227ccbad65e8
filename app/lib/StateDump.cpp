/*
 * Builds JSON from a game's live state, object tree and save values, and condenses the same data
 * into one digest. hash reuses state, saveValueJson and line, so a change to what these print also
 * changes the digests, and earlier recorded ones no longer match. Destroyed components and
 * children are left out of the tree, and destroyed objects out of the digest.
 */
#include "app/lib/StateDump.h"

#include <cmath>
#include <cstdio>

#include "platform/Digest.h"
#include "platform/ui/Widgets.h"

namespace bc {

using json = nlohmann::ordered_json;

json StateDump::state(Game& game) {
  json j;
  j["scene"] = game.scenes().activeName();
  j["frame"] = game.time().frameCount;
  j["time"] = game.time().time;
  j["utc"] = platform::WallClock::formatUtc(game.wallClock().nowUtc());
  for (auto& [name, value] : game.describeState()) {
    // Parsing without exceptions lets both kinds of value through: "12" becomes the number 12,
    // while text that is not JSON is kept as a string.
    auto parsed = json::parse(value, nullptr, false);
    j[name] = parsed.is_discarded() ? json(value) : parsed;
  }
  return j;
}

std::string StateDump::line(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

json StateDump::object(const platform::GameObject& o) {
  json j;
  j["name"] = o.name();
  j["tag"] = o.tag();
  j["active"] = o.activeSelf();
  json comps = json::array();
  for (auto& c : o.components())
    if (!c->destroyed()) comps.push_back(c->typeName());
  j["components"] = comps;
  if (auto* t = o.getComponent<platform::Text>()) j["text"] = t->text;
  json kids = json::array();
  for (auto* c : o.children())
    if (!c->destroyed()) kids.push_back(object(*c));
  if (!kids.empty()) j["children"] = kids;
  return j;
}

json StateDump::tree(Game& game, platform::GameObject* root) {
  if (root) return object(*root);
  json roots = json::array();
  for (auto* r : game.roots()) roots.push_back(object(*r));
  return json{{"roots", roots}};
}

json StateDump::saveValueJson(const std::string& key, const std::optional<platform::SaveValue>& v) {
  if (!v) return json{{"key", key}, {"exists", false}};
  using T = platform::SaveType;
  switch (v->type) {
    case T::Int: return json{{"key", key}, {"type", "int"}, {"value", v->i}};
    case T::Float: return json{{"key", key}, {"type", "float"}, {"value", v->f}};
    case T::Bool: return json{{"key", key}, {"type", "bool"}, {"value", v->b}};
    case T::Text: return json{{"key", key}, {"type", "text"}, {"value", v->s}};
  }
  return json{{"key", key}, {"exists", false}};
}

std::string StateDump::hash(Game& game) {
  std::string text;
  json st = state(game);
  st.erase("utc");  // the wall clock is input, not state
  text += line(st);
  text += '\n';
  // With the save closed, the digest covers only the shared state and the objects.
  if (game.saveOpen()) {
    for (auto& [k, v] : game.save().entries()) text += line(saveValueJson(k, v)) + '\n';
    for (auto& [tag, items] : game.save().lists()) text += line(json{{"list", tag}, {"items", items}}) + '\n';
  }
  char buf[160];
  auto r = [](float v) {
    double q = std::round(static_cast<double>(v) * 1000.0) / 1000.0;
    // A value such as -0.0004 rounds to negative zero, which would print as -0.000 and differ from
    // 0.000.
    return q == 0 ? 0.0 : q;  // no "-0"
  };
  for (auto& o : game.objects()) {
    if (o->destroyed()) continue;
    const platform::Vec3 p = o->position();
    std::snprintf(buf, sizeof buf, "%llu %d %.3f %.3f %.3f ", static_cast<unsigned long long>(o->id()),
                  o->activeSelf() ? 1 : 0, r(p.x), r(p.y), r(p.z));
    text += buf;
    // Appended outside the fixed buffer, so long names are not cut.
    text += o->name();
    text += ' ';
    text += o->tag();
    text += '\n';
  }
  return platform::Digest::sha256Hex(text);
}

}  // namespace bc

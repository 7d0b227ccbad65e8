/*
 * Turns the header and the input actions of a recording into JSON and back, and the save image
 * into base64 text. Writing leaves out action fields that have their default value, and parsing
 * starts from a default action, so both directions agree only while they share the same defaults.
 * Parse failures on a line are reported as ReplayError with that line's number. Nothing is kept
 * between calls.
 */
#include "app/lib/ReplayFormat.h"

#include <array>
#include <string_view>

#include "platform/WallClock.h"

namespace bc {

using json = nlohmann::json;
using platform::InputAction;
using Kind = InputAction::Kind;

namespace {

struct KindName {
  Kind kind;
  std::string_view name;
};
// Both directions use this one table. A kind without a row would be written without "k", which
// parseAction refuses, so a new kind needs a row here. The names are part of the recording format:
// renaming one makes existing recordings unreadable.
constexpr std::array<KindName, 11> kKinds = {{
    {Kind::Tap, "tap"},
    {Kind::PointerDown, "down"},
    {Kind::PointerUp, "up"},
    {Kind::Drag, "drag"},
    {Kind::Pinch, "pinch"},
    {Kind::Key, "key"},
    {Kind::Text, "text"},
    {Kind::Pause, "pause"},
    {Kind::Focus, "focus"},
    {Kind::Back, "back"},
    {Kind::TypeObject, "typeObject"},
}};

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The type is checked by hand so that the message names the key. A missing key throws a json
// exception instead, which the callers' try blocks turn into a ReplayError.
float number(const json& j, const char* key, int line) {
  const json& v = j.at(key);
  if (!v.is_number()) throw ReplayError(line, std::string("'") + key + "' is not a number");
  return v.get<float>();
}

platform::Vec2 pair(const json& j, const char* key, int line) {
  const json& v = j.at(key);
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw ReplayError(line, std::string("'") + key + "' is not a pair of numbers");
  return {v[0].get<float>(), v[1].get<float>()};
}

}  // namespace

json ReplayFormat::headerJson(const ReplayHeader& h) {
  json j;
  j["recording"] = "brindlecove";
  j["version"] = ReplayHeader::kVersion;
  j["seed"] = h.seed;
  j["clock"] = h.clockUtc;
  j["utcOffset"] = h.utcOffsetSeconds;
  j["size"] = {h.width, h.height};
  // Null says there was no save file, which parseHeader keeps apart from an image that is merely
  // empty.
  j["save"] = h.hasSave ? json(base64(h.save)) : json(nullptr);
  return j;
}

ReplayHeader ReplayFormat::parseHeader(const json& j, int line) {
  if (!j.is_object() || j.value("recording", "") != "brindlecove")
    throw ReplayError(line, "not a Brindlecove recording");
  try {
    // The version is checked before the other fields, so a recording in another format is reported
    // as such and not as a missing field. ReplayError is no json::exception, so the handler below
    // lets it through unchanged.
    if (j.at("version").get<int>() != ReplayHeader::kVersion)
      throw ReplayError(line, "recording version " + j.at("version").dump() + " is not supported");
    ReplayHeader h;
    h.seed = j.at("seed").get<std::uint32_t>();
    h.clockUtc = j.at("clock").get<std::string>();
    if (!platform::WallClock::parseUtc(h.clockUtc)) throw ReplayError(line, "bad clock '" + h.clockUtc + "'");
    h.utcOffsetSeconds = j.at("utcOffset").get<std::int64_t>();
    const platform::Vec2 size = pair(j, "size", line);
    // The cast cuts off fractions, so a width of 0.5 becomes 0 and is refused by the check below.
    h.width = static_cast<int>(size.x);
    h.height = static_cast<int>(size.y);
    if (h.width <= 0 || h.height <= 0) throw ReplayError(line, "bad window size");
    const json& save = j.at("save");
    h.hasSave = !save.is_null();
    if (h.hasSave) h.save = unbase64(save.get<std::string>(), line);
    return h;
  } catch (const json::exception& e) {
    throw ReplayError(line, std::string("bad header: ") + e.what());
  }
}

json ReplayFormat::actionJson(const InputAction& a) {
  json j;
  for (const auto& k : kKinds)
    if (k.kind == a.kind) j["k"] = k.name;
  // Compared with a default action to keep lines short: a tap at (10, 20) with nothing else set
  // becomes {"k":"tap","p":[10,20]}.
  const InputAction blank;
  if (a.point != blank.point) j["p"] = {a.point.x, a.point.y};
  if (a.delta != blank.delta) j["d"] = {a.delta.x, a.delta.y};
  if (a.scale != blank.scale) j["s"] = a.scale;
  if (a.flag) j["f"] = true;
  if (!a.text.empty()) j["t"] = a.text;
  if (!a.path.empty()) j["path"] = a.path;
  return j;
}

InputAction ReplayFormat::parseAction(const json& j, int line) {
  if (!j.is_object() || !j.contains("k") || !j["k"].is_string()) throw ReplayError(line, "an action without a kind");
  InputAction a;
  const std::string name = j["k"].get<std::string>();
  bool known = false;
  for (const auto& k : kKinds)
    if (k.name == name) {
      a.kind = k.kind;
      known = true;
    }
  if (!known) throw ReplayError(line, "unknown action '" + name + "'");
  try {
    if (j.contains("p")) a.point = pair(j, "p", line);
    if (j.contains("d")) a.delta = pair(j, "d", line);
    if (j.contains("s")) a.scale = number(j, "s", line);
    if (j.contains("f")) a.flag = j.at("f").get<bool>();
    if (j.contains("t")) a.text = j.at("t").get<std::string>();
    if (j.contains("path")) a.path = j.at("path").get<std::string>();
  } catch (const json::exception& e) {
    throw ReplayError(line, std::string("bad action: ") + e.what());
  }
  return a;
}

std::string ReplayFormat::base64(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  // Each group of three bytes becomes four characters of six bits, with '=' for those that have no
  // byte behind them. The two bytes 4D 61 give v = 4D6100, cut into 19, 22 and 4, so the text is
  // "TWE=".
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t v = static_cast<std::uint32_t>(bytes[i]) << 16;
    if (n > 1) v |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
    if (n > 2) v |= bytes[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += n > 1 ? kAlphabet[(v >> 6) & 63] : '=';
    out += n > 2 ? kAlphabet[v & 63] : '=';
  }
  return out;
}

std::vector<std::uint8_t> ReplayFormat::unbase64(const std::string& text, int line) {
  if (text.size() % 4 != 0) throw ReplayError(line, "save image has a bad length");
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::uint32_t v = 0;
    int pad = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      std::uint32_t d = 0;
      // Padding is accepted only as the third or fourth character of the last group. An '='
      // anywhere else is looked up in the alphabet, not found and refused, and a digit after
      // padding, as in "TW=E", fails on pad > 0.
      if (c == '=' && k >= 2 && i + 4 == text.size()) {
        ++pad;
      } else {
        const auto pos = kAlphabet.find(c);
        if (pos == std::string_view::npos || pad > 0) throw ReplayError(line, "save image is not base64");
        d = static_cast<std::uint32_t>(pos);
      }
      v = (v << 6) | d;
    }
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    // Each '=' stands for one byte less: "TWE=" has pad 1 and gives back 4D 61. Padding still
    // shifted six zero bits into v, so the bytes sit at the same places in any group.
    if (pad < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
    if (pad < 1) out.push_back(static_cast<std::uint8_t>(v));
  }
  return out;
}

}  // namespace bc

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bc {

// The separators a number is shown with. The game follows the chosen
// language rather than the operating system, so a French player sees French
// grouping on any machine. Until a language is chosen it is English.
class NumberFormat {
 public:
  // English: "," for groups, "." for decimals.
  NumberFormat();
  NumberFormat(std::string groupSeparator, std::string decimalSeparator);

  static NumberFormat english();
  // Format for a language code of the game state: 1 English, 2 Spanish,
  // 3 Russian, 4 French, 5 Turkish, 6 German; any other code gives English.
  static NumberFormat forLanguage(std::int32_t languageCode);

  const std::string& groupSeparator() const { return group_; }
  const std::string& decimalSeparator() const { return decimal_; }

  // Inserts the group separator every three digits from the right of a run of
  // decimal digits ("1234567" -> "1,234,567").
  std::string groupDigits(std::string_view digits) const;

  bool operator==(const NumberFormat&) const = default;

 private:
  std::string group_;
  std::string decimal_;
};

// Money as saved text: 15 significant digits, plain below 1e15 and scientific
// from there ("123456.789", "1e+15"), always with "." whatever the language or
// the C locale. NaN and infinities are written as "0" so a broken value never
// reaches the save file.
std::string moneyToText(double value);

// Reads text written by moneyToText (any plain or scientific decimal number).
// Leading or trailing blanks, commas, "nan", "inf" and empty text are
// rejected: the result is 0 and *ok, when given, is false.
double moneyFromText(std::string_view text, bool* ok = nullptr);

}  // namespace bc

/*
 * Finds the type of a CSV column from its cells and then turns those cells into field values.
 * Observe must see the cells first, since it settles the type, the text length and the number of
 * decimals from which AddFieldTo makes the field. Convert then reads numbers and dates with the
 * same functions that Classify used, so a cell that passed the first time passes again if it has
 * not changed.
 */
#include "host/database/csv_column.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/date_time.h"
#include "platform/text.h"

namespace plover::host {
namespace {

// A double holds every whole number of this many digits, and their powers of ten.
constexpr size_t kExactDigits = 15;
// Indexed by the number of decimals, from 0 to kExactDigits, hence one entry more than that.
constexpr std::array<double, kExactDigits + 1> kPowersOfTen{
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The decimals are those written, so "1.50" has two although its value needs one.
struct Number {
  double value;
  uint32_t decimals;
};

// Takes the digits off the front, and appends them to `number` as far as that holds them.
std::string_view TakeDigits(std::string_view& text, uint64_t& number) {
  // With very many digits the number wraps around, which is harmless for an unsigned type;
  // ReadNumber uses it only up to kExactDigits digits in all. A second call goes on from the
  // first: "12" and then "5" give 125.
  size_t count = 0;
  for (; count < text.size() && IsDigit(text[count]); ++count) {
    number = number * 10 + static_cast<uint64_t>(text[count] - '0');
  }
  const std::string_view digits(text.data(), count);
  text.remove_prefix(count);
  return digits;
}

bool TakeSign(std::string_view& text) {
  const bool is_signed = text.starts_with('-') || text.starts_with('+');
  if (is_signed) text.remove_prefix(1);
  return is_signed;
}

// A number with many digits or an exponent. `rest` is what follows its `decimals`.
std::optional<Number> ReadLongNumber(std::string_view text, size_t decimals,
                                     std::string_view rest) {
  // Signed, because an exponent can push it below zero: "1.2e4" gives 1 - 4 = -3, which ends as 0,
  // while "1.25e-1" gives 2 + 1 = 3.
  auto shown = static_cast<int64_t>(decimals);
  if (!rest.empty()) {
    if (rest.front() != 'e' && rest.front() != 'E') return std::nullopt;
    rest.remove_prefix(1);
    const bool negative = rest.starts_with('-');
    // "12E3" is more likely a code than a number: programs write "1.2E4" or "12e+03".
    if (!TakeSign(rest) && decimals == 0) return std::nullopt;
    // Serves only to count decimals; the value comes from the whole text below. An exponent
    // without digits or above 65535 makes the cell no number.
    uint16_t exponent = 0;
    if (std::from_chars(rest.begin(), rest.end(), exponent).ec != std::errc()) return std::nullopt;
    shown += negative ? exponent : -exponent;
  }
  const std::optional<double> value = ParseNumber(ReplaceAll(text, ",", "."));
  if (!value) return std::nullopt;
  return Number{*value, static_cast<uint32_t>(std::max<int64_t>(shown, 0))};
}

// Nothing for a code that would not survive as a number.
std::optional<Number> ReadNumber(std::string_view text, char decimal_mark) {
  std::string_view rest = text;
  TakeSign(rest);
  uint64_t digits = 0;
  const std::string_view whole = TakeDigits(rest, digits);
  // "007" would come back as 7, and more than 15 digits might be rounded, so both stay text. "0"
  // and "0.5" pass, and so does ".5", which has no whole part.
  if (whole.size() > kExactDigits || (whole.size() > 1 && whole.front() == '0')) {
    return std::nullopt;
  }
  size_t decimals = 0;
  if (rest.starts_with(decimal_mark)) {
    rest.remove_prefix(1);
    decimals = TakeDigits(rest, digits).size();
    // "12." is text, since writing it back as a number would lose the mark.
    if (decimals == 0) return std::nullopt;
  }
  const size_t digit_count = whole.size() + decimals;
  if (digit_count == 0) return std::nullopt;
  // Whatever follows the digits, such as an exponent, is judged there, and so is a fraction too
  // long for the exact way below.
  if (!rest.empty() || digit_count > kExactDigits) return ReadLongNumber(text, decimals, rest);

  // Both numbers are exact, so their quotient is the nearest double.
  const double value = static_cast<double>(digits) / kPowersOfTen[decimals];
  // "-12.50" has the digits 1250 and two decimals, so 1250 / 100 = 12.5 is negated. The sign was
  // taken off `rest` only, so `text` still shows it.
  return Number{text.starts_with('-') ? -value : value, static_cast<uint32_t>(decimals)};
}

// YYYY-MM-DD or DD.MM.YYYY as YYYYMMDD.
std::optional<std::string> ReadDate(std::string_view text) {
  // The fixed length also makes the positions below valid. "31.12.2024" becomes "20241231".
  if (text.size() != std::string_view("YYYY-MM-DD").size()) return std::nullopt;
  std::string digits;
  if (text[4] == '-' && text[7] == '-') {
    digits.append(text, 0, 4).append(text, 5, 2).append(text, 8, 2);
  } else if (text[2] == '.' && text[5] == '.') {
    digits.append(text, 6, 4).append(text, 3, 2).append(text, 0, 2);
  }
  return ParseDateDigits(digits) ? std::optional(digits) : std::nullopt;
}

}  // namespace

void CsvColumn::Observe(std::string_view cell) {
  // A text has no more characters than bytes, so the slower count is needed only when the bytes
  // exceed the longest so far. The untrimmed cell counts, as a text keeps its blanks.
  if (cell.size() > length_) {
    length_ = std::max(length_, static_cast<uint32_t>(CountCharacters(cell)));
  }
  const std::string_view value = Trim(cell);
  if (value.empty()) {
    ++empty_cells_;
  } else if (type_ != OrdoDataType::kCharacter) {
    const OrdoDataType type = Classify(value);
    // The first cell with a value sets the type and each later one must agree. A number followed
    // by a date makes the column text, and that is final, as text columns are not classified
    // again.
    type_ = type_ == OrdoDataType::kUnknown || type_ == type ? type : OrdoDataType::kCharacter;
  }
}

HRESULT CsvColumn::AddFieldTo(clSchema& schema) const {
  const std::string_view name = Trim(header_);
  switch (type_) {
    case OrdoDataType::kNumeric:
      return schema.AddNumericFieldToNewSchema(name, decimals_, {});
    case OrdoDataType::kDate:
      return schema.AddDateFieldToNewSchema(name, {});
    case OrdoDataType::kTime:
      return schema.AddTimeFieldToNewSchema(name, {});
    // A column whose cells are all empty comes here too, and gets a text field of length 1 or
    // more.
    default:
      return schema.AddCharacterFieldToNewSchema(name, length_, {});
  }
}

HRESULT CsvColumn::Convert(std::string_view cell, Record& record, FieldIndex field) const {
  // Asks type() and not type_, so that a column without any value is handled as the text field
  // that AddFieldTo made of it.
  if (type() == OrdoDataType::kCharacter) return record.SetText(field, cell);
  const std::string_view value = Trim(cell);
  if (value.empty()) return record.SetNoValue(field);
  if (type_ == OrdoDataType::kNumeric) {
    const std::optional<Number> number = ReadNumber(value, decimal_mark_);
    return number ? record.SetNumber(field, number->value) : DISP_E_TYPEMISMATCH;
  }
  if (type_ == OrdoDataType::kDate) {
    const std::optional<std::string> digits = ReadDate(value);
    return digits ? record.SetDateText(field, *digits) : DISP_E_TYPEMISMATCH;
  }
  return record.SetText(field, value);
}

OrdoDataType CsvColumn::Classify(std::string_view value) {
  if (const std::optional<Number> number = ReadNumber(value, decimal_mark_)) {
    decimals_ = std::max(decimals_, number->decimals);
    // "1.5" proves that the mark is a decimal one, while "1.234" could also be a thousand and
    // more. Whole numbers prove nothing either way.
    if (number->decimals != 0 && number->decimals != kDigitsInGroup) has_other_fractions_ = true;
    return OrdoDataType::kNumeric;
  }
  if (ReadDate(value)) return OrdoDataType::kDate;
  return ParseSeconds(value) ? OrdoDataType::kTime : OrdoDataType::kCharacter;
}

}  // namespace plover::host

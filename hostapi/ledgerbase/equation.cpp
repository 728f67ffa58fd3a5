/*
 * Turns the text of an equation into a predicate and tests records with it. The parser descends
 * recursively, with a method for each rule of the grammar; the methods share rest_, the text still
 * unread, which is shortened from the front. A field name is looked up in the schema, and the
 * field's type decides whether a number or a quoted text must follow. clEquation parses when it is
 * first evaluated and keeps the predicate for later records.
 */
#include "hostapi/ledgerbase/equation.h"

#include <algorithm>
#include <limits>

#include "hostapi/ledgerbase/predicate.h"
#include "platform/com/error_info.h"
#include "platform/text.h"

namespace plover {
namespace {

// Only parentheses and .NOT. recurse, so this bounds the stack.
constexpr int kDeepestNesting = 100;

// A symbol stands before those that it starts with.
constexpr std::pair<std::string_view, Relation> kRelations[] = {
    {"<>", Relation::kUnequal}, {"<=", Relation::kLessOrEqual}, {">=", Relation::kGreaterOrEqual},
    {"=", Relation::kEqual},    {"<", Relation::kLess},         {">", Relation::kGreater}};

bool IsSpace(char byte) { return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n'; }

//   any        = all { ".OR." all }
//   all        = term { ".AND." term }
//   term       = ".NOT." term | "(" any ")" | comparison
//   comparison = field relation ( number | text )
class Parser {
 public:
  Parser(std::string_view text, const clSchema& schema)
      : text_(text), rest_(text), schema_(schema) {}

  HRESULT Parse(Predicate* predicate) {
    if (AtEnd()) return CopyOut(predicate, AllOf({}));
    RETURN_IF_FAILED(ParseAny(0, predicate));
    // ParseAny stops where no operator follows, so the rest of "A = 1 B = 2" is reported here, at
    // B.
    return AtEnd() ? S_OK : Expected(".AND. or .OR.");
  }

 private:
  HRESULT ParseAny(int depth, Predicate* predicate) {
    std::vector<Predicate> terms;
    do {
      // Each term is a whole .AND. chain, so "A = 1 .OR. B = 2 .AND. C = 3" has two terms, the
      // second made of B and C.
      RETURN_IF_FAILED(ParseAll(depth, &terms.emplace_back()));
    } while (Take(".OR."));
    return CopyOut(predicate, AnyOf(std::move(terms)));
  }

  HRESULT ParseAll(int depth, Predicate* predicate) {
    std::vector<Predicate> terms;
    do {
      RETURN_IF_FAILED(ParseTerm(depth, &terms.emplace_back()));
    } while (Take(".AND."));
    return CopyOut(predicate, AllOf(std::move(terms)));
  }

  HRESULT ParseTerm(int depth, Predicate* predicate) {
    // The outermost term has depth 0, so 100 nested parentheses pass and one more fails.
    if (depth > kDeepestNesting) return Fail(E_INVALIDARG, "the equation is nested too deeply");
    if (Take(".NOT.")) {
      // Takes a single term, so ".NOT. A = 1 .AND. B = 2" negates only the first comparison.
      RETURN_IF_FAILED(ParseTerm(depth + 1, predicate));
      return CopyOut(predicate, Not(std::move(*predicate)));
    }
    if (!Take("(")) return ParseComparison(predicate);
    RETURN_IF_FAILED(ParseAny(depth + 1, predicate));
    return Take(")") ? S_OK : Expected("a closing parenthesis");
  }

  HRESULT ParseComparison(Predicate* predicate) {
    TakeWhile(IsSpace);
    const std::string_view name = TakeWhile(IsNameByte);
    if (name.empty()) return Expected("a field name");
    FieldIndex field = kNoField;
    RETURN_IF_FAILED(schema_.FindField(name, &field));
    const clFieldDefinition& definition = schema_.Fields()[field];
    Relation relation{};
    RETURN_IF_FAILED(ParseRelation(&relation));
    if (definition.IsNumeric()) {
      double number = 0;
      RETURN_IF_FAILED(ParseNumberConstant(&number));
      return CopyOut(predicate, CompareNumber(field, relation, number));
    }
    std::string text;
    RETURN_IF_FAILED(ParseTextConstant(text));
    return CopyOut(predicate, CompareText(field, definition.OrdoType(), relation, text));
  }

  HRESULT ParseRelation(Relation* relation) {
    for (const auto& [symbol, meaning] : kRelations) {
      if (Take(symbol)) return CopyOut(relation, meaning);
    }
    return Expected("=, <>, <, <=, > or >=");
  }

  HRESULT ParseNumberConstant(double* number) {
    // At most one sign is taken, and a digit must follow it directly: "+-5" and "- 5" both fail
    // below.
    const bool negative = !Take("+") && Take("-");
    const char* const first = rest_.data();
    const std::string_view whole = TakeWhile(IsDigit);
    if (whole.empty()) return Expected("a number");
    // The point of "1.OR." is no decimal point.
    if (rest_.size() > 1 && rest_[0] == '.' && IsDigit(rest_[1])) {
      rest_.remove_prefix(1);
      TakeWhile(IsDigit);
    }
    // Decides what a number becomes when ParseNumber gives no value for it: with only zeros before
    // the point it counts as 0, otherwise as infinity.
    const bool below_one = whole.find_first_not_of('0') == std::string_view::npos;
    const double out_of_range = below_one ? 0 : std::numeric_limits<double>::infinity();
    const double magnitude = ParseNumber({first, rest_.data()}).value_or(out_of_range);
    return CopyOut(number, negative ? -magnitude : magnitude);
  }

  HRESULT ParseTextConstant(std::string& text) {
    if (!Take("\"")) return Expected("a text in quotes");
    for (;;) {
      text += TakeWhile([](char byte) { return byte != '"'; });
      if (!Take("\"")) return Expected("a closing quote");
      // A doubled quote stands for one quote within the text. Take would skip spaces here and so
      // join "a" "b" into one text.
      if (!rest_.starts_with('"')) return S_OK;
      text += '"';
      rest_.remove_prefix(1);
    }
  }

  template <class Matches>
  std::string_view TakeWhile(Matches matches) {
    const std::string_view taken(rest_.begin(), std::ranges::find_if_not(rest_, matches));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  // Without a match only leading space is consumed, so the caller can try another symbol at the
  // same place.
  bool Take(std::string_view symbol) {
    if (AtEnd() || !EqualsIgnoringCase(rest_.substr(0, symbol.size()), symbol)) return false;
    rest_.remove_prefix(symbol.size());
    return true;
  }

  // More than a test: it drops leading space, on which Take relies.
  bool AtEnd() {
    TakeWhile(IsSpace);
    return rest_.empty();
  }

  HRESULT Expected(std::string_view what) const {
    // Counts characters from 1: if A is numeric, "A = x" fails at character 5.
    const size_t position = CountCharacters(text_.substr(0, text_.size() - rest_.size())) + 1;
    return Fail(E_INVALIDARG, "the equation needs " + std::string(what) + " at character " +
                                  std::to_string(position));
  }

  std::string_view text_;
  std::string_view rest_;
  const clSchema& schema_;
};

}  // namespace

clEquation::clEquation(std::string text) : text_(std::move(text)) {}

clEquation::~clEquation() = default;

HRESULT clEquation::Evaluate(const clSchema& schema, const clDataRecord& record, bool* admitted) {
  if (!admitted) return E_POINTER;
  if (!predicate_) {
    Predicate parsed;
    RETURN_IF_FAILED(Parser(text_, schema).Parse(&parsed));
    // Kept only after a successful parse, so a faulty text reports its error on each call. The
    // predicate holds field indices of the schema given then, so later records must have their
    // fields at the same positions.
    predicate_ = std::move(parsed);
  }
  return predicate_->Test(record, admitted);
}

}  // namespace plover

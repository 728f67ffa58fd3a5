/*
 * Turns script text into a list of statements by recursive descent. ParseScript cuts the source
 * into lines; AppendLine makes tokens of each and hands them to a LineParser of its own. The
 * parser's cursor moves forward and is not set back, so each choice is made from the token under
 * it. A failure is passed straight up with its error information set, gets its line number in
 * ParseScript, and leaves the caller's script untouched.
 */
#include "host/script/parser.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <utility>

#include "host/script/tokens.h"
#include "host/services/error_text.h"
#include "platform/com/error_info.h"
#include "platform/text.h"

namespace plover::host {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Bounds the recursion of the parser and of the runner.
constexpr int kDeepestNesting = 32;

// Zero would end a text early, and surrogates are no characters.
bool IsCharacterCode(int64_t code) {
  return code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

class LineParser {
 public:
  // The tokens have to outlive the parser and end with one of kind kEnd: the cursor is a bare
  // pointer without a bound, and that token is what stops it.
  explicit LineParser(std::span<const Token> tokens) : next_(tokens.data()) {}

  HRESULT ParseLine(ScriptStatement::Form* statement) {
    RETURN_IF_FAILED(ParseStatement(statement));
    return AtEnd() ? S_OK : Expected("the end of the line");
  }

 private:
  HRESULT ParseStatement(ScriptStatement::Form* statement) {
    // A leading Set is taken as the keyword, so `Set = 1` fails for want of a name.
    const bool is_set = AcceptWord("Set");
    Variable variable;
    RETURN_IF_FAILED(ParseName(&variable.name));
    if (!is_set && Accept('.')) return ParseMemberStatement(std::move(variable), statement);

    Assignment assignment{std::move(variable), {}, is_set};
    if (!Accept('=')) return Expected(is_set ? "\"=\"" : "\"=\" or \".\"");
    RETURN_IF_FAILED(ParseValue(&assignment.value));
    return CopyOut(statement, std::move(assignment));
  }

  HRESULT ParseMemberStatement(Variable object, ScriptStatement::Form* statement) {
    MemberCall call{std::move(object), {}, {}};
    RETURN_IF_FAILED(ParseName(&call.member));
    if (Accept('=')) {
      // The assigned value becomes the call's one argument: `task.Name = "x"` is kept as the
      // member Name with the argument "x", marked as an assignment by its type.
      RETURN_IF_FAILED(ParseValue(&call.arguments.emplace_back()));
      return CopyOut(statement, PropertyAssignment{std::move(call)});
    }
    if (Accept('(')) {
      // Brackets are optional in a statement: `t.Add(1, 2)` and `t.Add 1, 2` both give two
      // arguments. An opening bracket is taken for that of the list, so `t.Add(1) & 2` fails at
      // the "&".
      RETURN_IF_FAILED(ParseBracketedArguments(&call.arguments));
    } else if (!AtEnd()) {
      RETURN_IF_FAILED(ParseArguments(&call.arguments));
    }
    return CopyOut(statement, std::move(call));
  }

  HRESULT ParseBracketedArguments(std::vector<Expression>* arguments) {
    if (Accept(')')) return S_OK;
    // The 33rd level is refused; an empty pair of brackets has returned above and does not count.
    // After a failure the count is not taken back, as the line is given up.
    if (++nesting_ > kDeepestNesting) return Fail(E_INVALIDDATA, "calls are nested too deeply");
    RETURN_IF_FAILED(ParseArguments(arguments));
    --nesting_;
    return Expect(')');
  }

  HRESULT ParseArguments(std::vector<Expression>* arguments) {
    do {
      RETURN_IF_FAILED(ParseValue(&arguments->emplace_back()));
    } while (Accept(','));
    return S_OK;
  }

  HRESULT ParseValue(Expression* value) {
    RETURN_IF_FAILED(ParseTerm(value));
    if (!next_->IsSymbol('&')) return S_OK;
    // The first term moves into the list, and the others join it there: `a & b & c` gives one node
    // with three parts, not nested pairs, so a long chain adds no depth to the recursion.
    Concatenation joined{{std::move(*value)}};
    while (Accept('&')) RETURN_IF_FAILED(ParseTerm(&joined.parts.emplace_back()));
    return CopyOut(&value->form, std::move(joined));
  }

  HRESULT ParseTerm(Expression* term) {
    if (next_->kind == Token::Kind::kText) return Literal(BSTR(next_++->Text()), term);
    if (next_->kind == Token::Kind::kNumber || next_->IsSymbol('-')) return ParseInteger(term);
    // The keywords are tested before names in general, or TRUE would be read as a variable.
    if (AcceptWord("TRUE")) return Literal(true, term);
    if (AcceptWord("FALSE")) return Literal(false, term);
    if (AcceptWord("Chr")) return ParseCharacter(term);
    if (next_->kind != Token::Kind::kName) return Expected("a value");

    Variable variable{std::string(next_++->spelling)};
    if (!Accept('.')) return CopyOut(&term->form, std::move(variable));
    MemberCall call{std::move(variable), {}, {}};
    RETURN_IF_FAILED(ParseName(&call.member));
    if (Accept('(')) RETURN_IF_FAILED(ParseBracketedArguments(&call.arguments));
    return CopyOut(&term->form, std::move(call));
  }

  HRESULT ParseInteger(Expression* term) {
    const bool negative = Accept('-');
    int64_t number = 0;
    RETURN_IF_FAILED(ParseDigits(&number));
    if (next_->IsSymbol('.')) return Fail(E_INVALIDDATA, "a number must be a whole number");
    if (negative) number = -number;
    // The sign is applied before the ranges are tried, so -2147483648 still fits the signed type.
    // 2147483648 does not and becomes unsigned, while 4294967296 and -2147483649 fit neither and
    // are refused.
    if (std::in_range<int32_t>(number)) return Literal(static_cast<int32_t>(number), term);
    if (std::in_range<uint32_t>(number)) return Literal(static_cast<uint32_t>(number), term);
    return TooLarge(std::to_string(number));
  }

  HRESULT ParseCharacter(Expression* term) {
    int64_t code = 0;
    RETURN_IF_FAILED(Expect('('));
    RETURN_IF_FAILED(ParseDigits(&code));
    RETURN_IF_FAILED(Expect(')'));
    if (!IsCharacterCode(code)) {
      return Fail(E_INVALIDDATA, std::to_string(code) + " is not the code of a character");
    }
    // Built from a code point, not from a single UTF-16 unit, so codes above 65535 work too.
    return Literal(BSTR(FromCodePoints(std::u32string(1, static_cast<char32_t>(code)))), term);
  }

  HRESULT ParseDigits(int64_t* number) {
    const std::string_view digits = next_->spelling;
    // all_of holds for an empty range, so the end of the line needs a test of its own.
    if (AtEnd() || !std::ranges::all_of(digits, IsDigit)) return Expected("a whole number");
    ++next_;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), *number);
    // Only digits get this far, so the failure left is a number too large for 64 bits.
    return parsed.ec == std::errc() ? S_OK : TooLarge(std::string(digits));
  }

  HRESULT ParseName(std::string* name) {
    return next_->kind == Token::Kind::kName ? CopyOut(name, next_++->spelling)
                                             : Expected("a name");
  }

  bool AtEnd() const { return next_->kind == Token::Kind::kEnd; }
  bool Accept(char symbol) { return SkipIf(next_->IsSymbol(symbol)); }
  bool AcceptWord(std::string_view word) { return SkipIf(next_->IsWord(word)); }
  bool SkipIf(bool found) {
    if (found) ++next_;
    return found;
  }

  HRESULT Expect(char symbol) { return Accept(symbol) ? S_OK : Expected(Quote({&symbol, 1})); }

  HRESULT Expected(const std::string& what) const {
    const std::string found = AtEnd() ? "the end of the line" : std::string(next_->spelling);
    return Fail(E_INVALIDDATA, "expected " + what + " but found " + found);
  }

  static HRESULT TooLarge(const std::string& number) {
    return Fail(DISP_E_OVERFLOW, "the number " + number + " is out of range");
  }

  static HRESULT Literal(VARIANT value, Expression* term) {
    term->form.emplace<VARIANT>(std::move(value));
    return S_OK;
  }

  const Token* next_;
  int nesting_ = 0;
};

HRESULT AppendLine(std::string_view text, size_t line, Script& script) {
  std::vector<Token> tokens;
  RETURN_IF_FAILED(Tokenize(text, &tokens));
  if (tokens.front().kind == Token::Kind::kEnd) return S_OK;
  // Lines that are blank or hold just a comment have returned above and add no statement. A line
  // that fails leaves a half-filled one here, which goes when ParseScript drops `parsed`.
  script.push_back({line, {}});
  return LineParser(tokens).ParseLine(&script.back().form);
}

}  // namespace

HRESULT ParseScript(std::string_view source, Script* script) {
  if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());
  Script parsed;
  for (size_t line = 1, start = 0; start < source.size(); ++line) {
    // Without a further line break, find gives npos and the minimum makes it the end of the
    // source. For "a=1\n\nb=2" the lines start at 0, 4 and 5; the next start, 9, is past the size
    // of 8 and ends the loop.
    const size_t end = std::min(source.find('\n', start), source.size());
    const HRESULT status = AppendLine(source.substr(start, end - start), line, parsed);
    if (Failed(status)) return FailIn("line " + std::to_string(line), status);
    start = end + 1;
  }
  return CopyOut(script, std::move(parsed));
}

}  // namespace plover::host

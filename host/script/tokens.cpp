/*
 * Splits a script line by looking at the first byte of whatever follows the blanks. Tokenize
 * drives the loop and ReadToken picks the kind; the loop then moves on by the length of the
 * spelling, which is why a text keeps its quotes until Text() takes them off.
 */
#include "host/script/tokens.h"

#include <algorithm>

#include "platform/com/error_info.h"
#include "platform/text.h"

namespace plover::host {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kSymbols = ".,=&()-";
constexpr char kQuote = '"';
constexpr char kComment = '\'';

// The length of the text that `rest` starts with; npos when it is not closed.
size_t TextLength(std::string_view rest) {
  // A doubled quote inside a text stands for one quote and does not close it. For "a""b" the
  // search stops at 2, sees a quote at 3, goes on from 4, stops at 5 and returns 6.
  size_t end = 0;
  do {
    end = rest.find(kQuote, end + 1);
    if (end == std::string_view::npos) return end;
  } while (++end < rest.size() && rest[end] == kQuote);
  return end;
}

HRESULT ReadToken(std::string_view rest, Token* token) {
  const char first = rest.front();
  if (first == kQuote) {
    const size_t length = TextLength(rest);
    if (length == std::string_view::npos) return Fail(E_INVALIDDATA, "a closing quote is missing");
    return CopyOut(token, Token{Token::Kind::kText, rest.substr(0, length)});
  }
  if (kSymbols.find(first) != std::string_view::npos) {
    return CopyOut(token, Token{Token::Kind::kSymbol, rest.substr(0, 1)});
  }
  if (!IsNameByte(first)) {
    const std::string shown =
        IsControl(first) ? "Chr(" + std::to_string(first) + ')' : Quote({&first, 1});
    return Fail(E_INVALIDDATA, "the character " + shown + " has no meaning here");
  }
  const std::string_view word(rest.begin(), std::ranges::find_if_not(rest, IsNameByte));
  // The first byte alone decides, so name bytes that follow a digit stay in the same number token.
  return CopyOut(token, Token{IsDigit(first) ? Token::Kind::kNumber : Token::Kind::kName, word});
}

}  // namespace

bool Token::IsWord(std::string_view word) const {
  return kind == Kind::kName && EqualsIgnoringCase(spelling, word);
}

std::string Token::Text() const {
  return ReplaceAll(spelling.substr(1, spelling.size() - 2), "\"\"", "\"");
}

HRESULT Tokenize(std::string_view line, std::vector<Token>* tokens) {
  if (!IsValidUtf8(line) || line.find('\0') != std::string_view::npos) {
    return Fail(E_INVALIDDATA, "the line is not text in UTF-8");
  }
  tokens->clear();
  for (size_t next = 0; (next = line.find_first_not_of(kBlanks, next)) != std::string_view::npos;) {
    if (line[next] == kComment) break;
    // After a failure the list has an unfilled last token and no kEnd, so it must not be parsed.
    RETURN_IF_FAILED(ReadToken(line.substr(next), &tokens->emplace_back()));
    next += tokens->back().spelling.size();
  }
  tokens->push_back({Token::Kind::kEnd, {}});
  return S_OK;
}

}  // namespace plover::host

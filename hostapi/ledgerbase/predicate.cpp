/*
 * Builds the tree of tests behind an equation and runs it on records. Each comparison becomes a
 * `Membership` for equality or an `Ordering` for the rest, with inequality as the negation of
 * equality; `Chain` joins them by "and" or "or". The cell structs fix how a record's cell is read
 * and as what it is compared, so a constant has to be brought into the same form before its test
 * is built. A test runs from the root down, and a cell that cannot be read ends it with that
 * status instead of an answer.
 */
#include "hostapi/ledgerbase/predicate.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_set>

#include "platform/locale.h"
#include "platform/text.h"

namespace plover {
namespace {

// How the cells of each type are compared: as what, and how a record gives that.
struct NumberCells {
  using Value = double;
  using Constant = double;
  using Set = std::unordered_set<double>;

  static HRESULT Read(const clDataRecord& record, FieldIndex field, double* value) {
    return record.GetNumber(field, value);
  }
};

// As the seconds that their text shows.
struct TimeCells : NumberCells {
  static HRESULT Read(const clDataRecord& record, FieldIndex field, double* value) {
    RETURN_IF_FAILED(record.GetNumber(field, value));
    const ClockTime time = SplitSeconds(*value);
    // 1 hour, 2 minutes and 3 seconds give (60 + 2) * 60 + 3 = 3723, to be compared with the
    // constant from `TimeShownAs`.
    return CopyOut(value, (time.hours * 60 + time.minutes) * 60 + time.seconds);
  }
};

// Texts, and dates as their digits.
struct TextCells {
  using Value = std::string_view;
  using Constant = std::string;
  using Set = std::unordered_set<std::string, TextHash, std::equal_to<>>;

  static HRESULT Read(const clDataRecord& record, FieldIndex field, std::string_view* text) {
    RETURN_IF_FAILED(record.GetString(field, text));
    // `CompareText` trims its constant too, so blanks around either text do not count.
    return CopyOut(text, Trim(*text));
  }
};

// Whether the cell of a field is one of some constants.
class Lookup : public clPredicate {
 public:
  explicit Lookup(FieldIndex field) : field_(field) {}

  FieldIndex field() const { return field_; }
  // Takes over the constants of another lookup in the same field.
  virtual void Absorb(Lookup& other) = 0;

 private:
  FieldIndex field_;
};

template <class Cells>
class Membership final : public Lookup {
 public:
  Membership(FieldIndex field, typename Cells::Set members)
      : Lookup(field), members_(std::move(members)) {}

  HRESULT Test(const clDataRecord& record, bool* holds) const override {
    typename Cells::Value value{};
    RETURN_IF_FAILED(Cells::Read(record, field(), &value));
    return CopyOut(holds, members_.contains(value));
  }

  // The cast needs both lookups to have the same `Cells`. `AnyOf` pairs them by field alone, so
  // the tests of one field must all be built for the same type. Constants that both hold stay
  // behind in `other`.
  void Absorb(Lookup& other) override { members_.merge(static_cast<Membership&>(other).members_); }

 private:
  typename Cells::Set members_;
};

template <class Cells>
class Ordering final : public clPredicate {
 public:
  Ordering(FieldIndex field, Relation relation, typename Cells::Constant bound)
      : field_(field), relation_(relation), bound_(std::move(bound)) {}

  HRESULT Test(const clDataRecord& record, bool* holds) const override {
    typename Cells::Value value{};
    RETURN_IF_FAILED(Cells::Read(record, field_, &value));
    if (value == bound_) {
      *holds = relation_ == Relation::kLessOrEqual || relation_ == Relation::kGreaterOrEqual;
    } else {
      // Equality is settled above, so one comparison serves all four relations: for kGreater with
      // bound 3, a cell of 5 gives (5 < 3) == false, which holds.
      const bool wants_less = relation_ == Relation::kLess || relation_ == Relation::kLessOrEqual;
      *holds = (value < bound_) == wants_less;
    }
    return S_OK;
  }

 private:
  FieldIndex field_;
  Relation relation_;
  typename Cells::Constant bound_;
};

class Negation final : public clPredicate {
 public:
  explicit Negation(Predicate term) : term_(std::move(term)) {}

  HRESULT Test(const clDataRecord& record, bool* holds) const override {
    RETURN_IF_FAILED(term_->Test(record, holds));
    return CopyOut(holds, !*holds);
  }

 private:
  Predicate term_;
};

// Ends at the first term whose answer is `decisive`: true for "or", false for "and".
class Chain final : public clPredicate {
 public:
  Chain(std::vector<Predicate> terms, bool decisive)
      : terms_(std::move(terms)), decisive_(decisive) {}

  HRESULT Test(const clDataRecord& record, bool* holds) const override {
    *holds = !decisive_;
    // Without terms the start value stands: true for "and", false for "or". Terms after the
    // decisive one are not tested, so a cell that only they read cannot make the test fail.
    for (const Predicate& term : terms_) {
      RETURN_IF_FAILED(term->Test(record, holds));
      if (*holds == decisive_) break;
    }
    return S_OK;
  }

 private:
  std::vector<Predicate> terms_;
  bool decisive_;
};

Predicate MakeChain(std::vector<Predicate> terms, bool decisive) {
  // A single term stands for itself. An `AnyOf` that shrinks to one lookup thus stays a `Lookup`,
  // which an enclosing `AnyOf` can merge again.
  if (terms.size() == 1) return std::move(terms.front());
  return std::make_unique<Chain>(std::move(terms), decisive);
}

// Without a constant, no cell is equal, less or greater.
template <class Cells>
Predicate Compare(FieldIndex field, Relation relation,
                  std::optional<typename Cells::Constant> constant) {
  if (relation == Relation::kUnequal) {
    // As a negation, "<>" holds for every readable cell when there is no constant.
    return Not(Compare<Cells>(field, Relation::kEqual, std::move(constant)));
  }
  // An ordering relation without a constant falls through to the empty set below, which no cell is
  // in. `Ordering` therefore never gets kEqual or kUnequal.
  if (constant && relation != Relation::kEqual) {
    return std::make_unique<Ordering<Cells>>(field, relation, std::move(*constant));
  }
  typename Cells::Set members;
  if (constant) members.insert(std::move(*constant));
  return std::make_unique<Membership<Cells>>(field, std::move(members));
}

// The digits of the cells that `FormatDate` shows as `text`.
std::optional<std::string> DateShownAs(std::string_view text) {
  const std::optional<Date> date = ParseDate(text);
  // The parsed date must format back to the very same text. Any other spelling, even one that
  // parses, gives no constant, and so equals no cell.
  if (FormatDate(date) != text) return std::nullopt;
  return date ? FormatDateDigits(*date) : "";
}

std::optional<double> TimeShownAs(std::string_view text) {
  const std::optional<double> seconds = ParseSeconds(text);
  std::string shown;
  return seconds && FormatSeconds(*seconds, shown) && shown == text ? seconds : std::nullopt;
}

}  // namespace

Predicate CompareNumber(FieldIndex field, Relation relation, double number) {
  return Compare<NumberCells>(field, relation, number);
}

Predicate CompareText(FieldIndex field, OrdoDataType type, Relation relation,
                      std::string_view text) {
  if (type == OrdoDataType::kDate) return Compare<TextCells>(field, relation, DateShownAs(text));
  if (type == OrdoDataType::kTime) return Compare<TimeCells>(field, relation, TimeShownAs(text));
  return Compare<TextCells>(field, relation, std::string(Trim(text)));
}

Predicate Not(Predicate term) { return std::make_unique<Negation>(std::move(term)); }

Predicate AllOf(std::vector<Predicate> terms) { return MakeChain(std::move(terms), false); }

Predicate AnyOf(std::vector<Predicate> terms) {
  std::vector<Predicate> kept;
  // The pointers stay valid when a term moves into `kept`, since that moves the owner and not the
  // lookup itself.
  std::map<FieldIndex, Lookup*> lookups;
  for (Predicate& term : terms) {
    if (auto* lookup = dynamic_cast<Lookup*>(term.get())) {
      const auto [first, is_first] = lookups.emplace(lookup->field(), lookup);
      if (!is_first) {
        // For A = 1 .OR. B = 2 .OR. A = 3, the first lookup in A ends up with 1 and 3, and the
        // third term is left in `terms` to be destroyed. The result has two terms, in the order in
        // which their fields first came.
        first->second->Absorb(*lookup);
        continue;
      }
    }
    kept.push_back(std::move(term));
  }
  return MakeChain(std::move(kept), true);
}

}  // namespace plover

#pragma once

namespace plover::test {

// Lets so many calls pass, then strikes. It stands in for the C library's functions, so it
// meets SQLite's calls and the host's own alike.
class WriteFault {
 public:
  enum class Calls {
    kWrites,
    kAllChanges,  // syncs, truncations and removals as well
  };
  enum class Lasts { kOneCall, kFromThenOn };
  static constexpr int kKill = 0;

  // `error` is an error number, or kKill to end the process on the spot.
  WriteFault(int calls_to_pass, int error, Calls calls = Calls::kWrites,
             Lasts lasts = Lasts::kOneCall);
  WriteFault(const WriteFault&) = delete;
  WriteFault& operator=(const WriteFault&) = delete;
  ~WriteFault();

  bool struck() const { return calls_left_ < 0; }

  // Counts a call for the fault in force, if any. True, with errno set, when the call is to fail.
  static bool Strikes(Calls kind);

 private:
  int calls_left_;
  int error_;
  Calls calls_;
  Lasts lasts_;
};

}  // namespace plover::test

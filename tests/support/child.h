#pragma once

#include <sys/types.h>

#include <functional>

namespace plover::test {

// A process that runs `work`. It shares what this one has open, so start it before opening.
class Child {
 public:
  explicit Child(const std::function<void()>& work);
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  // Waits for it, and expects that none of its checks failed.
  ~Child();

 private:
  pid_t id_;
};

}  // namespace plover::test

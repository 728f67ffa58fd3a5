#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace plover::host {

// An open file of the operating system.
class Descriptor {
 public:
  Descriptor() = default;
  // Without success the descriptor is false, and `error` says why.
  Descriptor(const std::string& path, int flags) {
    if (path.find('\0') != std::string::npos) return;
    number_ = open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
    error_ = errno;
  }
  Descriptor(Descriptor&& other) noexcept
      : number_(std::exchange(other.number_, -1)), error_(other.error_) {}
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(number_, other.number_);
    error_ = other.error_;
    return *this;
  }
  ~Descriptor() {
    if (*this) close(number_);
  }

  explicit operator bool() const { return number_ >= 0; }
  int number() const { return number_; }
  int error() const { return error_; }

 private:
  int number_ = -1;
  int error_ = EINVAL;
};

}  // namespace plover::host

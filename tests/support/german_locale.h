#pragma once

namespace plover::test {

// Makes German the locale of this process and of those that it starts, then "C" again.
class GermanLocale {
 public:
  GermanLocale();
  GermanLocale(const GermanLocale&) = delete;
  GermanLocale& operator=(const GermanLocale&) = delete;
  ~GermanLocale();
};

}  // namespace plover::test

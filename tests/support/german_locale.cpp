/*
 * Switches the locale through the environment, which setlocale then reads; the destructor sets "C"
 * and drops LOCPATH, whatever they held before.
 */
#include "tests/support/german_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace plover::test {

GermanLocale::GermanLocale() {
  setenv("LOCPATH", PLOVER_TEST_LOCALES ":/usr/lib/locale", 1);
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  EXPECT_TRUE(std::setlocale(LC_ALL, "")) << "no German locale in " PLOVER_TEST_LOCALES;
}

GermanLocale::~GermanLocale() {
  unsetenv("LOCPATH");
  setenv("LC_ALL", "C", 1);
  std::setlocale(LC_ALL, "C");
}

}  // namespace plover::test

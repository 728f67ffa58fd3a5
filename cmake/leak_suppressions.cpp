// Part of every program of a sanitized build: the leaks of other people's libraries. Fontconfig
// loses a few bytes while it reads its configuration, and the C library's `newlocale` loses its
// copy of LOCPATH, which tests set for the German locale.
#pragma GCC visibility push(default)

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:argz_add_sep\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#pragma GCC visibility pop

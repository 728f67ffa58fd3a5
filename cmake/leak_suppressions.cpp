// Part of every program of a sanitized build. Fontconfig loses a few bytes while it reads its
// configuration, in any process that draws text.
#pragma GCC visibility push(default)

// The C library's `newlocale` loses its copy of LOCPATH, which tests set for the German locale.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:argz_add_sep\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#pragma GCC visibility pop

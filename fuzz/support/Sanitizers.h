#pragma once

// The sanitizer settings every fuzz target starts with, whatever the
// environment says: stop at the first report, with its stack, and skip
// exactly the reports of the libraries' own code named in scripts/ubsan.supp
// and scripts/lsan.supp. Included by each target's one source file.

extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1:suppressions=" VANTORA_UBSAN_SUPPRESSIONS;
}

extern "C" const char* __lsan_default_options() {
    return "suppressions=" VANTORA_LSAN_SUPPRESSIONS;
}

// Fontconfig keeps its caches behind offsets rather than pointers, which LeakSanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

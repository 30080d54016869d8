// Built into every program that links the desktop support, so that each starts with these defaults.
//
// AddressSanitizer guesses where glibc keeps a thread's dynamic TLS blocks from what it reads in front of
// them. When a block happens to begin 16 bytes into a page it reads garbage, and the leak check at exit then
// crashes in its tracer instead of checking: a red run with no fault behind it. The blocks are ordinary heap
// memory reached from the thread's vector, so the leak check sees what they hold without the guess.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The leak check at exit looks for the game's own leaks. Under a window SDL talks to the session bus through
// libdbus, which loses a buffer of its own that nothing outside it can free; the system library is left out
// by name, so that every quit of the window does not fail the check.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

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
#endif

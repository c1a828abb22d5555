// Built into every program of a sanitizer build, the tests and the programs they start alike.

extern "C" {

// Memory libdbus keeps for the life of the process (Qt never shuts the library down, and a
// failed bus lookup leaves its error text behind) is not a leak of ours.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

}

// Compiles nothing of its own: its target exists to build a precompiled
// header that the other targets of the same flags reuse.

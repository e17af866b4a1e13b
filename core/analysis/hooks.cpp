#include "core/analysis/hooks.h"

// Nothing in this file may call them: such a call could bypass the host's definition.

[[gnu::weak]] void fft_init_external(unsigned) {}
[[gnu::weak]] void fft_delete_external(float*) {}
[[gnu::weak]] void fft_external(float*, unsigned) {}
[[gnu::weak]] void tuner_callback(const char*, float, bool) {}
[[gnu::weak]] void timer_callback(int) {}
[[gnu::weak]] void learning_callback(int, bool, unsigned long) {}

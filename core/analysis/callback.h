#pragma once

namespace marlo::callback {

/// Hears what the hooks of the same names hear (hooks.h), just after them.
class CallBackObserver {
 public:
  virtual ~CallBackObserver() = default;

  virtual void tuner_callback(const char* /*note*/, float /*cents*/, bool /*flag*/) {}
  virtual void timer_callback(int /*ms*/) {}
  virtual void learning_callback(int /*tick*/, bool /*timedOut*/, unsigned long /*elapsed*/) {}
};

/// Replaces the observer, which must live until it is replaced in its turn; null for none.
void addObserver(CallBackObserver* observer);
/// Does nothing: only addObserver ends a registration.
void removeObserver(CallBackObserver* observer);

void my_tuner_callback(const char* note, float cents, bool flag);
void my_timer_callback(int ms);
void my_learning_callback(int tick, bool timedOut, unsigned long elapsed);

}  // namespace marlo::callback

/*
 * Passes each analysis event on twice: first to the host's global hook, then to the one registered
 * observer, if there is one.
 */
#include "core/analysis/callback.h"

#include "core/analysis/hooks.h"

namespace marlo::callback {
namespace {

// Borrowed, not owned; while it is null, events reach the hooks alone.
CallBackObserver* m_observer = nullptr;

}  // namespace

void addObserver(CallBackObserver* observer) { m_observer = observer; }

void removeObserver(CallBackObserver*) {}

void my_tuner_callback(const char* note, float cents, bool flag) {
  ::tuner_callback(note, cents, flag);
  if (m_observer) m_observer->tuner_callback(note, cents, flag);
}

void my_timer_callback(int ms) {
  ::timer_callback(ms);
  if (m_observer) m_observer->timer_callback(ms);
}

void my_learning_callback(int tick, bool timedOut, unsigned long elapsed) {
  ::learning_callback(tick, timedOut, elapsed);
  if (m_observer) m_observer->learning_callback(tick, timedOut, elapsed);
}

}  // namespace marlo::callback

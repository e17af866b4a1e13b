#pragma once

#include <functional>

/// Runs tasks after a delay.
class AbstractEventTimer {
 public:
  virtual ~AbstractEventTimer() = default;

  virtual void setTimeout(std::function<void()> /*task*/, float /*delayMs*/) {}
  virtual void emptyQueue() {}
  virtual bool hasQueue() const { return false; }
  virtual void pop() {}
  virtual void setCurrentTime() {}
  virtual double getTimeInterval() const { return 0; }
};

/// A timer without a queue: it runs each task at once, and drops those after the first kMaxTasks.
class EventTimer : public AbstractEventTimer {
 public:
  static constexpr int kMaxTasks = 9999;

  void setTimeout(std::function<void()> task, float /*delayMs*/) override {
    if (tasksRun_ == kMaxTasks) return;
    ++tasksRun_;
    task();
  }

 private:
  int tasksRun_ = 0;
};

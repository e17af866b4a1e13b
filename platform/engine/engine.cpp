/*
 * Owns the engine's services and drives them frame by frame on the main thread. Other threads
 * reach it through a locked task list, which advance empties at the start of a frame. The list
 * stands outside the Engine, so tasks can queue up before one exists.
 */
#include "platform/engine/engine.h"

#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/graphics/fonts.h"
#include "platform/engine/graphics/pictures.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

std::mutex tasksMutex;
std::vector<std::function<void()>> tasks;

// Empties the list under the lock but leaves the running to the caller. A task can therefore queue
// another without a deadlock; that one waits for the next call.
std::vector<std::function<void()>> takeTasks() {
  const std::lock_guard lock(tasksMutex);
  return std::exchange(tasks, {});
}

}  // namespace

Engine::Engine(Host host)
    : host_(std::move(host)),
      files_(host_.assetFolder, host_.dataFolder),
      settings_(files_.writableFolder() + "/settings.db"),
      music_(files_),
      pictures_(std::make_unique<Pictures>(files_)),
      fonts_(std::make_unique<Fonts>(files_)),
      director_(host_.screen),
      input_(director_) {
  if (currentEngine) throw std::logic_error("there is an engine already");
  currentEngine = this;
}

Engine::~Engine() {
  // Stars that the Java side has credited since the last frame must not be lost.
  for (const auto& task : takeTasks()) task();
  // Scenes go before the application, and the global pointer is cleared after both, so that their
  // destructors can still call Engine::current().
  director_.clear();
  application_.reset();
  currentEngine = nullptr;
}

Engine& Engine::current() {
  if (!currentEngine) throw std::logic_error("there is no engine");
  return *currentEngine;
}

bool Engine::launch(std::unique_ptr<Application> application) {
  application_ = std::move(application);
  application_->configureGLContext();
  return application_->onLaunched();
}

void Engine::advance(float seconds) {
  for (const auto& task : takeTasks()) task();
  http().deliverReplies();
  // A stopped animation holds back the scene alone: tasks, replies and commits carry on.
  if (director_.isAnimating()) director_.advance(seconds);
  pictures_->age(seconds);
  settings_.commit();
}

void Engine::enterBackground() {
  if (std::exchange(inBackground_, true)) return;
  input_.cancelTouches();
  music_.setSuspended(true);
  if (application_) application_->onEnterBackground();
  // Saves at once what the application has just written, without waiting for another frame.
  settings_.commit();
}

void Engine::enterForeground() {
  if (!std::exchange(inBackground_, false)) return;
  music_.setSuspended(false);
  if (application_) application_->onEnterForeground();
}

void runOnMainThread(std::function<void()> task) {
  const std::lock_guard lock(tasksMutex);
  tasks.push_back(std::move(task));
}

}  // namespace engine

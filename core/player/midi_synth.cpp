/*
 * Runs the sound driver on a thread of its own and passes note calls on to it. initMidiSynth
 * collects the programs of the host's parts, and the thread adds one for previews before it hands
 * the list to the driver. A part's place in that list is also its track number in noteOn and
 * noteOff, which do nothing until initMidiSynth has started a thread.
 */
#include "core/player/midi_synth.h"

#include <pthread.h>

#include <utility>

#include "core/base/log.h"
#include "core/base/text.h"
#include "core/player/player_host.h"
#include "core/score/scores.h"

namespace marlo {
namespace {

constexpr int kRealTimePriority = 90;

void askForRealTimeScheduling() {
  sched_param parameters{};
  parameters.sched_priority = kRealTimePriority;
  // A refusal is only logged: the driver then runs at the thread's ordinary priority.
  if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &parameters) != 0) {
    MARLO_INFO("Couldn't set high priority scheduling for the MidiSynth");
  }
}

void main_thread(std::stop_token stop, const SoundOutput& output, std::vector<int> programs) {
  MARLO_INFO("marlo Info begin thread");
  askForRealTimeScheduling();
  for (int program : programs) MARLO_INFO("marlo " + to_string(program));
  // Goes last, so that its index equals the part count, which getSynth returns for previews: with
  // three parts, tracks 0 to 2 are the song's and 3 is the preview.
  programs.push_back(kPreviewProgram);
  MARLO_INFO("marlo Info start_process_programs");
  MARLO_INFO("THERE 2:" + output.soundFontFolder);
  output.driver->run(output.soundFontFolder + "/" + kSoundFontFileName, programs, std::move(stop));
  MARLO_INFO("marlo Info start_process_programs done!");
}

}  // namespace

std::vector<int> programsOf(const PlayerHost& host) {
  std::vector<int> programs;
  if (!host.scores) return programs;
  for (const auto& part : host.scores->parts) programs.push_back(part->getProgram());
  return programs;
}

int driverChannelOf(const SynthVoice& voice) {
  return voice.program == kPercussionProgram ? kPercussionChannel : static_cast<int>(voice.channel);
}

MidiSynth::MidiSynth(const PlayerHost& host, SoundOutput output) : host_(host), output_(std::move(output)) {}

MidiSynth::~MidiSynth() {
  if (!thread_.joinable()) return;
  MARLO_INFO("marlo Info kill midi synth");
  thread_ = {};
  MARLO_INFO("marlo Info killed midi synth");
}

void MidiSynth::initMidiSynth() {
  if (!output_.driver) return;
  MARLO_INFO("marlo Info initMidiSynth");
  // Assigning an empty jthread requests a stop and joins, so the old run has ended before
  // partCount_ changes and the driver is run again.
  thread_ = {};
  std::vector<int> programs = programsOf(host_);
  partCount_ = static_cast<int>(programs.size());
  MARLO_INFO("marlo Info pthread create");
  thread_ = std::jthread(main_thread, output_, std::move(programs));
  MARLO_INFO("marlo Info pthread create done");
}

void MidiSynth::noteOn(const SynthVoice& voice, int pitch, unsigned velocity) {
  // A thread is started only when there is a driver, so this check also covers a null one.
  if (!thread_.joinable()) return;
  output_.driver->noteon(getSynth(voice.track), driverChannelOf(voice), pitch, static_cast<int>(velocity));
}

void MidiSynth::noteOff(const SynthVoice& voice, int pitch, float /*release*/) {
  if (thread_.joinable()) output_.driver->noteoff(getSynth(voice.track), driverChannelOf(voice), pitch);
}

}  // namespace marlo

/*
 * Carries a signal to SDL's queue in two hops, because a handler may call write but not
 * SDL_PushEvent, which is not async-signal-safe. WatchSignals opens both pipes and starts the
 * reader before it installs the handlers, so a caught signal finds its pipe ready. The state is
 * file-wide: a second WatchSignals needs StopWatchingSignals first, since assigning to a joinable
 * thread terminates the program.
 */
#include "platform/desktop/signals.h"

#include <SDL2/SDL_events.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace plat::desktop {
namespace {

constexpr int Watched[] = {SIGTERM, SIGINT, SIGHUP};
constexpr char StopByte = 0;

int Pipe[2] = {-1, -1};
int Queued[2] = {-1, -1};
volatile std::sig_atomic_t Received = 0;
struct sigaction Former[std::size(Watched)];
sigset_t FormerMask;
std::thread Reader;

void OnSignal(int signal) {
  // Follows the shell's convention for death by signal: SIGTERM, 15, exits with 143.
  if (Received) _exit(128 + signal);
  Received = 1;
  char byte = static_cast<char>(signal);
  [[maybe_unused]] ssize_t written = write(Pipe[1], &byte, 1);
}

void ReadSignals(Uint32 eventType) {
  char byte;
  // No signal has number 0, so StopByte cannot be taken for one.
  while (read(Pipe[0], &byte, 1) == 1 && byte != StopByte) {
    SDL_Event e{};
    e.type = eventType;
    e.user.code = byte;
    SDL_PushEvent(&e);
    // Written after the push, so whoever this wakes finds the event already queued.
    [[maybe_unused]] ssize_t written = write(Queued[1], &byte, 1);
  }
}

void Close(int (&ends)[2]) {
  for (int& end : ends) {
    close(end);
    end = -1;
  }
}

}  // namespace

void WatchSignals(Uint32 eventType) {
  if (pipe2(Pipe, O_CLOEXEC) != 0) return;
  if (pipe2(Queued, O_CLOEXEC | O_NONBLOCK) != 0) {
    Close(Pipe);
    return;
  }
  Received = 0;
  Reader = std::thread(ReadSignals, eventType);
  struct sigaction action{};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigset_t watched;
  sigemptyset(&watched);
  for (std::size_t i = 0; i < std::size(Watched); ++i) {
    sigaction(Watched[i], &action, &Former[i]);
    sigaddset(&watched, Watched[i]);
  }
  // From now on they reach the watcher's thread, which was made before: the program's own
  // waits are never cut short, and only the pipe wakes them.
  pthread_sigmask(SIG_BLOCK, &watched, &FormerMask);
}

void StopWatchingSignals() {
  if (!Reader.joinable()) return;
  // Handlers before mask: a signal still pending when unblocked then meets its former handling.
  for (std::size_t i = 0; i < std::size(Watched); ++i) sigaction(Watched[i], &Former[i], nullptr);
  pthread_sigmask(SIG_SETMASK, &FormerMask, nullptr);
  [[maybe_unused]] ssize_t written = write(Pipe[1], &StopByte, 1);
  Reader.join();
  Close(Pipe);
  Close(Queued);
}

int SignalQueuedFd() { return Queued[0]; }

}  // namespace plat::desktop

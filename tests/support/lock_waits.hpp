#pragma once
// How long the program's connections have waited for files that another
// connection or program held locked: the time SQLite's waits asked to sleep,
// counted by the test program's database layer, so that a test tells one
// wait from two, or from none, whatever the machine's load.

#include <atomic>
#include <cstdint>

namespace quarvel::test {

// Puts the counting in place; before the first connection opens.
void countLockWaits();
// The milliseconds of waiting asked for since the test program started.  A
// connection that gives up on a held file adds exactly its wait
// (kBusyTimeoutMs, as a rule).
std::int64_t lockWaitMs();
// How many times a connection has slept while it waited for a held file.
std::int64_t lockWaitSleeps();
// Returns once a connection has slept waiting for a held file since
// lockWaitSleeps() gave `sleepsBefore`, or once `giveUp` is set: a thread
// that holds a file lets it go when the program has begun to wait for it,
// not after a time.
void awaitLockWait(std::int64_t sleepsBefore, const std::atomic<bool>& giveUp);

}  // namespace quarvel::test

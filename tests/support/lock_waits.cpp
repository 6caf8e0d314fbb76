#include "support/lock_waits.hpp"

#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <thread>

namespace quarvel::test {

namespace {

std::atomic<std::int64_t> slept{0};  // microseconds
std::atomic<std::int64_t> sleeps{0};
sqlite3_vfs counting;                // the system's file layer, its sleeps counted
int (*systemSleep)(sqlite3_vfs*, int) = nullptr;

// A connection waiting for a held file sleeps through its file layer
// between its tries, for as long as the rest of its wait allows at most.
int countedSleep(sqlite3_vfs* vfs, int microseconds) {
  slept += microseconds;
  ++sleeps;
  return systemSleep(vfs, microseconds);
}

}  // namespace

void countLockWaits() {
  sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
  if (!system) {
    std::fputs("no SQLite file layer to count the waits of\n", stderr);
    std::abort();
  }
  counting = *system;
  counting.pNext = nullptr;
  counting.zName = "quarvel-test-counting";
  systemSleep = system->xSleep;
  counting.xSleep = countedSleep;
  if (sqlite3_vfs_register(&counting, 1) != SQLITE_OK) {
    std::fputs("the counting SQLite file layer could not be put in place\n", stderr);
    std::abort();
  }
}

std::int64_t lockWaitMs() { return slept / 1000; }

std::int64_t lockWaitSleeps() { return sleeps; }

void awaitLockWait(std::int64_t sleepsBefore, const std::atomic<bool>& giveUp) {
  while (sleeps == sleepsBefore && !giveUp) std::this_thread::yield();
}

}  // namespace quarvel::test

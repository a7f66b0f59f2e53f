#pragma once

#include <atomic>

// Set once the user interrupts the program (SIGINT, Ctrl+C): the work stops
// between covers, and a file being written is thrown away rather than left
// half-written. Hand it to the writers as their cancel flag.
const std::atomic_bool &interruption();
// From now on SIGINT sets interruption() instead of ending the program.
void catchInterruption();
// Passes SIGINT on to a worker process too; a pid of 0 ends its slot.
void forwardInterruptionTo(int p_Slot, long long p_Pid);

#pragma once

#include <chrono>
#include <cstddef>

namespace quorvel::process_usage {

// User and system CPU time this process has used.
[[nodiscard]] std::chrono::nanoseconds cpuTime();
// CPU time of the calling thread: the screens' own work, which other processes on a busy
// machine do not lengthen.
[[nodiscard]] std::chrono::nanoseconds threadCpuTime();
// Resident set size now and its peak, in KiB.
[[nodiscard]] std::size_t residentKiB();
[[nodiscard]] std::size_t peakResidentKiB();
// Wall time since the kernel started this process (10 ms resolution).
[[nodiscard]] std::chrono::milliseconds sinceProcessStart();

}  // namespace quorvel::process_usage

/*
 * Asks the Linux kernel what this process has used: CPU time from the POSIX clocks, memory and
 * start time from text files under /proc/self. Each call reads afresh and keeps no state, so
 * callers get intervals by subtracting two results.
 */
#include "bench/app/process_usage.h"

#include <unistd.h>
#include <ctime>

#include <fstream>
#include <sstream>
#include <string>

namespace quorvel::process_usage {

namespace {

// Matches the name with its colon, so that a longer name with the same beginning is not taken.
// stoul skips the blanks before the number and stops at the unit after it. A missing field gives
// 0.
std::size_t statusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":")) {
            return std::stoul(line.substr(field.size() + 1));
        }
    }
    return 0;
}

}  // namespace

std::chrono::nanoseconds cpuTime() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
}

std::chrono::nanoseconds threadCpuTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
}

std::size_t residentKiB() {
    return statusKiB("VmRSS");
}

std::size_t peakResidentKiB() {
    return statusKiB("VmHWM");
}

std::chrono::milliseconds sinceProcessStart() {
    // Field 22 of /proc/self/stat: the start in clock ticks since boot. The command name (field
    // 2) may hold spaces, so fields are counted after its closing parenthesis.
    std::ifstream statFile("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    // The loop needs no body: field is left holding the 22nd value.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
    }
    const auto ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
    const double startedAt = std::stod(field) / ticksPerSecond;
    timespec now{};
    // This clock counts from boot and includes suspended time, as the start ticks do.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowSeconds =
        static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    return std::chrono::milliseconds{static_cast<long long>((nowSeconds - startedAt) * 1000.0)};
}

}  // namespace quorvel::process_usage

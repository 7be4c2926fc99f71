#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace quorvel {

// Sets the process's time zone (a POSIX TZ text such as "CST-8") for the lifetime of the object,
// so that local-time texts can be checked against fixed expectations on any machine.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ")) {
            previous_ = previous;
        }
        set(zone);
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
    ~ScopedTimeZone() { set(previous_ ? previous_->c_str() : nullptr); }

private:
    static void set(const char* zone) {
#ifdef _WIN32
        _putenv_s("TZ", zone != nullptr ? zone : "");
        _tzset();
#else
        if (zone != nullptr) {
            setenv("TZ", zone, 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
#endif
    }

    std::optional<std::string> previous_;
};

}  // namespace quorvel

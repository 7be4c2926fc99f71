#pragma once

#include <exception>
#include <string>

#include "base/task.h"

namespace quorvel::testing {

// The text a finished task failed with, or "" when it succeeded.
template <typename T>
std::string failureOf(Task<T>& task) {
    try {
        task.result();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

}  // namespace quorvel::testing

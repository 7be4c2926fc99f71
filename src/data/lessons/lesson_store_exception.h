#pragma once

#include <stdexcept>
#include <string>

namespace quorvel {

// The lesson store could not be opened, read or written. `what()` says why in a short Chinese
// phrase the user sees ("磁盘已满").
class LessonStoreException : public std::runtime_error {
public:
    explicit LessonStoreException(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace quorvel

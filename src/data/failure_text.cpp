/*
 * Rethrows the captured exception to find its type; the pointer must not be null.
 */
#include "data/failure_text.h"

namespace quorvel {

std::string failureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "未知错误";
    }
}

}  // namespace quorvel

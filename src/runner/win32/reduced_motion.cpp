/*
 * Asks Windows for the client-area animation setting on each call, without keeping the answer.
 */
#include "runner/win32/reduced_motion.h"

#include <windows.h>

namespace quorvel::win32 {

bool clientAreaAnimationEnabled() {
    BOOL enabled = TRUE;
    if (SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &enabled, 0) == FALSE) {
        return true;
    }
    return enabled != FALSE;
}

}  // namespace quorvel::win32

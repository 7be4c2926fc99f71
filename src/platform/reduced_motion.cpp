/*
 * Asks Windows whether client-area animations are on and inverts the answer; a failed query counts
 * as no wish for reduction.
 */
#include "platform/reduced_motion.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace quorvel {

bool systemPrefersReducedMotion() {
#ifdef Q_OS_WIN
    BOOL animate = TRUE;
    if (SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animate, 0) == 0) {
        return false;
    }
    return animate == FALSE;
#else
    return false;
#endif
}

}  // namespace quorvel

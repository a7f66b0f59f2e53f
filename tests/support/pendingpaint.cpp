#include "pendingpaint.h"

#include <QCoreApplication>

void deliverPendingPaints()
{
    // Each round may post the next step (a scene update posts a paint).
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

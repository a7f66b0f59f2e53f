#pragma once

// Runs the event loop until what is posted has been delivered: the scene has
// handed its changes to the views, the windows have painted them and the
// zero-time timers started on the way have fired. No waiting for any time.
void deliverPendingPaints();

#pragma once

// Scales the window to the screen's own factor, fractions included (1.5 at
// 150 %, not rounded to 2), with icons drawn at the screen's resolution, as
// Qt 6 does by itself. Call before the application object is constructed.
void enableHighDpiScaling();

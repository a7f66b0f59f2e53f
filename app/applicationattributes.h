#pragma once

// What the toolkit must know before the application object is constructed.
//
// The window is scaled to the screen's own factor, fractions included (1.5 at
// 150 %, not rounded to 2), with icons drawn at the screen's resolution, as
// Qt 6 does by itself.
//
// Its widgets are drawn in software alone: nothing in them draws with
// OpenGL, and a window able to take an OpenGL child makes the X11 platform
// load the whole OpenGL stack before the first show, a tenth of a second
// with a software renderer.
void setApplicationAttributes();

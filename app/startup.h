#pragma once

// What the application needs before its main window is built: its identity
// (the window's settings are found by it), its version read from the program
// file, a seeded C random generator, the window icon and the icon font whose
// glyphs are the tool buttons' captions. Call it right after the
// QApplication is constructed.
void setUpApplication();

#pragma once

class MainWindow;

// Asks, one record at a time, about the covers that Quillbay windows now
// gone left in the recovery folder: "Recover" or "Discard". The first cover
// recovered goes into p_Window, each further one into a window of its own.
// Returns whether p_Window took one. Call it before anything opens in
// p_Window and before it shows.
bool offerRecoveredCovers(MainWindow *p_Window);

// A further window, deleted when it closes; not shown yet.
MainWindow *anotherWindow();

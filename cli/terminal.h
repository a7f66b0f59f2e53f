#pragma once

#include <QString>

// A message for the user on the standard error, after the program's name,
// as command-line tools write them.
void printMessage(const QString &p_Message);
// Text on the standard output, as it is.
void printOutput(const QString &p_Text);
// Whether the standard error is a terminal, where a line may be redrawn.
bool errorsOnTerminal();
// Redraws the last line of the terminal with p_Line; an empty line clears it.
void redrawLine(const QString &p_Line);
// The name the program was started by.
QString programName();

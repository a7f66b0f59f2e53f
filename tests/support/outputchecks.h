#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// Reading back what the outputs wrote, with the command-line tools a user
// would reach for (poppler-utils for PDFs).

struct ToolResult
{
    int exitCode = -1;
    QByteArray output;
};

// Runs a tool to its end; exit code -1 when it could not run or crashed.
ToolResult runTool(const QString &p_Program, const QStringList &p_Arguments);

// The page of a one-page PDF as poppler draws it.
QImage rasterisePdf(const QString &p_FileName, const QString &p_Folder, int p_Dpi);
// The page as MuPDF draws it, in the colours the file gives: poppler shows a
// print PDF as proofed on the press that its output intent names.
QImage rasteriseSentColours(const QString &p_FileName, const QString &p_Folder, int p_Dpi);

// Both pictures are shrunk to a coarse grid first, so that text drawn by two
// different engines does not count, while a cover that is moved, mirrored or
// scaled wrongly does. Empty when they match, else the first cell that differs.
QString coarseDifference(const QImage &p_Actual, const QImage &p_Expected);

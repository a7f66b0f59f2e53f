#pragma once

#include "documentfiles.h"
#include "offthread.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// How a cover file or a PDF is read from the window, and when its progress
// shows: as a photo is (photoloading.h), off the interface thread.
struct CoverReading : OffThreadWait
{
    std::function<ReadCover(const DocumentFiles &p_Files, const QString &p_FileName)> read =
        [](const DocumentFiles &p_Files, const QString &p_FileName) {
            return p_Files.readCover(p_FileName);
        };
};

// Replaces how covers are read, for every open that starts from now.
void setCoverReading(CoverReading p_Reading);

// Reads p_FileName through p_Files on a thread of its own and waits for it
// (runOffThread). Returns nothing when the user cancelled, or the window
// went or the program quit, before the read ended.
std::optional<ReadCover> readCoverAside(const DocumentFiles &p_Files, const QString &p_FileName,
                                        QWidget *p_Window);

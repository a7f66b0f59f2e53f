#pragma once

#include "offthread.h"
#include "photoloader.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// How a photo file is opened from the window, and when its progress shows.
struct PhotoLoading : OffThreadWait
{
    std::function<LoadedPhoto(const QString &p_FileName)> load = [](const QString &p_FileName) {
        return loadPhoto(p_FileName);
    };
};

// Replaces how photo files are opened, for every open that starts from now.
void setPhotoLoading(PhotoLoading p_Loading);

// Opens p_FileName on a thread of its own and waits for it (runOffThread).
// Returns nothing when the user cancelled, or the window went or the program
// quit, before the load ended; the photo of a load left that way is thrown away.
std::optional<LoadedPhoto> openPhotoFile(const QString &p_FileName, QWidget *p_Window);

#pragma once

#include "photoloader.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// How a photo file is opened from the window, and when its progress shows.
struct PhotoLoading
{
    std::function<LoadedPhoto(const QString &p_FileName)> load = [](const QString &p_FileName) {
        return loadPhoto(p_FileName);
    };
    // Waited for as an open always was, with the busy cursor and no events
    // handled: nearly every photo is open by then, and nothing can happen
    // to the cover meanwhile.
    int quietMs = 400;
    // From the start of the open until the progress shows. Until then the
    // window repaints but takes no input; a dialog that flashes up and away
    // would only startle.
    int progressMs = 1000;
};

// Replaces how photo files are opened, for every open that starts from now.
void setPhotoLoading(PhotoLoading p_Loading);

// Opens p_FileName on a thread of its own and waits for it. A load that
// takes a while shows its progress over p_Window (the whole program when
// null), modal, with Cancel. Returns nothing when the user cancelled, or the
// window went or the program quit, before the load ended; a load left that
// way finishes on its own, and its photo is thrown away.
std::optional<LoadedPhoto> openPhotoFile(const QString &p_FileName, QWidget *p_Window);

#include "photoloading.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

namespace {
PhotoLoading &photoLoading()
{
    static PhotoLoading loading;
    return loading;
}
} // namespace

void setPhotoLoading(PhotoLoading p_Loading)
{
    photoLoading() = std::move(p_Loading);
}

std::optional<LoadedPhoto> openPhotoFile(const QString &p_FileName, QWidget *p_Window)
{
    const PhotoLoading loading = photoLoading();
    const auto photo = std::make_shared<LoadedPhoto>();
    const bool done = runOffThread(
        [photo, load = loading.load, p_FileName] { *photo = load(p_FileName); },
        QCoreApplication::translate("PhotoLoading", "Opening the photo"),
        QCoreApplication::translate("PhotoLoading", "Opening the photo \"%1\"...")
            .arg(QFileInfo(p_FileName).fileName()),
        p_Window, loading);
    if (!done)
        return std::nullopt;
    return std::move(*photo);
}

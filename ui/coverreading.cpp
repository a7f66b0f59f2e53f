#include "coverreading.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

namespace {
CoverReading &coverReading()
{
    static CoverReading reading;
    return reading;
}
} // namespace

void setCoverReading(CoverReading p_Reading)
{
    coverReading() = std::move(p_Reading);
}

std::optional<ReadCover> readCoverAside(const DocumentFiles &p_Files, const QString &p_FileName,
                                        QWidget *p_Window)
{
    const CoverReading reading = coverReading();
    const auto cover = std::make_shared<ReadCover>();
    const DocumentFiles *files = &p_Files;
    const bool done = runOffThread(
        [cover, files, read = reading.read, p_FileName] { *cover = read(*files, p_FileName); },
        QCoreApplication::translate("CoverReading", "Opening the cover"),
        QCoreApplication::translate("CoverReading", "Opening the cover \"%1\"...")
            .arg(QFileInfo(p_FileName).fileName()),
        p_Window, reading);
    if (!done)
        return std::nullopt;
    return std::move(*cover);
}

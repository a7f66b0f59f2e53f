// Feeds arbitrary files to the photo loading of the cover: the photo chooser
// offers "All Files", so any file can arrive there. Every file must either
// show as the photo or be refused with a reason, and the photo must then be
// snapped to the page as after a drag.

#include "fuzzapplication.h"
#include "graphicsphotoitem.h"
#include "qposterscene.h"

#include <QGraphicsItem>
#include <QImage>
#include <QImageReader>
#include <QObject>
#include <QPainter>
#include <QString>

namespace {
// Decoding a picture that its header claims to be huge takes long and fills
// memory without finding anything: the loader accepts up to 450 megapixels
// on purpose. Such inputs are left out.
constexpr qint64 MaxFuzzPixels = 4096 * 4096;

// The reader picks the format by the contents whatever the suffix, except
// for TGA, which has no magic number and is read only from a ".tga" file.
// ".jpg" is what the chooser sees most.
const char *const Suffixes[] = {".jpg", ".tga"};

GraphicsPhotoItem *photoItem(QPosterScene &p_Scene)
{
    for (QGraphicsItem *item : p_Scene.items()) {
        if (auto *photo = dynamic_cast<GraphicsPhotoItem *>(item))
            return photo;
    }
    return nullptr;
}

void openPhotoFile(const QString &p_Path)
{
    QPosterScene scene(nullptr);
    QString reason;
    bool refused = false;
    QObject::connect(&scene, &QPosterScene::photoNotOpened,
                     [&](const QString &, const QString &p_Reason) {
                         refused = true;
                         reason = p_Reason;
                     });
    scene.openPhoto(p_Path);

    GraphicsPhotoItem *photo = photoItem(scene);
    fuzzCheck(photo != nullptr, "the cover lost its photo item");
    if (refused) {
        fuzzCheck(!reason.isEmpty(), "a photo was refused without a reason");
        fuzzCheck(photo->pixmap().isNull(), "a refused photo was shown");
        return;
    }
    fuzzCheck(!photo->pixmap().isNull(), "a photo was neither shown nor refused");

    // What a mouse release on the photo does, then a paint of the preview.
    scene.photoMoved(photo);
    QImage preview(97, 126, QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    scene.render(&painter);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size)
{
    for (const char *suffix : Suffixes) {
        const QString path = writeFuzzInput(p_Data, p_Size, QString::fromLatin1(suffix));
        {
            QImageReader header(path);
            const QSize size = header.size();
            if (size.isValid() && qint64(size.width()) * size.height() > MaxFuzzPixels)
                continue;
        }
        openPhotoFile(path);
    }
    return 0;
}

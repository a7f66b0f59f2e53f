// Feeds arbitrary files to the photo loading of the cover: the photo chooser
// offers "All Files", so any file can arrive there. Every file must either
// show as the photo or be refused with a reason; a refusal leaves the photo
// the user had, its scale and its position as they were, and a shown photo
// is snapped to the page as after a drag, and on a share of the inputs painted.

#include "fuzzapplication.h"
#include "graphicsphotoitem.h"
#include "photoloader.h"
#include "qposterscene.h"

#include <QGraphicsItem>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QObject>
#include <QPainter>
#include <QString>
#include <QUndoStack>

namespace {
// The loader's own size guard decides, at this limit instead of the program's
// 450 megapixels: whatever it lets through decodes within the fuzzer's memory.
constexpr qint64 MaxFuzzPixels = 512 * 512;

// The reader picks the format by the contents whatever the suffix, except
// for TGA, which has no magic number and is read only from a ".tga" file.
// ".jpg" is what the chooser sees most. Each input goes in under one of
// them, chosen by its bytes, so that a finding replays.
const char *const Suffixes[] = {".jpg", ".tga"};

// The user's photo before the input arrives.
QString goodPhoto()
{
    static const QString path = [] {
        const QString fileName = fuzzInputPath(QStringLiteral("-good.jpg"));
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        fuzzCheck(image.save(fileName, "JPEG"), "cannot write the good photo");
        return fileName;
    }();
    return path;
}

GraphicsPhotoItem *photoItem(QPosterScene &p_Scene)
{
    for (QGraphicsItem *item : p_Scene.items()) {
        if (auto *photo = dynamic_cast<GraphicsPhotoItem *>(item))
            return photo;
    }
    return nullptr;
}

// One cover for the whole run: building a scene lays out its texts in their
// fonts, which costs more than most inputs. Each input starts from the good
// photo, opened again (and the history emptied, so that it does not grow)
// only when the previous input replaced it.
struct Cover
{
    QPosterScene scene{nullptr};
    GraphicsPhotoItem *photo = photoItem(scene);
    qint64 goodPixmap = 0;
    bool refused = false;
    QString reason;
};

Cover &sharedCover()
{
    static Cover *cover = [] {
        auto *made = new Cover;
        fuzzCheck(made->photo != nullptr, "the cover has no photo item");
        QObject::connect(&made->scene, &QPosterScene::photoNotOpened,
                         [made](const QString &, const QString &p_Reason) {
                             made->refused = true;
                             made->reason = p_Reason;
                         });
        return made;
    }();
    return *cover;
}

void openPhotoFile(const QString &p_Path, bool p_Paint)
{
    Cover &cover = sharedCover();
    QPosterScene &scene = cover.scene;
    GraphicsPhotoItem *photo = cover.photo;
    cover.refused = false;
    if (photo->pixmap().cacheKey() != cover.goodPixmap) {
        scene.openPhoto(goodPhoto());
        scene.history()->clear();
        fuzzCheck(!cover.refused && !photo->pixmap().isNull(), "the good photo did not open");
        cover.goodPixmap = photo->pixmap().cacheKey();
    }
    // Dragged away from where it was fitted, as a user leaves it.
    photo->setPos(-37.0, 21.0);
    const qint64 shown = photo->pixmap().cacheKey();
    const double scale = photo->scale();
    const QPointF position = photo->pos();

    const LoadedPhoto loaded = loadPhoto(p_Path, MaxFuzzPixels);
    if (!loaded.error.isEmpty()) {
        fuzzCheck(loaded.image.isNull(), "a refused photo came with an image");
        // Past the fuzzer's limit, the program's own would let the scene decode it.
        const QSize declared = QImageReader(p_Path).size();
        if (declared.isValid() && qint64(declared.width()) * declared.height() > MaxFuzzPixels)
            return;
    }

    scene.openPhoto(p_Path);
    if (!loaded.error.isEmpty()) {
        fuzzCheck(cover.refused, "the scene showed a photo that the loader refused");
        fuzzCheck(cover.reason == loaded.error, "the scene and the loader gave different reasons");
        fuzzCheck(photo->pixmap().cacheKey() == shown, "a refused photo replaced the user's");
        fuzzCheck(photo->scale() == scale, "a refused photo changed the scale");
        fuzzCheck(photo->pos() == position, "a refused photo moved the user's");
        return;
    }
    fuzzCheck(!loaded.image.isNull(), "the loader accepted no image");
    fuzzCheck(!cover.refused, "the scene refused a photo that the loader accepted");
    fuzzCheck(photo->pixmap().size() == loaded.image.size(),
              "the photo shown is not the one loaded");

    // What a mouse release on the photo does, then a paint of the preview.
    scene.photoMoved(photo);
    if (!p_Paint)
        return;
    QImage preview(97, 126, QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    scene.render(&painter);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication();
    sharedCover();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size)
{
    const uint hash =
        qHash(QByteArray::fromRawData(reinterpret_cast<const char *>(p_Data), int(p_Size)));
    const char *suffix = Suffixes[hash % 2];
    // The paint is the same for almost every input, so only an eighth of them pays for it.
    const bool paint = (hash >> 1) % 8 == 0;
    openPhotoFile(writeFuzzInput(p_Data, p_Size, QString::fromLatin1(suffix)), paint);
    return 0;
}

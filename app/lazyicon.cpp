#include "lazyicon.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

namespace {
class LazyIconEngine : public QIconEngine
{
public:
    explicit LazyIconEngine(QList<SizedIconFile> p_Files) : m_Files(std::move(p_Files)) {}

    void paint(QPainter *p_Painter, const QRect &p_Rect, QIcon::Mode p_Mode,
               QIcon::State p_State) override
    {
        decoded().paint(p_Painter, p_Rect, Qt::AlignCenter, p_Mode, p_State);
    }
    QPixmap pixmap(const QSize &p_Size, QIcon::Mode p_Mode, QIcon::State p_State) override
    {
        return decoded().pixmap(p_Size, p_Mode, p_State);
    }
    QSize actualSize(const QSize &p_Size, QIcon::Mode p_Mode, QIcon::State p_State) override
    {
        return decoded().actualSize(p_Size, p_Mode, p_State);
    }
    QIconEngine *clone() const override { return new LazyIconEngine(*this); }

    // Only the normal images are files; the toolkit derives the other modes from them.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QList<QSize> availableSizes(QIcon::Mode p_Mode, QIcon::State p_State) override
#else
    QList<QSize> availableSizes(QIcon::Mode p_Mode, QIcon::State p_State) const override
#endif
    {
        QList<QSize> sizes;
        if (p_Mode == QIcon::Normal && p_State == QIcon::Off) {
            for (const SizedIconFile &file : m_Files)
                sizes.append(file.size);
        }
        return sizes;
    }

private:
    const QIcon &decoded()
    {
        // Read in the format its name gives, and that alone: otherwise every
        // image plug-in is loaded and asked whether it knows the file first.
        if (m_Decoded.isNull()) {
            for (const SizedIconFile &file : m_Files) {
                QImageReader reader(file.fileName, QFileInfo(file.fileName).suffix().toLatin1());
                reader.setAutoDetectImageFormat(false);
                m_Decoded.addPixmap(QPixmap::fromImage(reader.read()));
            }
        }
        return m_Decoded;
    }

    QList<SizedIconFile> m_Files;
    QIcon m_Decoded;
};
} // namespace

QIcon lazilyDecodedIcon(const QList<SizedIconFile> &p_Files)
{
    return QIcon(new LazyIconEngine(p_Files));
}

#include "startup.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {
// What the build stamps into this test program (tests/app/CMakeLists.txt).
const QString StampedVersion = QStringLiteral("4.7.19.3");

// Asked of the font database: a font asked for by name would be matched
// once and that match kept, before the icon font exists.
bool hasIconFont()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QFontDatabase::families().contains(QStringLiteral("FontAwesome"));
#else
    return QFontDatabase().families().contains(QStringLiteral("FontAwesome"));
#endif
}
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void givesApplicationItsIdentity();
};

void TestStartup::givesApplicationItsIdentity()
{
    // Nothing but the start-up brings the icon font into this program.
    QVERIFY(!hasIconFont());
    QVERIFY(QGuiApplication::windowIcon().isNull());

    setUpApplication();

    // The two names choose the settings file that the window reads.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Quillbay"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Tessaron"));
    const QString domain = QCoreApplication::organizationDomain();
    QVERIFY2(QRegularExpression(R"(^[a-z0-9-]+(\.[a-z0-9-]+)+$)").match(domain).hasMatch(),
             qPrintable(domain));
    // Read from this program's file, not a number built into the library.
    QCOMPARE(QCoreApplication::applicationVersion(), StampedVersion);

    // Every size the icon file holds, for the window managers and task bars
    // that pick their own.
    QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
    std::sort(sizes.begin(), sizes.end(),
              [](QSize p_A, QSize p_B) { return p_A.width() > p_B.width(); });
    QCOMPARE(
        sizes,
        (QList<QSize>{
            {256, 256}, {128, 128}, {96, 96}, {64, 64}, {48, 48}, {32, 32}, {24, 24}, {16, 16}}));

    // Each drawn from its own image, as a window manager asks for them.
    for (const QSize &size : sizes) {
        const QImage drawn = QGuiApplication::windowIcon().pixmap(size).toImage();
        const QImage file(QStringLiteral(":/icons/%1.png").arg(size.width()));
        QVERIFY(!file.isNull());
        QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 file.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // The glyph of the photo button, for one.
    QVERIFY(hasIconFont());
    QVERIFY(QFontMetrics(QFont(QStringLiteral("FontAwesome"))).inFont(QChar(0xF03E)));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

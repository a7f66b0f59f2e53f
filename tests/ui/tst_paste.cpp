#include "coveritems.h"
#include "graphicsphotoitem.h"
#include "mainwindow.h"
#include "modaldialog.h"
#include "ownsettings.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

namespace {
enum class Clipboard
{
    Image,
    JpegFile,
    TruncatedJpegFile,
    TextFile,
    PlainText,
    Empty,
};

QMimeData *copiedFile(const QString &p_FileName)
{
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(p_FileName)});
    return data;
}
} // namespace
Q_DECLARE_METATYPE(Clipboard)

class TestPaste : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pasteKey_data();
    void pasteKey();
    void pasteInATextFieldPastesText();
    void menuEntryFollowsTheClipboard();
    void photoCopiedBeforeTheStartCanBePasted();

private:
    void fillClipboard(Clipboard p_Content);
    QString path(const QString &p_Name) const { return m_Dir.filePath(p_Name); }

    OwnSettings m_Settings;
    QTemporaryDir m_Dir;
    std::unique_ptr<MainWindow> m_Window;
    QPosterScene *m_Scene = nullptr;
};

void TestPaste::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    QVERIFY(m_Dir.isValid());
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(Qt::darkMagenta);
    QVERIFY(photo.save(path("copied.jpg"), "JPEG", 90));
    QFile jpeg(path("copied.jpg"));
    QVERIFY(jpeg.open(QIODevice::ReadOnly));
    QFile cut(path("cut.jpg"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(jpeg.readAll().left(int(jpeg.size() / 2)));
    cut.close();
    QFile text(path("notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Not a photo.\n");
}

void TestPaste::init()
{
    QGuiApplication::clipboard()->clear();
    m_Window = std::make_unique<MainWindow>();
    m_Window->show();
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
    m_Scene = m_Window->findChild<QPosterView *>()->scene();
}

void TestPaste::cleanup()
{
    m_Window.reset();
    QGuiApplication::clipboard()->clear();
}

void TestPaste::fillClipboard(Clipboard p_Content)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (p_Content) {
    case Clipboard::Image: {
        QImage image(300, 200, QImage::Format_ARGB32);
        image.fill(QColor(250, 120, 0));
        clipboard->setImage(image);
        break;
    }
    case Clipboard::JpegFile:
        clipboard->setMimeData(copiedFile(path("copied.jpg")));
        break;
    case Clipboard::TruncatedJpegFile:
        clipboard->setMimeData(copiedFile(path("cut.jpg")));
        break;
    case Clipboard::TextFile:
        clipboard->setMimeData(copiedFile(path("notes.txt")));
        break;
    case Clipboard::PlainText:
        clipboard->setText(path("copied.jpg"));
        break;
    case Clipboard::Empty:
        clipboard->clear();
        break;
    }
}

void TestPaste::pasteKey_data()
{
    QTest::addColumn<Clipboard>("content");
    QTest::addColumn<QSize>("photo"); // empty: no photo
    QTest::addColumn<bool>("warns");

    QTest::newRow("an image") << Clipboard::Image << QSize(300, 200) << false;
    QTest::newRow("a copied JPEG file") << Clipboard::JpegFile << QSize(640, 480) << false;
    QTest::newRow("a copied broken JPEG file")
        << Clipboard::TruncatedJpegFile << QSize(0, 0) << true;
    QTest::newRow("a copied text file") << Clipboard::TextFile << QSize(0, 0) << false;
    QTest::newRow("plain text") << Clipboard::PlainText << QSize(0, 0) << false;
    QTest::newRow("nothing") << Clipboard::Empty << QSize(0, 0) << false;
}

void TestPaste::pasteKey()
{
    QFETCH(Clipboard, content);
    QFETCH(QSize, photo);
    QFETCH(bool, warns);

    fillClipboard(content);
    // Focus on a button: no text field claims the key.
    m_Window->findChild<QToolButton *>("add_image_button")->setFocus();
    QString warning;
    {
        const ModalAnswer answer = answerNextDialog<QMessageBox>(
            [&](QMessageBox *p_Box) {
                warning = p_Box->text();
                p_Box->accept();
            },
            warns ? ModalAnswer::DefaultTimeoutMs : 0);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
        QCOMPARE(answer.answered(), warns);
    }

    GraphicsPhotoItem *item = photoOf(m_Scene);
    QCOMPARE(item->pixmap().size(), photo);
    if (warns)
        QVERIFY2(warning.contains("cut.jpg"), qPrintable(warning));
    if (photo.isEmpty()) {
        QCOMPARE(m_Scene->history()->count(), 0);
        return;
    }
    // Kept as a file would be: the copied file's own bytes, or PNG for an image.
    const QByteArray bytes = m_Scene->photoState().bytes;
    if (content == Clipboard::JpegFile) {
        QFile file(path("copied.jpg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(bytes, file.readAll());
    } else {
        QVERIFY(bytes.startsWith("\x89PNG"));
    }
    // Placed like an opened photo, and one step named for the paste, a copied file too.
    QCOMPARE(item->pos(), QPointF(0, 0));
    QCOMPARE(item->sceneBoundingRect().height(), m_Scene->sceneRect().height());
    QCOMPARE(m_Scene->history()->count(), 1);
    QCOMPARE(m_Scene->history()->undoText(), QStringLiteral("Paste Photo"));
    m_Scene->history()->undo();
    QVERIFY(photoOf(m_Scene)->pixmap().isNull());
}

void TestPaste::pasteInATextFieldPastesText()
{
    fillClipboard(Clipboard::Image);
    QGuiApplication::clipboard()->setText(" and more");
    auto *title = m_Window->findChild<QLineEdit *>("title_edit");
    title->setFocus();
    title->end(false);
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
    QCOMPARE(title->text(), QStringLiteral("Sample Title and more"));
    QVERIFY(photoOf(m_Scene)->pixmap().isNull());
}

void TestPaste::menuEntryFollowsTheClipboard()
{
    const auto pasteEntry = [this]() -> QAction * {
        auto *view = m_Window->findChild<QPosterView *>();
        const QPoint at = view->viewport()->mapTo(m_Window.get(), QPoint(50, 50));
        QTest::mouseClick(m_Window->windowHandle(), Qt::RightButton, {}, at);
        QMenu *menu = nullptr;
        [&] { QTRY_VERIFY(menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); }();
        QAction *entry = nullptr;
        for (QAction *action : menu ? menu->actions() : QList<QAction *>())
            if (action->text().endsWith("Paste Photo"))
                entry = action;
        if (menu)
            menu->close();
        return entry;
    };
    QAction *entry = pasteEntry();
    QVERIFY(entry);
    QVERIFY(!entry->isEnabled());
    fillClipboard(Clipboard::TextFile);
    QVERIFY(!pasteEntry()->isEnabled());
    fillClipboard(Clipboard::JpegFile);
    QVERIFY(pasteEntry()->isEnabled());
    fillClipboard(Clipboard::Image);
    entry = pasteEntry();
    QVERIFY(entry->isEnabled());
    entry->trigger();
    QCOMPARE(photoOf(m_Scene)->pixmap().size(), QSize(300, 200));
}

// The clipboard is first asked once the window has painted, and a photo
// that was there before the start is offered from then on.
void TestPaste::photoCopiedBeforeTheStartCanBePasted()
{
    m_Window.reset();
    fillClipboard(Clipboard::JpegFile);
    MainWindow window;
    QAction *paste = nullptr;
    for (QAction *action : window.actions())
        if (action->text().endsWith("Paste Photo"))
            paste = action;
    QVERIFY(paste);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(paste->isEnabled());
}

QTEST_MAIN(TestPaste)
#include "tst_paste.moc"

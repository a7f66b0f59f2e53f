#include "coveritems.h"
#include "formfields.h"
#include "mainwindow.h"
#include "modaldialog.h"
#include "ownsettings.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

// This program is built where no file module lies beside it: every file
// command must say so, and the cover must stay as it was.
class TestNoFilesModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileCommandsSaySo_data();
    void fileCommandsSaySo();

private:
    OwnSettings m_Settings;
    QTemporaryDir m_Dir;
};

namespace {
QImage coverImage(MainWindow &p_Window)
{
    QImage image(1005, 1305, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    p_Window.findChild<QPosterView *>()->scene()->render(&painter);
    return image;
}
} // namespace

void TestNoFilesModule::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    QVERIFY(m_Dir.isValid());
}

void TestNoFilesModule::fileCommandsSaySo_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("open a cover") << int(QKeySequence::Open) << "kept.quillbay"
                                  << "Cover not opened";
    QTest::newRow("open a PDF") << int(QKeySequence::Open) << "kept.pdf"
                                << "Cover not opened";
    QTest::newRow("save") << int(QKeySequence::Save) << "new.quillbay"
                          << "Cover not saved";
}

void TestNoFilesModule::fileCommandsSaySo()
{
    QFETCH(int, key);
    QFETCH(QString, name);
    QFETCH(QString, title);
    const QString file = m_Dir.filePath(name);
    if (key == QKeySequence::Open) {
        QFile existing(file);
        QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write("PK\x03\x04") == 4);
    }
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QLineEdit *>("title_edit")->setText(QStringLiteral("Kept as typed"));
    QUndoStack *history = window.findChild<QPosterView *>()->scene()->history();
    history->setClean();
    const QImage before = coverImage(window);
    const QStringList fields = formTexts(&window);

    const ModalAnswer chosen = answerNextDialog<QFileDialog>(
        [file](QFileDialog *p_Dialog) { chooseFile(p_Dialog, file); });
    QString shownTitle;
    QString shownText;
    bool plain = false;
    const ModalAnswer warning = answerNextDialog<QMessageBox>([&](QMessageBox *p_Box) {
        shownTitle = p_Box->windowTitle();
        shownText = p_Box->text();
        plain = p_Box->textFormat() == Qt::PlainText;
        p_Box->button(QMessageBox::Ok)->click();
    });
    window.findChild<QLineEdit *>("title_edit")->setFocus();
    if (key == QKeySequence::Save)
        history->resetClean();
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::StandardKey(key));
    QVERIFY(chosen.answered());
    QVERIFY(warning.answered());
    QCOMPARE(shownTitle, title);
    QVERIFY2(shownText.contains(QStringLiteral("file library")) &&
                 shownText.contains(QStringLiteral("could not be loaded")),
             qPrintable(shownText));
    QVERIFY(plain);
    QVERIFY(coverImage(window) == before);
    QCOMPARE(formTexts(&window), fields);
    if (key == QKeySequence::Save)
        QVERIFY(!QFile::exists(file));
}

QTEST_MAIN(TestNoFilesModule)
#include "tst_nofilesmodule.moc"

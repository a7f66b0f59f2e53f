#include "mainwindow.h"
#include "ownsettings.h"

#include <QAccessible>
#include <QSet>
#include <QTest>
#include <QToolButton>

namespace {
QString accessibleName(QWidget *p_Widget)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(p_Widget);
    return interface ? interface->text(QAccessible::Name) : QString();
}
} // namespace

class TestButtonLabels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void namesAreTheButtonsWords_data();
    void namesAreTheButtonsWords();
    void everyToolButtonIsExplained();

private:
    OwnSettings m_Settings;
};

void TestButtonLabels::initTestCase()
{
    QVERIFY(m_Settings.isValid());
}

void TestButtonLabels::namesAreTheButtonsWords_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("title colour") << "title_color_button"
                                  << "Title colour";
    QTest::newRow("title font") << "title_font_button"
                                << "Title font";
    QTest::newRow("subtitle colour") << "subtitle_color_button"
                                     << "Subtitle colour";
    QTest::newRow("subtitle font") << "subtitle_font_button"
                                   << "Subtitle font";
    QTest::newRow("header colour") << "header_color_button"
                                   << "Header colour";
    QTest::newRow("header font") << "header_font_button"
                                 << "Header font";
    QTest::newRow("text colour") << "text_color_button"
                                 << "Text colour";
    QTest::newRow("text font") << "text_font_button"
                               << "Text font";
    // The large buttons are read by their words, without glyph and dots.
    QTest::newRow("add picture") << "add_image_button"
                                 << "Add Picture";
    QTest::newRow("save PDF") << "save_pdf_button"
                              << "Save PDF";
    QTest::newRow("save image") << "save_image_button"
                                << "Save image";
    QTest::newRow("print") << "print_button"
                           << "Print";
}

void TestButtonLabels::namesAreTheButtonsWords()
{
    QFETCH(QString, button);
    QFETCH(QString, name);

    MainWindow window;
    auto *widget = window.findChild<QToolButton *>(button);
    QVERIFY(widget);
    QCOMPARE(accessibleName(widget), name);
    // A glyph button's tooltip says what its name says; a large button already
    // shows its words, so its tooltip tells more of what it does.
    if (widget->text().size() == 1)
        QCOMPARE(widget->toolTip(), name);
    else
        QVERIFY2(widget->toolTip().size() > name.size(), qPrintable(widget->toolTip()));
}

void TestButtonLabels::everyToolButtonIsExplained()
{
    MainWindow window;
    QSet<QString> names;
    const QList<QToolButton *> buttons = window.findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 12);
    for (QToolButton *button : buttons) {
        const QString name = accessibleName(button);
        QVERIFY2(!name.isEmpty(), qPrintable(button->objectName()));
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
        for (const QChar character : name + button->toolTip())
            QVERIFY2(character.category() != QChar::Other_PrivateUse,
                     qPrintable(button->objectName()));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    }
}

QTEST_MAIN(TestButtonLabels)
#include "tst_buttonlabels.moc"

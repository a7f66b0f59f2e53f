#include "mainwindow.h"
#include "modaldialog.h"
#include "ownsettings.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "startup.h"
#include "translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace {
struct Message
{
    QString context;
    QString source;
    bool numerus = false;
    QStringList translations;
};

// Every message of a translator's file, as the XML it is.
QList<Message> readMessages(const QString &p_Path, QString &p_Error)
{
    QFile file(p_Path);
    if (!file.open(QIODevice::ReadOnly)) {
        p_Error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            messages.append(
                {context,
                 {},
                 xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"),
                 {}});
        else if (name == QLatin1String("source"))
            messages.last().source = xml.readElementText();
        else if ((name == QLatin1String("translation") && !messages.last().numerus) ||
                 name == QLatin1String("numerusform"))
            messages.last().translations.append(xml.readElementText());
    }
    if (xml.hasError())
        p_Error = xml.errorString();
    return messages;
}

// %1 and %L1 are the same argument; the L only asks for the locale's digits.
QStringList placeholders(const QString &p_Text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (auto match = pattern.globalMatch(p_Text); match.hasNext();)
        found.append(match.next().captured(1));
    found.sort();
    return found;
}

QStringList fileFilters(const QString &p_Text)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\*[^)]*\\)"));
    QStringList found;
    for (auto match = pattern.globalMatch(p_Text); match.hasNext();)
        found.append(match.next().captured());
    return found;
}

// The words of a text, without the tags and style sheet of rich text.
QString withoutMarkup(QString p_Text)
{
    return p_Text
        .remove(QRegularExpression(QStringLiteral("<style.*</style>"),
                                   QRegularExpression::DotMatchesEverythingOption))
        .remove(QRegularExpression(QStringLiteral("<[^>]*>")));
}

// Every source text 40 % longer, as long translations make it: its own first
// words once more, without placeholders, before any closing markup.
class LongerTranslator : public QTranslator
{
public:
    QString translate(const char *p_Context, const char *p_Source, const char *p_Disambiguation,
                      int p_N) const override
    {
        Q_UNUSED(p_Context)
        Q_UNUSED(p_Disambiguation)
        Q_UNUSED(p_N)
        QString source = QString::fromUtf8(p_Source);
        if (source == QLatin1String("QT_LAYOUT_DIRECTION"))
            return {};
        const QString text = withoutMarkup(source);
        QString words =
            QString(text).remove(QRegularExpression(QStringLiteral("%L?(\\d+|n)"))).simplified();
        words.truncate(text.size() * 2 / 5 + 1);
        const int closing = source.lastIndexOf(QLatin1String("</p>"));
        source.insert(closing < 0 ? source.size() : closing, QLatin1Char(' ') + words);
        return source;
    }
    bool isEmpty() const override { return false; }
};

QString describe(const QWidget *p_Widget)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(p_Widget))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(p_Widget))
        text = button->text();
    return QStringLiteral("%1 \"%2\": %3x%4, needs %5x%6")
        .arg(p_Widget->objectName(), text.left(60))
        .arg(p_Widget->width())
        .arg(p_Widget->height())
        .arg(p_Widget->sizeHint().width())
        .arg(p_Widget->sizeHint().height());
}

QWidget *shownToolTip()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits("QTipLabel"))
            return widget;
    return nullptr;
}

// The texts of a dialog's labels and buttons, as the user reads them.
QStringList textsOf(QWidget *p_Dialog)
{
    QStringList texts{p_Dialog->windowTitle()};
    for (QLabel *label : p_Dialog->findChildren<QLabel *>())
        texts.append(label->text());
    for (QAbstractButton *button : p_Dialog->findChildren<QAbstractButton *>())
        texts.append(button->text());
    return texts;
}

struct CoverPictures
{
    QImage cover;
    QImage preview;
    int formLeft = 0;
};

CoverPictures picturesOfTheCover(Qt::LayoutDirection p_Direction)
{
    QApplication::setLayoutDirection(p_Direction);
    CoverPictures pictures;
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return pictures;
    auto *view = window.findChild<QPosterView *>();
    pictures.cover = QImage(837, 1087, QImage::Format_ARGB32_Premultiplied);
    pictures.cover.fill(Qt::transparent);
    QPainter painter(&pictures.cover);
    view->scene()->render(&painter);
    painter.end();
    pictures.preview = view->viewport()->grab().toImage();
    pictures.formLeft =
        window.findChild<QWidget *>(QStringLiteral("widget"))->mapTo(&window, QPoint(0, 0)).x();
    // Back to the direction that the translations decide, as if never set.
    QApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    return pictures;
}
} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void translationsKeepTheSourcesArguments_data();
    void translationsKeepTheSourcesArguments();
    void languageFollowsTheSystem_data();
    void languageFollowsTheSystem();
    void nothingIsCutOff_data();
    void nothingIsCutOff();
    void toolkitDialogsSpeakTheLanguage_data();
    void toolkitDialogsSpeakTheLanguage();
    void rightToLeftMirrorsTheFormNotTheCover();
    void rightToLeftLanguageMirrors_data();
    void rightToLeftLanguageMirrors();

private:
    OwnSettings m_Settings;
};

void TestTranslations::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    // The icon font, for the buttons' glyphs in the pictures.
    setUpApplication();
}

void TestTranslations::translationsKeepTheSourcesArguments_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    QTest::newRow("German") << "de" << QStringLiteral("„") << QStringLiteral("“");
    QTest::newRow("French") << "fr" << QStringLiteral("«\u00a0") << QStringLiteral("\u00a0»");
    QTest::newRow("Spanish") << "es" << QStringLiteral("«") << QStringLiteral("»");
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << QStringLiteral("“") << QStringLiteral("”");
}

// Every argument and file filter of the source is in its translation, each
// plural has the language's two forms, and the translation writes quotation
// marks and the ellipsis as the language does.
void TestTranslations::translationsKeepTheSourcesArguments()
{
    QFETCH(QString, language);
    QFETCH(QString, opening);
    QFETCH(QString, closing);

    QString error;
    const QList<Message> messages =
        readMessages(QStringLiteral(QUILLBAY_TS_DIR "/quillbay_%1.ts").arg(language), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(messages.size() > 100);
    for (const Message &message : messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        QCOMPARE(message.translations.size(), message.numerus ? 2 : 1);
        for (const QString &translation : message.translations) {
            QVERIFY2(!translation.isEmpty(), qPrintable(where));
            QVERIFY2(placeholders(translation) == placeholders(message.source),
                     qPrintable(where + QStringLiteral(" -> ") + translation));
            QVERIFY2(fileFilters(translation) == fileFilters(message.source),
                     qPrintable(where + QStringLiteral(" -> ") + translation));
            const QString text = withoutMarkup(translation);
            QVERIFY2(!text.contains(QLatin1String("...")) && !text.contains(QLatin1Char('"')),
                     qPrintable(where + QStringLiteral(" -> ") + translation));
            if (withoutMarkup(message.source).contains(QRegularExpression(QStringLiteral("[\"“]"))))
                QVERIFY2(text.contains(opening) && text.contains(closing),
                         qPrintable(where + QStringLiteral(" -> ") + translation));
        }
    }
}

void TestTranslations::languageFollowsTheSystem_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("description");
    const QString english = QStringLiteral("Composes a magazine cover.");
    QTest::newRow("C") << QStringList{"LANG=C"} << "Usage:" << english;
    QTest::newRow("English") << QStringList{"LANG=en_GB.UTF-8"} << "Usage:" << english;
    QTest::newRow("English before German")
        << QStringList{"LANGUAGE=en_US:de", "LANG=de_DE.UTF-8"} << "Usage:" << english;
    QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "Aufruf:"
                            << "Gestaltet das Cover einer Zeitschrift.";
    QTest::newRow("French in LC_ALL")
        << QStringList{"LC_ALL=fr_FR.UTF-8", "LANG=C"} << "Utilisation"
        << "Compose une couverture de magazine.";
    QTest::newRow("Spanish in LC_MESSAGES")
        << QStringList{"LC_MESSAGES=es_ES.UTF-8", "LANG=C.UTF-8"} << "Uso:"
        << "Compone una portada de revista.";
    QTest::newRow("Brazilian Portuguese in LANGUAGE")
        << QStringList{"LANGUAGE=pt_BR:pt", "LANG=C.UTF-8"} << "Uso:"
        << "Monta uma capa de revista.";
    QTest::newRow("Italian, then French") << QStringList{"LANGUAGE=it:fr", "LANG=it_IT.UTF-8"} << ""
                                          << "Compose une couverture de magazine.";
    QTest::newRow("Russian, which Quillbay lacks")
        << QStringList{"LANG=ru_RU.UTF-8"} << "" << english;
}

// The real program's --help, the first text it writes, in the language that
// the environment asks for.
void TestTranslations::languageFollowsTheSystem()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, usage);
    QFETCH(QString, description);

    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        settings.remove(QLatin1String(name));
    for (const QString &setting : environment)
        settings.insert(setting.section(QLatin1Char('='), 0, 0),
                        setting.section(QLatin1Char('='), 1));
    settings.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(settings);
    program.start(QStringLiteral(QUILLBAY_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 2);
    if (!usage.isEmpty())
        QVERIFY2(lines[0].startsWith(usage), qPrintable(lines[0]));
    QCOMPARE(lines[1], description);
}

void TestTranslations::nothingIsCutOff_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "fr", "es", "pt_BR", "longer"})
        QTest::newRow(language) << language;
}

// On a 1920x1080 screen (at the scale that CTest sets), the window fits, and
// every label, button and tooltip is at least as large as its text needs.
void TestTranslations::nothingIsCutOff()
{
    QFETCH(QString, language);

    std::unique_ptr<Translations> translations;
    LongerTranslator longer;
    if (language == QLatin1String("longer"))
        QCoreApplication::installTranslator(&longer);
    else
        translations = std::make_unique<Translations>(QLocale(language));
    QCOMPARE(translations ? translations->language() : QString(),
             translations ? language : QString());

    MainWindow window;
    window.fitToScreen();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *print = window.findChild<QToolButton *>(QStringLiteral("print_button"));
    QCOMPARE(print->text().contains(QLatin1String("Print")), language == QLatin1String("longer"));

    const QRect screen = window.screen()->availableGeometry();
    QVERIFY2(screen.width() >= 1280, "the test needs a 1920x1080 screen");
    QVERIFY2(window.width() <= screen.width() && window.height() <= screen.height(),
             qPrintable(QStringLiteral("%1x%2").arg(window.width()).arg(window.height())));
    QList<QWidget *> widgets;
    for (QLabel *label : window.findChildren<QLabel *>())
        widgets.append(label);
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
        widgets.append(button);
    for (QWidget *widget : widgets) {
        if (!widget->isVisible())
            continue;
        QVERIFY2(widget->width() >= widget->sizeHint().width() &&
                     widget->height() >= widget->sizeHint().height(),
                 qPrintable(describe(widget)));
        if (widget->toolTip().isEmpty())
            continue;
        QToolTip::showText(widget->mapToGlobal(widget->rect().center()), widget->toolTip(), widget);
        QWidget *tip = shownToolTip();
        QVERIFY2(tip, qPrintable(widget->toolTip()));
        QVERIFY2(tip->width() >= tip->sizeHint().width() &&
                     window.screen()->geometry().contains(tip->geometry()),
                 qPrintable(describe(tip)));
        QToolTip::hideText();
    }

    QDir output(QDir::current().filePath(QStringLiteral("translated-forms")));
    QVERIFY(output.mkpath(QStringLiteral(".")));
    const QString name =
        QStringLiteral("%1-%2.png").arg(language).arg(qRound(window.devicePixelRatioF() * 100));
    QVERIFY(window.grab().save(output.filePath(name)));
    QCoreApplication::removeTranslator(&longer);
}

void TestTranslations::toolkitDialogsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("font");
    QTest::addColumn<QStringList>("colour");
    QTest::addColumn<QStringList>("file");
    // CTest starts this program with LANG=de_DE.UTF-8; an empty language is the system's.
    QTest::newRow("German, from LANG")
        << QString()
        << QStringList{"Schrift des Titels", "&Schriftart", "Schrifts&til", "Abbrechen"}
        << QStringList{"Farbe des Titels", "Grundfar&ben", "Farb&ton:", "Abbrechen"}
        << QStringList{"Foto öffnen", "Suchen in:", "Datei&name:", "Abbrechen"};
    QTest::newRow("French")
        << "fr" << QStringList{"Police du titre", "&Police", "St&yle de police", "Annuler"}
        << QStringList{"Couleur du titre", "Couleurs de &base", "&Teinte :", "Annuler"}
        << QStringList{"Ouvrir une photo", "Voir dans :", "&Nom de fichier :", "Annuler"};
    QTest::newRow("Spanish") << "es"
                             << QStringList{"Fuente del título", "&Tipo de letra",
                                            "&Estilo del tipo de letra", "Cancelar"}
                             << QStringList{"Color del título", "Colores &básicos",
                                            "&Tono:", "Cancelar"}
                             << QStringList{"Abrir foto",
                                            "Ver en:", "&Nombre de fichero:", "Cancelar"};
    QTest::newRow("Brazilian Portuguese")
        << "pt_BR" << QStringList{"Fonte do título", "&Fonte", "Es&tilo da fonte", "Cancelar"}
        << QStringList{"Cor do título", "Cores &básicas", "&Tom:", "Cancelar"}
        << QStringList{"Abrir foto", "Procurar em:", "&Nome do arquivo:", "Cancelar"};
}

// The font, colour and file dialogs that the form's buttons open speak the
// form's language: their captions Quillbay's, their labels and buttons the
// toolkit's.
void TestTranslations::toolkitDialogsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, font);
    QFETCH(QStringList, colour);
    QFETCH(QStringList, file);

    const Translations translations(language.isEmpty() ? QLocale::system() : QLocale(language));
    QCOMPARE(translations.language(), language.isEmpty() ? QStringLiteral("de") : language);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QList<QPair<const char *, QStringList>> cases{
        {"title_font_button", font}, {"title_color_button", colour}, {"add_image_button", file}};
    for (const auto &dialogCase : cases) {
        QStringList texts;
        const ModalAnswer answer([](QWidget *p_Widget) { return p_Widget->inherits("QDialog"); },
                                 [&texts](QWidget *p_Dialog) {
                                     texts = textsOf(p_Dialog);
                                     QMetaObject::invokeMethod(p_Dialog, "reject",
                                                               Qt::QueuedConnection);
                                 });
        window.findChild<QToolButton *>(QLatin1String(dialogCase.first))->click();
        QVERIFY(answer.answered());
        for (const QString &text : dialogCase.second)
            QVERIFY2(texts.contains(text), qPrintable(text + QStringLiteral(" not in: ") +
                                                      texts.join(QLatin1String(" | "))));
    }
}

// What -reverse does: the form mirrors, the cover and its preview do not.
void TestTranslations::rightToLeftMirrorsTheFormNotTheCover()
{
    const CoverPictures leftToRight = picturesOfTheCover(Qt::LeftToRight);
    const CoverPictures rightToLeft = picturesOfTheCover(Qt::RightToLeft);
    QVERIFY(!leftToRight.cover.isNull() && !rightToLeft.preview.isNull());
    QCOMPARE(leftToRight.formLeft < 600, true);
    QCOMPARE(rightToLeft.formLeft > 600, true);
    QVERIFY(leftToRight.cover == rightToLeft.cover);
    QVERIFY(leftToRight.preview == rightToLeft.preview);
}

// An Arabic or Hebrew system mirrors the form as -reverse does, through the
// toolkit's own translation, though Quillbay's texts stay English.
void TestTranslations::rightToLeftLanguageMirrors_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("Arabic") << "ar_EG";
    QTest::newRow("Hebrew") << "he_IL";
}

void TestTranslations::rightToLeftLanguageMirrors()
{
    QFETCH(QString, locale);
    {
        const Translations translations{QLocale(locale)};
        QCOMPARE(translations.language(), QString());
        QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    }
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"

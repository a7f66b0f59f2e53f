#include "mainwindow.h"

#include "buttonlabels.h"
#include "coverjson.h"
#include "keyboardfocus.h"
#include "outputjob.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "texthistory.h"
#include "ui_mainwindow.h"
#include "windowfit.h"

#include <QSettings>
#include <QTextDocument>

namespace {
// Glyphs of the FontAwesome icon font that the style sheet sets on every tool button.
const QChar EyedropperGlyph(0xF1FB);
const QChar FontGlyph(0xF031);
const QChar PrintGlyph(0xF02F);
const QChar PictureGlyph(0xF03E);
const QChar PdfGlyph(0xF1C1);
const QChar FolderGlyph(0xF07C);

const QString GeometryKey = QStringLiteral("geometry");
const QString StateKey = QStringLiteral("state");
} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    m_View = new QPosterView(ui->widget_2);
    ui->horizontalLayout->addWidget(m_View);

    // Before the first show, so that a saved geometry or maximised state applies to it.
    loadSettings();

    // The fields hold every text that a cover file may hold: their own default
    // of 32767 characters would cut a longer title without a word, and the
    // next save would keep it cut.
    for (QLineEdit *edit : {ui->title_edit, ui->subtitle_edit, ui->header_edit})
        edit->setMaxLength(MaxCoverTextLength);

    QPosterScene *scene = m_View->scene();
    m_Texts = new TextFieldHistory(scene->history(), ui->title_edit, ui->subtitle_edit,
                                   ui->header_edit, ui->text_edit, this);
    connect(qApp, SIGNAL(aboutToQuit()), this, SLOT(writeSettings()));
    connect(ui->title_edit, SIGNAL(textChanged(QString)), scene, SLOT(setTitle(QString)));
    connect(ui->header_edit, SIGNAL(textChanged(QString)), scene, SLOT(setHeader(QString)));
    connect(ui->subtitle_edit, SIGNAL(textChanged(QString)), scene, SLOT(setSubTitle(QString)));
    connect(ui->text_edit, SIGNAL(textChanged()), this, SLOT(textChanged()));
    connect(ui->title_color_button, SIGNAL(clicked()), this, SLOT(selectColor()));
    connect(ui->subtitle_color_button, SIGNAL(clicked()), this, SLOT(selectColor()));
    connect(ui->header_color_button, SIGNAL(clicked()), this, SLOT(selectColor()));
    connect(ui->text_color_button, SIGNAL(clicked()), this, SLOT(selectColor()));
    connect(ui->add_image_button, SIGNAL(clicked()), this, SLOT(browseForPhoto()));
    connect(ui->print_button, SIGNAL(clicked()), this, SLOT(printDialog()));
    connect(ui->save_pdf_button, SIGNAL(clicked()), this, SLOT(printPDF()));
    connect(ui->save_image_button, SIGNAL(clicked()), this, SLOT(printImage()));
    connect(ui->title_font_button, SIGNAL(clicked()), this, SLOT(selectFont()));
    connect(ui->subtitle_font_button, SIGNAL(clicked()), this, SLOT(selectFont()));
    connect(ui->header_font_button, SIGNAL(clicked()), this, SLOT(selectFont()));
    connect(ui->text_font_button, SIGNAL(clicked()), this, SLOT(selectFont()));
    connect(scene, SIGNAL(photoNotOpened(QString, QString)), this,
            SLOT(photoNotOpened(QString, QString)));

    for (QToolButton *button : {ui->title_color_button, ui->text_color_button,
                                ui->subtitle_color_button, ui->header_color_button})
        button->setText(EyedropperGlyph);
    for (QToolButton *button : {ui->title_font_button, ui->text_font_button,
                                ui->subtitle_font_button, ui->header_font_button})
        button->setText(FontGlyph);
    ui->print_button->setText(tr("%1 Print...").arg(PrintGlyph));
    ui->add_image_button->setText(tr("%1 Add Picture...").arg(PictureGlyph));
    ui->save_pdf_button->setText(tr("%1 Save PDF...").arg(PdfGlyph));
    ui->save_image_button->setText(tr("%1 Save image...").arg(FolderGlyph));

    createCommands();
    startKeeping();
    labelButtons(*ui);
    setUpKeyboardFocus(this, *ui, m_View);
}

MainWindow::~MainWindow()
{
    // Before the form it holds: an output not done leaves its file as it was.
    delete m_Output;
    delete ui;
}

// The first show puts the sample texts in; they reach the cover like any
// edit, but are where the history starts, not a step in it.
void MainWindow::showEvent(QShowEvent *event)
{
    if (std::exchange(m_SamplesDue, false))
        m_Texts->setTexts(QStringLiteral("Sample Title"), QStringLiteral("Journal"),
                          QStringLiteral("Bright News"),
                          QStringLiteral("A lot of text\r\nwith line breaks."));
    QMainWindow::showEvent(event);
}

void MainWindow::loadSettings()
{
    QSettings settings;
    if (restoreGeometry(settings.value(GeometryKey, QVariant()).toByteArray()))
        fitIntoScreen(this);
    restoreState(settings.value(StateKey, QVariant()).toByteArray(), 0);
}

void MainWindow::writeSettings()
{
    QSettings settings;
    settings.setValue(GeometryKey, saveGeometry());
    settings.setValue(StateKey, saveState(0));
}

void MainWindow::textChanged()
{
    m_View->scene()->setText(ui->text_edit->document()->toHtml());
}

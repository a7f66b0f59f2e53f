#include "mainwindow.h"

#include "covercommands.h"
#include "coverpdf.h"
#include "plainwarning.h"
#include "printedfont.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "ui_mainwindow.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QUndoStack>

namespace {
enum class Role
{
    Title,
    SubTitle,
    Header,
    Text
};

// The four colour buttons share one slot, as do the four font buttons; the
// sender tells the role. Anything else, even no sender at all, means the body text.
Role roleOf(QObject *p_Sender, QToolButton *p_Title, QToolButton *p_SubTitle, QToolButton *p_Header)
{
    auto *button = qobject_cast<QToolButton *>(p_Sender);
    if (button == p_Title)
        return Role::Title;
    if (button == p_SubTitle)
        return Role::SubTitle;
    if (button == p_Header)
        return Role::Header;
    return Role::Text;
}
} // namespace

void MainWindow::selectColor()
{
    QPosterScene *scene = m_View->scene();
    const Role role = roleOf(sender(), ui->title_color_button, ui->subtitle_color_button,
                             ui->header_color_button);
    struct Choice
    {
        QString caption;
        QString step;
        QColor current;
        void (QPosterScene::*apply)(QColor);
    };
    const Choice choice = [&]() -> Choice {
        switch (role) {
        case Role::Title:
            return {tr("Title Color"), tr("Title Colour"), scene->titleColor(),
                    &QPosterScene::setTitleColor};
        case Role::SubTitle:
            return {tr("Subtitle Color"), tr("Subtitle Colour"), scene->subTitleColor(),
                    &QPosterScene::setSubTitleColor};
        case Role::Header:
            return {tr("Header Color"), tr("Header Colour"), scene->headerColor(),
                    &QPosterScene::setHeaderColor};
        case Role::Text:
            break;
        }
        return {tr("Text Color"), tr("Text Colour"), scene->textColor(),
                &QPosterScene::setTextColor};
    }();

    const QColor color = QColorDialog::getColor(choice.current, this, choice.caption,
                                                QColorDialog::ShowAlphaChannel);
    if (color.isValid() && color != choice.current) {
        const auto apply = choice.apply;
        const QColor before = choice.current;
        scene->history()->push(new CallCommand(
            choice.step, [=] { (scene->*apply)(before); }, [=] { (scene->*apply)(color); }));
    }
}

void MainWindow::selectFont()
{
    QPosterScene *scene = m_View->scene();
    const Role role =
        roleOf(sender(), ui->title_font_button, ui->subtitle_font_button, ui->header_font_button);
    struct Choice
    {
        QString caption;
        QFont current;
        void (QPosterScene::*apply)(QFont);
    };
    const Choice choice = [&]() -> Choice {
        switch (role) {
        case Role::Title:
            return {tr("Title Font"), scene->titleItemFont(), &QPosterScene::setTitleItemFont};
        case Role::SubTitle:
            return {tr("Subtitle Font"), scene->subTitleItemFont(),
                    &QPosterScene::setSubTitleItemFont};
        case Role::Header:
            return {tr("Header Font"), scene->headerItemFont(), &QPosterScene::setHeaderItemFont};
        case Role::Text:
            break;
        }
        return {tr("Text Font"), scene->textItemFont(), &QPosterScene::setTextItemFont};
    }();

    // The page prints the cover's units at this many points to the unit, upright.
    const PrintedFont printed(choice.current,
                              CoverTrimPoints.height() / scene->sceneRect().height());
    // A cancelled dialog hands back the starting font, which leaves the cover as it was.
    const QFont font =
        printed.cover(QFontDialog::getFont(nullptr, printed.shown(), this, choice.caption));
    if (font != choice.current) {
        const auto apply = choice.apply;
        const QFont before = choice.current;
        scene->history()->push(new CallCommand(
            choice.caption, [=] { (scene->*apply)(before); }, [=] { (scene->*apply)(font); }));
    }
}

void MainWindow::browseForPhoto()
{
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Open Photo"), QString(),
        tr("Images (*.jpg *.jpeg *.png *.tif *.tiff *.bmp);;All Files (*.*)"));
    if (!fileName.isEmpty())
        m_View->scene()->openPhoto(fileName);
}

void MainWindow::photoNotOpened(QString p_FileName, QString p_Reason)
{
    plainWarning(this, tr("Photo not opened"),
                 tr("The photo \"%1\" could not be opened.\n\n%2\n\nThe cover keeps "
                    "its current photo.")
                     .arg(QDir::toNativeSeparators(p_FileName), p_Reason));
}

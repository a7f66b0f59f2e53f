#include "mainwindow.h"

#include "qposterscene.h"
#include "qposterview.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {
// FontAwesome glyphs that lead the menu entries, as they lead the others.
const QChar ZoomInGlyph(0xF00E);
const QChar ZoomOutGlyph(0xF010);
const QChar FitGlyph(0xF066);
const QChar RotateLeftGlyph(0xF0E2);
const QChar RotateRightGlyph(0xF01E);
const QChar FlipGlyph(0xF0EC);
const QChar FillGlyph(0xF065);

QAction *framingCommand(QPosterView *p_View, const QString &p_Text,
                        const QList<QKeySequence> &p_Keys)
{
    auto *action = new QAction(p_Text, p_View);
    action->setShortcuts(p_Keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    p_View->addAction(action);
    return action;
}

// The standard key where the platform has one, and the bare key a user of
// the preview reaches for.
QList<QKeySequence> keysFor(QKeySequence::StandardKey p_Standard, QList<QKeySequence> p_Keys)
{
    return p_Keys + QKeySequence::keyBindings(p_Standard);
}

// The sides named as a user reads them.
QString sideNames(Qt::Edges p_Edges)
{
    QStringList names;
    if (p_Edges & Qt::LeftEdge)
        names << MainWindow::tr("left");
    if (p_Edges & Qt::TopEdge)
        names << MainWindow::tr("top");
    if (p_Edges & Qt::RightEdge)
        names << MainWindow::tr("right");
    if (p_Edges & Qt::BottomEdge)
        names << MainWindow::tr("bottom");
    return QLocale().createSeparatedList(names);
}
} // namespace

// Framing the photo has no button: the preview's keys and its context menu.
void MainWindow::createFramingCommands()
{
    QPosterScene *scene = m_View->scene();
    QPosterView *view = m_View;
    const struct
    {
        QString text;
        QList<QKeySequence> keys;
        void (QPosterScene::*change)();
    } commands[] = {
        {tr("%1 Zoom In").arg(ZoomInGlyph),
         keysFor(QKeySequence::ZoomIn, {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)}),
         &QPosterScene::zoomPhotoIn},
        {tr("%1 Zoom Out").arg(ZoomOutGlyph),
         keysFor(QKeySequence::ZoomOut, {QKeySequence(Qt::Key_Minus)}),
         &QPosterScene::zoomPhotoOut},
        {tr("%1 Fit to Page").arg(FitGlyph),
         {QKeySequence(Qt::Key_0)},
         &QPosterScene::fitPhotoToPage},
        {tr("%1 Rotate Left").arg(RotateLeftGlyph),
         {QKeySequence(Qt::Key_BracketLeft)},
         &QPosterScene::turnPhotoLeft},
        {tr("%1 Rotate Right").arg(RotateRightGlyph),
         {QKeySequence(Qt::Key_BracketRight)},
         &QPosterScene::turnPhotoRight},
        {tr("%1 Flip Horizontal").arg(FlipGlyph), {}, &QPosterScene::flipPhotoHorizontal},
        {tr("%1 Fill Bleed").arg(FillGlyph), {}, &QPosterScene::fillPhotoBleed},
    };
    m_CoverMenu->addSeparator();
    for (const auto &command : commands) {
        QAction *action = framingCommand(m_View, command.text, command.keys);
        const auto change = command.change;
        connect(action, &QAction::triggered, scene, [scene, view, change] {
            (scene->*change)();
            view->showPhotoFraming();
        });
        m_CoverMenu->addAction(action);
        m_FramingActions.append(action);
    }
}

// A print shop cuts the sheet inside the bleed: where the photo runs to a
// trim edge but not beyond it, a sliver of paper white may show.
bool MainWindow::bleedSettled()
{
    QPosterScene *scene = m_View->scene();
    const Qt::Edges edges = scene->photoEdgesShortOfBleed();
    if (!edges)
        return true;
    QMessageBox question(QMessageBox::Warning, tr("Photo short of the bleed"),
                         tr("The photo reaches the %1 edge of the page but not the 3 mm of bleed "
                            "beyond it, so a strip of white may show there once the print is "
                            "cut.")
                             .arg(sideNames(edges)),
                         QMessageBox::NoButton, this);
    question.setTextFormat(Qt::PlainText);
    QPushButton *fill = question.addButton(tr("Fill Bleed"), QMessageBox::AcceptRole);
    QPushButton *anyway = question.addButton(tr("Save Anyway"), QMessageBox::DestructiveRole);
    question.addButton(QMessageBox::Cancel);
    question.setDefaultButton(fill);
    question.exec();
    if (question.clickedButton() == fill) {
        scene->fillPhotoBleed();
        return true;
    }
    return question.clickedButton() == anyway;
}

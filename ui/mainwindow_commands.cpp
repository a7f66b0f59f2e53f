#include "mainwindow.h"

#include "afterfirstpaint.h"
#include "historykeys.h"
#include "photomimedata.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QUndoStack>

namespace {
// FontAwesome glyphs that lead the menu entries, as they lead the buttons.
const QChar UndoGlyph(0xF0E2);
const QChar RedoGlyph(0xF01E);
const QChar RemoveGlyph(0xF1F8);
const QChar PasteGlyph(0xF0EA);
const QChar OpenGlyph(0xF115);
const QChar SaveGlyph(0xF0C7);

// What the clipboard holds that can become the photo.
bool clipboardHasPhoto()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && (data->hasImage() || !imageFileIn(data).isEmpty());
}

QAction *command(QWidget *p_Owner, const QString &p_Text, const QList<QKeySequence> &p_Keys,
                 Qt::ShortcutContext p_Context = Qt::WindowShortcut)
{
    auto *action = new QAction(p_Text, p_Owner);
    action->setShortcuts(p_Keys);
    action->setShortcutContext(p_Context);
    p_Owner->addAction(action);
    return action;
}
} // namespace

// The form has no room for more buttons, so everything else is reached by
// the platform's standard keys and the preview's context menu.
void MainWindow::createCommands()
{
    QPosterScene *scene = m_View->scene();
    QUndoStack *history = scene->history();

    QAction *undo = history->createUndoAction(this, tr("%1 Undo").arg(UndoGlyph));
    undo->setShortcuts(QKeySequence::Undo);
    addAction(undo);
    QAction *redo = history->createRedoAction(this, tr("%1 Redo").arg(RedoGlyph));
    redo->setShortcuts(redoKeys());
    addAction(redo);

    QAction *open = command(this, tr("%1 Open Cover...").arg(OpenGlyph),
                            QKeySequence::keyBindings(QKeySequence::Open));
    connect(open, SIGNAL(triggered()), this, SLOT(openCoverFile()));
    QAction *save = command(this, tr("%1 Save Cover").arg(SaveGlyph),
                            QKeySequence::keyBindings(QKeySequence::Save));
    connect(save, SIGNAL(triggered()), this, SLOT(saveCoverFile()));
    // Ctrl+Shift+S is what users press everywhere, also where the platform names no key.
    QList<QKeySequence> saveAsKeys = QKeySequence::keyBindings(QKeySequence::SaveAs);
    if (saveAsKeys.isEmpty())
        saveAsKeys.append(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QAction *saveAs = command(this, tr("%1 Save Cover As...").arg(SaveGlyph), saveAsKeys);
    saveAs->setShortcutVisibleInContextMenu(true);
    connect(saveAs, SIGNAL(triggered()), this, SLOT(saveCoverFileAs()));

    connect(command(this, tr("Print"), QKeySequence::keyBindings(QKeySequence::Print)),
            SIGNAL(triggered()), this, SLOT(printDialog()));
    connect(command(this, tr("Quit"), QKeySequence::keyBindings(QKeySequence::Quit)),
            SIGNAL(triggered()), this, SLOT(close()));

    // In a text field the same key pastes text: the field claims it first.
    m_PastePhotoAction = command(this, tr("%1 Paste Photo").arg(PasteGlyph),
                                 QKeySequence::keyBindings(QKeySequence::Paste));
    connect(m_PastePhotoAction, SIGNAL(triggered()), this, SLOT(pastePhoto()));

    // Keys that act on the photo only while the preview has the focus.
    m_RemovePhotoAction =
        command(m_View, tr("%1 Remove Photo").arg(RemoveGlyph),
                QKeySequence::keyBindings(QKeySequence::Delete), Qt::WidgetShortcut);
    connect(m_RemovePhotoAction, SIGNAL(triggered()), scene, SLOT(removePhoto()));
    const struct
    {
        Qt::Key key;
        QPointF direction;
    } nudges[] = {{Qt::Key_Left, {-1, 0}},
                  {Qt::Key_Right, {1, 0}},
                  {Qt::Key_Up, {0, -1}},
                  {Qt::Key_Down, {0, 1}}};
    for (const auto &nudge : nudges) {
        QAction *action =
            command(m_View, tr("Nudge Photo"), {QKeySequence(nudge.key)}, Qt::WidgetShortcut);
        const QPointF direction = nudge.direction;
        connect(action, &QAction::triggered, scene,
                [scene, direction] { scene->nudgePhoto(direction); });
    }

    m_CoverMenu = new QMenu(this);
    m_CoverMenu->addAction(undo);
    m_CoverMenu->addAction(redo);
    m_CoverMenu->addSeparator();
    m_CoverMenu->addAction(open);
    m_CoverMenu->addAction(save);
    m_CoverMenu->addAction(saveAs);
    m_CoverMenu->addSeparator();
    m_CoverMenu->addAction(m_PastePhotoAction);
    m_CoverMenu->addAction(m_RemovePhotoAction);
    createFramingCommands();
    // Disabled commands take no keys either, so their state follows what they act on.
    connect(history, SIGNAL(indexChanged(int)), this, SLOT(updatePhotoCommands()));
    connect(QGuiApplication::clipboard(), SIGNAL(dataChanged()), this, SLOT(updatePhotoCommands()));
    // The clipboard may be another program's, which has to be asked what it
    // holds: once the window is on screen. Until then there is nothing to act on.
    m_RemovePhotoAction->setEnabled(false);
    for (QAction *action : qAsConst(m_FramingActions))
        action->setEnabled(false);
    m_PastePhotoAction->setEnabled(false);
    afterFirstPaint(this, [this] { updatePhotoCommands(); });

    connect(m_View, SIGNAL(coverDropped(QString)), this, SLOT(openDroppedCover(QString)));
    m_View->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_View, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(showCoverMenu(QPoint)));
}

void MainWindow::updatePhotoCommands()
{
    const bool hasPhoto = !m_View->scene()->photoState().bytes.isEmpty();
    m_RemovePhotoAction->setEnabled(hasPhoto);
    for (QAction *action : qAsConst(m_FramingActions))
        action->setEnabled(hasPhoto);
    m_PastePhotoAction->setEnabled(clipboardHasPhoto());
}

void MainWindow::showCoverMenu(QPoint p_Pos)
{
    m_CoverMenu->popup(m_View->viewport()->mapToGlobal(p_Pos));
}

// A copied image file opens as the chooser opens it, keeping its own bytes;
// an image with no file behind it (a browser's, a screenshot) is kept as PNG.
void MainWindow::pastePhoto()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    const QString fileName = imageFileIn(data);
    if (!fileName.isEmpty()) {
        m_View->scene()->pastePhotoFile(fileName);
        return;
    }
    if (!data->hasImage())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    qvariant_cast<QImage>(data->imageData()).save(&buffer, "PNG");
    m_View->scene()->openPhotoData(png, tr("Pasted image"));
}

#include "recoveryoffer.h"

#include "filesmodule.h"
#include "mainwindow.h"
#include "plainwarning.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace {
struct RecoveryOffer
{
    Q_DECLARE_TR_FUNCTIONS(RecoveryOffer)
};

// The cover as the user knows it: its file's name, or else its title.
QString coverName(const RecoveredCover &p_Cover)
{
    if (!p_Cover.fileName.isEmpty())
        return RecoveryOffer::tr("“%1”").arg(QFileInfo(p_Cover.fileName).fileName());
    const QString title = p_Cover.state.title.text.simplified();
    if (!title.isEmpty())
        return RecoveryOffer::tr("the cover “%1”").arg(title);
    return RecoveryOffer::tr("a cover");
}

QString keptAt(const RecoveredCover &p_Cover)
{
    if (!p_Cover.kept.isValid())
        return QString();
    return RecoveryOffer::tr(", last kept on %1")
        .arg(QLocale().toString(p_Cover.kept.toLocalTime(), QLocale::ShortFormat));
}

// True for Recover. Recover is the default, so Enter takes the work back;
// Escape does nothing, as neither answer is a safe way out.
bool askToRecover(const RecoveredCover &p_Cover)
{
    QMessageBox box(
        QMessageBox::Question, RecoveryOffer::tr("Recover Cover"),
        RecoveryOffer::tr("Quillbay ended without saving %1%2.\n\nRecover it to go on where you "
                          "left off, or discard it.")
            .arg(coverName(p_Cover), keptAt(p_Cover)));
    box.setTextFormat(Qt::PlainText);
    QPushButton *recover = box.addButton(RecoveryOffer::tr("Recover"), QMessageBox::AcceptRole);
    box.addButton(RecoveryOffer::tr("Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(recover);
    box.exec();
    return box.clickedButton() == recover;
}

// True for Discard. A record that this Quillbay cannot read may come from a
// newer one, so the default keeps it for later.
bool askToDiscardRefused(const RecoveredCover &p_Cover, const QString &p_Reason)
{
    QMessageBox box(
        QMessageBox::Warning, RecoveryOffer::tr("Recover Cover"),
        RecoveryOffer::tr("Quillbay ended without saving %1%2, but what was kept cannot be "
                          "recovered.\n\n%3\n\nDiscard it, or keep it for later?")
            .arg(coverName(p_Cover), keptAt(p_Cover), p_Reason));
    box.setTextFormat(Qt::PlainText);
    QPushButton *discard =
        box.addButton(RecoveryOffer::tr("Discard"), QMessageBox::DestructiveRole);
    QPushButton *later =
        box.addButton(RecoveryOffer::tr("Keep for Later"), QMessageBox::RejectRole);
    box.setDefaultButton(later);
    box.exec();
    return box.clickedButton() == discard;
}
} // namespace

MainWindow *anotherWindow()
{
    auto *window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QCoreApplication::applicationName());
    window->fitToScreen();
    return window;
}

bool offerRecoveredCovers(MainWindow *p_Window)
{
    bool taken = false;
    // Nearly every start finds nothing, and so loads no file module.
    if (QDir(recoveryFolder()).isEmpty())
        return taken;
    QString error;
    const DocumentFiles *files = documentFiles(&error);
    if (!files) {
        plainWarning(
            p_Window, RecoveryOffer::tr("Covers not recovered"),
            RecoveryOffer::tr("Covers kept from an earlier session cannot be offered back.\n\n%1")
                .arg(error));
        return taken;
    }
    for (std::unique_ptr<RecoveryRecord> &record : files->takeOrphans(recoveryFolder())) {
        const RecoveredCover cover = files->readRecord(*record);
        QString refusal = cover.error;
        if (refusal.isEmpty()) {
            if (!askToRecover(cover)) {
                files->removeRecord(*record);
                continue;
            }
            MainWindow *window = taken ? anotherWindow() : p_Window;
            refusal = window->recover(cover, record);
            if (refusal.isEmpty()) {
                if (window != p_Window)
                    window->show();
                taken = true;
                continue;
            }
            if (window != p_Window)
                delete window;
        }
        // Left alone, the record is offered again at the next start.
        if (askToDiscardRefused(cover, refusal))
            files->removeRecord(*record);
    }
    return taken;
}

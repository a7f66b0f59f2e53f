#include "exportcommand.h"

#include "exitstatus.h"
#include "filesmodule.h"
#include "interruption.h"
#include "terminal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
struct ExportCommand
{
    Q_DECLARE_TR_FUNCTIONS(ExportCommand)
};

QString shown(const QString &p_FileName)
{
    return QDir::toNativeSeparators(p_FileName);
}
// A PDF that another program wrote or changed still gives the cover that
// Quillbay put inside; the user is told which one is used.
void noteWhereFrom(const QString &p_FileName, PdfOrigin p_Origin)
{
    if (p_Origin == PdfOrigin::Changed)
        printMessage(ExportCommand::tr("Note: %1 was changed after Quillbay wrote it; the cover "
                                       "inside is used as Quillbay saved it.")
                         .arg(shown(p_FileName)));
    else if (p_Origin == PdfOrigin::Foreign)
        printMessage(ExportCommand::tr("Note: Quillbay did not write %1; the Quillbay cover it "
                                       "holds is used.")
                         .arg(shown(p_FileName)));
}
} // namespace

QString openCover(CoverMaker &p_Maker, const QString &p_FileName, bool p_TellOrigin)
{
    QString error;
    const DocumentFiles *files = documentFiles(&error);
    if (!files)
        return error;
    const ReadCover read = files->readCover(p_FileName);
    if (!read.read.cover.error.isEmpty())
        return read.read.cover.error;
    error = p_Maker.open(read.read.cover.state);
    if (error.isEmpty() && p_TellOrigin)
        noteWhereFrom(p_FileName, read.read.origin);
    return error;
}

int runExport(const ExportRequest &p_Request)
{
    CoverMaker maker;
    QString error = openCover(maker, p_Request.input);
    if (!error.isEmpty()) {
        printMessage(ExportCommand::tr("%1: %2").arg(shown(p_Request.input), error));
        return ExitInputRefused;
    }
    error = checkCoverTexts(p_Request.texts);
    if (!error.isEmpty()) {
        printMessage(error);
        return ExitInputRefused;
    }
    maker.setTexts(p_Request.texts);
    if (!p_Request.photo.isEmpty()) {
        error = maker.setPhoto(p_Request.photo);
        if (!error.isEmpty()) {
            printMessage(ExportCommand::tr("%1: %2").arg(shown(p_Request.photo), error));
            return ExitInputRefused;
        }
    }
    const QFileInfo target(p_Request.output);
    if (!p_Request.overwrite && (target.exists() || target.isSymLink())) {
        printMessage(ExportCommand::tr("%1 exists already; --overwrite replaces it.")
                         .arg(shown(p_Request.output)));
        return ExitOutputFailed;
    }
    catchInterruption();
    error = maker.write(p_Request.output, p_Request.type, &interruption());
    if (interruption())
        return ExitInterrupted;
    if (!error.isEmpty()) {
        printMessage(
            ExportCommand::tr("%1 was not written: %2").arg(shown(p_Request.output), error));
        return ExitOutputFailed;
    }
    return ExitSuccess;
}

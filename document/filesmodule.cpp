#include "filesmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {
struct FilesModule
{
    Q_DECLARE_TR_FUNCTIONS(FilesModule)
};

struct Loaded
{
    const DocumentFiles *files = nullptr;
    QString error;
};

// Installed, the module sits in the program's private library folder; in
// the build tree, beside the program.
Loaded loadFromInstallation()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString places[] = {
        programFolder + QStringLiteral("/" QUILLBAY_FILES_FOLDER "/quillbay_files"),
        programFolder + QStringLiteral("/quillbay_files"),
    };
    Loaded loaded;
    for (const QString &place : places) {
        QString error;
        loaded.files = loadDocumentFiles(place, error);
        if (loaded.files)
            return {loaded.files, QString()};
        // The installed place's reason is the one that tells.
        if (loaded.error.isEmpty())
            loaded.error = error;
    }
    return loaded;
}
} // namespace

const DocumentFiles *loadDocumentFiles(const QString &p_FileName, QString &p_Error)
{
    QLibrary module(p_FileName);
    // Records hold the module's objects up to the program's end.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    const auto entry = reinterpret_cast<DocumentFilesEntry>(module.resolve(DocumentFilesEntryName));
    const DocumentFiles *files = entry ? entry() : nullptr;
    if (files && files->version == DocumentFilesVersion) {
        p_Error.clear();
        return files;
    }
    const QString reason = !entry ? module.errorString()
                                  : FilesModule::tr("It belongs to another version of Quillbay.");
    p_Error = FilesModule::tr("Quillbay's file library \"%1\" could not be loaded. %2")
                  .arg(QDir::toNativeSeparators(module.fileName()), reason);
    return nullptr;
}

const DocumentFiles *documentFiles(QString *p_Error)
{
    static const Loaded loaded = loadFromInstallation();
    if (p_Error)
        *p_Error = loaded.error;
    return loaded.files;
}

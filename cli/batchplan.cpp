#include "batchplan.h"

#include "batchcsv.h"
#include "exitstatus.h"
#include "filebytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {
struct BatchPlanning
{
    Q_DECLARE_TR_FUNCTIONS(BatchPlanning)
};

const QStringList &knownColumns()
{
    static const QStringList columns = {
        QStringLiteral("output"), QStringLiteral("title"), QStringLiteral("subtitle"),
        QStringLiteral("header"), QStringLiteral("text"),  QStringLiteral("photo"),
    };
    return columns;
}

QString tableFault(FileBytes::Fault p_Fault)
{
    switch (p_Fault) {
    case FileBytes::Missing:
        return BatchPlanning::tr("There is no such file.");
    case FileBytes::Folder:
        return BatchPlanning::tr("It is a folder.");
    case FileBytes::NotRegular:
        return BatchPlanning::tr("It is not a regular file.");
    case FileBytes::TooLarge:
        return BatchPlanning::tr("It is larger than a table of covers can be (%L1 MB).")
            .arg(MaxBatchTableBytes / (1024 * 1024));
    case FileBytes::Unreadable:
    case FileBytes::None:
        break;
    }
    return BatchPlanning::tr("It cannot be read.");
}

// The columns by name, or why the header cannot be taken.
QString readHeader(const QStringList &p_Header, QHash<QString, int> &p_Columns)
{
    for (int i = 0; i < p_Header.size(); ++i) {
        const QString name = p_Header.at(i).trimmed().toLower();
        if (!knownColumns().contains(name))
            return BatchPlanning::tr("Unknown column \"%1\"; the columns are %2.")
                .arg(p_Header.at(i), knownColumns().join(QStringLiteral(", ")));
        if (p_Columns.contains(name))
            return BatchPlanning::tr("The column \"%1\" is named twice.").arg(name);
        p_Columns.insert(name, i);
    }
    if (!p_Columns.contains(QStringLiteral("output")))
        return BatchPlanning::tr("There is no column \"output\" to name each cover's file.");
    return QString();
}

// p_Name inside p_Folder (absolute and clean), or why it is not.
QString placeInFolder(const QString &p_Folder, const QString &p_Name, QString &p_Path)
{
    if (p_Name.trimmed().isEmpty())
        return BatchPlanning::tr("The row names no output file.");
    const QString path = QDir::cleanPath(p_Folder + QLatin1Char('/') + p_Name);
    const QFileInfo target(path);
    const QString parent = target.absolutePath();
    const QString realParent = QFileInfo(parent).canonicalFilePath();
    const auto inside = [&](const QString &p_Path) {
        return p_Path == p_Folder || p_Path.startsWith(p_Folder + QLatin1Char('/'));
    };
    if (QDir::isAbsolutePath(p_Name) || !inside(parent) || path == p_Folder ||
        (!realParent.isEmpty() && !inside(realParent)))
        return BatchPlanning::tr("The output \"%1\" is not inside the output folder.").arg(p_Name);
    // A link would have the file written wherever it points.
    if (target.isSymLink())
        return BatchPlanning::tr("The output \"%1\" is a link.").arg(p_Name);
    p_Path = path;
    return QString();
}
} // namespace

BatchPlan planBatch(const BatchRequest &p_Request)
{
    BatchPlan plan;
    const QString tableName = QDir::toNativeSeparators(p_Request.table);
    const FileBytes bytes = readFileBytes(p_Request.table, MaxBatchTableBytes);
    if (bytes.fault != FileBytes::None) {
        plan.error = BatchPlanning::tr("%1: %2").arg(tableName, tableFault(bytes.fault));
        plan.status = ExitInputRefused;
        return plan;
    }
    const BatchTable table = parseBatchTable(bytes.bytes);
    QHash<QString, int> columns;
    const QString error = table.error.isEmpty() ? readHeader(table.header, columns) : table.error;
    if (!error.isEmpty()) {
        plan.error = table.errorLine > 0 || table.error.isEmpty()
                         ? BatchPlanning::tr("%1:%2: %3")
                               .arg(tableName)
                               .arg(table.error.isEmpty() ? 1 : table.errorLine)
                               .arg(error)
                         : BatchPlanning::tr("%1: %2").arg(tableName, error);
        plan.status = ExitInputRefused;
        return plan;
    }
    if (!QDir().mkpath(p_Request.folder)) {
        plan.error = BatchPlanning::tr("The output folder %1 cannot be made.")
                         .arg(QDir::toNativeSeparators(p_Request.folder));
        plan.status = ExitOutputFailed;
        return plan;
    }
    const QString folder = QFileInfo(p_Request.folder).canonicalFilePath();
    const QDir tableFolder = QFileInfo(p_Request.table).absoluteDir();

    QHash<QString, int> written;
    for (const BatchRecord &row : table.rows) {
        BatchEdition edition;
        edition.line = row.line;
        const auto cell = [&](const QString &p_Column) {
            const auto column = columns.constFind(p_Column);
            if (column == columns.constEnd())
                return QString();
            // Spreadsheets break lines inside a field as CRLF too; a cover's text breaks with LF.
            return row.fields.value(*column, QStringLiteral(""))
                .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        };
        edition.texts = {cell(QStringLiteral("title")), cell(QStringLiteral("subtitle")),
                         cell(QStringLiteral("header")), cell(QStringLiteral("text"))};
        const QString photo = cell(QStringLiteral("photo"));
        if (!photo.isEmpty())
            edition.photo = QDir::cleanPath(tableFolder.absoluteFilePath(photo));
        const QString name = cell(QStringLiteral("output"));
        edition.type =
            p_Request.type != CoverOutputType::None ? p_Request.type : outputTypeOfName(name);
        const auto check = [&]() -> QString {
            if (row.fields.size() != table.header.size())
                return BatchPlanning::tr("The row has %L1 fields; the header names %L2.")
                    .arg(row.fields.size())
                    .arg(table.header.size());
            const QString outside = placeInFolder(folder, name, edition.output);
            if (!outside.isEmpty())
                return outside;
            if (written.contains(edition.output))
                return BatchPlanning::tr("Line %L1 writes \"%2\" already.")
                    .arg(written.value(edition.output))
                    .arg(name);
            if (edition.type == CoverOutputType::None)
                return BatchPlanning::tr("The output \"%1\" does not end in .png, .jpg or .pdf, "
                                         "and no --type was given.")
                    .arg(name);
            return checkCoverTexts(edition.texts);
        };
        edition.error = check();
        if (edition.error.isEmpty())
            written.insert(edition.output, row.line);
        plan.editions.append(edition);
    }
    return plan;
}

#include "commandline.h"

#include "batchcommand.h"
#include "batchrun.h"
#include "exitstatus.h"
#include "exportcommand.h"
#include "terminal.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QThread>

namespace {
// More workers than this would only wait on each other.
constexpr int MaxJobs = 1024;

QStringList argumentList(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}
} // namespace

bool runsWithoutWindow(int argc, char **argv)
{
    const QStringList arguments = argumentList(argc, argv);
    static const QRegularExpression toolkitOption(QStringLiteral("^-[^-].+"));
    if (!arguments.mid(1).filter(toolkitOption).isEmpty())
        return false;
    CommandLine commandLine;
    return !commandLine.opensWindow(arguments);
}

CommandLine::CommandLine()
    : m_Help(m_Parser.addHelpOption()), m_Version(m_Parser.addVersionOption()),
      m_Export(QStringLiteral("export"),
               tr("Write the cover given as the file (a cover file or a PDF that Quillbay "
                  "wrote) to OUT, without a window, and exit."),
               tr("OUT")),
      m_Type(QStringLiteral("type"),
             tr("The type of output: png, jpeg, pdf, or pdf-print (a PDF with 3 mm of bleed). "
                "Without it the output's name tells: .png, .jpg, .jpeg or .pdf."),
             tr("TYPE")),
      m_Set(QStringLiteral("set"),
            tr("Replace a text of the cover: ROLE is title, subtitle, header or text. May be "
               "given for each."),
            tr("ROLE=TEXT")),
      m_Photo(QStringLiteral("photo"),
              tr("Replace the photo, fitted to the page as the window fits an opened photo."),
              tr("FILE")),
      m_Overwrite(QStringLiteral("overwrite"), tr("Replace output files that exist already.")),
      m_Batch(QStringLiteral("batch"),
              tr("Make one cover for each row of the table ROWS (CSV, UTF-8, a header row "
                 "naming the columns output, title, subtitle, header, text and photo; photos "
                 "are found relative to the table)."),
              tr("ROWS")),
      m_Template(QStringLiteral("template"), tr("The cover that every row of --batch starts from."),
                 tr("COVER")),
      m_OutDir(QStringLiteral("out-dir"),
               tr("The folder that --batch writes into; no row writes outside it."), tr("DIR")),
      m_Jobs(QStringLiteral("jobs"),
             tr("The number of processes that share the rows of --batch (default: one a core)."),
             tr("N")),
      m_Worker(QStringLiteral("batch-worker"), QString(), QStringLiteral("RANGE"))
{
    // The texts that the window's command line has always had keep their context.
    m_Parser.setApplicationDescription(
        QCoreApplication::translate("main", "Composes a magazine cover."));
    // How a batch starts its workers; no user types it.
    m_Worker.setFlags(QCommandLineOption::HiddenFromHelp);
    m_Parser.addOptions({m_Export, m_Type, m_Set, m_Photo, m_Overwrite, m_Batch, m_Template,
                         m_OutDir, m_Jobs, m_Worker});
    m_Parser.addPositionalArgument(
        QCoreApplication::translate("main", "file"),
        QCoreApplication::translate("main", "A cover to open, or an image for its photo."),
        QCoreApplication::translate("main", "[file]"));
}

bool CommandLine::opensWindow(const QStringList &p_Arguments)
{
    m_Arguments = p_Arguments;
    m_Error = m_Parser.parse(p_Arguments) ? check() : m_Parser.errorText();
    if (!m_Error.isEmpty())
        return false;
    for (const QCommandLineOption &option : {m_Help, m_Version, m_Export, m_Batch, m_Worker})
        if (m_Parser.isSet(option))
            return false;
    if (m_Parser.isSet(QStringLiteral("help-all")))
        return false;
    m_File = m_Parser.positionalArguments().value(0);
    return true;
}

// What the parser itself lets pass but the program cannot take.
QString CommandLine::check()
{
    const QStringList files = m_Parser.positionalArguments();
    const bool exporting = m_Parser.isSet(m_Export);
    const bool batch = m_Parser.isSet(m_Batch);
    if (exporting && batch)
        return tr("--export and --batch cannot be given together.");
    for (const QCommandLineOption &option :
         {m_Export, m_Type, m_Photo, m_Batch, m_Template, m_OutDir, m_Jobs, m_Worker})
        if (m_Parser.values(option).size() > 1)
            return tr("--%1 is given more than once.").arg(option.names().constFirst());
    if (!exporting) {
        for (const QCommandLineOption &option : {m_Set, m_Photo})
            if (m_Parser.isSet(option))
                return tr("--%1 goes with --export.").arg(option.names().constFirst());
    }
    if (!batch) {
        for (const QCommandLineOption &option : {m_Template, m_OutDir, m_Jobs, m_Worker})
            if (m_Parser.isSet(option))
                return tr("--%1 goes with --batch.").arg(option.names().constFirst());
    }
    if (!exporting && !batch) {
        for (const QCommandLineOption &option : {m_Type, m_Overwrite})
            if (m_Parser.isSet(option))
                return tr("--%1 goes with --export or --batch.").arg(option.names().constFirst());
    }
    if (m_Parser.isSet(m_Type) && outputTypeNamed(m_Parser.value(m_Type)) == CoverOutputType::None)
        return tr("Unknown type \"%1\"; the types are png, jpeg, pdf and pdf-print.")
            .arg(m_Parser.value(m_Type));
    if (exporting) {
        if (files.size() != 1)
            return files.isEmpty() ? tr("--export needs the cover to write out.")
                                   : tr("Only one cover can be written out at a time; "
                                        "\"%1\" is one too many.")
                                         .arg(files.at(1));
        if (!m_Parser.isSet(m_Type) &&
            outputTypeOfName(m_Parser.value(m_Export)) == CoverOutputType::None)
            return tr("The type of \"%1\" is not told by its name; name it .png, .jpg or .pdf, "
                      "or give --type.")
                .arg(m_Parser.value(m_Export));
        static const QRegularExpression setting(QStringLiteral("^(title|subtitle|header|text)="));
        for (const QString &value : m_Parser.values(m_Set))
            if (!setting.match(value).hasMatch())
                return tr("--set takes ROLE=TEXT, ROLE being title, subtitle, header or text, "
                          "not \"%1\".")
                    .arg(value);
        return QString();
    }
    if (batch) {
        if (!files.isEmpty())
            return tr("--batch takes no file of its own; \"%1\" is one too many.")
                .arg(files.constFirst());
        if (!m_Parser.isSet(m_Template) || !m_Parser.isSet(m_OutDir))
            return tr("--batch needs --template and --out-dir.");
        bool number = true;
        const int jobs = m_Parser.value(m_Jobs).toInt(&number);
        if (m_Parser.isSet(m_Jobs) && (!number || jobs < 1 || jobs > MaxJobs))
            return tr("--jobs takes a number from 1 to %1, not \"%2\".")
                .arg(MaxJobs)
                .arg(m_Parser.value(m_Jobs));
        return QString();
    }
    if (files.size() > 1)
        return tr("Only one file can be opened; \"%1\" is one too many.").arg(files.at(1));
    return QString();
}

QString CommandLine::helpText() const
{
    return m_Parser.helpText() + QLatin1Char('\n') +
           tr("Exit status:\n"
              "  0  success\n"
              "  1  a usage error\n"
              "  2  an input is refused (a cover, a photo, a table or a text)\n"
              "  3  an output cannot be written\n"
              "  4  some rows of --batch failed; the others were written\n"
              "  130  interrupted; no file is left half-written\n");
}

int CommandLine::run()
{
    if (!m_Error.isEmpty()) {
        printMessage(m_Error);
        printMessage(tr("Try \"%1 --help\" for more information.").arg(programName()));
        return ExitUsage;
    }
    if (m_Parser.isSet(QStringLiteral("help-all"))) {
        // The toolkit's own options are listed by the parser alone.
        m_Parser.process(m_Arguments);
        return ExitSuccess;
    }
    if (m_Parser.isSet(m_Help)) {
        printOutput(helpText());
        return ExitSuccess;
    }
    if (m_Parser.isSet(m_Version)) {
        printOutput(QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                  QCoreApplication::applicationVersion()));
        return ExitSuccess;
    }
    // The placing of a photo notes where it went, for the window's developers.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    const CoverOutputType type = outputTypeNamed(m_Parser.value(m_Type));
    const bool overwrite = m_Parser.isSet(m_Overwrite);
    if (m_Parser.isSet(m_Export)) {
        ExportRequest request;
        request.input = m_Parser.positionalArguments().constFirst();
        request.output = m_Parser.value(m_Export);
        request.type = type != CoverOutputType::None ? type : outputTypeOfName(request.output);
        request.photo = m_Parser.value(m_Photo);
        request.overwrite = overwrite;
        for (const QString &value : m_Parser.values(m_Set)) {
            const QString role = value.section(QLatin1Char('='), 0, 0);
            const QString text = value.mid(role.size() + 1);
            QString &target = role == QLatin1String("title")      ? request.texts.title
                              : role == QLatin1String("subtitle") ? request.texts.subTitle
                              : role == QLatin1String("header")   ? request.texts.header
                                                                  : request.texts.text;
            // An empty text clears the role; a null one would leave the cover's.
            target = text.isNull() ? QStringLiteral("") : text;
        }
        return runExport(request);
    }
    BatchRequest request;
    request.table = m_Parser.value(m_Batch);
    request.coverTemplate = m_Parser.value(m_Template);
    request.folder = m_Parser.value(m_OutDir);
    request.type = type;
    request.overwrite = overwrite;
    request.jobs = m_Parser.isSet(m_Jobs) ? m_Parser.value(m_Jobs).toInt()
                                          : std::max(1, QThread::idealThreadCount());
    if (m_Parser.isSet(m_Worker))
        return runBatchWorker(request, m_Parser.value(m_Worker));
    return runBatch(request);
}

#pragma once

#include "covermaker.h"
#include "coveroutput.h"

#include <QString>

// One cover file or Quillbay PDF turned into one output file.
struct ExportRequest
{
    QString input;
    QString output;
    CoverOutputType type = CoverOutputType::None;
    CoverTexts texts;
    QString photo;
    bool overwrite = false;
};

// Returns the exit status; every failure is told on the standard error.
int runExport(const ExportRequest &p_Request);

// The cover in p_FileName read and shown by p_Maker; the reason, in words
// for the user, when it cannot be. A PDF that another program wrote or
// changed is noted on the standard error, unless p_TellOrigin is false.
QString openCover(CoverMaker &p_Maker, const QString &p_FileName, bool p_TellOrigin = true);

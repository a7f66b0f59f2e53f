#pragma once

#include "covermaker.h"
#include "coveroutput.h"

#include <QString>
#include <QVector>

// A table of covers to make from one template cover into one folder.
struct BatchRequest
{
    QString table;
    QString coverTemplate;
    QString folder;
    // None: each row's output name says.
    CoverOutputType type = CoverOutputType::None;
    bool overwrite = false;
    int jobs = 1;
};

// One row of the table: the template with the row's texts and photo,
// written to the row's output.
struct BatchEdition
{
    int line = 0;
    // Inside the folder, absolute.
    QString output;
    CoverOutputType type = CoverOutputType::None;
    CoverTexts texts;
    // Absolute, or empty for the template's own photo.
    QString photo;
    // Why the row is refused before any work, or empty.
    QString error;
};

struct BatchPlan
{
    QVector<BatchEdition> editions;
    // Why the whole batch is refused, with the exit status to end on.
    QString error;
    int status = 0;
};

// The table read and every row checked: its name must stay inside the
// folder (made if missing), name a type and no other row's output, and its
// texts fit a cover. The photo is checked only when the row is made.
BatchPlan planBatch(const BatchRequest &p_Request);

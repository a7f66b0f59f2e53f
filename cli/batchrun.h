#pragma once

#include "batchplan.h"

#include <QString>
#include <QVector>

#include <functional>

class CoverMaker;

// What became of one row: written when error is empty.
struct BatchResult
{
    int line = 0;
    QString error;
};
using BatchReport = std::function<void(const BatchResult &)>;

// Makes the rows p_First up to p_End of p_Editions that were not refused,
// one after another, on p_Maker, which shows the template. Stops between
// covers once interrupted; the cover being written then is thrown away.
void makeEditions(CoverMaker &p_Maker, const QVector<BatchEdition> &p_Editions, int p_First,
                  int p_End, bool p_Overwrite, const BatchReport &p_Report);

// The same, split over p_Jobs processes of this program, each with a
// template of its own; a photo is decoded once in each, not once a row.
void makeEditionsInWorkers(const BatchRequest &p_Request, const QVector<BatchEdition> &p_Editions,
                           int p_Jobs, const BatchReport &p_Report);

// A worker's side: the rows in p_Range ("first:end") of the plan it makes
// itself, each result written as a line to the standard output.
int runBatchWorker(const BatchRequest &p_Request, const QString &p_Range);

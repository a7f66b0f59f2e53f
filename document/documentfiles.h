#pragma once

#include "coverfile.h"
#include "coverkind.h"
#include "coverpdf.h"
#include "pdfcover.h"
#include "recoveryrecord.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The cover's files as the program reaches them: through a module that it
// loads at the first file command, so that the archive and PDF libraries,
// and the cryptography they pull in, cost a start nothing. The module hands
// out this table of its functions; a module built with another table is
// refused by its version. Raise the version with every change to the table
// or to a type that crosses it.
constexpr int DocumentFilesVersion = 2;

struct DocumentFiles
{
    int version;

    QString (*writeCoverFile)(const QString &p_FileName, const CoverState &p_State);
    QString (*coverFileData)(const CoverState &p_State, QByteArray &p_Data, PhotoBytes p_Photo);
    CoverKind (*coverKind)(const QString &p_FileName);
    ReadCover (*readCover)(const QString &p_FileName);

    PdfPhoto (*pdfPhoto)(const QByteArray &p_Bytes, const std::function<QImage()> &p_Upright);
    QImage (*photoStandIn)();
    PhotoBytes (*coverPhotoBytes)(const CoverPdfParts &p_Parts);
    QString (*finishCoverPdf)(const CoverPdfParts &p_Parts, QIODevice &p_Target);

    // RecoveryRecord's own members, which the program cannot call directly.
    // A record is deleted as any QObject, through its virtual destructor;
    // its kept() signal is connected by name.
    std::unique_ptr<RecoveryRecord> (*newRecoveryRecord)(const QString &p_Folder);
    std::vector<std::unique_ptr<RecoveryRecord>> (*takeOrphans)(const QString &p_Folder);
    RecoveredCover (*readRecord)(RecoveryRecord &p_Record);
    void (*keepRecord)(RecoveryRecord &p_Record, const CoverState &p_State,
                       const QString &p_FileName);
    QString (*keepRecordNow)(RecoveryRecord &p_Record, const CoverState &p_State,
                             const QString &p_FileName);
    void (*removeRecord)(RecoveryRecord &p_Record);
};

// The module's one entry, exported as extern "C".
inline const char DocumentFilesEntryName[] = "quillbayDocumentFiles";
using DocumentFilesEntry = const DocumentFiles *(*)();

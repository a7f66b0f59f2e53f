#include "documentfiles.h"

#include <QtGlobal>

namespace {
const DocumentFiles Files = {
    DocumentFilesVersion,
    &writeCoverFile,
    &coverFileData,
    &coverKind,
    &readCover,
    &pdfPhoto,
    &photoStandIn,
    &coverPhotoBytes,
    &finishCoverPdf,
    [](const QString &p_Folder) { return std::make_unique<RecoveryRecord>(p_Folder); },
    &RecoveryRecord::takeOrphans,
    [](RecoveryRecord &p_Record) { return p_Record.read(); },
    [](RecoveryRecord &p_Record, const CoverState &p_State, const QString &p_FileName) {
        p_Record.keep(p_State, p_FileName);
    },
    [](RecoveryRecord &p_Record, const CoverState &p_State, const QString &p_FileName) {
        return p_Record.keepNow(p_State, p_FileName);
    },
    [](RecoveryRecord &p_Record) { p_Record.remove(); },
};
} // namespace

extern "C" Q_DECL_EXPORT const DocumentFiles *quillbayDocumentFiles()
{
    return &Files;
}

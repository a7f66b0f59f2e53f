#include "documentfiles.h"

#include <QtGlobal>

// A module left from another version of Quillbay: its table is not this one.
extern "C" Q_DECL_EXPORT const DocumentFiles *quillbayDocumentFiles()
{
    static const DocumentFiles Stale = [] {
        DocumentFiles files{};
        files.version = DocumentFilesVersion + 1;
        return files;
    }();
    return &Stale;
}

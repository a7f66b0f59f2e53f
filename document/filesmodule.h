#pragma once

#include "documentfiles.h"

#include <QString>

// The cover's file functions (documentfiles.h), their module loaded at the
// first call from the program's own installation, never from a path that
// the environment or the current folder could change. Null when the module
// is missing or of another version; p_Error then says so in words for the
// user. Safe from any thread.
const DocumentFiles *documentFiles(QString *p_Error = nullptr);

// The module in p_FileName, checked; the search above is made of these.
const DocumentFiles *loadDocumentFiles(const QString &p_FileName, QString &p_Error);

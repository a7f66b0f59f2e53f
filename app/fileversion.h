#pragma once

// Declared without including Qt so that the Windows reader and the small
// tools built with it need no Qt headers.
class QString;

// Reads the fixed file version (major.minor.build.revision) that a program
// file carries inside itself. On Windows this is the VS_FIXEDFILEINFO of the
// version resource; elsewhere it is the version note that the build writes
// into the executable. Returns false, leaving the outputs untouched, when the
// file has no readable version.
bool readFileVersion(const wchar_t *p_Path, unsigned &p_Major, unsigned &p_Minor, unsigned &p_Build,
                     unsigned &p_Revision);

// The version of the program file at p_FilePath as "major.minor.build.revision"
// in plain decimal, or "1.0.0.0" when the file carries no readable version.
QString applicationVersionText(const QString &p_FilePath);

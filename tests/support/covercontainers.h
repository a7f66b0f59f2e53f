#pragma once

#include <QByteArray>
#include <QList>

// Containers made with the library the program uses, so that each hostile
// file differs from a cover in its one fault only.
struct Entry
{
    QByteArray name;
    QByteArray data;
    bool deflate;
};

QByteArray zipped(const QList<Entry> &p_Entries);
// The same, the entry p_Name packed with another of libzip's methods.
QByteArray zippedWithMethod(const QList<Entry> &p_Entries, const QByteArray &p_Name, int p_Method);

// The mimetype entry, the description and the photo as "photo.jpeg", as a
// cover's writer lays them out.
QByteArray coverMimeType();
QByteArray coverContainer(const QByteArray &p_Description, const QByteArray &p_Photo);

// Sets the unpacked size that both the local and the central header of an
// entry declare, as a crafted file would.
QByteArray withDeclaredSize(QByteArray p_Zip, const QByteArray &p_Name, quint32 p_Size);
// The central directory's record of the entry declares p_Size bytes, packed
// and unpacked, in a zip64 extra field.
QByteArray withZip64Size(QByteArray p_Zip, const QByteArray &p_Name, quint64 p_Size);
// Every header's name p_From becomes p_To, of the same length.
QByteArray withRenamedEntry(QByteArray p_Zip, const QByteArray &p_From, const QByteArray &p_To);

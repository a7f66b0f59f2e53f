#include "iccprofiles.h"

#include <QFile>

// The resources sit in a static library: naming them here keeps the linker
// from leaving them out.
static bool registerProfiles()
{
    Q_INIT_RESOURCE(iccprofiles);
    return true;
}

namespace {
QByteArray resource(const char *p_Name)
{
    static const bool registered = registerProfiles();
    Q_UNUSED(registered);
    QFile file(QString::fromLatin1(p_Name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

QByteArray srgbProfile()
{
    static const QByteArray profile = resource(":/icc/sRGB.icc");
    return profile;
}

QByteArray coatedFogra39Profile()
{
    static const QByteArray profile = resource(":/icc/coated-fogra39.icc");
    return profile;
}

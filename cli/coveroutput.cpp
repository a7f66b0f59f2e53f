#include "coveroutput.h"

#include <QFileInfo>

CoverOutputType outputTypeNamed(const QString &p_Name)
{
    if (p_Name == QLatin1String("png"))
        return CoverOutputType::Png;
    if (p_Name == QLatin1String("jpeg") || p_Name == QLatin1String("jpg"))
        return CoverOutputType::Jpeg;
    if (p_Name == QLatin1String("pdf"))
        return CoverOutputType::Pdf;
    if (p_Name == QLatin1String("pdf-print"))
        return CoverOutputType::PdfPrint;
    return CoverOutputType::None;
}

CoverOutputType outputTypeOfName(const QString &p_FileName)
{
    const CoverOutputType type = outputTypeNamed(QFileInfo(p_FileName).suffix().toLower());
    // Print is a choice of its own, never a suffix.
    return type == CoverOutputType::PdfPrint ? CoverOutputType::None : type;
}

#include "covermaker.h"

#include "coverexport.h"
#include "coverjson.h"
#include "coverpdf.h"
#include "photoloader.h"
#include "qposterscene.h"

#include <QCoreApplication>
#include <QTextDocument>
#include <QUndoStack>

namespace {
struct CoverMaking
{
    Q_DECLARE_TR_FUNCTIONS(CoverMaking)
};

QString chosen(const QString &p_Given, const QString &p_Own)
{
    return p_Given.isNull() ? p_Own : p_Given;
}
} // namespace

QString checkCoverTexts(const CoverTexts &p_Texts)
{
    const std::pair<QString, QString> texts[] = {
        {CoverMaking::tr("title"), p_Texts.title},
        {CoverMaking::tr("subtitle"), p_Texts.subTitle},
        {CoverMaking::tr("header"), p_Texts.header},
        {CoverMaking::tr("text"), p_Texts.text},
    };
    for (const auto &[role, text] : texts) {
        if (text.size() > MaxCoverTextLength)
            return CoverMaking::tr("The %1 has %L2 characters; a cover holds at most %L3.")
                .arg(role)
                .arg(text.size())
                .arg(MaxCoverTextLength);
    }
    return QString();
}

CoverMaker::CoverMaker() : m_Scene(std::make_unique<QPosterScene>(nullptr)) {}

CoverMaker::~CoverMaker() = default;

QString CoverMaker::open(const CoverState &p_Cover)
{
    const QString error = m_Scene->restore(p_Cover);
    if (!error.isEmpty())
        return error;
    m_Cover = p_Cover;
    m_PhotoShown.clear();
    setTexts({});
    return QString();
}

void CoverMaker::setTexts(const CoverTexts &p_Texts)
{
    m_Scene->setTitle(chosen(p_Texts.title, m_Cover.title.text));
    m_Scene->setSubTitle(chosen(p_Texts.subTitle, m_Cover.subTitle.text));
    m_Scene->setHeader(chosen(p_Texts.header, m_Cover.header.text));
    m_Body = chosen(p_Texts.text, m_Cover.text.text);
    // The body reaches the scene as the window's editor hands it over: its
    // plain text as a rich-text document.
    QTextDocument body;
    body.setPlainText(m_Body);
    m_Scene->setText(body.toHtml());
}

QString CoverMaker::setPhoto(const QString &p_FileName)
{
    if (p_FileName == m_PhotoShown)
        return QString();
    if (p_FileName.isEmpty()) {
        const QString error = m_Scene->showPhoto(m_Cover.photo);
        if (error.isEmpty())
            m_PhotoShown.clear();
        return error;
    }
    LoadedPhoto photo = loadPhoto(p_FileName);
    if (!photo.error.isEmpty())
        return photo.error;
    m_Scene->placeDecodedPhoto(std::move(photo), p_FileName);
    // Nothing is undone here, and the history would keep every photo's bytes.
    m_Scene->history()->clear();
    m_PhotoShown = p_FileName;
    return QString();
}

QString CoverMaker::write(const QString &p_FileName, CoverOutputType p_Type,
                          const std::atomic_bool *p_Cancelled)
{
    switch (p_Type) {
    case CoverOutputType::Png:
    case CoverOutputType::Jpeg: {
        QImage image = coverPageImage(m_Scene.get());
        renderCoverRows(m_Scene.get(), image, 0, image.height());
        return writeCoverImage(image, p_Type == CoverOutputType::Png ? "png" : "jpeg", p_FileName,
                               p_Cancelled);
    }
    case CoverOutputType::Pdf:
    case CoverOutputType::PdfPrint: {
        CoverState state = m_Scene->state();
        state.text.text = m_Body;
        CoverPdfParts parts;
        const QString error =
            drawCoverPdf(m_Scene.get(), state,
                         p_Type == CoverOutputType::Pdf ? PdfPage::Trimmed : PdfPage::Bleed, parts);
        return error.isEmpty() ? writeCoverPdf(parts, p_FileName, p_Cancelled) : error;
    }
    case CoverOutputType::None:
        break;
    }
    return CoverMaking::tr("No type of output was chosen.");
}

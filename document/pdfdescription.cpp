#include "pdfdescription.h"

#include <QCoreApplication>
#include <QUuid>
#include <QXmlStreamWriter>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace {
struct PdfDescriptionText
{
    Q_DECLARE_TR_FUNCTIONS(PdfDescriptionText)
};

const QString RdfNamespace = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QString DcNamespace = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString XmpNamespace = QStringLiteral("http://ns.adobe.com/xap/1.0/");
const QString PdfNamespace = QStringLiteral("http://ns.adobe.com/pdf/1.3/");
const QString XmpMmNamespace = QStringLiteral("http://ns.adobe.com/xap/1.0/mm/");
const QString PdfaIdNamespace = QStringLiteral("http://www.aiim.org/pdfa/ns/id/");
const QString PdfxIdNamespace = QStringLiteral("http://www.npes.org/pdfx/ns/id/");

QPDFObjectHandle text(const QString &p_Text)
{
    return QPDFObjectHandle::newUnicodeString(p_Text.toStdString());
}
} // namespace

QString pdfDate(const QDateTime &p_Time)
{
    return p_Time.toUTC().toString(QStringLiteral("'D:'yyyyMMddHHmmss'+00''00'''"));
}

QString xmpDate(const QDateTime &p_Time)
{
    return p_Time.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'+00:00'"));
}

PdfDescription describeCoverPdf(PdfStandard p_Standard, const QString &p_Title)
{
    PdfDescription description;
    description.standard = p_Standard;
    description.title = p_Title.simplified();
    if (description.title.isEmpty())
        description.title = PdfDescriptionText::tr("Untitled cover");
    description.creatorTool = QStringLiteral("Quillbay");
    description.producer =
        QStringLiteral("Quillbay with qpdf %1").arg(QString::fromStdString(QPDF::QPDFVersion()));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    description.made = now.addMSecs(-now.time().msec());
    description.documentId = QUuid::createUuid().toString(QUuid::WithoutBraces).prepend("uuid:");
    return description;
}

QByteArray xmpPacket(const PdfDescription &p_Description)
{
    QByteArray packet;
    QXmlStreamWriter xml(&packet);
    xml.writeProcessingInstruction(
        QStringLiteral("xpacket"),
        QStringLiteral("begin=\"%1\" id=\"W5M0MpCehiHzreSzNTczkc9d\"").arg(QChar(0xFEFF)));
    xml.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    xml.writeNamespace(RdfNamespace, QStringLiteral("rdf"));
    xml.writeNamespace(DcNamespace, QStringLiteral("dc"));
    xml.writeNamespace(XmpNamespace, QStringLiteral("xmp"));
    xml.writeNamespace(PdfNamespace, QStringLiteral("pdf"));
    xml.writeNamespace(XmpMmNamespace, QStringLiteral("xmpMM"));
    const bool print = p_Description.standard == PdfStandard::X4;
    xml.writeNamespace(print ? PdfxIdNamespace : PdfaIdNamespace,
                       print ? QStringLiteral("pdfxid") : QStringLiteral("pdfaid"));
    xml.writeStartElement(QStringLiteral("adobe:ns:meta/"), QStringLiteral("xmpmeta"));
    xml.writeStartElement(RdfNamespace, QStringLiteral("RDF"));
    xml.writeStartElement(RdfNamespace, QStringLiteral("Description"));
    xml.writeAttribute(RdfNamespace, QStringLiteral("about"), QString());

    xml.writeTextElement(DcNamespace, QStringLiteral("format"), QStringLiteral("application/pdf"));
    xml.writeStartElement(DcNamespace, QStringLiteral("title"));
    xml.writeStartElement(RdfNamespace, QStringLiteral("Alt"));
    xml.writeStartElement(RdfNamespace, QStringLiteral("li"));
    xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
    xml.writeCharacters(p_Description.title);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();

    const QString made = xmpDate(p_Description.made);
    xml.writeTextElement(XmpNamespace, QStringLiteral("CreatorTool"), p_Description.creatorTool);
    xml.writeTextElement(XmpNamespace, QStringLiteral("CreateDate"), made);
    xml.writeTextElement(XmpNamespace, QStringLiteral("ModifyDate"), made);
    xml.writeTextElement(XmpNamespace, QStringLiteral("MetadataDate"), made);
    xml.writeTextElement(PdfNamespace, QStringLiteral("Producer"), p_Description.producer);
    xml.writeTextElement(XmpMmNamespace, QStringLiteral("DocumentID"), p_Description.documentId);
    xml.writeTextElement(XmpMmNamespace, QStringLiteral("InstanceID"), p_Description.documentId);
    xml.writeTextElement(XmpMmNamespace, QStringLiteral("VersionID"), QStringLiteral("1"));
    xml.writeTextElement(XmpMmNamespace, QStringLiteral("RenditionClass"),
                         QStringLiteral("default"));
    if (print) {
        xml.writeTextElement(PdfNamespace, QStringLiteral("Trapped"), QStringLiteral("False"));
        xml.writeTextElement(PdfxIdNamespace, QStringLiteral("GTSPDFXVersion"),
                             QStringLiteral("PDF/X-4"));
    } else {
        xml.writeTextElement(PdfaIdNamespace, QStringLiteral("part"), QStringLiteral("3"));
        xml.writeTextElement(PdfaIdNamespace, QStringLiteral("conformance"), QStringLiteral("B"));
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    return packet;
}

void describePdf(QPDF &p_Pdf, const PdfDescription &p_Description)
{
    QPDFObjectHandle info = p_Pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    info.replaceKey("/Title", text(p_Description.title));
    info.replaceKey("/Creator", text(p_Description.creatorTool));
    info.replaceKey("/Producer", text(p_Description.producer));
    const QString made = pdfDate(p_Description.made);
    info.replaceKey("/CreationDate", text(made));
    info.replaceKey("/ModDate", text(made));
    if (p_Description.standard == PdfStandard::X4) {
        info.replaceKey("/Trapped", QPDFObjectHandle::newName("/False"));
        info.replaceKey("/GTS_PDFXVersion", text(QStringLiteral("PDF/X-4")));
    }
    p_Pdf.getTrailer().replaceKey("/Info", info);

    const QByteArray packet = xmpPacket(p_Description);
    QPDFObjectHandle metadata =
        QPDFObjectHandle::newStream(&p_Pdf, std::string(packet.constData(), size_t(packet.size())));
    metadata.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
    metadata.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
    p_Pdf.getRoot().replaceKey("/Metadata", metadata);
}

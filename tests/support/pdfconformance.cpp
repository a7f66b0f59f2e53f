#include "pdfconformance.h"

#include <QDateTime>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <functional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {
const QString DcNamespace = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString XmpNamespace = QStringLiteral("http://ns.adobe.com/xap/1.0/");
const QString PdfNamespace = QStringLiteral("http://ns.adobe.com/pdf/1.3/");
const QString XmpMmNamespace = QStringLiteral("http://ns.adobe.com/xap/1.0/mm/");
const QString PdfaIdNamespace = QStringLiteral("http://www.aiim.org/pdfa/ns/id/");
const QString PdfxIdNamespace = QStringLiteral("http://www.npes.org/pdfx/ns/id/");
const QString RdfNamespace = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");

// The XMP packet's simple properties, keyed "namespace name"; a language
// alternative (dc:title) by its x-default entry.
struct Xmp
{
    bool present = false;
    QString error;
    QString packetHeader;
    QMap<QString, QString> properties;

    QString value(const QString &p_Namespace, const char *p_Name) const
    {
        return properties.value(p_Namespace + ' ' + QLatin1String(p_Name));
    }
    bool has(const QString &p_Namespace, const char *p_Name) const
    {
        return properties.contains(p_Namespace + ' ' + QLatin1String(p_Name));
    }
};

Xmp readXmp(const QByteArray &p_Packet)
{
    Xmp xmp;
    xmp.present = true;
    QXmlStreamReader xml(p_Packet);
    QString property;
    int depth = 0;
    int propertyDepth = -1;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::ProcessingInstruction:
            if (xml.processingInstructionTarget() == QLatin1String("xpacket") &&
                xmp.packetHeader.isEmpty())
                xmp.packetHeader = xml.processingInstructionData().toString();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.namespaceUri() == RdfNamespace && xml.name() == QLatin1String("Description")) {
                for (const QXmlStreamAttribute &attribute : xml.attributes())
                    if (attribute.namespaceUri() != RdfNamespace)
                        xmp.properties.insert(attribute.namespaceUri().toString() +
                                                  QLatin1Char(' ') + attribute.name().toString(),
                                              attribute.value().toString());
            } else if (propertyDepth < 0 && xml.namespaceUri() != RdfNamespace &&
                       xml.namespaceUri() != QLatin1String("adobe:ns:meta/")) {
                property = xml.namespaceUri().toString() + QLatin1Char(' ') + xml.name().toString();
                propertyDepth = depth;
                xmp.properties.insert(property, QString());
            } else if (propertyDepth >= 0 && xml.name() == QLatin1String("li") &&
                       xml.attributes().value(QStringLiteral("xml:lang")) !=
                           QLatin1String("x-default") &&
                       !xml.attributes().value(QStringLiteral("xml:lang")).isEmpty()) {
                xml.skipCurrentElement();
                --depth;
            }
            break;
        case QXmlStreamReader::Characters:
            if (propertyDepth >= 0 && !xml.isWhitespace())
                xmp.properties[property] += xml.text().toString();
            break;
        case QXmlStreamReader::EndElement:
            if (depth == propertyDepth)
                propertyDepth = -1;
            --depth;
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        xmp.error = xml.errorString();
    return xmp;
}

struct Document
{
    QByteArray bytes;
    QPDF pdf;
    Xmp xmp;
    std::vector<QPDFObjectHandle> objects;
};

using Check = std::function<QString(Document &)>;

std::string decodedBytes(QPDFObjectHandle p_Stream)
{
    auto data = p_Stream.getStreamData(qpdf_dl_generalized);
    return std::string(reinterpret_cast<const char *>(data->getBuffer()), data->getSize());
}

// Every dictionary in the file, direct ones inside others included.
void forEachDictionary(Document &p_Document, const std::function<void(QPDFObjectHandle)> &p_Visit)
{
    std::function<void(QPDFObjectHandle, bool)> walk = [&](QPDFObjectHandle p_Object, bool p_Top) {
        if (!p_Top && p_Object.isIndirect())
            return;
        QPDFObjectHandle dict = p_Object.isStream() ? p_Object.getDict() : p_Object;
        if (dict.isDictionary()) {
            p_Visit(dict);
            for (auto &entry : dict.ditems())
                walk(entry.second, false);
        } else if (dict.isArray()) {
            for (auto &item : dict.aitems())
                walk(item, false);
        }
    };
    for (QPDFObjectHandle &object : p_Document.objects)
        walk(object, true);
    walk(p_Document.pdf.getTrailer(), true);
}

QString headerRule(const Document &p_Document, char p_Highest)
{
    const QByteArray start = p_Document.bytes.left(8);
    if (!start.startsWith("%PDF-1.") || start.size() < 8 || start[7] < '0' || start[7] > p_Highest)
        return QStringLiteral("the header is %1").arg(QString::fromLatin1(start));
    const int comment = p_Document.bytes.indexOf('%', 8);
    if (comment < 0 || comment > 10)
        return QStringLiteral("no comment line of binary bytes follows the header");
    for (int i = comment + 1; i < comment + 5; ++i)
        if (static_cast<unsigned char>(p_Document.bytes.at(i)) < 128)
            return QStringLiteral("the comment after the header is not of four binary bytes");
    return {};
}

QString idRule(Document &p_Document)
{
    QPDFObjectHandle id = p_Document.pdf.getTrailer().getKey("/ID");
    if (!id.isArray() || id.getArrayNItems() != 2 || !id.getArrayItem(0).isString() ||
        !id.getArrayItem(1).isString())
        return QStringLiteral("the trailer has no /ID of two strings");
    return {};
}

QString encryptionRule(Document &p_Document)
{
    return p_Document.pdf.getTrailer().hasKey("/Encrypt") ? QStringLiteral("the file is encrypted")
                                                          : QString();
}

QString filterRule(Document &p_Document)
{
    for (QPDFObjectHandle &object : p_Document.objects) {
        if (!object.isStream())
            continue;
        QPDFObjectHandle dict = object.getDict();
        if (dict.hasKey("/F"))
            return QStringLiteral("a stream's data is in an external file");
        QPDFObjectHandle filter = dict.getKey("/Filter");
        std::vector<QPDFObjectHandle> filters =
            filter.isArray() ? filter.getArrayAsVector() : std::vector<QPDFObjectHandle>{filter};
        for (auto &name : filters)
            if (name.isNameAndEquals("/LZWDecode") || name.isNameAndEquals("/Crypt"))
                return QStringLiteral("a stream is filtered by %1")
                    .arg(QString::fromStdString(name.getName()));
    }
    return {};
}

int iccComponents(const std::string &p_Profile)
{
    const std::string space = p_Profile.size() >= 20 ? p_Profile.substr(16, 4) : std::string();
    return space == "RGB " ? 3 : space == "CMYK" ? 4 : space == "GRAY" ? 1 : 0;
}

QString outputIntentRule(Document &p_Document, const char *p_Subtype, bool p_Printer)
{
    QPDFObjectHandle intents = p_Document.pdf.getRoot().getKey("/OutputIntents");
    if (!intents.isArray())
        return QStringLiteral("there is no /OutputIntents");
    QPDFObjectHandle found;
    for (auto &intent : intents.aitems())
        if (intent.isDictionary() && intent.getKey("/S").isNameAndEquals(p_Subtype)) {
            if (found.isInitialized())
                return QStringLiteral("more than one output intent %1").arg(p_Subtype);
            found = intent;
        }
    if (!found.isInitialized())
        return QStringLiteral("no output intent %1").arg(p_Subtype);
    if (!found.getKey("/OutputConditionIdentifier").isString())
        return QStringLiteral("the output intent has no /OutputConditionIdentifier");
    QPDFObjectHandle profile = found.getKey("/DestOutputProfile");
    if (!profile.isStream())
        return QStringLiteral("the output intent's profile is not embedded");
    const std::string icc = decodedBytes(profile);
    if (icc.size() < 128 || icc.substr(36, 4) != "acsp")
        return QStringLiteral("the output intent's profile is no ICC profile");
    const std::string kind = icc.substr(12, 4);
    if (kind != "prtr" && (p_Printer || kind != "mntr"))
        return QStringLiteral("the output intent's profile is of class %1")
            .arg(QString::fromStdString(kind));
    if (static_cast<unsigned char>(icc[8]) > 4)
        return QStringLiteral("the output intent's profile is of ICC version %1")
            .arg(int(static_cast<unsigned char>(icc[8])));
    QPDFObjectHandle components = profile.getDict().getKey("/N");
    if (!components.isInteger() || components.getIntValue() != iccComponents(icc))
        return QStringLiteral("the profile's /N is not its number of components");
    return {};
}

int outputIntentComponents(Document &p_Document)
{
    QPDFObjectHandle intents = p_Document.pdf.getRoot().getKey("/OutputIntents");
    if (!intents.isArray() || intents.getArrayNItems() == 0)
        return 0;
    QPDFObjectHandle components =
        intents.getArrayItem(0).getKey("/DestOutputProfile").getDict().getKey("/N");
    return components.isInteger() ? int(components.getIntValue()) : 0;
}

// Device CMYK needs a CMYK output intent or a /DefaultCMYK; the toolkit
// never draws in it, so only an image or a named colour space can use it.
QString deviceColourRule(Document &p_Document)
{
    if (outputIntentComponents(p_Document) == 4)
        return {};
    QString broken;
    forEachDictionary(p_Document, [&broken](QPDFObjectHandle p_Dict) {
        if (p_Dict.getKey("/ColorSpace").isNameAndEquals("/DeviceCMYK") ||
            p_Dict.getKey("/CS").isNameAndEquals("/DeviceCMYK"))
            broken = QStringLiteral("device CMYK is used with an RGB output intent");
    });
    return broken;
}

QString fontRule(Document &p_Document)
{
    for (QPDFObjectHandle &object : p_Document.objects) {
        if (!object.isDictionary() || !object.getKey("/Type").isNameAndEquals("/Font"))
            continue;
        QPDFObjectHandle font = object;
        if (font.getKey("/Subtype").isNameAndEquals("/Type3"))
            continue;
        if (font.getKey("/Subtype").isNameAndEquals("/Type0")) {
            QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
            if (!descendants.isArray() || descendants.getArrayNItems() != 1)
                return QStringLiteral("a composite font has no descendant font");
            font = descendants.getArrayItem(0);
        }
        QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
        if (!descriptor.isDictionary() || !(descriptor.getKey("/FontFile").isStream() ||
                                            descriptor.getKey("/FontFile2").isStream() ||
                                            descriptor.getKey("/FontFile3").isStream()))
            return QStringLiteral("the font %1 is not embedded")
                .arg(QString::fromStdString(font.getKey("/BaseFont").unparse()));
    }
    return {};
}

QString actionRule(Document &p_Document)
{
    static const std::set<std::string> forbidden{"/JavaScript", "/Launch",    "/Sound",
                                                 "/Movie",      "/ResetForm", "/ImportData",
                                                 "/Hide",       "/Rendition", "/SetOCGState"};
    QPDFObjectHandle names = p_Document.pdf.getRoot().getKey("/Names");
    if (names.isDictionary() && names.hasKey("/JavaScript"))
        return QStringLiteral("the document names JavaScript");
    QString broken;
    forEachDictionary(p_Document, [&broken](QPDFObjectHandle p_Dict) {
        if (p_Dict.hasKey("/AA"))
            broken = QStringLiteral("a dictionary has additional actions (/AA)");
        else if (p_Dict.hasKey("/JS"))
            broken = QStringLiteral("a dictionary holds JavaScript (/JS)");
        else if (p_Dict.getKey("/S").isName() && forbidden.count(p_Dict.getKey("/S").getName()))
            broken = QStringLiteral("an action %1")
                         .arg(QString::fromStdString(p_Dict.getKey("/S").getName()));
    });
    return broken;
}

QString metadataStreamRule(Document &p_Document)
{
    QPDFObjectHandle metadata = p_Document.pdf.getRoot().getKey("/Metadata");
    if (!metadata.isStream())
        return QStringLiteral("the catalogue has no /Metadata stream");
    QPDFObjectHandle dict = metadata.getDict();
    if (!dict.getKey("/Type").isNameAndEquals("/Metadata") ||
        !dict.getKey("/Subtype").isNameAndEquals("/XML"))
        return QStringLiteral("the metadata stream is not /Type /Metadata /Subtype /XML");
    if (dict.hasKey("/Filter"))
        return QStringLiteral("the metadata stream is filtered");
    if (!p_Document.xmp.error.isEmpty())
        return QStringLiteral("the XMP is no well-formed XML: %1").arg(p_Document.xmp.error);
    if (!p_Document.xmp.packetHeader.startsWith(QStringLiteral("begin=")) ||
        p_Document.xmp.packetHeader.contains(QStringLiteral("bytes=")) ||
        p_Document.xmp.packetHeader.contains(QStringLiteral("encoding=")))
        return QStringLiteral("the XMP packet's header is \"%1\"").arg(p_Document.xmp.packetHeader);
    return {};
}

QDateTime infoDate(const QString &p_Date)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^D:(\\d{14})(Z|([+-])(\\d{2})'(\\d{2})'?)?$"))
            .match(p_Date);
    if (!match.hasMatch())
        return {};
    QDateTime time = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMddHHmmss"));
    time.setTimeSpec(Qt::UTC);
    if (!match.captured(3).isEmpty()) {
        const int offset = match.captured(4).toInt() * 3600 + match.captured(5).toInt() * 60;
        time = time.addSecs(match.captured(3) == QLatin1String("+") ? -offset : offset);
    }
    return time;
}

QString informationRule(Document &p_Document)
{
    QPDFObjectHandle info = p_Document.pdf.getTrailer().getKey("/Info");
    if (!info.isDictionary())
        return {};
    const struct
    {
        const char *key;
        const QString &space;
        const char *name;
        bool date;
    } pairs[] = {{"/Title", DcNamespace, "title", false},
                 {"/Author", DcNamespace, "creator", false},
                 {"/Subject", DcNamespace, "description", false},
                 {"/Keywords", PdfNamespace, "Keywords", false},
                 {"/Creator", XmpNamespace, "CreatorTool", false},
                 {"/Producer", PdfNamespace, "Producer", false},
                 {"/CreationDate", XmpNamespace, "CreateDate", true},
                 {"/ModDate", XmpNamespace, "ModifyDate", true}};
    for (const auto &pair : pairs) {
        QPDFObjectHandle value = info.getKey(pair.key);
        if (value.isNull())
            continue;
        const QString expected = QString::fromStdString(value.getUTF8Value());
        const QString actual = p_Document.xmp.value(pair.space, pair.name);
        const bool same =
            pair.date ? infoDate(expected).isValid() &&
                            infoDate(expected) == QDateTime::fromString(actual, Qt::ISODate).toUTC()
                      : actual == expected;
        if (!p_Document.xmp.has(pair.space, pair.name) || !same)
            return QStringLiteral("%1 is \"%2\" but the XMP says \"%3\"")
                .arg(QLatin1String(pair.key), expected, actual);
    }
    QPDFObjectHandle trapped = info.getKey("/Trapped");
    if (!trapped.isNull() &&
        (!trapped.isName() || QString::fromStdString(trapped.getName()).mid(1) !=
                                  p_Document.xmp.value(PdfNamespace, "Trapped")))
        return QStringLiteral("/Trapped differs from the XMP's pdf:Trapped");
    return {};
}

QString pdfaIdentificationRule(Document &p_Document)
{
    const QString part = p_Document.xmp.value(PdfaIdNamespace, "part");
    const QString conformance = p_Document.xmp.value(PdfaIdNamespace, "conformance");
    if (part != QLatin1String("3") || conformance != QLatin1String("B"))
        return QStringLiteral("pdfaid:part \"%1\" and conformance \"%2\" are not 3 and B")
            .arg(part, conformance);
    return {};
}

QString embeddedFileRule(Document &p_Document)
{
    static const std::set<std::string> relationships{
        "/Source",           "/Data",     "/Alternative", "/Supplement",
        "/EncryptedPayload", "/FormData", "/Schema",      "/Unspecified"};
    std::set<QPDFObjGen> associated;
    QPDFObjectHandle af = p_Document.pdf.getRoot().getKey("/AF");
    if (af.isArray())
        for (auto &entry : af.aitems())
            associated.insert(entry.getObjGen());
    for (auto &file : QPDFEmbeddedFileDocumentHelper(p_Document.pdf).getEmbeddedFiles()) {
        QPDFObjectHandle fileSpec = file.second->getObjectHandle();
        const QString name = QString::fromStdString(file.first);
        if (!fileSpec.getKey("/F").isString() || !fileSpec.getKey("/UF").isString())
            return QStringLiteral("%1 lacks /F or /UF").arg(name);
        if (!fileSpec.getKey("/AFRelationship").isName() ||
            !relationships.count(fileSpec.getKey("/AFRelationship").getName()))
            return QStringLiteral("%1 has no /AFRelationship").arg(name);
        if (!fileSpec.isIndirect() || !associated.count(fileSpec.getObjGen()))
            return QStringLiteral("%1 is not among the document's /AF").arg(name);
        QPDFObjectHandle stream = fileSpec.getKey("/EF").getKey("/F");
        if (!stream.isStream() || !stream.getDict().getKey("/Subtype").isName())
            return QStringLiteral("%1's stream has no MIME /Subtype").arg(name);
        if (!stream.getDict().getKey("/Params").getKey("/ModDate").isString())
            return QStringLiteral("%1's stream has no /Params /ModDate").arg(name);
    }
    return {};
}

QString noEmbeddedFileRule(Document &p_Document)
{
    if (!QPDFEmbeddedFileDocumentHelper(p_Document.pdf).getEmbeddedFiles().empty())
        return QStringLiteral("the file carries embedded files");
    QString broken;
    forEachDictionary(p_Document, [&broken](QPDFObjectHandle p_Dict) {
        if (p_Dict.hasKey("/EF"))
            broken = QStringLiteral("a /Filespec dictionary embeds a file");
    });
    return broken;
}

bool isIccRgb(QPDFObjectHandle p_Space)
{
    return p_Space.isArray() && p_Space.getArrayNItems() == 2 &&
           p_Space.getArrayItem(0).isNameAndEquals("/ICCBased") &&
           p_Space.getArrayItem(1).isStream() &&
           p_Space.getArrayItem(1).getDict().getKey("/N").isInteger() &&
           p_Space.getArrayItem(1).getDict().getKey("/N").getIntValue() == 3;
}

// Device RGB is calibrated by the /DefaultRGB of every resource dictionary
// that content is drawn with: the page's and its forms'.
QString calibratedRgbRule(Document &p_Document)
{
    std::vector<QPDFObjectHandle> resources;
    for (auto &page : QPDFPageDocumentHelper(p_Document.pdf).getAllPages())
        resources.push_back(page.getAttribute("/Resources", false));
    for (QPDFObjectHandle &object : p_Document.objects)
        if (object.isStream() && object.getDict().getKey("/Subtype").isNameAndEquals("/Form"))
            resources.push_back(object.getDict().getKey("/Resources"));
    for (QPDFObjectHandle &dict : resources)
        if (dict.isDictionary() && !isIccRgb(dict.getKey("/ColorSpace").getKey("/DefaultRGB")))
            return QStringLiteral("a resource dictionary has no ICC-based /DefaultRGB");
    return {};
}

QString pdfxIdentificationRule(Document &p_Document)
{
    const Xmp &xmp = p_Document.xmp;
    if (xmp.value(PdfxIdNamespace, "GTSPDFXVersion") != QLatin1String("PDF/X-4"))
        return QStringLiteral("pdfxid:GTSPDFXVersion is \"%1\"")
            .arg(xmp.value(PdfxIdNamespace, "GTSPDFXVersion"));
    for (const char *name : {"DocumentID", "VersionID", "RenditionClass"})
        if (xmp.value(XmpMmNamespace, name).isEmpty())
            return QStringLiteral("the XMP has no xmpMM:%1").arg(QLatin1String(name));
    if (xmp.value(DcNamespace, "title").isEmpty())
        return QStringLiteral("the XMP has no dc:title");
    for (const char *name : {"CreateDate", "ModifyDate"})
        if (!QDateTime::fromString(xmp.value(XmpNamespace, name), Qt::ISODate).isValid())
            return QStringLiteral("the XMP has no xmp:%1").arg(QLatin1String(name));
    return {};
}

QString trappedRule(Document &p_Document)
{
    QPDFObjectHandle trapped = p_Document.pdf.getTrailer().getKey("/Info").getKey("/Trapped");
    if (!trapped.isNameAndEquals("/True") && !trapped.isNameAndEquals("/False"))
        return QStringLiteral("/Trapped is not /True or /False");
    const QString xmp = p_Document.xmp.value(PdfNamespace, "Trapped");
    if (xmp != QString::fromStdString(trapped.getName()).mid(1))
        return QStringLiteral("pdf:Trapped is \"%1\"").arg(xmp);
    return {};
}

bool within(const QPDFObjectHandle::Rectangle &p_Inner, const QPDFObjectHandle::Rectangle &p_Outer)
{
    constexpr double Slack = 0.001;
    return p_Inner.llx >= p_Outer.llx - Slack && p_Inner.lly >= p_Outer.lly - Slack &&
           p_Inner.urx <= p_Outer.urx + Slack && p_Inner.ury <= p_Outer.ury + Slack &&
           p_Inner.llx < p_Inner.urx && p_Inner.lly < p_Inner.ury;
}

QString pageBoxRule(Document &p_Document, bool p_TrimNeeded)
{
    for (auto &page : QPDFPageDocumentHelper(p_Document.pdf).getAllPages()) {
        QPDFObjectHandle object = page.getObjectHandle();
        QPDFObjectHandle media = page.getAttribute("/MediaBox", false);
        if (!media.isRectangle())
            return QStringLiteral("a page has no MediaBox");
        QPDFObjectHandle trim = object.getKey("/TrimBox");
        QPDFObjectHandle bleed = object.getKey("/BleedBox");
        if (p_TrimNeeded && !trim.isRectangle() && !object.getKey("/ArtBox").isRectangle())
            return QStringLiteral("a page has neither TrimBox nor ArtBox");
        if (bleed.isRectangle() &&
            !within(bleed.getArrayAsRectangle(), media.getArrayAsRectangle()))
            return QStringLiteral("the BleedBox is not within the MediaBox");
        QPDFObjectHandle outer = bleed.isRectangle() ? bleed : media;
        if (trim.isRectangle() && !within(trim.getArrayAsRectangle(), outer.getArrayAsRectangle()))
            return QStringLiteral("the TrimBox is not within the BleedBox and MediaBox");
    }
    return {};
}

std::vector<std::pair<QString, Check>> rules(PdfClaim p_Claim)
{
    if (p_Claim == PdfClaim::A3b)
        return {
            {"6.1.2 File header", [](Document &d) { return headerRule(d, '7'); }},
            {"6.1.3 File trailer: /ID", idRule},
            {"6.1.3 File trailer: no /Encrypt", encryptionRule},
            {"6.1.7.2 Filters: no LZWDecode, Crypt or external streams", filterRule},
            {"6.2.2 Output intent: one GTS_PDFA1 with its profile",
             [](Document &d) { return outputIntentRule(d, "/GTS_PDFA1", false); }},
            {"6.2.4.3 Device colour spaces", deviceColourRule},
            {"6.2.11.4.1 Embedded font programs", fontRule},
            {"6.6.1 Actions: none forbidden", actionRule},
            {"6.6.2.1 Metadata stream", metadataStreamRule},
            {"6.6.2.3.1 Document information equivalent to XMP", informationRule},
            {"6.6.4 Version and conformance identification", pdfaIdentificationRule},
            {"6.8 Embedded files: MIME type, /F, /UF, /AFRelationship, /AF", embeddedFileRule},
            {"ISO 32000-1 14.11.2 Page boundaries nested",
             [](Document &d) { return pageBoxRule(d, false); }},
        };
    return {
        {"PDF/X-4 file header: PDF 1.6 or earlier", [](Document &d) { return headerRule(d, '6'); }},
        {"PDF/X-4 trailer /ID", idRule},
        {"PDF/X-4 no encryption", encryptionRule},
        {"PDF/X-4 filters: no LZWDecode, Crypt or external streams", filterRule},
        {"PDF/X-4 output intent: one GTS_PDFX with an embedded printer profile",
         [](Document &d) { return outputIntentRule(d, "/GTS_PDFX", true); }},
        {"PDF/X-4 RGB calibrated by /DefaultRGB", calibratedRgbRule},
        {"PDF/X-4 fonts embedded", fontRule},
        {"PDF/X-4 actions: none forbidden", actionRule},
        {"PDF/X-4 metadata stream", metadataStreamRule},
        {"PDF/X-4 XMP identification: GTSPDFXVersion, DocumentID, VersionID, RenditionClass",
         pdfxIdentificationRule},
        {"PDF/X-4 document information equivalent to XMP", informationRule},
        {"PDF/X-4 /Trapped True or False, in both", trappedRule},
        {"PDF/X-4 page boxes: TrimBox within BleedBox within MediaBox",
         [](Document &d) { return pageBoxRule(d, true); }},
        {"PDF/X-4 no embedded files", noEmbeddedFileRule},
    };
}
} // namespace

QStringList conformanceRules(PdfClaim p_Claim)
{
    QStringList names;
    for (const auto &rule : rules(p_Claim))
        names.append(rule.first);
    return names;
}

QStringList conformanceFailures(const QByteArray &p_Pdf, PdfClaim p_Claim)
{
    Document document;
    document.bytes = p_Pdf;
    try {
        document.pdf.setSuppressWarnings(true);
        document.pdf.setAttemptRecovery(false);
        document.pdf.processMemoryFile("checked", p_Pdf.constData(), size_t(p_Pdf.size()));
        document.objects = document.pdf.getAllObjects();
        QPDFObjectHandle metadata = document.pdf.getRoot().getKey("/Metadata");
        if (metadata.isStream())
            document.xmp = readXmp(QByteArray::fromStdString(decodedBytes(metadata)));
    } catch (const std::exception &p_Error) {
        return {QStringLiteral("ISO 32000-1: the file is no readable PDF: %1")
                    .arg(QString::fromUtf8(p_Error.what()))};
    }
    QStringList failures;
    for (auto &rule : rules(p_Claim)) {
        QString why;
        try {
            why = rule.second(document);
        } catch (const std::exception &p_Error) {
            why = QString::fromUtf8(p_Error.what());
        }
        if (!why.isEmpty())
            failures.append(rule.first + QStringLiteral(": ") + why);
    }
    return failures;
}

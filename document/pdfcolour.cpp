#include "pdfcolour.h"

#include "deflated.h"
#include "iccprofiles.h"

#include <QByteArray>

#include <set>

namespace {
QPDFObjectHandle name(const char *p_Name)
{
    return QPDFObjectHandle::newName(p_Name);
}

QPDFObjectHandle text(const char *p_Text)
{
    return QPDFObjectHandle::newString(p_Text);
}

const std::string &packed(const QByteArray &p_Profile, std::string &p_Packed)
{
    if (p_Packed.empty())
        p_Packed = deflated(std::string(p_Profile.constData(), size_t(p_Profile.size())));
    return p_Packed;
}

// The profiles deflated once a run: the press's is large enough to matter.
const std::string &packedSrgb()
{
    static std::string profile;
    static const std::string &packedProfile = packed(srgbProfile(), profile);
    return packedProfile;
}

const std::string &packedCoated()
{
    static std::string profile;
    static const std::string &packedProfile = packed(coatedFogra39Profile(), profile);
    return packedProfile;
}

QPDFObjectHandle iccStream(QPDF &p_Pdf, const std::string &p_Packed, int p_Components)
{
    QPDFObjectHandle stream = QPDFObjectHandle::newStream(&p_Pdf, p_Packed);
    QPDFObjectHandle dict = stream.getDict();
    dict.replaceKey("/Filter", name("/FlateDecode"));
    dict.replaceKey("/N", QPDFObjectHandle::newInteger(p_Components));
    dict.replaceKey("/Alternate", name(p_Components == 4 ? "/DeviceCMYK" : "/DeviceRGB"));
    return stream;
}

QPDFObjectHandle iccSpace(QPDFObjectHandle p_Profile)
{
    return QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{name("/ICCBased"), p_Profile});
}

void addOutputIntent(QPDF &p_Pdf, const char *p_Subtype, const char *p_Condition,
                     const char *p_Info, QPDFObjectHandle p_Profile)
{
    QPDFObjectHandle intent = QPDFObjectHandle::newDictionary();
    intent.replaceKey("/Type", name("/OutputIntent"));
    intent.replaceKey("/S", name(p_Subtype));
    intent.replaceKey("/OutputConditionIdentifier", text(p_Condition));
    intent.replaceKey("/RegistryName", text(ColourRegistry));
    intent.replaceKey("/Info", text(p_Info));
    intent.replaceKey("/DestOutputProfile", p_Profile);
    p_Pdf.getRoot().replaceKey(
        "/OutputIntents", QPDFObjectHandle::newArray(
                              std::vector<QPDFObjectHandle>{p_Pdf.makeIndirectObject(intent)}));
}

// Every resource dictionary that the page's content reaches: the page's own
// and those of its forms (the toolkit's soft masks and patterns are forms).
void setDefaultRgb(QPDFObjectHandle p_Resources, QPDFObjectHandle p_Space,
                   std::set<QPDFObjGen> &p_Seen)
{
    if (!p_Resources.isDictionary())
        return;
    QPDFObjectHandle spaces = p_Resources.getKey("/ColorSpace");
    if (!spaces.isDictionary()) {
        spaces = QPDFObjectHandle::newDictionary();
        p_Resources.replaceKey("/ColorSpace", spaces);
    }
    spaces.replaceKey("/DefaultRGB", p_Space);
    for (const char *kind : {"/XObject", "/Pattern"}) {
        QPDFObjectHandle objects = p_Resources.getKey(kind);
        if (!objects.isDictionary())
            continue;
        for (auto &entry : objects.ditems()) {
            QPDFObjectHandle object = entry.second;
            if (!object.isStream() || !p_Seen.insert(object.getObjGen()).second)
                continue;
            setDefaultRgb(object.getDict().getKey("/Resources"), p_Space, p_Seen);
        }
    }
}
} // namespace

void defineColours(QPDF &p_Pdf, QPDFPageObjectHelper &p_Page, QPDFObjectHandle p_Photo,
                   PdfStandard p_Standard)
{
    const bool cmykPhoto = p_Photo.isInitialized() &&
                           p_Photo.getDict().getKey("/ColorSpace").isNameAndEquals("/DeviceCMYK");
    if (p_Standard == PdfStandard::A3b) {
        addOutputIntent(p_Pdf, "/GTS_PDFA1", SrgbCondition, SrgbCondition,
                        iccStream(p_Pdf, packedSrgb(), 3));
        if (cmykPhoto)
            p_Photo.getDict().replaceKey("/ColorSpace",
                                         iccSpace(iccStream(p_Pdf, packedCoated(), 4)));
        return;
    }
    addOutputIntent(p_Pdf, "/GTS_PDFX", CoatedCondition, "Coated FOGRA39 (ISO 12647-2:2004)",
                    iccStream(p_Pdf, packedCoated(), 4));
    std::set<QPDFObjGen> seen;
    setDefaultRgb(p_Page.getAttribute("/Resources", true),
                  iccSpace(iccStream(p_Pdf, packedSrgb(), 3)), seen);
}

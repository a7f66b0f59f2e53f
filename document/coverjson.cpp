#include "coverjson.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <climits>
#include <cmath>
#include <iterator>

namespace {
struct CoverFiles
{
    Q_DECLARE_TR_FUNCTIONS(CoverFiles)
};

// The keys of the four texts, in the cover's order, and how a message names them.
struct TextRole
{
    const char *key;
    const char *name;
    CoverTextState CoverState::*member;
};
const TextRole TextRoles[] = {
    {"title", QT_TRANSLATE_NOOP("CoverFiles", "the title"), &CoverState::title},
    {"subtitle", QT_TRANSLATE_NOOP("CoverFiles", "the subtitle"), &CoverState::subTitle},
    {"header", QT_TRANSLATE_NOOP("CoverFiles", "the header"), &CoverState::header},
    {"body", QT_TRANSLATE_NOOP("CoverFiles", "the body text"), &CoverState::text},
};

// Font weights go into the file on the OpenType scale (100 thin to 900 black,
// up to 1000), which Qt 6 uses itself. Qt 5's scale of 0 to 99 maps onto it
// through its named weights, linearly in between; every step of Qt 5's
// scale is at least 4 OpenType units, so a Qt 5 weight comes back unchanged.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
struct WeightAnchor
{
    int legacy;
    int openType;
};
constexpr WeightAnchor WeightAnchors[] = {{QFont::Thin, 100},   {QFont::ExtraLight, 200},
                                          {QFont::Light, 300},  {QFont::Normal, 400},
                                          {QFont::Medium, 500}, {QFont::DemiBold, 600},
                                          {QFont::Bold, 700},   {QFont::ExtraBold, 800},
                                          {QFont::Black, 900},  {99, 1000}};

int mapWeight(int p_Value, int WeightAnchor::*p_From, int WeightAnchor::*p_To)
{
    const WeightAnchor *upper = std::begin(WeightAnchors) + 1;
    while (upper != std::end(WeightAnchors) - 1 && p_Value > (*upper).*p_From)
        ++upper;
    const WeightAnchor &lower = *(upper - 1);
    const double fraction =
        double(p_Value - lower.*p_From) / double((*upper).*p_From - lower.*p_From);
    const int mapped = qRound(lower.*p_To + fraction * ((*upper).*p_To - lower.*p_To));
    return qBound(WeightAnchors[0].*p_To, mapped, (*(std::end(WeightAnchors) - 1)).*p_To);
}
#endif

int openTypeWeight(const QFont &p_Font)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return p_Font.weight();
#else
    return mapWeight(p_Font.weight(), &WeightAnchor::legacy, &WeightAnchor::openType);
#endif
}

void setOpenTypeWeight(QFont &p_Font, int p_Weight)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    p_Font.setWeight(QFont::Weight(p_Weight));
#else
    p_Font.setWeight(mapWeight(p_Weight, &WeightAnchor::openType, &WeightAnchor::legacy));
#endif
}

// Enumerations go in by name, so that the file reads the same whatever the
// toolkit's numbering.
template <typename Enum> struct EnumName
{
    Enum value;
    const char *name;
};
const EnumName<QFont::Style> Styles[] = {{QFont::StyleNormal, "normal"},
                                         {QFont::StyleItalic, "italic"},
                                         {QFont::StyleOblique, "oblique"}};
const EnumName<QFont::Capitalization> Capitalizations[] = {{QFont::MixedCase, "mixedCase"},
                                                           {QFont::AllUppercase, "allUppercase"},
                                                           {QFont::AllLowercase, "allLowercase"},
                                                           {QFont::SmallCaps, "smallCaps"},
                                                           {QFont::Capitalize, "capitalize"}};
const EnumName<QFont::SpacingType> SpacingTypes[] = {{QFont::PercentageSpacing, "percentage"},
                                                     {QFont::AbsoluteSpacing, "absolute"}};

template <typename Enum, size_t Count>
QString enumName(const EnumName<Enum> (&p_Names)[Count], Enum p_Value)
{
    for (const auto &entry : p_Names) {
        if (entry.value == p_Value)
            return QString::fromLatin1(entry.name);
    }
    return QString::fromLatin1(p_Names[0].name);
}

QJsonObject pointObject(QPointF p_Point)
{
    return {{"x", p_Point.x()}, {"y", p_Point.y()}};
}

QJsonValue colorValue(const QColor &p_Color)
{
    if (!p_Color.isValid())
        return QJsonValue::Null;
    const QColor rgb = p_Color.toRgb();
    return QJsonObject{
        {"red", rgb.red()}, {"green", rgb.green()}, {"blue", rgb.blue()}, {"alpha", rgb.alpha()}};
}

QJsonObject fontObject(const QFont &p_Font)
{
    QJsonObject font{
        {"family", p_Font.family()},
        {"weight", openTypeWeight(p_Font)},
        {"style", enumName(Styles, p_Font.style())},
        {"underline", p_Font.underline()},
        {"overline", p_Font.overline()},
        {"strikeOut", p_Font.strikeOut()},
        {"kerning", p_Font.kerning()},
        {"fixedPitch", p_Font.fixedPitch()},
        {"stretch", p_Font.stretch()},
        {"letterSpacing", QJsonObject{{"type", enumName(SpacingTypes, p_Font.letterSpacingType())},
                                      {"value", p_Font.letterSpacing()}}},
        {"wordSpacing", p_Font.wordSpacing()},
        {"capitalization", enumName(Capitalizations, p_Font.capitalization())},
    };
    if (!p_Font.styleName().isEmpty())
        font.insert("styleName", p_Font.styleName());
    if (p_Font.pointSizeF() > 0)
        font.insert("pointSize", p_Font.pointSizeF());
    else
        font.insert("pixelSize", p_Font.pixelSize());
    return font;
}

// Reads the description, stopping at the first value that is missing, of
// the wrong kind or out of bounds, and keeps the reason.
class DescriptionReader
{
public:
    QString error() const { return m_Error; }

    bool fail(const QString &p_Reason)
    {
        if (m_Error.isEmpty())
            m_Error = p_Reason;
        return false;
    }

    bool wrongKind(const QString &p_What, const QString &p_Kind)
    {
        return fail(
            CoverFiles::tr("Its description is damaged: %1 is not %2.").arg(p_What, p_Kind));
    }

    bool object(const QJsonObject &p_Parent, const char *p_Key, const QString &p_What,
                QJsonObject &p_Object)
    {
        const QJsonValue value = p_Parent.value(QLatin1String(p_Key));
        if (!value.isObject())
            return wrongKind(p_What, CoverFiles::tr("a group of values"));
        p_Object = value.toObject();
        return true;
    }

    bool string(const QJsonObject &p_Parent, const char *p_Key, const QString &p_What,
                QString &p_String)
    {
        const QJsonValue value = p_Parent.value(QLatin1String(p_Key));
        if (!value.isString())
            return wrongKind(p_What, CoverFiles::tr("text"));
        p_String = value.toString();
        return true;
    }

    bool number(const QJsonObject &p_Parent, const char *p_Key, const QString &p_What,
                double &p_Number)
    {
        const QJsonValue value = p_Parent.value(QLatin1String(p_Key));
        if (!value.isDouble() || !std::isfinite(value.toDouble()))
            return wrongKind(p_What, CoverFiles::tr("a number"));
        p_Number = value.toDouble();
        return true;
    }

    bool integer(const QJsonObject &p_Parent, const char *p_Key, const QString &p_What, int p_Min,
                 int p_Max, int &p_Integer)
    {
        double number = 0.0;
        if (!this->number(p_Parent, p_Key, p_What, number))
            return false;
        if (number != std::floor(number) || number < p_Min || number > p_Max) {
            return fail(
                CoverFiles::tr("Its description is damaged: %1 is %2, not a whole number from %3 "
                               "to %4.")
                    .arg(p_What)
                    .arg(number)
                    .arg(p_Min)
                    .arg(p_Max));
        }
        p_Integer = int(number);
        return true;
    }

    // Properties that a font may leave out: absent, they keep the toolkit's default.
    bool optionalBool(const QJsonObject &p_Parent, const char *p_Key, const QString &p_What,
                      bool &p_Bool)
    {
        const QJsonValue value = p_Parent.value(QLatin1String(p_Key));
        if (value.isUndefined())
            return true;
        if (!value.isBool())
            return wrongKind(p_What, CoverFiles::tr("true or false"));
        p_Bool = value.toBool();
        return true;
    }

    template <typename Enum, size_t Count>
    bool optionalEnum(const QJsonObject &p_Parent, const char *p_Key, const QString &p_What,
                      const EnumName<Enum> (&p_Names)[Count], Enum &p_Value)
    {
        if (!p_Parent.contains(QLatin1String(p_Key)))
            return true;
        QString name;
        if (!string(p_Parent, p_Key, p_What, name))
            return false;
        for (const auto &entry : p_Names) {
            if (name == QLatin1String(entry.name)) {
                p_Value = entry.value;
                return true;
            }
        }
        // A later minor version may know more kinds: the usual one stands in.
        p_Value = p_Names[0].value;
        return true;
    }

    bool point(const QJsonObject &p_Parent, const char *p_Key, const QString &p_What,
               QPointF &p_Point)
    {
        QJsonObject object;
        double x = 0.0;
        double y = 0.0;
        if (!this->object(p_Parent, p_Key, p_What, object) ||
            !number(object, "x", CoverFiles::tr("%1 (x)").arg(p_What), x) ||
            !number(object, "y", CoverFiles::tr("%1 (y)").arg(p_What), y))
            return false;
        p_Point = QPointF(x, y);
        return true;
    }

    bool color(const QJsonObject &p_Parent, const QString &p_What, QColor &p_Color)
    {
        const QJsonValue value = p_Parent.value(QLatin1String("color"));
        // None chosen: the text is drawn in the default colour.
        if (value.isNull() || value.isUndefined()) {
            p_Color = QColor();
            return true;
        }
        QJsonObject object;
        int red = 0;
        int green = 0;
        int blue = 0;
        int alpha = 0;
        const QString what = CoverFiles::tr("the colour of %1").arg(p_What);
        if (!this->object(p_Parent, "color", what, object) ||
            !integer(object, "red", what, 0, 255, red) ||
            !integer(object, "green", what, 0, 255, green) ||
            !integer(object, "blue", what, 0, 255, blue) ||
            !integer(object, "alpha", what, 0, 255, alpha))
            return false;
        p_Color = QColor(red, green, blue, alpha);
        return true;
    }

    bool font(const QJsonObject &p_Parent, const QString &p_What, QFont &p_Font)
    {
        QJsonObject object;
        const QString what = CoverFiles::tr("the font of %1").arg(p_What);
        if (!this->object(p_Parent, "font", what, object))
            return false;

        QString family;
        if (!string(object, "family", what, family))
            return false;
        QFont font(family);
        if (object.contains(QLatin1String("styleName"))) {
            QString styleName;
            if (!string(object, "styleName", what, styleName))
                return false;
            font.setStyleName(styleName);
        }
        // Sizes too large to lay out are refused with the other bounds, by checkCoverState.
        if (object.contains(QLatin1String("pointSize"))) {
            double size = 0.0;
            if (!number(object, "pointSize", what, size))
                return false;
            if (!(size > 0.0))
                return fail(
                    CoverFiles::tr("Its description is damaged: the font size of %1 is %2 points.")
                        .arg(p_What)
                        .arg(size));
            font.setPointSizeF(size);
        } else {
            int size = 0;
            if (!integer(object, "pixelSize", CoverFiles::tr("the font size of %1").arg(p_What), 1,
                         INT_MAX, size))
                return false;
            font.setPixelSize(size);
        }
        int weight = 0;
        if (!integer(object, "weight", CoverFiles::tr("the font weight of %1").arg(p_What), 1, 1000,
                     weight))
            return false;
        setOpenTypeWeight(font, weight);
        QFont::Style style = QFont::StyleNormal;
        if (!optionalEnum(object, "style", what, Styles, style))
            return false;
        font.setStyle(style);
        if (!fontDetails(object, what, font))
            return false;
        p_Font = font;
        return true;
    }

private:
    // What the font chooser rarely changes. Each property is set only where it
    // differs from the toolkit's default, so that a font keeps taking the
    // rest from the text item as it did when it was saved.
    bool fontDetails(const QJsonObject &p_Object, const QString &p_What, QFont &p_Font)
    {
        const QFont defaults;
        bool underline = defaults.underline();
        bool overline = defaults.overline();
        bool strikeOut = defaults.strikeOut();
        bool kerning = defaults.kerning();
        bool fixedPitch = defaults.fixedPitch();
        int stretch = defaults.stretch();
        QFont::SpacingType spacingType = defaults.letterSpacingType();
        double letterSpacing = defaults.letterSpacing();
        double wordSpacing = defaults.wordSpacing();
        QFont::Capitalization capitalization = defaults.capitalization();
        const QString spacingWhat = CoverFiles::tr("the letter spacing of %1").arg(p_What);
        if (!optionalBool(p_Object, "underline", p_What, underline) ||
            !optionalBool(p_Object, "overline", p_What, overline) ||
            !optionalBool(p_Object, "strikeOut", p_What, strikeOut) ||
            !optionalBool(p_Object, "kerning", p_What, kerning) ||
            !optionalBool(p_Object, "fixedPitch", p_What, fixedPitch) ||
            (p_Object.contains(QLatin1String("stretch")) &&
             !integer(p_Object, "stretch", p_What, 0, 4000, stretch)) ||
            !optionalEnum(p_Object, "capitalization", p_What, Capitalizations, capitalization))
            return false;
        if (p_Object.contains(QLatin1String("letterSpacing"))) {
            QJsonObject spacing;
            if (!object(p_Object, "letterSpacing", spacingWhat, spacing) ||
                !optionalEnum(spacing, "type", spacingWhat, SpacingTypes, spacingType) ||
                !number(spacing, "value", spacingWhat, letterSpacing))
                return false;
        }
        if (p_Object.contains(QLatin1String("wordSpacing")) &&
            !number(p_Object, "wordSpacing", CoverFiles::tr("the word spacing of %1").arg(p_What),
                    wordSpacing))
            return false;

        if (underline != defaults.underline())
            p_Font.setUnderline(underline);
        if (overline != defaults.overline())
            p_Font.setOverline(overline);
        if (strikeOut != defaults.strikeOut())
            p_Font.setStrikeOut(strikeOut);
        if (kerning != defaults.kerning())
            p_Font.setKerning(kerning);
        if (fixedPitch != defaults.fixedPitch())
            p_Font.setFixedPitch(fixedPitch);
        if (stretch != defaults.stretch())
            p_Font.setStretch(stretch);
        if (spacingType != defaults.letterSpacingType() ||
            letterSpacing != defaults.letterSpacing())
            p_Font.setLetterSpacing(spacingType, letterSpacing);
        if (wordSpacing != defaults.wordSpacing())
            p_Font.setWordSpacing(wordSpacing);
        if (capitalization != defaults.capitalization())
            p_Font.setCapitalization(capitalization);
        return true;
    }

    QString m_Error;
};

// The photo's framing, which covers from before it leave out: the fit,
// neither turned nor mirrored.
bool readFraming(DescriptionReader &p_Reader, const QJsonObject &p_Photo, CoverPhotoState &p_State)
{
    if (p_Photo.contains(QLatin1String("zoom")) &&
        !p_Reader.number(p_Photo, "zoom", CoverFiles::tr("the photo's zoom"), p_State.zoom))
        return false;
    if (p_Photo.contains(QLatin1String("turn"))) {
        double turn = 0.0;
        if (!p_Reader.number(p_Photo, "turn", CoverFiles::tr("the photo's turn"), turn))
            return false;
        if (!(std::abs(turn) <= MaxCoverCoordinate) || std::fmod(turn, 90.0) != 0.0)
            return p_Reader.fail(
                CoverFiles::tr("The photo's turn of %1 degrees is not a quarter turn.").arg(turn));
        p_State.quarterTurns = (static_cast<int>(turn / 90.0) % 4 + 4) % 4;
    }
    return p_Reader.optionalBool(p_Photo, "mirror", CoverFiles::tr("whether the photo is mirrored"),
                                 p_State.mirrored);
}

// "1.0" as its major and minor numbers; false for anything else.
bool parseVersion(const QString &p_Version, int &p_Major, int &p_Minor)
{
    static const QRegularExpression Pattern(QStringLiteral("^(\\d{1,6})\\.(\\d{1,6})$"));
    const QRegularExpressionMatch match = Pattern.match(p_Version);
    if (!match.hasMatch())
        return false;
    p_Major = match.captured(1).toInt();
    p_Minor = match.captured(2).toInt();
    return true;
}

QString checkPoint(QPointF p_Point, const QString &p_What)
{
    if (std::isfinite(p_Point.x()) && std::isfinite(p_Point.y()) &&
        std::abs(p_Point.x()) <= MaxCoverCoordinate && std::abs(p_Point.y()) <= MaxCoverCoordinate)
        return {};
    return CoverFiles::tr("The position of %1 (%2, %3) lies too far from the page; Quillbay takes "
                          "positions of up to %4 units from it.")
        .arg(p_What)
        .arg(p_Point.x())
        .arg(p_Point.y())
        .arg(MaxCoverCoordinate);
}

QString checkFont(const QFont &p_Font, const QString &p_What)
{
    if (p_Font.family().size() > MaxFontNameLength || p_Font.styleName().size() > MaxFontNameLength)
        return CoverFiles::tr("The font name of %1 is longer than any font's.").arg(p_What);
    const bool points = p_Font.pointSizeF() > 0;
    if (points ? p_Font.pointSizeF() > MaxCoverPointSize : p_Font.pixelSize() > MaxCoverPixelSize) {
        const QString size = points ? CoverFiles::tr("%1 points").arg(p_Font.pointSizeF())
                                    : CoverFiles::tr("%1 pixels").arg(p_Font.pixelSize());
        const QString limit = points ? CoverFiles::tr("%1 points").arg(MaxCoverPointSize)
                                     : CoverFiles::tr("%1 pixels").arg(MaxCoverPixelSize);
        return CoverFiles::tr("The font of %1 is %2 large; Quillbay lays out fonts of up to %3.")
            .arg(p_What, size, limit);
    }
    if (std::abs(p_Font.letterSpacing()) > MaxSpacing ||
        std::abs(p_Font.wordSpacing()) > MaxSpacing) {
        return CoverFiles::tr(
                   "The spacing of the font of %1 is larger than Quillbay lays out (at most %2).")
            .arg(p_What)
            .arg(MaxSpacing);
    }
    return {};
}
} // namespace

QString checkCoverState(const CoverState &p_State)
{
    for (const TextRole &role : TextRoles) {
        const CoverTextState &text = p_State.*role.member;
        const QString what = CoverFiles::tr(role.name);
        if (text.text.size() > MaxCoverTextLength) {
            return CoverFiles::tr("%1 has %2 characters; a cover text may have at most %3.")
                .arg(what)
                .arg(text.text.size())
                .arg(MaxCoverTextLength);
        }
        const QString fontError = checkFont(text.font, what);
        if (!fontError.isEmpty())
            return fontError;
    }
    for (const QString &error :
         {checkPoint(p_State.titleBlockPos, CoverFiles::tr("the title block")),
          checkPoint(p_State.headerBlockPos, CoverFiles::tr("the header block")),
          checkPoint(p_State.photo.pos, CoverFiles::tr("the photo"))}) {
        if (!error.isEmpty())
            return error;
    }
    const double scale = p_State.photo.scale;
    if (!(scale >= MinPhotoScale && scale <= MaxPhotoScale)) {
        return CoverFiles::tr(
                   "The photo's scale of %1 is not one Quillbay can show (from %2 to %3).")
            .arg(scale)
            .arg(MinPhotoScale)
            .arg(MaxPhotoScale);
    }
    const double zoom = p_State.photo.zoom;
    if (!(zoom >= 1.0 && zoom <= MaxPhotoZoom)) {
        return CoverFiles::tr(
                   "The photo's zoom of %1 is not one Quillbay can show (from 1 to %2 times the "
                   "fit).")
            .arg(zoom)
            .arg(MaxPhotoZoom);
    }
    if (p_State.photo.quarterTurns < 0 || p_State.photo.quarterTurns > 3) {
        return CoverFiles::tr("The photo's turn of %1 quarters is not one Quillbay can show.")
            .arg(p_State.photo.quarterTurns);
    }
    const double rotation = p_State.photo.rotation;
    if (!(std::abs(rotation) <= MaxCoverCoordinate)) {
        return CoverFiles::tr("The photo's rotation of %1 degrees is not one Quillbay can show.")
            .arg(rotation);
    }
    return {};
}

QByteArray coverDescription(const CoverState &p_State, const QString &p_PhotoEntry)
{
    QJsonObject texts;
    for (const TextRole &role : TextRoles) {
        const CoverTextState &text = p_State.*role.member;
        texts.insert(QLatin1String(role.key), QJsonObject{{"text", text.text},
                                                          {"color", colorValue(text.color)},
                                                          {"font", fontObject(text.font)}});
    }
    QJsonObject photo = pointObject(p_State.photo.pos);
    photo.insert("scale", p_State.photo.scale);
    photo.insert("rotation", p_State.photo.rotation);
    photo.insert("zoom", p_State.photo.zoom);
    photo.insert("turn", p_State.photo.quarterTurns * 90);
    photo.insert("mirror", p_State.photo.mirrored);
    photo.insert("entry", p_PhotoEntry.isEmpty() ? QJsonValue::Null : QJsonValue(p_PhotoEntry));
    // Readers of 1.x show any photo that is neither turned nor mirrored.
    const bool framed = p_State.photo.quarterTurns != 0 || p_State.photo.mirrored;
    const QJsonObject root{
        {"version",
         framed
             ? QStringLiteral("%1.%2").arg(CoverFormatMajor).arg(CoverFormatMinor)
             : QStringLiteral("%1.%2").arg(UnframedCoverFormatMajor).arg(UnframedCoverFormatMinor)},
        {"texts", texts},
        {"blocks", QJsonObject{{"title", pointObject(p_State.titleBlockPos)},
                               {"header", pointObject(p_State.headerBlockPos)}}},
        {"photo", photo},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

CoverDescription parseCoverDescription(const QByteArray &p_Json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(p_Json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {{},
                {},
                CoverFiles::tr("Its description is damaged (%1).").arg(parseError.errorString())};
    if (!document.isObject())
        return {{}, {}, CoverFiles::tr("Its description is damaged: it holds no cover.")};
    const QJsonObject root = document.object();

    DescriptionReader reader;
    QString version;
    int major = 0;
    int minor = 0;
    if (!reader.string(root, "version", CoverFiles::tr("the format version"), version))
        return {{}, {}, reader.error()};
    if (!parseVersion(version, major, minor))
        return {{},
                {},
                CoverFiles::tr("Its format version “%1” is not one Quillbay knows.").arg(version)};
    if (major > CoverFormatMajor) {
        return {{},
                {},
                CoverFiles::tr(
                    "It was saved in cover format %1 by a newer Quillbay; this Quillbay reads "
                    "format %2.x and older. Update Quillbay to open it.")
                    .arg(version)
                    .arg(CoverFormatMajor)};
    }
    if (major < 1)
        return {{},
                {},
                CoverFiles::tr("Its format version “%1” is not one Quillbay knows.").arg(version)};

    CoverDescription description;
    CoverState &state = description.state;
    QJsonObject texts;
    if (!reader.object(root, "texts", CoverFiles::tr("the list of texts"), texts))
        return {{}, {}, reader.error()};
    for (const TextRole &role : TextRoles) {
        const QString what = CoverFiles::tr(role.name);
        CoverTextState &text = state.*role.member;
        QJsonObject object;
        if (!reader.object(texts, role.key, what, object) ||
            !reader.string(object, "text", what, text.text) ||
            !reader.color(object, what, text.color) || !reader.font(object, what, text.font))
            return {{}, {}, reader.error()};
    }

    QJsonObject blocks;
    QJsonObject photo;
    if (!reader.object(root, "blocks", CoverFiles::tr("the block positions"), blocks) ||
        !reader.point(blocks, "title", CoverFiles::tr("the position of the title block"),
                      state.titleBlockPos) ||
        !reader.point(blocks, "header", CoverFiles::tr("the position of the header block"),
                      state.headerBlockPos) ||
        !reader.object(root, "photo", CoverFiles::tr("the photo"), photo) ||
        !reader.point(root, "photo", CoverFiles::tr("the position of the photo"),
                      state.photo.pos) ||
        !reader.number(photo, "scale", CoverFiles::tr("the photo's scale"), state.photo.scale) ||
        !reader.number(photo, "rotation", CoverFiles::tr("the photo's rotation"),
                       state.photo.rotation))
        return {{}, {}, reader.error()};
    if (!readFraming(reader, photo, state.photo))
        return {{}, {}, reader.error()};
    const QJsonValue entry = photo.value(QLatin1String("entry"));
    if (!entry.isNull() && !entry.isUndefined() &&
        !reader.string(photo, "entry", CoverFiles::tr("the name of the photo"),
                       description.photoEntry))
        return {{}, {}, reader.error()};

    const QString error = checkCoverState(state);
    if (!error.isEmpty())
        return {{}, {}, error};
    return description;
}

#include "covercontainers.h"
#include "coverfile.h"
#include "coverjson.h"
#include "coverkind.h"
#include "fixturefiles.h"
#include "nonregularfiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <zip.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <limits>

#include <sys/resource.h>

Q_DECLARE_METATYPE(CoverState)

namespace {
const QString Fixtures = QStringLiteral(QUILLBAY_COVER_FIXTURES);

QByteArray photoBytes()
{
    return readFile(Fixtures + QStringLiteral("/quadrants-orientation6.jpg"));
}

QFont font(const QString &p_Family, void (*p_Change)(QFont &))
{
    QFont font(p_Family);
    p_Change(font);
    return font;
}

// A cover with every property away from its default: unusual fonts in
// every respect the file keeps, colours with alpha and one left unchosen,
// fractional positions, a turned photo. Both builds make it alike, so their
// files must read back as this.
CoverState richState()
{
    CoverState state;
    state.title = {QStringLiteral("Ünïcødé — “Quillbay” 𝄞"), QColor(200, 30, 40, 128),
                   font(QStringLiteral("DejaVu Serif"), [](QFont &p_Font) {
                       p_Font.setPointSizeF(61.5);
                       p_Font.setWeight(QFont::Light);
                       p_Font.setItalic(true);
                       p_Font.setUnderline(true);
                       p_Font.setLetterSpacing(QFont::PercentageSpacing, 110.0);
                       p_Font.setCapitalization(QFont::SmallCaps);
                   })};
    // No colour chosen: the text keeps the default colour.
    state.subTitle = {QStringLiteral("  leading and trailing blanks  "), QColor(),
                      font(QStringLiteral("Nimbus Sans Narrow"), [](QFont &p_Font) {
                          p_Font.setPixelSize(48);
                          p_Font.setWeight(QFont::Black);
                          p_Font.setStrikeOut(true);
                          p_Font.setOverline(true);
                          p_Font.setWordSpacing(6.5);
                          p_Font.setStretch(QFont::SemiCondensed);
                      })};
    state.header = {QString(), QColor(0, 0, 0, 0),
                    font(QStringLiteral("URW Gothic"), [](QFont &p_Font) {
                        p_Font.setStyleName(QStringLiteral("Demi"));
                        p_Font.setPointSize(33);
                        p_Font.setLetterSpacing(QFont::AbsoluteSpacing, 2.5);
                        p_Font.setKerning(false);
                    })};
    // Markup in the body is words, not formatting.
    state.text = {QStringLiteral("First line\n\tindented <b>not bold</b> & "
                                 "<img src=\"file:///etc/passwd\">\n\nlast"),
                  QColor(12, 34, 56), font(QStringLiteral("DejaVu Sans Mono"), [](QFont &p_Font) {
                      p_Font.setPointSizeF(11.25);
                      p_Font.setWeight(QFont::DemiBold);
                      p_Font.setStyle(QFont::StyleOblique);
                      p_Font.setFixedPitch(true);
                      p_Font.setCapitalization(QFont::AllUppercase);
                  })};
    state.titleBlockPos = QPointF(123.456789012345, -40.125);
    state.headerBlockPos = QPointF(2100.1, 3300.0000001);
    state.photo = {photoBytes(), QPointF(-812.3333333333334, 95.5), 0.41234567890123, 270.0};
    return state;
}

// The same cover with its photo zoomed, turned and mirrored.
CoverState framedState(double p_Zoom, int p_QuarterTurns, bool p_Mirrored)
{
    CoverState state = richState();
    state.photo.zoom = p_Zoom;
    state.photo.quarterTurns = p_QuarterTurns;
    state.photo.mirrored = p_Mirrored;
    return state;
}

void compareFonts(const QFont &p_Actual, const QFont &p_Expected)
{
    QCOMPARE(p_Actual.family(), p_Expected.family());
    QCOMPARE(p_Actual.styleName(), p_Expected.styleName());
    QCOMPARE(p_Actual.pointSizeF(), p_Expected.pointSizeF());
    QCOMPARE(p_Actual.pixelSize(), p_Expected.pixelSize());
    QCOMPARE(p_Actual.weight(), p_Expected.weight());
    QCOMPARE(p_Actual.style(), p_Expected.style());
    QCOMPARE(p_Actual.underline(), p_Expected.underline());
    QCOMPARE(p_Actual.overline(), p_Expected.overline());
    QCOMPARE(p_Actual.strikeOut(), p_Expected.strikeOut());
    QCOMPARE(p_Actual.kerning(), p_Expected.kerning());
    QCOMPARE(p_Actual.fixedPitch(), p_Expected.fixedPitch());
    QCOMPARE(p_Actual.stretch(), p_Expected.stretch());
    QCOMPARE(p_Actual.letterSpacingType(), p_Expected.letterSpacingType());
    QCOMPARE(p_Actual.letterSpacing(), p_Expected.letterSpacing());
    QCOMPARE(p_Actual.wordSpacing(), p_Expected.wordSpacing());
    QCOMPARE(p_Actual.capitalization(), p_Expected.capitalization());
}

void compareTexts(const CoverTextState &p_Actual, const CoverTextState &p_Expected)
{
    QCOMPARE(p_Actual.text, p_Expected.text);
    QCOMPARE(p_Actual.color.isValid(), p_Expected.color.isValid());
    QCOMPARE(p_Actual.color.rgba(), p_Expected.color.rgba());
    compareFonts(p_Actual.font, p_Expected.font);
}

// Exact comparisons throughout: the numbers must come back bit for bit.
void compareStates(const CoverState &p_Actual, const CoverState &p_Expected)
{
    compareTexts(p_Actual.title, p_Expected.title);
    compareTexts(p_Actual.subTitle, p_Expected.subTitle);
    compareTexts(p_Actual.header, p_Expected.header);
    compareTexts(p_Actual.text, p_Expected.text);
    QCOMPARE(p_Actual.titleBlockPos.x(), p_Expected.titleBlockPos.x());
    QCOMPARE(p_Actual.titleBlockPos.y(), p_Expected.titleBlockPos.y());
    QCOMPARE(p_Actual.headerBlockPos.x(), p_Expected.headerBlockPos.x());
    QCOMPARE(p_Actual.headerBlockPos.y(), p_Expected.headerBlockPos.y());
    QCOMPARE(p_Actual.photo.pos.x(), p_Expected.photo.pos.x());
    QCOMPARE(p_Actual.photo.pos.y(), p_Expected.photo.pos.y());
    QCOMPARE(p_Actual.photo.scale, p_Expected.photo.scale);
    QCOMPARE(p_Actual.photo.rotation, p_Expected.photo.rotation);
    QCOMPARE(p_Actual.photo.zoom, p_Expected.photo.zoom);
    QCOMPARE(p_Actual.photo.quarterTurns, p_Expected.photo.quarterTurns);
    QCOMPARE(p_Actual.photo.mirrored, p_Expected.photo.mirrored);
    QVERIFY(p_Actual.photo.bytes == p_Expected.photo.bytes);
}

QByteArray description()
{
    return coverDescription(richState(), QStringLiteral("photo.jpeg"));
}

// A cover whose description has one value replaced, at a path of keys.
void setAt(QJsonObject &p_Object, QStringList p_Path, const QJsonValue &p_Value)
{
    const QString key = p_Path.takeFirst();
    if (p_Path.isEmpty()) {
        p_Object.insert(key, p_Value);
        return;
    }
    QJsonObject child = p_Object.value(key).toObject();
    setAt(child, p_Path, p_Value);
    p_Object.insert(key, child);
}

QByteArray coverWith(const QByteArray &p_Description)
{
    return coverContainer(p_Description, photoBytes());
}

QByteArray coverWithValue(const QString &p_Path, const QJsonValue &p_Value)
{
    QJsonObject root = QJsonDocument::fromJson(description()).object();
    setAt(root, p_Path.split(QLatin1Char('/')), p_Value);
    return coverWith(QJsonDocument(root).toJson());
}

// The same cover with a key's JSON text replaced verbatim, for what a
// QJsonValue cannot hold.
QByteArray coverWithJsonText(const QByteArray &p_From, const QByteArray &p_To)
{
    QByteArray json = description();
    json.replace(p_From, p_To);
    return coverWith(json);
}

} // namespace

class TestCoverFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void turnsReadAsQuarters_data();
    void turnsReadAsQuarters();
    void photoIsStoredFirstEntryIsTheType();
    void everyQtWeightComesBack();
    void readsFilesOfBothBuilds_data();
    void readsFilesOfBothBuilds();
    void failedSaveKeepsTheOldFile();
    void refusesToWriteWhatItWouldNotRead_data();
    void refusesToWriteWhatItWouldNotRead();
    void refusesHostileFiles_data();
    void refusesHostileFiles();
    void refusesWhatIsNotThere();
    void refusesSpecialFiles_data();
    void refusesSpecialFiles();
    void longestTextsReadWhole();
    void largePhotoIsCheckedWhole_data();
    void largePhotoIsCheckedWhole();

private:
    QTemporaryDir m_Dir;
};

// A photo neither turned nor mirrored is written in a format that the
// Quillbay before framing reads (1.x); any other needs 2.0.
void TestCoverFile::roundTrip_data()
{
    QTest::addColumn<CoverState>("state");
    QTest::addColumn<QString>("version");
    QTest::newRow("every property changed") << richState() << "1.1";
    QTest::newRow("new cover, no photo, no colours") << CoverState() << "1.1";
    QTest::newRow("zoomed in a little") << framedState(1.0000001, 0, false) << "1.1";
    QTest::newRow("zoomed in fully") << framedState(MaxPhotoZoom, 0, false) << "1.1";
    QTest::newRow("turned right") << framedState(1.0, 1, false) << "2.0";
    QTest::newRow("mirrored") << framedState(1.0, 0, true) << "2.0";
    QTest::newRow("zoomed, turned left and mirrored") << framedState(2.75, 3, true) << "2.0";
}

void TestCoverFile::roundTrip()
{
    QFETCH(CoverState, state);
    QFETCH(QString, version);
    const QString path = m_Dir.filePath(QStringLiteral("round.quillbay"));
    QCOMPARE(writeCoverFile(path, state), QString());
    const CoverFile cover = readCoverFile(path);
    QCOMPARE(cover.error, QString());
    compareStates(cover.state, state);
    QCOMPARE(coverKind(path), CoverKind::CoverFile);
    const QJsonObject written =
        QJsonDocument::fromJson(coverDescription(state, QStringLiteral("photo.jpeg"))).object();
    QCOMPARE(written.value("version").toString(), version);
}

void TestCoverFile::turnsReadAsQuarters_data()
{
    QTest::addColumn<QJsonValue>("turn");
    QTest::addColumn<int>("quarters");
    QTest::newRow("left out") << QJsonValue(QJsonValue::Undefined) << 0;
    QTest::newRow("270") << QJsonValue(270) << 3;
    QTest::newRow("-90") << QJsonValue(-90) << 3;
    QTest::newRow("450") << QJsonValue(450) << 1;
    QTest::newRow("-720") << QJsonValue(-720) << 0;
}

// Any whole number of quarter turns, either way round, is the turn it ends at.
void TestCoverFile::turnsReadAsQuarters()
{
    QFETCH(QJsonValue, turn);
    QFETCH(int, quarters);
    QJsonObject root = QJsonDocument::fromJson(description()).object();
    QJsonObject photo = root.value("photo").toObject();
    photo.remove("turn");
    if (!turn.isUndefined())
        photo.insert("turn", turn);
    root.insert("photo", photo);
    const CoverFile cover = parseCoverFile(coverWith(QJsonDocument(root).toJson()));
    QCOMPARE(cover.error, QString());
    QCOMPARE(cover.state.photo.quarterTurns, quarters);
}

// The layout that file managers and the shared MIME database recognise,
// and the photo's bytes kept as the camera wrote them.
void TestCoverFile::photoIsStoredFirstEntryIsTheType()
{
    const QString path = m_Dir.filePath(QStringLiteral("layout.quillbay"));
    QCOMPARE(writeCoverFile(path, richState()), QString());
    const QByteArray file = readFile(path);
    QCOMPARE(file.left(4), QByteArray("PK\x03\x04"));
    QCOMPARE(qFromLittleEndian<quint16>(file.constData() + 8), quint16(0));  // stored
    QCOMPARE(qFromLittleEndian<quint16>(file.constData() + 28), quint16(0)); // no extra field
    QCOMPARE(file.mid(30, 8), QByteArray("mimetype"));
    QCOMPARE(file.mid(38, coverMimeType().size()), coverMimeType());

    // Stored means the original bytes lie in the file as one run.
    const QByteArray photo = photoBytes();
    QVERIFY(photo.size() > 100);
    QVERIFY(file.contains(photo));
    zip_error_t error;
    zip_source_t *source =
        zip_source_buffer_create(file.constData(), zip_uint64_t(file.size()), 0, &error);
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    QVERIFY(archive);
    zip_stat_t stat;
    QCOMPARE(zip_stat(archive, "photo.jpeg", 0, &stat), 0);
    QCOMPARE(stat.comp_method, zip_uint16_t(ZIP_CM_STORE));
    QCOMPARE(qint64(stat.size), qint64(photo.size()));
    QCOMPARE(QByteArray(zip_get_name(archive, 1, 0)), QByteArray("cover.json"));
    zip_discard(archive);

    // A photo and a plain ZIP are not taken for covers.
    QCOMPARE(coverKind(Fixtures + QStringLiteral("/quadrants-orientation6.jpg")), CoverKind::Other);
    const QString plainZip = m_Dir.filePath(QStringLiteral("plain.zip"));
    QVERIFY(writeFile(plainZip, zipped({{"mimetype", "application/zip", false}})));
    QCOMPARE(coverKind(plainZip), CoverKind::Other);
}

// Qt 5 weights go through the OpenType scale of the file; each of its 100
// steps must come back as itself, and the named ones must land on their
// OpenType values, which Qt 6 uses directly.
void TestCoverFile::everyQtWeightComesBack()
{
    const int maxWeight = QT_VERSION >= QT_VERSION_CHECK(6, 0, 0) ? 1000 : 99;
    const int minWeight = QT_VERSION >= QT_VERSION_CHECK(6, 0, 0) ? 1 : 0;
    for (int weight = minWeight; weight <= maxWeight; ++weight) {
        CoverState state;
        state.title.font.setWeight(QFont::Weight(weight));
        const CoverDescription back = parseCoverDescription(coverDescription(state, QString()));
        QCOMPARE(back.error, QString());
        QCOMPARE(int(back.state.title.font.weight()), weight);
    }
    const struct
    {
        QFont::Weight weight;
        int openType;
    } named[] = {{QFont::Thin, 100},   {QFont::Light, 300}, {QFont::Normal, 400},
                 {QFont::Medium, 500}, {QFont::Bold, 700},  {QFont::Black, 900}};
    for (const auto &entry : named) {
        CoverState state;
        state.title.font.setWeight(entry.weight);
        const QJsonObject root =
            QJsonDocument::fromJson(coverDescription(state, QString())).object();
        QCOMPARE(root["texts"]["title"]["font"]["weight"].toInt(), entry.openType);
    }
}

void TestCoverFile::readsFilesOfBothBuilds_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("written by the Qt 5 build") << QStringLiteral("cover-qt5.quillbay");
    QTest::newRow("written by the Qt 6 build") << QStringLiteral("cover-qt6.quillbay");
}

// The fixtures are this test's own output: with QUILLBAY_REMAKE_COVER_FIXTURES
// set, each build writes its own file into the fixture folder first.
void TestCoverFile::readsFilesOfBothBuilds()
{
    QFETCH(QString, fileName);
    const QString path = Fixtures + QLatin1Char('/') + fileName;
    const QString ownFile = QStringLiteral("cover-qt%1.quillbay").arg(QT_VERSION_MAJOR);
    if (qEnvironmentVariableIsSet("QUILLBAY_REMAKE_COVER_FIXTURES") && fileName == ownFile)
        QCOMPARE(writeCoverFile(path, richState()), QString());
    const CoverFile cover = readCoverFile(path);
    QCOMPARE(cover.error, QString());
    compareStates(cover.state, richState());
}

// A save that fails part way, here on reaching the file size limit, which
// binds root too, must leave the previous file as it was.
void TestCoverFile::failedSaveKeepsTheOldFile()
{
    const QString path = m_Dir.filePath(QStringLiteral("kept.quillbay"));
    const QByteArray previous = "the previous save";
    QVERIFY(writeFile(path, previous));
    CoverState state = richState();
    state.photo.bytes = QByteArray(256 * 1024, 'p');

    rlimit limit;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit saved = limit;
    limit.rlim_cur = 64 * 1024;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const QString error = writeCoverFile(path, state);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY2(error.contains(QLatin1String("could not be written")), qPrintable(error));
    QCOMPARE(readFile(path), previous);
    QCOMPARE(QDir(m_Dir.path()).entryList({QStringLiteral("kept*")}, QDir::Files),
             QStringList{QStringLiteral("kept.quillbay")});

    QVERIFY(!writeCoverFile(m_Dir.filePath(QStringLiteral("no/such/folder.quillbay")), richState())
                 .isEmpty());
}

void TestCoverFile::refusesToWriteWhatItWouldNotRead_data()
{
    QTest::addColumn<CoverState>("state");
    QTest::addColumn<QString>("reason");
    CoverState state = richState();
    state.text.text = QString(MaxCoverTextLength + 1, QLatin1Char('x'));
    QTest::newRow("body text too long") << state << "100001 characters";
    state = richState();
    state.titleBlockPos.setX(std::numeric_limits<double>::quiet_NaN());
    QTest::newRow("NaN position") << state << "too far";
    state = richState();
    state.header.font.setPointSizeF(1e9);
    QTest::newRow("font of 10^9 points") << state << "points";
}

void TestCoverFile::refusesToWriteWhatItWouldNotRead()
{
    QFETCH(CoverState, state);
    QFETCH(QString, reason);
    const QString path = m_Dir.filePath(QStringLiteral("refused.quillbay"));
    const QString error = writeCoverFile(path, state);
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(!QFile::exists(path));
}

void TestCoverFile::refusesHostileFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    // A few words that the reason must hold, so that the user learns what is wrong.
    QTest::addColumn<QString>("reason");

    const QByteArray cover = coverWith(description());
    QTest::newRow("empty file") << QByteArray() << "empty";
    QTest::newRow("a photo") << photoBytes() << "not a Quillbay cover";
    QTest::newRow("plain ZIP without mimetype")
        << zipped({{"cover.json", description(), true}}) << "does not start with";
    QTest::newRow("mimetype compressed")
        << zipped({{"mimetype", coverMimeType(), true}, {"cover.json", description(), true}})
        << "does not start with";
    QTest::newRow("another document type")
        << zipped({{"mimetype", "application/vnd.oasis.opendocument.text", false}})
        << "application/vnd.oasis.opendocument.text";
    QTest::newRow("truncated to half") << cover.left(cover.size() / 2) << "incomplete";
    QTest::newRow("last byte missing") << cover.left(cover.size() - 1) << "incomplete";
    QTest::newRow("photo bytes flipped")
        << QByteArray(cover).replace(photoBytes().mid(200, 40), QByteArray(40, '\0')) << "damaged";
    QTest::newRow("no description")
        << zipped({{"mimetype", coverMimeType(), false}}) << "no description";
    QTest::newRow("description bomb, 9 MB of blanks")
        << zipped({{"mimetype", coverMimeType(), false},
                   {"cover.json", QByteArray(9 * 1024 * 1024, ' ') + description(), true}})
        << "would unpack to 9.0 MB";
    QTest::newRow("photo declaring 768 MB")
        << withDeclaredSize(cover, "photo.jpeg", 768u * 1024 * 1024) << "would unpack to 768.0 MB";
    QTest::newRow("description larger than declared")
        << withDeclaredSize(cover, "cover.json", 10) << "declared";
    QTest::newRow("text of 100 MB")
        << coverWithJsonText("\"  leading", "\"" + QByteArray(100 * 1024 * 1024, 'x'))
        << "would unpack";
    QTest::newRow("entry named ../../x") << zipped({{"mimetype", coverMimeType(), false},
                                                    {"cover.json", description(), true},
                                                    {"../../x", "owned", false}})
                                         << "../../x";
    QTest::newRow("absolute entry name") << zipped({{"mimetype", coverMimeType(), false},
                                                    {"cover.json", description(), true},
                                                    {"/tmp/x", "owned", false}})
                                         << "/tmp/x";
    QList<Entry> many{{"mimetype", coverMimeType(), false}, {"cover.json", description(), true}};
    for (int extra = 0; extra < MaxCoverEntries; ++extra)
        many.append({"extra" + QByteArray::number(extra), "", false});
    QTest::newRow("too many entries") << zipped(many) << "entries";
    QTest::newRow("missing photo entry")
        << zipped({{"mimetype", coverMimeType(), false}, {"cover.json", description(), true}})
        << "photo.jpeg";
    QTest::newRow("description not JSON") << coverWith("{\"version\": \"1.0\", ") << "damaged";
    QTest::newRow("newer major version") << coverWithValue("version", "3.0") << "3.0";
    QTest::newRow("version not a number") << coverWithValue("version", "one") << "one";
    QTest::newRow("text is a number") << coverWithValue("texts/title/text", 42) << "not text";
    QTest::newRow("texts is a list")
        << coverWithValue("texts", QJsonArray{1, 2}) << "not a group of values";
    QTest::newRow("colour is a string")
        << coverWithValue("texts/header/color", "red") << "not a group of values";
    QTest::newRow("colour channel 300")
        << coverWithValue("texts/body/color/red", 300) << "from 0 to 255";
    QTest::newRow("colour alpha -1")
        << coverWithValue("texts/body/color/alpha", -1) << "from 0 to 255";
    QTest::newRow("colour channel fractional")
        << coverWithValue("texts/body/color/green", 1.5) << "whole number";
    QTest::newRow("position is a string")
        << coverWithValue("blocks/title/x", "12") << "not a number";
    // JSON has no NaN; a writer that had one would write null.
    QTest::newRow("NaN position written as null")
        << coverWithValue("photo/y", QJsonValue::Null) << "not a number";
    QTest::newRow("huge position") << coverWithValue("blocks/header/y", 1e300) << "too far";
    QTest::newRow("overflowing position")
        << coverWithJsonText("\"rotation\": 270", "\"rotation\": 1e999") << "illegal number";
    QTest::newRow("font of 10^9 points")
        << coverWithValue("texts/title/font/pointSize", 1e9) << "1e+09 points";
    QTest::newRow("font of 0 points")
        << coverWithValue("texts/title/font/pointSize", 0) << "0 points";
    QTest::newRow("font of 10^9 pixels")
        << coverWithValue("texts/subtitle/font/pixelSize", 1e9) << "1000000000 pixels";
    QTest::newRow("font weight 5000")
        << coverWithValue("texts/title/font/weight", 5000) << "weight";
    QTest::newRow("font family of 1000 characters")
        << coverWithValue("texts/header/font/family", QString(1000, QLatin1Char('F')))
        << "font name";
    QTest::newRow("font underline a string")
        << coverWithValue("texts/title/font/underline", "yes") << "true or false";
    QTest::newRow("letter spacing of 10^6")
        << coverWithValue("texts/title/font/letterSpacing/value", 1e6) << "spacing";
    QTest::newRow("photo scale 0") << coverWithValue("photo/scale", 0) << "scale";
    QTest::newRow("photo scale negative") << coverWithValue("photo/scale", -2) << "scale";
    QTest::newRow("photo entry a number") << coverWithValue("photo/entry", 7) << "not text";
    QTest::newRow("zoom NaN written as null")
        << coverWithValue("photo/zoom", QJsonValue::Null) << "the photo's zoom is not a number";
    QTest::newRow("zoom infinite")
        << coverWithJsonText("\"rotation\": 270", "\"rotation\": 270, \"zoom\": 1e999")
        << "illegal number";
    QTest::newRow("zoom below the fit") << coverWithValue("photo/zoom", 0.5) << "zoom of 0.5";
    QTest::newRow("zoom beyond 8 times the fit")
        << coverWithValue("photo/zoom", 8.01) << "zoom of 8.01";
    QTest::newRow("zoom a string") << coverWithValue("photo/zoom", "2") << "not a number";
    QTest::newRow("turn of 45 degrees") << coverWithValue("photo/turn", 45) << "not a quarter turn";
    QTest::newRow("turn of 90.5 degrees")
        << coverWithValue("photo/turn", 90.5) << "not a quarter turn";
    QTest::newRow("turn of 10^300 degrees")
        << coverWithValue("photo/turn", 1e300) << "not a quarter turn";
    QTest::newRow("turn NaN written as null")
        << coverWithValue("photo/turn", QJsonValue::Null) << "the photo's turn is not a number";
    QTest::newRow("mirror a string") << coverWithValue("photo/mirror", "yes") << "true or false";
    QTest::newRow("mirror a number") << coverWithValue("photo/mirror", 1) << "true or false";
    QTest::newRow("mirror null") << coverWithValue("photo/mirror", QJsonValue::Null)
                                 << "true or false";
    QTest::newRow("body text 100001 characters")
        << coverWithValue("texts/body/text", QString(MaxCoverTextLength + 1, QLatin1Char('x')))
        << "100001 characters";

    // What no cover's writer makes, even where libzip would read it.
    const QList<Entry> entries{{"mimetype", coverMimeType(), false},
                               {"cover.json", description(), true},
                               {"photo.jpeg", photoBytes(), false}};
    QTest::newRow("photo packed with bzip2")
        << zippedWithMethod(entries, "photo.jpeg", ZIP_CM_BZIP2)
        << "“photo.jpeg” is packed with bzip2";
    QTest::newRow("photo entry of 0 bytes")
        << coverContainer(description(), QByteArray()) << "“photo.jpeg” is empty";
    QTest::newRow("photo entry names the mimetype")
        << coverWithValue("photo/entry", "mimetype") << "“mimetype” as its photo";
    QTest::newRow("photo entry names the description")
        << coverWithValue("photo/entry", "cover.json") << "“cover.json” as its photo";

    // Reasons that name the fault, not what it resembles.
    QTest::newRow("two entries of one name")
        << withRenamedEntry(zipped({{"mimetype", coverMimeType(), false},
                                    {"cover.json", description(), true},
                                    {"photo.jpeg", photoBytes(), false},
                                    {"photo.jpfg", "second", false}}),
                            "photo.jpfg", "photo.jpeg")
        << "two entries of the same name";
    QTest::newRow("cut inside the first header") << cover.left(20) << "cut off after 20 bytes";
    QTest::newRow("cut inside the file type") << cover.left(50) << "cut off after 50 bytes";
    QTest::newRow("zip64 photo declaring a terabyte")
        << withZip64Size(cover, "photo.jpeg", 1ULL << 40) << "“photo.jpeg” declares";
}

void TestCoverFile::refusesHostileFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    const CoverFile cover = parseCoverFile(file);
    QVERIFY2(cover.error.contains(reason), qPrintable(cover.error));
    QVERIFY(cover.state.photo.bytes.isEmpty());

    // Through the file, as the program reads it.
    const QString path = m_Dir.filePath(QStringLiteral("hostile.quillbay"));
    QVERIFY(writeFile(path, file));
    QCOMPARE(readCoverFile(path).error, cover.error);
}

void TestCoverFile::refusesWhatIsNotThere()
{
    QVERIFY(readCoverFile(m_Dir.filePath(QStringLiteral("missing.quillbay")))
                .error.contains(QLatin1String("does not exist")));
    QVERIFY(readCoverFile(m_Dir.path()).error.contains(QLatin1String("folder")));
    QCOMPARE(coverKind(m_Dir.filePath(QStringLiteral("missing.quillbay"))), CoverKind::Other);

    // Refused by its size alone, before a byte of it is read (a sparse file).
    QFile huge(m_Dir.filePath(QStringLiteral("huge.quillbay")));
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(MaxCoverFileBytes + 1));
    huge.close();
    QVERIFY(readCoverFile(huge.fileName()).error.contains(QLatin1String("more than a cover")));
}

void TestCoverFile::refusesSpecialFiles_data()
{
    QTest::addColumn<SpecialFile>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("link to /dev/zero") << SpecialFile::LinkToDevZero << "not a regular file";
    QTest::newRow("named pipe, no writer") << SpecialFile::NamedPipe << "not a regular file";
    QTest::newRow("socket") << SpecialFile::Socket << "not a regular file";
    QTest::newRow("folder named as a cover") << SpecialFile::Folder << "folder";
}

// Each is refused at once: the pipe is never waited on, the device never read.
void TestCoverFile::refusesSpecialFiles()
{
    QFETCH(SpecialFile, kind);
    QFETCH(QString, reason);
    const QString path = m_Dir.filePath(QStringLiteral("special%1.quillbay").arg(int(kind)));
    QVERIFY(makeSpecialFile(kind, path));
    QCOMPARE(coverKind(path), CoverKind::Other);
    const QString error = readCoverFile(path).error;
    QVERIFY2(error.contains(reason), qPrintable(error));
}

// The format's longest texts, all four at once, of a character that JSON
// writes escaped in six bytes: the description's own limit must hold them.
void TestCoverFile::longestTextsReadWhole()
{
    CoverState state = richState();
    for (CoverTextState *text : {&state.title, &state.subTitle, &state.header, &state.text})
        text->text = QString(MaxCoverTextLength, QChar(0x0001));
    const QString path = m_Dir.filePath(QStringLiteral("longest.quillbay"));
    QCOMPARE(writeCoverFile(path, state), QString());
    const CoverFile cover = readCoverFile(path);
    QCOMPARE(cover.error, QString());
    compareStates(cover.state, state);
}

void TestCoverFile::largePhotoIsCheckedWhole_data()
{
    QTest::addColumn<double>("damagedAt");
    QTest::newRow("intact") << -1.0;
    QTest::newRow("first byte damaged") << 0.0;
    QTest::newRow("first half damaged") << 0.25;
    QTest::newRow("middle byte damaged") << 0.5;
    QTest::newRow("second half damaged") << 0.75;
    QTest::newRow("last byte damaged") << 1.0;
}

// A camera-sized photo entry has its CRC summed in parts; a damaged byte in
// any of them refuses the cover, and an intact one reads back byte for byte.
void TestCoverFile::largePhotoIsCheckedWhole()
{
    QFETCH(double, damagedAt);
    QByteArray photo = photoBytes();
    quint32 noise = 7;
    while (photo.size() < 6 * 1024 * 1024 + 1) {
        noise = noise * 1664525u + 1013904223u;
        photo.append(char(noise >> 24));
    }
    QByteArray file = coverContainer(description(), photo);
    if (damagedAt >= 0) {
        const int at = file.indexOf(photo) + int(damagedAt * (photo.size() - 1));
        file[at] = char(~file.at(at));
    }
    const QString path = m_Dir.filePath(QStringLiteral("large.quillbay"));
    QVERIFY(writeFile(path, file));
    for (const CoverFile &cover : {parseCoverFile(file), readCoverFile(path)}) {
        if (damagedAt >= 0) {
            QVERIFY2(cover.error.contains("CRC"), qPrintable(cover.error));
            QVERIFY(cover.state.photo.bytes.isEmpty());
        } else {
            QCOMPARE(cover.error, QString());
            QVERIFY(cover.state.photo.bytes == photo);
        }
    }
}

QTEST_MAIN(TestCoverFile)
#include "tst_coverfile.moc"

// The zone file import through the fake server: the file-kind test and the fee forms, the import
// dialog (a pasted text, a picked file, files refused), the parse, the preview and applying it
// as one step, with new zones made once per name and a failed creation tried again.
#include "app_language.h"
#include "held_pool.h"
#include "kit_test_theme.h"
#include "test_file_dialogs.h"
#include "test_main.h"
#include "test_waits.h"
#include "ui/delivery/zone_import.h"
#include "zone_dialogs_fixture.h"

#include <cmath>

#include <QCheckBox>
#include <QLineEdit>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace zone_test;

namespace {
// Drives the zone import from a file's text to changed areas on the map. ImportPage opens the
// editor over a fake server; a test puts the parse answer into parsed before pressing the parse
// button. importText pastes and sends a text, preview also waits for the preview panel, and
// applying creates the zones still missing and then puts the polygons in. The tests look at the
// requests sent, the message shown and the screen's own fields. The file name test and the fee
// forms are tried separately, without a page.
const QString kParsePath = u"/api/v1/restaurants/r2/delivery-map/parse"_s;

// The newZone part of a parsed polygon. The fee is text as a file may spell it: "1 200" here has
// to be sent as "1200".
QJsonObject proposal(const QString& name, const QString& fee, const QString& color) {
    return {{"name", name}, {"fee", fee}, {"color", color}};
}
// Points are latitude, then longitude. This rectangle and the next two lie apart from one another,
// and their borders do not cross themselves.
const QJsonArray kNorth = ring({{43.30, 76.90}, {43.32, 76.90}, {43.32, 76.94}, {43.30, 76.94}});
const QJsonArray kSouth = ring({{43.10, 76.90}, {43.12, 76.90}, {43.12, 76.94}, {43.10, 76.94}});
const QJsonArray kWest = ring({{43.20, 76.70}, {43.22, 76.70}, {43.22, 76.74}, {43.20, 76.74}});
// The corners are visited out of order, so the first and third sides cross at 43.05, 76.05. It has
// four different points, so the crossing is the reason to refuse it.
const QJsonArray kBow = ring({{43.0, 76.0}, {43.1, 76.1}, {43.0, 76.1}, {43.1, 76.0}});

// The editor over a map whose zone "Центр" has three parts; creations answer a zone named as
// asked and put it into the map, as the server does, unless a name is to be refused.
struct ImportPage : EditorPage {
    // Read when the parse request arrives, not when the handler is set up, so a test may fill it
    // after opening the page.
    QJsonObject parsed;
    QStringList refusedNames;
    // Counts successful creations. A refusal returns before it is raised, so the ids run new-1,
    // new-2 with no gap for a failed try.
    int made = 0;
    TestFileDialogs dialogs;

    explicit ImportPage(QJsonObject given = sampleMap()) : EditorPage({1200, 800}, std::move(given)) {
        f->controller->setFileDialogs(&dialogs);
        f->server.on("POST", kParsePath, [this](const FakeRequest&) { return FakeResponse::json(parsed); });
        f->server.on("POST", kZonesPath, [this](const FakeRequest& request) {
            const QJsonObject body = request.json().toObject();
            if (refusedNames.contains(body.value("name").toString()))
                return FakeResponse::error(409, u"CONFLICT"_s, u"Не создана"_s);
            ++made;
            const QString id = u"new-"_s + QString::number(made);
            const QJsonObject zone{{"id", id},
                                   {"code", id.toUpper()},
                                   {"name", body.value("name")},
                                   {"color", body.value("color")},
                                   {"fee", body.value("fee")}};
            // Values taken out of a QJsonObject are copies, so the longer array has to be put back
            // or map would not have the new zone.
            QJsonArray zones = map.value("zones").toArray();
            zones.append(zone);
            map.insert("zones", zones);
            return FakeResponse::json(zone);
        });
    }
    // The file's text pasted and parsed into the preview.
    void importText(const QString& text = u"{}"_s) {
        // Ends with the press of the parse button and does not wait for the preview, because the
        // border test has to look at the screen while the check is held up.
        press(u"importFile"_s);
        QTRY_VERIFY(inOpenDialog(u"importContent"_s));
        auto* content = qobject_cast<QPlainTextEdit*>(inOpenDialog(u"importContent"_s));
        content->setPlainText(text);
        answer(u"parseFile"_s);
    }
    // The preview as the user sees it: the panel is laid in when the mode changes and shown on
    // a later turn of the event loop.
    void preview(const QString& text = u"{}"_s) {
        importText(text);
        QTRY_COMPARE(screen->_mode, ZoneEditMode::importPreview);
        QTRY_VERIFY(shows(u"importPreview"_s));
    }
    QList<FakeRequest> creations() const { return requestlog::to(f->server, kZonesPath); }
    // One id for each area, in the order of the list, so a zone with three parts appears three
    // times.
    QStringList zonesOfAreas() const {
        QStringList ids;
        for (const ZoneArea& area : std::as_const(screen->_areas))
            ids.append(area.zoneId);
        return ids;
    }
};

// Adds two parts of z1 after the areas of the sample map, so that applying has several parts to
// replace with one.
QJsonObject threePartsOfCentre() {
    QJsonObject map = sampleMap();
    QJsonArray areas = map.value("areas").toArray();
    areas.append(QJsonObject{{"zoneId", "z1"}, {"polygon", kNorth}});
    areas.append(QJsonObject{{"zoneId", "z1"}, {"polygon", kSouth}});
    map.insert("areas", areas);
    return map;
}
} // namespace

class ZoneImportPartsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The part after the last dot decides, in any letter case: zones.2024.json passes and kml.txt
    // does not. A name without a dot is taken whole, so plain kml passes too.
    void zoneFileKinds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("zoneFile");
        QTest::newRow("kml in capitals") << u"ЗОНЫ.KML"_s << true;
        QTest::newRow("json") << u"zones.2024.json"_s << true;
        QTest::newRow("geojson") << u"zones.GeoJSON"_s << true;
        QTest::newRow("another kind") << u"zones.kmz"_s << false;
        QTest::newRow("no dot") << u"kml"_s << true;
        QTest::newRow("a text file") << u"kml.txt"_s << false;
    }
    void zoneFileKinds() {
        QFETCH(QString, name);
        QFETCH(bool, zoneFile);
        QCOMPARE(isZoneFile(name), zoneFile);
    }

    // accepted is what isWholeFee says of the typed text, and sent is what _sum makes of it, for
    // refused fees too: spaces go and a comma becomes a dot. A fraction of zeros counts as whole,
    // so "500,00" passes as 500.00. Twelve digits pass and thirteen do not. The 40-digit row is
    // past what a 64-bit integer holds and still has to come out digit for digit.
    void newZoneFees_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("sent");
        QTest::newRow("a thousands space") << u" 1 200 "_s << true << u"1200"_s;
        QTest::newRow("zero") << u"0"_s << true << u"0"_s;
        QTest::newRow("zero fraction") << u"500,00"_s << true << u"500.00"_s;
        QTest::newRow("a fraction") << u"12.5"_s << false << u"12.5"_s;
        QTest::newRow("a fraction with a comma") << u"12,5"_s << false << u"12.5"_s;
        QTest::newRow("negative") << u"-5"_s << false << u"-5"_s;
        QTest::newRow("empty") << u""_s << false << u""_s;
        QTest::newRow("twelve digits") << u"999 999 999 999"_s << true << u"999999999999"_s;
        QTest::newRow("thirteen digits") << u"9999999999999"_s << false << u"9999999999999"_s;
        QTest::newRow("40 digits") << QString(40, u'9') << false << QString(40, u'9');
    }
    void newZoneFees() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, sent);
        QCOMPARE(isWholeFee(typed), accepted);
        QCOMPARE(_sum(typed), sent);
    }
};

class ZoneImportDialogTest : public QObject {
    Q_OBJECT
    QTemporaryDir _dir;

    // Returns an empty path when the file cannot be opened, which the caller checks. The bytes are
    // flushed when out is destroyed on return, before the path is used.
    QString file(const QString& name, const QByteArray& bytes) const {
        QFile out(_dir.filePath(name));
        if (!out.open(QIODevice::WriteOnly))
            return {};
        out.write(bytes);
        return out.fileName();
    }

private Q_SLOTS:
    void aPastedTextIsSentAsTyped() {
        ImportPage p;
        p.open();
        p.parsed = {{"items", QJsonArray()}, {"branchPoint", QJsonValue::Null}};
        p.press(u"importFile"_s);
        QTRY_VERIFY(p.inOpenDialog(u"importContent"_s));
        auto* content = qobject_cast<QPlainTextEdit*>(p.inOpenDialog(u"importContent"_s));
        auto* parse = qobject_cast<TabroButton*>(p.inOpenDialog(u"parseFile"_s));
        // The parse button has no action until the text holds something besides spaces, tabs and
        // line breaks. The spaces around real text are not trimmed from what is sent.
        QVERIFY(!parse->params().action);
        content->setPlainText(u"   \n\t "_s);
        QVERIFY(!parse->params().action);
        const QString text = u"\n  {\"type\": \"FeatureCollection\"}  \n"_s;
        content->setPlainText(text);
        QVERIFY(parse->params().action);
        p.answer(u"parseFile"_s);
        QTRY_COMPARE(requestlog::to(p.f->server, kParsePath).size(), 1);
        QCOMPARE(requestlog::to(p.f->server, kParsePath)[0].json().toObject(),
                 (QJsonObject{{"content", text}}));
        // No polygons: said so, and the editor stays as it was.
        QTRY_COMPARE(p.message(), u"В файле нет зон"_s);
        QCOMPARE(p.screen->_mode, ZoneEditMode::view);
        QVERIFY(p.dialogs.asked().isEmpty());
    }

    void aPickedFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("kml in capitals")
            << u"ЗОНЫ.KML"_s << QByteArray("<kml>Центр</kml>") << u"<kml>Центр</kml>"_s << QString();
        // Each byte that is not valid UTF-8 shows as one replacement character, and the file is
        // still taken.
        QTest::newRow("bad UTF-8 replaced") << u"zones.json"_s << QByteArray("{\"a\":\"\xff\xfe\"}")
                                            << u"{\"a\":\"\ufffd\ufffd\"}"_s << QString();
        QTest::newRow("another kind") << u"zones.kmz"_s << QByteArray("PK") << QString()
                                      << u"Это не файл зон. Выберите файл .kml, .geojson или .json"_s;
        // One byte over zoneFileCap is the smallest size that has to be refused.
        QTest::newRow("over 10 MB") << u"huge.geojson"_s << QByteArray(zoneFileCap + 1, ' ') << QString()
                                    << appStrings().delivery().zoneFileTooLarge();
    }
    void aPickedFile() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        ImportPage p;
        p.open();
        const QString path = file(name, bytes);
        QVERIFY(!path.isEmpty());
        // The fake file dialog gets its answer before the button is pressed, because the press is
        // what asks for it.
        p.dialogs.setNextFileName(path);
        p.press(u"importFile"_s);
        QTRY_VERIFY(p.inOpenDialog(u"pickFile"_s));
        p.answer(u"pickFile"_s);
        QTRY_COMPARE(p.dialogs.asked().size(), 1);
        QVERIFY(p.dialogs.asked()[0].request.filter.contains(u"*.kml"_s));
        auto* content = qobject_cast<QPlainTextEdit*>(p.inOpenDialog(u"importContent"_s));
        auto* dialog = p.inOpenDialog(u"importDialog"_s);
        // For a refused file the expected text is empty, which is already true at the start, so it
        // is the wait for the message that shows the refusal.
        QTRY_COMPARE(content->toPlainText(), shown);
        QTRY_COMPARE(DialogHost::message(dialog), message);
        if (message.isEmpty())
            QCOMPARE(qobject_cast<QLabel*>(p.inOpenDialog(u"pickedFile"_s))->text(), name);
        // Picking a file sends nothing to the server; that takes a press of the parse button.
        QVERIFY(requestlog::to(p.f->server, kParsePath).isEmpty());
        p.answer(u"cancelParse"_s);
    }
};

class ZoneImportApplyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A matched zone with three parts gets the file's one polygon; "Центр" and "центр" make one
    // new zone; a polygon with a problem, and one whose border crosses itself, stay out.
    void applyingTheFile() {
        ImportPage p(threePartsOfCentre());
        p.open();
        const QString crossing = appStrings().delivery().fileBorderCrosses();
        // The names of the preview's fields end in a polygon's place in this array: 0 is matched
        // to z1, 1 and 2 propose new zones, 3 has the server's problem and 4 crosses itself.
        // Polygon 1 has one colour in its proposal, #FF931E, and another of its own, #ED4543; the
        // created zone must take the proposal's.
        p.parsed = {
            {"items",
             QJsonArray{
                 filePolygon("Центр", kWest, {{"zoneId", "z1"}, {"text", "Центр (старый)"}}),
                 filePolygon("Юг", kSouth,
                             {{"newZone", proposal("Юг", "1 200", "#FF931E")}, {"color", "#ED4543"}}),
                 filePolygon("юг", kNorth, {{"newZone", proposal("юг", "900", "#1E98FF")}}),
                 filePolygon("Линия", ring({{43.1, 76.1}, {43.2, 76.2}}), {{"problem", "Меньше трёх точек"}}),
                 filePolygon("Бант", kBow, {{"zoneId", "z2"}})}},
            {"branchPoint", QJsonObject{{"lat", 43.0}, {"lng", 76.0}, {"name", "Кухня"}}}};
        p.preview();
        // The branch has its point: the file's is not offered.
        QVERIFY(!p.screen->_filePoint);
        QVERIFY(!p.shows(u"fileBranchPoint"_s));
        QCOMPARE(p.text(u"previewText-0"_s), u"В файле: Центр (старый)"_s);
        QVERIFY(!p.find(u"previewText-1"_s));
        QCOMPARE(p.text(u"previewProblem-3"_s), u"Меньше трёх точек"_s);
        QCOMPARE(p.text(u"previewProblem-4"_s), crossing);
        for (int i : {3, 4}) {
            QVERIFY(!p.enabled(u"include-"_s + QString::number(i)));
            QVERIFY(!p.screen->_preview[i].include);
        }
        QVERIFY(p.shows(u"newZoneName-1"_s));
        QVERIFY(!p.shows(u"newZoneName-0"_s));
        QCOMPARE(p.need<TabroSelect>(u"previewZone-1"_s)->shownText(), u"Создать зону «Юг»"_s);
        // The two typed names differ in letter case alone, so they must lead to one creation, with
        // the first line's fee of 1200 and not the second's 900. Both polygons then belong to
        // new-1.
        p.type(u"newZoneName-1"_s, u"Центр-Юг"_s);
        QCOMPARE(p.need<TabroSelect>(u"previewZone-1"_s)->shownText(), u"Создать зону «Центр-Юг»"_s);
        p.type(u"newZoneName-2"_s, u"центр-юг"_s);
        const QList<ZoneArea> before = p.screen->_areas;
        const std::optional<GeoPoint> pointBefore = p.screen->_branchPoint;
        p.press(u"applyImport"_s);
        QTRY_COMPARE(p.screen->_mode, ZoneEditMode::view);
        const QList<FakeRequest> made = p.creations();
        QCOMPARE(made.size(), 1);
        QCOMPARE(made[0].json().toObject(),
                 (QJsonObject{
                     {"restaurantId", "r2"}, {"name", "Центр-Юг"}, {"color", "#FF931E"}, {"fee", "1200"}}));
        QCOMPARE(p.message(),
                 u"Создано новых зон: 1. Зоны из файла подставлены. Проверьте и нажмите «Сохранить карту»"_s);
        // z2 and the switched-off zone keep their parts; z1's three go for the file's one.
        QCOMPARE(p.zonesOfAreas(), (QStringList{u"z2"_s, u"z3"_s, u"z1"_s, u"new-1"_s, u"new-1"_s}));
        // Index 2 is the new part of z1: the four points of kWest, the first at longitude 76.70.
        QCOMPARE(p.screen->_areas[2].polygon.size(), 4);
        QCOMPARE(p.screen->_areas[2].polygon[0].lng, 76.70);
        QVERIFY(p.screen->_map->zone(u"new-1"_s));
        QVERIFY(p.screen->_preview.isEmpty());
        // One step: undo gives back the areas and the point as they were.
        p.press(u"undoStep"_s);
        QVERIFY(_sameAreas(p.screen->_areas, before));
        QVERIFY(_samePoint(p.screen->_branchPoint, pointBefore));
    }

    // A change of language or theme keeps the preview with what was typed and where: only its
    // words change.
    void aSwitchKeepsThePreview() {
        ImportPage p;
        p.open();
        p.parsed = {{"items", QJsonArray{filePolygon("Юг", kSouth, {{"newZone", proposal("Юг", "1 200", "#FF931E")}})}}};
        p.preview();
        // A QPointer turns null when its widget is destroyed, so the checks below can tell a kept
        // widget from one rebuilt with the same text. Focus is compared as well, since a rebuilt
        // field would not have it.
        const QPointer<QWidget> preview = p.find(u"importPreview"_s);
        const QPointer<QLineEdit> name = p.need<QLineEdit>(u"newZoneName-0"_s);
        p.type(u"newZoneName-0"_s, u"Юг-2"_s);
        name->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), name.data());
        const auto same = [&] {
            QVERIFY(preview && preview->isVisible());
            QCOMPARE(p.find<QLineEdit>(u"newZoneName-0"_s), name.data());
            QCOMPARE(name->text(), u"Юг-2"_s);
            QCOMPARE(QApplication::focusWidget(), name.data());
        };

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        same();
        const DeliveryTexts& kk = appStrings().delivery();
        // The option is a phrase with the typed name in it: the phrase changes to Kazakh and the
        // name stays Юг-2.
        QCOMPARE(p.need<TabroSelect>(u"previewZone-0"_s)->shownText(), kk.createZoneOption(u"Юг-2"_s));
        QCOMPARE(p.find<TabroButton>(u"applyImport"_s)->params().label, kk.apply());

        kitTestTheme(TabroBrightness::dark);
        // The guard puts the default test theme back when the function ends, after a failed check
        // too, so that tests running later do not inherit the dark one.
        const auto lightAgain = qScopeGuard([] { kitTestTheme(); });
        QVERIFY(queuedWorkDone());
        same();
    }

    void thePointAlone() {
        // Without "center" the branch has no point, so the file's point is offered;
        // applyingTheFile covers the case where the branch already has one.
        QJsonObject noPoint = sampleMap();
        noPoint.remove("center");
        ImportPage p(noPoint);
        p.open();
        p.parsed = {{"items", QJsonArray{filePolygon("Центр", kWest, {{"zoneId", "z1"}})}},
                    {"branchPoint", QJsonObject{{"lat", 43.25}, {"lng", 76.95}, {"name", "Кухня"}}}};
        p.preview();
        QCOMPARE(p.text(u"fileBranchPoint"_s), u"Поставить точку филиала из файла: Кухня"_s);
        // Unticking the one polygon leaves the point as the only change, and apply has to stay
        // enabled for it. The test never ticks the point itself, so it is taken by default.
        p.press(u"include-0"_s);
        QVERIFY(!p.screen->_preview[0].include);
        QVERIFY(p.enabled(u"applyImport"_s));
        const QList<ZoneArea> before = p.screen->_areas;
        p.press(u"applyImport"_s);
        QTRY_COMPARE(p.screen->_mode, ZoneEditMode::view);
        QVERIFY(_sameAreas(p.screen->_areas, before));
        QVERIFY(_samePoint(p.screen->_branchPoint, GeoPoint{43.25, 76.95}));
        QCOMPARE(p.message(), u"Зоны из файла подставлены. Проверьте и нажмите «Сохранить карту»"_s);
        QVERIFY(p.creations().isEmpty());
    }

    // The file's borders are checked off the window's thread: with the thread pool held the
    // parsed file waits for its check; let go, a crossing border, a plain one and a closed ring
    // (its first point repeated at the end) each get their answer. A border of more points than
    // the editor takes is refused before any check, though it does not cross itself.
    void bordersAreCheckedOffTheWindowsThread() {
        QJsonArray closed = kNorth;
        closed.append(kNorth.first());
        constexpr int kLimit = 8; // the screen's own is tens of thousands
        // i runs from 0 to 8, which gives nine points, one over the limit of 8, on a circle that
        // does not cross itself. A refusal can therefore come from the count alone. The closed
        // ring has five points and stays under the limit.
        QJsonArray circle;
        for (int i = 0; i <= kLimit; ++i) {
            const double a = 2 * M_PI * double(i) / double(kLimit + 1);
            circle.append(QJsonArray{43.25 + 0.01 * std::sin(a), 76.9 + 0.01 * std::cos(a)});
        }
        ImportPage p;
        p.open();
        p.screen->_maxFileBorderPoints = kLimit;
        p.parsed = {{"items", QJsonArray{filePolygon("Запад", kWest, {{"zoneId", "z1"}}),
                                         filePolygon("Бант", kBow, {{"zoneId", "z1"}}),
                                         filePolygon("Кольцо", closed, {{"zoneId", "z2"}}),
                                         filePolygon("Круг", circle, {{"zoneId", "z2"}})}},
                    {"branchPoint", QJsonValue::Null}};
        // The pool has to be held before the text is sent. The answer is then in and the waiting
        // events have run, yet the mode is still view. Were the borders checked on the window's
        // thread, the preview could already be open at that point.
        HeldPool pool;
        p.importText();
        QTRY_COMPARE(requestlog::to(p.f->server, kParsePath).size(), 1);
        QVERIFY(allAnswered(*p.f->controller->api().client()));
        QCoreApplication::processEvents();
        QCOMPARE(p.screen->_mode, ZoneEditMode::view);
        pool.release();
        QTRY_COMPARE(p.screen->_mode, ZoneEditMode::importPreview);
        QVERIFY(!p.find(u"previewProblem-0"_s));
        QCOMPARE(p.text(u"previewProblem-1"_s), appStrings().delivery().fileBorderCrosses());
        QVERIFY(!p.find(u"previewProblem-2"_s));
        QVERIFY(p.screen->_preview[0].include && p.screen->_preview[2].include);
        // The 8 in the message is the limit set above, so the text follows _maxFileBorderPoints.
        QCOMPARE(p.text(u"previewProblem-3"_s),
                 u"В границе из файла больше 8 точек: такую зону не подставить. Упростите её в файле"_s);
        QVERIFY(!p.screen->_preview[3].include);
    }

    void nothingToApply() {
        ImportPage p;
        p.open();
        // The first border is a sound rectangle, so the server's problem text alone keeps it out.
        // The second has no problem but no zone to go to either, so nothing is left to apply.
        p.parsed = {{"items", QJsonArray{filePolygon("Линия", kWest, {{"problem", "Не полигон"}}),
                                         filePolygon("Без зоны", kNorth)}},
                    {"branchPoint", QJsonValue::Null}};
        p.preview();
        QVERIFY(!p.enabled(u"applyImport"_s));
        // A line without a zone or a proposal starts unticked; choosing a zone ticks it.
        QVERIFY(!p.screen->_preview[1].include);
        QCOMPARE(p.need<TabroSelect>(u"previewZone-1"_s)->shownText(), u"Зона не определена: выберите"_s);
        // A combo box sends activated when the user picks an item and not when code sets the
        // index, so the signal is sent by hand.
        auto* choice = p.need<TabroSelect>(u"previewZone-1"_s)->combo();
        Q_EMIT choice->activated(choice->findText(u"Восток"_s));
        QTRY_VERIFY(p.screen->_preview[1].include);
        QCOMPARE(p.screen->_preview[1].zoneId, u"z2"_s);
        QVERIFY(p.enabled(u"applyImport"_s));
        p.press(u"cancelImport"_s);
        QCOMPARE(p.screen->_mode, ZoneEditMode::view);
        // Cancelling leaves no undo step, because the preview has not touched the map's areas.
        QVERIFY(p.screen->_undoStack.isEmpty());
    }

    void newZonesAreCheckedFirst_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << u"  "_s << u"500"_s << u"Укажите название новой зоны"_s;
        QTest::newRow("a fraction") << u"Юг"_s << u"500,5"_s << u"Укажите стоимость доставки для зоны «Юг»"_s;
        QTest::newRow("negative") << u"Юг"_s << u"-1"_s << u"Укажите стоимость доставки для зоны «Юг»"_s;
        QTest::newRow("empty") << u"Юг"_s << u""_s << u"Укажите стоимость доставки для зоны «Юг»"_s;
    }
    void newZonesAreCheckedFirst() {
        QFETCH(QString, name);
        QFETCH(QString, fee);
        QFETCH(QString, message);
        ImportPage p;
        p.open();
        // The first line is valid and the second is made bad. Were the lines checked and created
        // one by one, Север would already have been asked for when Юг is refused; the empty list
        // of creations shows that the check of all lines comes first.
        p.parsed = {
            {"items",
             QJsonArray{filePolygon("Север", kNorth, {{"newZone", proposal("Север", "500", "#1E98FF")}}),
                        filePolygon("Юг", kSouth, {{"newZone", proposal("Юг", "500", "#1E98FF")}})}},
            {"branchPoint", QJsonValue::Null}};
        p.preview();
        p.type(u"newZoneName-1"_s, name);
        p.type(u"newZoneFee-1"_s, fee);
        p.press(u"applyImport"_s);
        QTRY_COMPARE(p.message(), message);
        // Lets work queued by the press run, so that a creation sent a little later would still be
        // seen.
        QVERIFY(queuedWorkDone());
        QVERIFY(p.creations().isEmpty());
        QCOMPARE(p.screen->_mode, ZoneEditMode::importPreview);
    }

    // The second of three creations fails: the first zone stays bound to its line, and the next
    // apply makes only the other two.
    void aFailedCreationIsTriedAgain() {
        ImportPage p;
        p.open();
        p.parsed = {
            {"items",
             QJsonArray{filePolygon("Север", kNorth, {{"newZone", proposal("Север", "500", "#1E98FF")}}),
                        filePolygon("Юг", kSouth, {{"newZone", proposal("Юг", "600", "#1E98FF")}}),
                        filePolygon("Запад", kWest, {{"newZone", proposal("Запад", "700", "#1E98FF")}})}},
            {"branchPoint", QJsonValue::Null}};
        p.refusedNames = {u"Юг"_s};
        p.preview();
        p.press(u"applyImport"_s);
        QTRY_COMPARE(p.message(), u"Не создана"_s);
        QTRY_VERIFY(p.enabled(u"applyImport"_s));
        QCOMPARE(p.screen->_mode, ZoneEditMode::importPreview);
        // Two requests and not three: creations go one after another and stop at the first
        // refusal, so Запад has not been asked for yet.
        QCOMPARE(p.creations().size(), 2);
        QCOMPARE(p.screen->_preview[0].zoneId, u"new-1"_s);
        // With create off and zoneId set, the line now counts as matched to an existing zone,
        // which keeps the second apply from making Север again.
        QVERIFY(!p.screen->_preview[0].create);
        QVERIFY(p.screen->_map->zone(u"new-1"_s));
        p.refusedNames.clear();
        p.press(u"applyImport"_s);
        QTRY_COMPARE(p.screen->_mode, ZoneEditMode::view);
        QStringList names;
        for (const FakeRequest& r : p.creations())
            names.append(r.json().toObject().value("name").toString());
        // Both tries together: Север once, Юг twice, Запад once.
        QCOMPARE(names, (QStringList{u"Север"_s, u"Юг"_s, u"Юг"_s, u"Запад"_s}));
        // The message counts the zones made by this apply, two of the three. The refused try used
        // up no number, so the ids are new-1 to new-3, after the three areas of the sample map
        // that mid(3) skips.
        QVERIFY(p.message().startsWith(u"Создано новых зон: 2. "_s));
        QCOMPARE(p.zonesOfAreas().mid(3), (QStringList{u"new-1"_s, u"new-2"_s, u"new-3"_s}));
    }

    // The editor closed while a creation is under way takes the late answer quietly.
    void closedWhileCreating() {
        ImportPage p;
        p.open();
        p.parsed = {{"items", QJsonArray{filePolygon("Север", kNorth,
                                                     {{"newZone", proposal("Север", "500", "#1E98FF")}})}},
                    {"branchPoint", QJsonValue::Null}};
        p.preview();
        FakeHold hold;
        FakeResponse late =
            FakeResponse::json(QJsonObject{{"id", "n"}, {"code", "N"}, {"name", "Север"}, {"fee", "500"}});
        // Takes the place of the handler set by ImportPage for this path and keeps the creation
        // open until the hold is released.
        p.f->server.on("POST", kZonesPath, late.held(hold));
        p.press(u"applyImport"_s);
        QVERIFY(hold.waitForRequest());
        // Apply is off while a creation is under way, so a second press cannot ask for the same
        // zone again.
        QVERIFY(!p.enabled(u"applyImport"_s));
        // The screen is deleted while its request is open, and the answer is released after that,
        // so it arrives with no screen left to take it. The wait at the end keeps the test from
        // finishing before the answer has come.
        delete p.screen.data();
        hold.release();
        QVERIFY(allAnswered(*p.f->controller->api().client()));
    }
};

TABRO_TEST(ZoneImportPartsTest)
TABRO_TEST(ZoneImportDialogTest)
TABRO_TEST(ZoneImportApplyTest)
#include "zone_import_test.moc"

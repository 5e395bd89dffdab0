// The street renames and address check pages against the fake server: what they list, the
// rename dialog's checks and what it sends, paging the problems and their links.
#include "../state/controller_fixture.h"
#include "await_task.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "native/tabro_clipboard.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/delivery/address_check_screen.h"
#include "ui/delivery/geo_tiles.h"
#include "ui/delivery/street_renames_screen.h"
#include "widgets/kit_control.h"
#include "widgets/overlay.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Drives two whole pages against a fake server that answers these two paths, and checks both what
// is on screen and what was requested. Each page test builds a GeoPage, sets the answers, shows a
// screen and waits with QTRY macros, because loads finish in the event loop. Answers must be set
// before the screen is shown, and setting a path again replaces its answer for later requests.
// Request counts start afresh with each GeoPage, so a count of 2 means the first load and one
// more.
const QString kRenames = u"/api/v1/geo/street-renames"_s;
const QString kCheck = u"/api/v1/geo/address-check"_s;

// Finds a widget by object name in a dialog that is still open, looking through the whole
// application because a dialog need not sit under the page's window. The route check skips a
// dialog that is closed but whose widgets still exist, which matters when a second dialog uses the
// same names. Gives nullptr when nothing matches, so callers wait on it first.
QWidget* inOpenDialog(const QString& key) {
    for (QWidget* w : QApplication::allWidgets()) {
        const TabroRoute* route = w->objectName() == key && w->isVisible() ? TabroRoute::of(w) : nullptr;
        if (route && !route->isClosed())
            return w;
    }
    return nullptr;
}

// A signed-in controller with its fake server, and a window that holds the screens under test.
struct GeoPage : ScreenHarness {
    // Declared before the window, so it is destroyed after it: the screens hold a reference to
    // this fixture's controller.
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    // The user changes the branch's streets and zones.
    GeoPage() : ScreenHarness(nullptr) {
        // The answer about the user is set before signIn runs, so the rights are in place from the
        // start.
        f->server.on("GET", "/api/v1/me", FakeResponse::json(sampleMeWith({u"delivery.view"_s, u"geo.manage"_s})));
        awaitTask(f->signIn());
        // The tests compare with Russian literals, so the language is fixed here; a test that
        // changes it puts it back.
        setAppStrings(stringsFor(QStringLiteral("ru")));
        (new QVBoxLayout(window.get()))->setContentsMargins(0, 0, 0, 0);
        window->resize(900, 800);
        // The base class is constructed before the window member exists, so it gets nullptr at
        // first and the real root here.
        setRoot(window.get());
    }
    // The window goes first, taking its screens with it, while the controller and the harness base
    // are still alive.
    ~GeoPage() { window.reset(); }
    // Adding the screen to the layout makes it a child of the window, which then owns it; callers
    // pass a plain new and do not delete it. Returns the same pointer so the test can look inside
    // the screen.
    template <typename Screen> Screen* show(Screen* screen) {
        window->layout()->addWidget(screen);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        return screen;
    }
    // A tile's action is an area within the list, not a widget of its own, so the click goes to
    // the list at the middle of that area. The function returns void because QVERIFY2 leaves with
    // a bare return when it fails.
    static void clickAction(GeoTileList* list, const QString& key) {
        const QRect at = list->actionRect(key);
        QVERIFY2(at.isValid(), qPrintable(key));
        QTest::mouseClick(list, Qt::LeftButton, {}, at.center());
    }
    // The text of the first message area found showing something, or an empty string when none
    // does. Tests use the empty result to check that no message came up.
    QString message() const {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* area = w->findChild<MessageArea*>(); area && area->shown())
                return area->shown()->text;
        return {};
    }
};

// One pair in force, one revoked and one suggestion, so a single answer covers the three sorts of
// tile. The first id has a space and a slash on purpose, to test how it is put into a path.
QJsonObject renamesAnswer() {
    // Zero streets on the map is what brings up the "noMapStreets" tile.
    return {{"mapStreets", 0},
            {"renames", QJsonArray{QJsonObject{{"id", "sr 1/a"},
                                               {"oldName", "ул. Калинина"},
                                               {"newName", "ул. Кабанбай батыра"},
                                               {"sourceUrl", "https://adilet.zan.kz/1"},
                                               {"sourceTitle", "Решение маслихата"},
                                               {"decision", "№ 5"},
                                               {"decidedOn", "1997-03-20"},
                                               {"mapState", "OLD_ON_MAP"}},
                                   QJsonObject{{"id", "sr2"},
                                               {"oldName", "ул. Советская"},
                                               {"newName", "ул. Казыбек би"},
                                               {"sourceUrl", "https://adilet.zan.kz/2"},
                                               {"sourceTitle", "Решение"},
                                               {"revokedAt", "2024-02-01T09:00:00Z"},
                                               {"revokeReason", "ошибка"},
                                               {"mapState", "NEW_ON_MAP"}}}},
            {"suggested", QJsonArray{QJsonObject{{"oldName", "ул. Ленина"},
                                                 {"newName", "пр. Достык"},
                                                 {"sourceTitle", "Решение"},
                                                 {"decidedOn", "1993-04-01"},
                                                 {"level", "город"},
                                                 {"sourceUrl", "https://adilet.zan.kz/3"}}}}};
}

// Has no osmUrl, so the page must build the link from the point. The number in the address makes
// each problem distinct, which lets a test spot a page listed twice.
QJsonObject issue(int i, const QString& kind = u"NOT_FOUND"_s) {
    return {{"kind", kind},
            {"address", QString(u"ул. Абая, "_s + QString::number(i))},
            {"fix", "Добавьте адрес"},
            {"point", QJsonObject{{"lat", 43.25}, {"lng", 76.9}}}};
}

// 250 problems of two kinds, paged by offset and limit and narrowed by kind, as the server does.
FakeResponse checkPage(const FakeRequest& request, QJsonObject run = {}) {
    QJsonArray all;
    // Every fifth problem is a DUPLICATE: 0, 5, up to 245 makes 50, and the other 200 are
    // NOT_FOUND. The counts in the default run below must agree with this.
    for (int i = 0; i < 250; ++i)
        all.append(issue(i, i % 5 == 0 ? u"DUPLICATE"_s : u"NOT_FOUND"_s));
    const QString kind = request.query.queryItemValue("kind");
    QJsonArray chosen;
    for (const QJsonValue& each : all)
        if (kind.isEmpty() || each.toObject().value("kind").toString() == kind)
            chosen.append(each);
    // A missing offset or limit reads as 0, and a limit of 0 gives an empty page.
    const int offset = request.query.queryItemValue("offset").toInt();
    const int limit = request.query.queryItemValue("limit").toInt();
    QJsonArray page;
    // The end is cut to the list's length: offset 200 with limit 100 stops at 250 and gives 50
    // problems.
    for (int i = offset; i < std::min<int>(int(chosen.size()), offset + limit); ++i)
        page.append(chosen[i]);
    // An empty run means "use the default", so a test that needs other counts passes a full run of
    // its own.
    if (run.isEmpty())
        run = {{"found", 900},     {"houses", 1000},
               {"percent", 90.5},  {"build", "2026-12-01"},
               {"toleranceM", 60}, {"minPercent", 90},
               {"passed", true},   {"counts", QJsonObject{{"NOT_FOUND", 200}, {"DUPLICATE", 50}}}};
    // Four earlier runs are sent so that a test can see the page show just three. The total counts
    // the problems after narrowing by kind, so it is 50 for DUPLICATE and 250 with no kind.
    return FakeResponse::json(
        QJsonObject{{"run", run},
                    {"previous", QJsonArray{QJsonObject{{"build", "11"}, {"percent", 1}},
                                            QJsonObject{{"build", "10"}, {"percent", 2}},
                                            QJsonObject{{"build", "09"}, {"percent", 3}},
                                            QJsonObject{{"build", "08"}, {"percent", 4}}}},
                    {"total", chosen.size()},
                    {"issues", page}});
}
} // namespace

// Covers the test for a street kind in a name, the tiles of the renames page, and its dialogs for
// adding and revoking. Each page test makes its own GeoPage, so the slots do not share requests or
// screens.
class StreetRenamesTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    // A kind counts when it stands as a word of its own, in either case, before or after the name,
    // in Russian or Kazakh. A comma ends a word as a space does. "Улитка" starts with the letters
    // of "ул" and "Переулкова" contains them, yet neither counts.
    void streetKindTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("typed");
        QTest::newRow("ул. Садовая") << u"ул. Садовая"_s << true;
        QTest::newRow("пр-т Мира") << u"пр-т Мира"_s << true;
        QTest::newRow("УЛИЦА upper case") << u"УЛИЦА Абая"_s << true;
        QTest::newRow("kind after the name") << u"Абая көшесі"_s << true;
        QTest::newRow("даңғылы") << u"Абай даңғылы"_s << true;
        QTest::newRow("after a comma") << u"Самал,мкр"_s << true;
        QTest::newRow("Садовая alone") << u"Садовая"_s << false;
        QTest::newRow("Улитка") << u"Улитка"_s << false;
        QTest::newRow("a kind word inside") << u"Переулкова"_s << false;
    }
    void streetKindTyped() {
        QFETCH(QString, name);
        QFETCH(bool, typed);
        // The leading :: is needed: inside the class the plain name means this slot, which takes
        // no arguments.
        QCOMPARE(::streetKindTyped(name), typed);
    }

    void tilesOfPairsAndSuggestions() {
        GeoPage p;
        p.f->server.on("GET", kRenames, FakeResponse::json(renamesAnswer()));
        StreetRenamesScreen* screen = p.show(new StreetRenamesScreen(*p.f->controller, true));
        QTRY_VERIFY(screen->_data.has_value());
        // The read is narrowed to one city, and the dialog test expects the same "c1" in the body
        // it sends.
        QCOMPARE(p.f->server.requests("GET", kRenames)[0].query.queryItemValue("cityId"), u"c1"_s);
        GeoTileList* list = screen->list();
        QVERIFY(list->tile(u"noMapStreets"_s));
        // Tile keys are made from the old name, not from the server's id.
        const GeoTile* open = list->tile(u"rename-ул. Калинина"_s);
        QVERIFY(open);
        QCOMPARE(open->title, u"ул. Калинина · теперь ул. Кабанбай батыра"_s);
        // The title, decision and date share the first line, the source address has the second,
        // and OLD_ON_MAP adds the third.
        QCOMPARE(open->subtitle, u"Решение маслихата, № 5, 1997-03-20\nhttps://adilet.zan.kz/1\n"
                                 "на карте ещё старое название: поправьте в OpenStreetMap"_s);
        QVERIFY(open->onAction);
        QCOMPARE(open->tooltip, u"Отозвать"_s);
        const GeoTile* revoked = list->tile(u"rename-ул. Советская"_s);
        // A revoked pair stays in the list, struck through, with its reason as the last line and
        // nothing left to click.
        QVERIFY(revoked->struck);
        QVERIFY(!revoked->onAction);
        QVERIFY(revoked->subtitle.endsWith(u"\nотозвано: ошибка"_s));
        QVERIFY(list->tile(u"suggested-ул. Ленина"_s));
        QVERIFY(p.shows(u"addRename"_s));

        // Revoking: the reason, then the id as one segment.
        GeoPage::clickAction(list, u"rename-ул. Калинина"_s);
        QTRY_VERIFY(inOpenDialog(u"reason"_s));
        typeInto(qobject_cast<QLineEdit*>(inOpenDialog(u"reason"_s)), u"устарела"_s);
        pressControl(inOpenDialog(u"confirmReason"_s));
        // The second read shows that the page reloads after a revoke. Waiting for it also means
        // the revoke has been sent before the log is read below.
        QTRY_COMPARE(p.f->server.count("GET", kRenames), 2);
        const QList<FakeRequest> revokes = requestlog::writes(p.f->server, u"/revoke"_s);
        QCOMPARE(revokes.size(), 1);
        // The id is one segment of the path, its slash and space encoded.
        QVERIFY(revokes[0].rawTarget.contains("sr%201%2Fa/revoke"));
        // The id travels in the path, so the body carries the reason alone. The extra parentheses
        // keep the macro from splitting its arguments at the comma inside the braces.
        QCOMPARE(revokes[0].json().toObject(), (QJsonObject{{"reason", "устарела"}}));
    }

    // The user signed in here still has geo.manage; it is the false passed to the screen that
    // hides the button, the suggestions and the actions.
    void aReaderSeesPairsOnly() {
        GeoPage p;
        p.f->server.on("GET", kRenames, FakeResponse::json(renamesAnswer()));
        StreetRenamesScreen* screen = p.show(new StreetRenamesScreen(*p.f->controller, false));
        QTRY_VERIFY(screen->_data.has_value());
        QVERIFY(!p.find(u"addRename"_s));
        QVERIFY(!screen->list()->tile(u"suggested-ул. Ленина"_s));
        QVERIFY(!screen->list()->tile(u"suggestedTitle"_s));
        for (const GeoTile& tile : screen->list()->tiles())
            QVERIFY2(!tile.onAction, qPrintable(tile.key));
    }

    // Fills the dialog step by step to see when it can be saved, sends it, then opens it again
    // from a suggestion.
    void theDialogChecksWhatIsTyped() {
        GeoPage p;
        p.f->server.on("GET", kRenames, FakeResponse::json(renamesAnswer()));
        p.f->server.on("POST", kRenames,
                       FakeResponse::json(QJsonObject{{"oldName", "ул. Садовая"}, {"newName", "ул. Абая"}}));
        StreetRenamesScreen* screen = p.show(new StreetRenamesScreen(*p.f->controller, true));
        QTRY_VERIFY(screen->_data.has_value());
        p.press(u"addRename"_s);
        QTRY_VERIFY(inOpenDialog(u"renameOld"_s));
        // Looks the field up on each call instead of keeping a pointer, so the same lambda works
        // for the second dialog.
        const auto field = [](const QString& key) { return qobject_cast<QLineEdit*>(inOpenDialog(key)); };
        // The save button has an action just when the input is acceptable, so an empty action
        // means it cannot be saved yet.
        const auto ready = [] {
            return bool(qobject_cast<TabroButton*>(inOpenDialog(u"saveRename"_s))->params().action);
        };
        // Cannot use inOpenDialog, which skips hidden widgets, since a hidden hint is one of the
        // two states to tell apart. isVisibleTo asks whether the hint is shown within its window.
        const auto hint = [] {
            QWidget* w = nullptr;
            for (QWidget* each : QApplication::allWidgets())
                if (each->objectName() == u"renameKindHint"_s && TabroRoute::of(each) &&
                    !TabroRoute::of(each)->isClosed())
                    w = each;
            return w && w->isVisibleTo(w->window());
        };
        // One letter is too early to judge the name; the second, making "Са" with no street kind,
        // brings up the hint.
        typeInto(field(u"renameOld"_s), u"С"_s);
        QVERIFY(!hint());
        typeInto(field(u"renameOld"_s), u"а"_s);
        QVERIFY(hint());
        field(u"renameOld"_s)->setText(u"ул. Садовая"_s);
        QVERIFY(!hint());
        field(u"renameNew"_s)->setText(u"ул. Абая"_s);
        // The names and the title are filled in first, so from here on the source address alone
        // decides whether the dialog is ready.
        field(u"renameTitle"_s)->setText(u"Решение маслихата"_s);
        // Rejected for, in turn, a space, a missing scheme, a missing host and a scheme in
        // capitals. The last differs from the first accepted value below by case alone.
        for (const QString& bad :
             {u"https://adilet.zan.kz/a b"_s, u"adilet.zan.kz/1"_s, u"https://"_s, u"HTTPS://x"_s}) {
            field(u"renameUrl"_s)->setText(bad);
            QVERIFY2(!ready(), qPrintable(bad));
        }
        // The last accepted value stays in the field and is the one expected in the request body.
        for (const QString& good : {u"https://x"_s, u"http://adilet.zan.kz/1"_s}) {
            field(u"renameUrl"_s)->setText(good);
            QVERIFY2(ready(), qPrintable(good));
        }
        // A date needs two digits for month and day, so "2024-1-5" blocks saving, while an empty
        // date is fine because the field is optional.
        field(u"renameDate"_s)->setText(u"2024-1-5"_s);
        QVERIFY(!ready());
        field(u"renameDate"_s)->setText(QString());
        QVERIFY(ready());
        pressControl(inOpenDialog(u"saveRename"_s));
        QTRY_COMPARE(p.f->server.count("POST", kRenames), 1);
        // The whole body is compared, so this also checks that fields left empty, such as the
        // date, are left out and not sent as empty strings.
        QCOMPARE(p.f->server.requests("POST", kRenames)[0].json().toObject(),
                 (QJsonObject{{"cityId", "c1"},
                              {"oldName", "ул. Садовая"},
                              {"newName", "ул. Абая"},
                              {"sourceUrl", "http://adilet.zan.kz/1"},
                              {"sourceTitle", "Решение маслихата"}}));
        QTRY_COMPARE(p.message(), u"Записано: ул. Садовая · теперь ул. Абая"_s);
        // Saving makes the page read its list again.
        QTRY_COMPARE(p.f->server.count("GET", kRenames), 2);

        // From a suggestion: its fields filled and its level in "note".
        GeoPage::clickAction(screen->list(), u"suggested-ул. Ленина"_s);
        QTRY_VERIFY(inOpenDialog(u"renameOld"_s));
        QCOMPARE(field(u"renameNew"_s)->text(), u"пр. Достык"_s);
        // The suggestion brings enough to save at once, with nothing typed.
        QVERIFY(ready());
        pressControl(inOpenDialog(u"saveRename"_s));
        QTRY_COMPARE(p.f->server.count("POST", kRenames), 2);
        // Index 1 is the second POST; the first came from the dialog filled in by hand.
        const QJsonObject sent = p.f->server.requests("POST", kRenames)[1].json().toObject();
        QCOMPARE(sent.value("note").toString(), actsNote(u"город"_s));
        QCOMPARE(sent.value("decidedOn").toString(), u"1993-04-01"_s);
    }

    // The open rename dialog follows a switch of language: its title, labels and buttons read in
    // the new one; what was typed and the focus stay.
    void theOpenDialogFollowsTheLanguage() {
        GeoPage p;
        p.f->server.on("GET", kRenames, FakeResponse::json(renamesAnswer()));
        StreetRenamesScreen* screen = p.show(new StreetRenamesScreen(*p.f->controller, true));
        QTRY_VERIFY(screen->_data.has_value());
        p.press(u"addRename"_s);
        QTRY_VERIFY(inOpenDialog(u"renameOld"_s));
        // A QPointer turns null if the field is destroyed, so a dialog that rebuilt its fields on
        // the switch would fail the check below instead of leaving a dangling pointer.
        const QPointer<QLineEdit> old = qobject_cast<QLineEdit*>(inOpenDialog(u"renameOld"_s));
        old->setFocus(Qt::MouseFocusReason);
        typeInto(old, u"ул. Садовая"_s);
        QTRY_VERIFY(old->hasFocus());
        // The order matters to the code below: save label at 0, cancel label at 1, the field's
        // placeholder at 2, then the visible labels in the order they are found.
        const auto shown = [&old] {
            QStringList texts{qobject_cast<TabroButton*>(inOpenDialog(u"saveRename"_s))->params().label,
                              qobject_cast<TabroButton*>(inOpenDialog(u"cancelRename"_s))->params().label,
                              old->placeholderText()};
            for (const QLabel* label : old->window()->findChildren<QLabel*>())
                if (label->isVisible() && TabroRoute::of(label) && !TabroRoute::of(label)->isClosed())
                    texts << label->text();
            return texts;
        };
        const auto has = [](const QStringList& texts, const Strings& s) {
            const DeliveryTexts& d = s.delivery();
            return texts.contains(d.renamesTitle()) && texts.contains(d.oldName()) &&
                   texts.contains(d.decisionDate()) && texts.at(0) == d.recordButton() &&
                   texts.at(2) == d.oldNameHint();
        };
        // Checks the Russian texts first, which shows that the helper really finds them before it
        // is used for Kazakh.
        QVERIFY(has(shown(), stringsFor(u"ru"_s)));
        const QString cancel = shown().at(1);
        const int reads = p.f->server.count("GET", kRenames);

        // Both sets of strings are switched before the announcement, so that widgets rereading
        // their texts then find the new language.
        setAppStrings(stringsFor(u"kk"_s));
        tabroSetStringsLanguage(u"kk"_s);
        tabroAnnounceLanguage();
        // The results are gathered now and checked after the language is put back. A failed check
        // returns at once, and would otherwise leave Kazakh set for the tests that follow.
        const QStringList after = shown();
        const bool kept =
            old && old == inOpenDialog(u"renameOld"_s) && old->text() == u"ул. Садовая"_s && old->hasFocus();
        setAppStrings(stringsFor(u"ru"_s));
        tabroSetStringsLanguage(u"ru"_s);
        tabroAnnounceLanguage();

        QVERIFY2(has(after, stringsFor(u"kk"_s)), qPrintable(after.join(u" | "_s)));
        // The cancel label is not among those the helper compares, so it is checked by having
        // changed.
        QVERIFY(after.at(1) != cancel);
        QVERIFY(kept);
        // The switch works on data already loaded and asks the server for nothing.
        QCOMPARE(p.f->server.count("GET", kRenames), reads);
    }

    // With no data yet, the page offers a retry and keeps the add button hidden; once the server
    // answers, the retry brings the list up in the same screen.
    void aFailedFirstLoadOffersRetry() {
        GeoPage p;
        p.f->server.on("GET", kRenames, FakeResponse::error(500, "INTERNAL"));
        StreetRenamesScreen* screen = p.show(new StreetRenamesScreen(*p.f->controller, true));
        QTRY_VERIFY(p.shows(u"renamesRetry"_s));
        QVERIFY(!p.shows(u"addRename"_s));
        p.f->server.on("GET", kRenames, FakeResponse::json(renamesAnswer()));
        p.press(u"renamesRetry"_s);
        QTRY_VERIFY(screen->_data.has_value());
        QVERIFY(p.shows(u"renamesList"_s));
    }
};

// Covers the address check page: its summary, the kind chips, paging, the links of each problem,
// and what happens when a load fails or the page closes early.
class AddressCheckTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    // A null run means no check has taken place, so the page shows a note and no kind chips.
    void noRunYet() {
        GeoPage p;
        p.f->server.on("GET", kCheck,
                       FakeResponse::json(QJsonObject{{"run", QJsonValue::Null}, {"total", 0}}));
        AddressCheckScreen* screen = p.show(new AddressCheckScreen(*p.f->controller));
        QTRY_VERIFY(p.shows(u"noCheckYet"_s));
        QCOMPARE(p.text(u"noCheckYet"_s), u"Проверки ещё не было: она идёт после ежемесячной сборки карты"_s);
        QVERIFY(!p.shows(u"kind-all"_s));
        (void)screen;
    }

    void pagingKindsAndTheSmallLine() {
        GeoPage p;
        p.f->server.on("GET", kCheck, [](const FakeRequest& r) { return checkPage(r); });
        AddressCheckScreen* screen = p.show(new AddressCheckScreen(*p.f->controller));
        // The page asks for 100 problems at a time, so the first load holds 100 of the 250.
        QTRY_COMPARE(screen->_issues.size(), 100);
        const FakeRequest first = p.f->server.requests("GET", kCheck)[0];
        QCOMPARE(first.query.queryItemValue("limit"), u"100"_s);
        QCOMPARE(first.query.queryItemValue("offset"), u"0"_s);
        // With no kind chosen the parameter is absent, not sent empty.
        QVERIFY(!first.query.hasQueryItem("kind"));
        // The percentage is shown as the server gave it: 900 of 1000 would work out at 90%, but
        // the line says 90.5%.
        QCOMPARE(p.text(u"checkPercent"_s), u"Найдено на месте: 900 из 1000 домов: 90.5%"_s);
        // The server sent four earlier runs and the line keeps the first three, so "08" is not
        // there.
        QCOMPARE(p.text(u"checkLine"_s),
                 u"данные OpenStreetMap от 2026-12-01 · допуск 60 м · порог 90%: пройден · "
                 "раньше 11: 1% · раньше 10: 2% · раньше 09: 3%"_s);
        QCOMPARE(p.text(u"moreIssues"_s), u"Ещё (показано 100 из 250)"_s);
        p.press(u"moreIssues"_s);
        // Later pages are added to the list: 100 and 100, then the last 50, after which the button
        // goes away.
        QTRY_COMPARE(screen->_issues.size(), 200);
        p.press(u"moreIssues"_s);
        QTRY_COMPARE(screen->_issues.size(), 250);
        QVERIFY(!p.shows(u"moreIssues"_s));
        QCOMPARE(screen->list()->count(), 250);

        // A kind after paging starts again at 0; "Все" sends no kind.
        QTRY_VERIFY(p.shows(u"kind-DUPLICATE"_s));
        // The number on a chip comes from the run's counts, not from the problems loaded so far.
        QCOMPARE(p.find<QAbstractButton>(u"kind-DUPLICATE"_s)->text(), u"Один адрес у двух объектов: 50"_s);
        p.press(u"kind-DUPLICATE"_s);
        // Choosing a kind replaces the 250 problems already listed instead of adding to them.
        QTRY_COMPARE(screen->_issues.size(), 50);
        const FakeRequest chosen = p.f->server.requests("GET", kCheck).last();
        QCOMPARE(chosen.query.queryItemValue("kind"), u"DUPLICATE"_s);
        QCOMPARE(chosen.query.queryItemValue("offset"), u"0"_s);
        // The chip is looked up anew on each try and tested for null first, since it may be
        // missing for a moment while the page updates.
        QTRY_VERIFY(p.find<QAbstractButton>(u"kind-DUPLICATE"_s) &&
                    p.find<QAbstractButton>(u"kind-DUPLICATE"_s)->isChecked());
        p.press(u"kind-all"_s);
        QTRY_COMPARE(screen->_issues.size(), 100);
        QVERIFY(!p.f->server.requests("GET", kCheck).last().query.hasQueryItem("kind"));
    }

    // A long kind wraps within the page's own width: beside the navigation the window is far
    // wider than the page, and a chip that took the window's width ran past the page's edge.
    void aLongKindWrapsWithinThePage() {
        GeoPage p;
        // The left margin takes the place of the navigation, so a window of 684 leaves the page
        // 420 wide.
        p.window->layout()->setContentsMargins(264, 0, 0, 0);
        p.window->resize(264 + 420, 800);
        p.f->server.on("GET", kCheck, [](const FakeRequest& r) {
            // The chips follow the run's counts, so this run with one long-named kind gives that
            // chip and "all" to compare it with.
            return checkPage(r, {{"found", 900},
                                 {"houses", 1000},
                                 {"percent", 90.5},
                                 {"build", "2026-12-01"},
                                 {"toleranceM", 60},
                                 {"minPercent", 90},
                                 {"passed", true},
                                 {"counts", QJsonObject{{"POINT_UNCERTAIN", 50}}}});
        });
        AddressCheckScreen* screen = p.show(new AddressCheckScreen(*p.f->controller));
        QTRY_VERIFY(p.shows(u"kind-POINT_UNCERTAIN"_s));
        // Waits for the layout to settle, as the edge check below depends on the final width.
        QTRY_COMPARE(screen->width(), 420);
        auto* chip = p.find<QAbstractButton>(u"kind-POINT_UNCERTAIN"_s);
        auto* all = p.find<QAbstractButton>(u"kind-all"_s);
        // The chip's right edge, in the page's coordinates, must leave 16 pixels free: at most 404
        // of 420.
        QTRY_VERIFY(chip->mapTo(screen, QPoint(chip->width(), 0)).x() <= screen->width() - 16);
        // Wrapped: taller than the one-line chip beside it.
        QVERIFY(chip->height() > all->height());
        // Wider again, it stands on one line.
        p.window->resize(264 + 900, 800);
        QTRY_COMPARE(chip->height(), all->height());
    }

    void moreTwiceWhileLoadingListsEachOnce() {
        GeoPage p;
        p.f->server.on("GET", kCheck, [](const FakeRequest& r) { return checkPage(r); });
        AddressCheckScreen* screen = p.show(new AddressCheckScreen(*p.f->controller));
        QTRY_COMPARE(screen->_issues.size(), 100);
        // The gate is set up after the first page has loaded, so it holds back just the later
        // requests. The lambda takes a copy, and release below still frees its answers, so the
        // copies share one state.
        FakeHold gate;
        p.f->server.on("GET", kCheck, [gate](const FakeRequest& r) { return checkPage(r).held(gate); });
        p.press(u"moreIssues"_s);
        // Waits until the first request has reached the server, so the second press surely falls
        // while it is still unanswered.
        QVERIFY(gate.waitForRequest());
        p.press(u"moreIssues"_s);
        gate.release();
        QTRY_COMPARE(screen->_issues.size(), 200);
        // The first load and one more: the second press sent nothing.
        QCOMPARE(p.f->server.count("GET", kCheck), 2);
        QSet<QString> addresses;
        // A page added twice would also give 200 entries but fewer distinct addresses, so the
        // addresses are counted in a set. as_const keeps the loop from detaching the Qt container.
        for (const AddressCheckIssue& each : std::as_const(screen->_issues))
            addresses.insert(each.address);
        QCOMPARE(addresses.size(), 200);
    }

    void links_data() {
        QTest::addColumn<QJsonObject>("problem");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("objects");
        const QString site = kOsmSiteDefault;
        // The server's own link wins over one built from the point.
        QTest::newRow("the server's link") << QJsonObject{{"kind", "NOT_FOUND"},
                                                          {"osmUrl", "https://osm.example/way/1"},
                                                          {"point", QJsonObject{{"lat", 1}, {"lng", 2}}}}
                                           << u"https://osm.example/way/1"_s << QStringList();
        // With no link from the server, the point goes into the address twice: as the marker, and
        // as the centre of the map at zoom 19.
        QTest::newRow("a point") << QJsonObject{{"kind", "NOT_FOUND"},
                                                {"point", QJsonObject{{"lat", 43.25}, {"lng", 76.9}}}}
                                 << site + u"?mlat=43.25&mlon=76.9#map=19/43.25/76.9"_s << QStringList();
        QTest::newRow("neither") << QJsonObject{{"kind", "NOT_FOUND"}} << QString() << QStringList();
        // The letter before the number picks the type: n is a node, w a way, r a relation. An
        // unknown letter such as x is read as a node, and the double space makes no empty entry.
        QTest::newRow("POINT_PICKED objects")
            << QJsonObject{{"kind", "POINT_PICKED"}, {"found", "n1 w2  r3 x4"}} << QString()
            << QStringList{site + u"node/1"_s, site + u"way/2"_s, site + u"relation/3"_s, site + u"node/4"_s};
        // The found objects are listed for POINT_PICKED alone; for another kind the same member
        // adds nothing.
        QTest::newRow("found of another kind")
            << QJsonObject{{"kind", "DUPLICATE"}, {"found", "n1"}} << QString() << QStringList();
    }
    // Calls the tile builder directly, with no page or server. The expected subtitle is put
    // together in the order the tile must keep: the kind, the advice, the link, then the objects.
    void links() {
        QFETCH(QJsonObject, problem);
        QFETCH(QString, link);
        QFETCH(QStringList, objects);
        problem.insert("address", "ул. Абая, 1");
        problem.insert("fix", "Исправьте");
        QString copied;
        const GeoTile tile = AddressCheckScreen::_issueTile(
            AddressCheckIssue::fromJson(problem), kOsmSiteDefault, appStrings().delivery(),
            [&copied](const QString& given) { copied = given; });
        QStringList lines{appStrings().delivery().checkKind(problem.value("kind").toString()),
                          u"Исправьте"_s};
        if (!link.isEmpty())
            lines << link;
        lines += objects;
        QCOMPARE(tile.subtitle, lines.join(u'\n'));
        // The action depends on the link alone: the POINT_PICKED row lists four objects and still
        // has nothing to click.
        QCOMPARE(bool(tile.onAction), !link.isEmpty());
        if (tile.onAction) {
            tile.onAction();
            QCOMPARE(copied, link);
        }
    }

    void copyingALink() {
        GeoPage p;
        p.f->server.on("GET", kCheck, [](const FakeRequest& r) { return checkPage(r); });
        QString copied;
        // The writer is shared by the whole program and refers to a local variable, so it is taken
        // off again at the end of the test.
        TabroClipboard::setWriter([&copied](const QString& text) { copied = text; });
        AddressCheckScreen* screen = p.show(new AddressCheckScreen(*p.f->controller));
        QTRY_COMPARE(screen->_issues.size(), 100);
        // Problem tiles are keyed by their place in the list, so this is the first one.
        GeoPage::clickAction(screen->list(), u"issue-0"_s);
        QCOMPARE(copied, kOsmSiteDefault + u"?mlat=43.25&mlon=76.9#map=19/43.25/76.9"_s);
        QTRY_COMPARE(p.message(), u"Ссылка скопирована"_s);
        TabroClipboard::setWriter({});
    }

    void theWebsiteIsAPreference() {
        GeoPage p;
        p.f->server.on("GET", kCheck, [](const FakeRequest& r) { return checkPage(r); });
        // The preference is stored, and the write awaited, before the screen is made, so the first
        // list already uses it.
        awaitTask(p.f->controller->store()->write(kOsmSiteKey, u"https://osm.example"_s));
        AddressCheckScreen* screen = p.show(new AddressCheckScreen(*p.f->controller));
        QTRY_COMPARE(screen->_issues.size(), 100);
        // The stored site has no slash at its end, yet the link has one before the query, so the
        // page adds it.
        QVERIFY(screen->list()
                    ->tile(u"issue-0"_s)
                    ->subtitle.endsWith(u"\nhttps://osm.example/?mlat=43.25&mlon=76.9#map=19/43.25/76.9"_s));
    }

    // Both pages are deleted while their requests are held, and the answers are let go afterwards.
    // Nothing may then reach the deleted screens, and the client must still finish its work.
    void closedMidLoad() {
        GeoPage p;
        FakeHold gate;
        p.f->server.on("GET", kCheck, [gate](const FakeRequest& r) { return checkPage(r).held(gate); });
        p.f->server.on("GET", kRenames, FakeResponse::json(renamesAnswer()).held(gate));
        QPointer<AddressCheckScreen> check = p.show(new AddressCheckScreen(*p.f->controller));
        QPointer<StreetRenamesScreen> renames = p.show(new StreetRenamesScreen(*p.f->controller, true));
        // Both requests must be waiting before the delete, or a page might close before it had
        // asked for anything.
        QTRY_COMPARE(gate.waiting(), 2);
        delete check.data();
        delete renames.data();
        gate.release();
        // Reaching zero shows that neither request is left hanging in the client after its page
        // has gone.
        QTRY_VERIFY(p.f->controller->api().client()->inFlight() == 0);
    }

    void aLanguageChangeKeepsTheList() {
        GeoPage p;
        p.f->server.on("GET", kCheck, [](const FakeRequest& r) { return checkPage(r); });
        AddressCheckScreen* screen = p.show(new AddressCheckScreen(*p.f->controller));
        QTRY_COMPARE(screen->_issues.size(), 100);
        setAppStrings(stringsFor(u"kk"_s));
        QEvent change(QEvent::LanguageChange);
        // Sent to the screen alone and handled before the call returns, so the checks below need
        // no waiting. The strings were switched first, because the handler reads them.
        QCoreApplication::sendEvent(screen, &change);
        QCOMPARE(p.text(u"checkTitle"_s), appStrings().delivery().addressCheck());
        QCOMPARE(p.text(u"moreIssues"_s), appStrings().delivery().moreIssues(100, 250));
        QCOMPARE(screen->list()->count(), 100);
        // Still the one read from the first load: the page retranslates what it has.
        QCOMPARE(p.f->server.count("GET", kCheck), 1);
        setAppStrings(stringsFor(u"ru"_s));
    }

    void aFailedLaterLoadKeepsTheList() {
        GeoPage p;
        p.f->server.on("GET", kCheck, [](const FakeRequest& r) { return checkPage(r); });
        AddressCheckScreen* screen = p.show(new AddressCheckScreen(*p.f->controller));
        QTRY_COMPARE(screen->_issues.size(), 100);
        // The first page came through, so the failure hits the load of the second one.
        p.f->server.on("GET", kCheck, FakeResponse::error(500, "INTERNAL"));
        p.press(u"moreIssues"_s);
        QTRY_VERIFY(screen->_error);
        // A failed page leaves the earlier ones and the summary in place. The error is kept on the
        // screen object and no message pops up.
        QCOMPARE(screen->_issues.size(), 100);
        QVERIFY(p.shows(u"checkPercent"_s));
        QVERIFY(p.message().isEmpty());
    }
};

// The moc file included below is made per source file, so one include serves both classes.
TABRO_TEST(StreetRenamesTest)
TABRO_TEST(AddressCheckTest)
#include "geo_pages_test.moc"

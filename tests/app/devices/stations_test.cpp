// The production stations: codes made from names, the page against the fake server (cards,
// rights, the station dialog, switching), and the receipts-control calls in order.
#include "../state/controller_fixture.h"
#include "app_language.h"
#include "await_task.h"
#include "i18n/common/strings.h"
#include "kept_widgets.h"
#include "kit_test_theme.h"
#include "page_message.h"
#include "screen_harness.h"
#include "state/control/receipts_control_api.h"
#include "test_main.h"
#include "ui/common/transliteration.h"
#include "ui/devices/stations_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/states.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Answers are registered under the full path with this prefix. StationsPage::sent() adds it
// itself, so its callers pass the path without it.
const QString kBase = u"/api/v1"_s;

// The members in extra are laid over the defaults. The text "<absent>" takes a member out
// altogether, which lets a sample tell a missing member from a null one: s2 has no "active" at
// all, while s3 keeps "nameKk" as null.
QJsonObject station(const QString& id, const QString& name, QJsonObject extra = {}) {
    QJsonObject s{{"id", id}, {"code", latinCode(name)}, {"name", name}, {"active", true}};
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        // toString() gives an empty string for a null or a boolean, so those values fall through
        // to insert() and are kept.
        if (it.value().toString() == u"<absent>"_s)
            s.remove(it.key());
        else
            s.insert(it.key(), it.value());
    }
    return s;
}

// The Kazakh name is filled in s1, empty in s2, null in s3 and missing in s4. The codes PITSTSA,
// PITSTSA_2 and BAR count as taken in the dialog tests, which expect PITSTSA_3 and BAR_2, so a
// change to a name or code here changes those results.
QJsonArray sampleStations() {
    return {station("s1", "Горячий цех", {{"nameKk", "Ыстық цех"}, {"description", "Супы и гарниры"}}),
            station("s2", "Пицца", {{"code", "PITSTSA"}, {"nameKk", ""}, {"active", "<absent>"}}),
            station("s3", "Пицца 2", {{"code", "PITSTSA_2"}, {"nameKk", QJsonValue::Null}, {"active", false}}),
            station("s4", "Бар")};
}

// A signed-in user with the given network rights and the stations page in a window.
struct StationsPage {
    // The order of these members matters: x is built from window.get(), so the window has to be
    // declared before it.
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>(u"ru"_s);
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ScreenHarness x{window.get()};
    StationsScreen* screen = nullptr;

    // With serveList false the list has no answer from here, and the test registers its own before
    // open().
    explicit StationsPage(const QStringList& networkRights = {"recipe.edit"}, bool serveList = true) {
        QJsonObject me = sampleMe();
        me.insert("networkPermissions", QJsonArray::fromStringList(networkRights));
        f->server.on("GET", kBase + "/me", FakeResponse::json(me));
        if (serveList)
            f->server.on("GET", kBase + "/production-stations",
                         FakeResponse::json(QJsonObject{{"items", sampleStations()}}));
        // The rights come with the /me answer, so that answer has to be registered before the
        // sign-in.
        awaitTask(f->signIn());
        setAppStrings(stringsFor(u"ru"_s));
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        window->resize(900, 800);
    }
    // Calls still under way are waited for first. Then the window goes, and the screen inside it,
    // while the controller the screen was built on is still alive.
    ~StationsPage() {
        (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    // Kept apart from the constructor so that a test can resize the window or change the server's
    // answers before the screen is built and starts loading.
    void open() {
        screen = new StationsScreen(*f->controller);
        window->layout()->addWidget(screen);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Either outcome ends the wait, so tests of a failing list use open() too. A test that
        // needs the list has to check stations() itself.
        QTRY_VERIFY(screen->stations() || screen->loadFailed());
    }
    // A label that doesn't exist reads as an empty string, the same as an empty label. Where the
    // difference matters, the tests use find().
    QString text(const QString& key) const {
        auto* label = x.find<QLabel>(key);
        return label ? label->text() : QString();
    }
    QString message() const { return messageText(window.get()); }
    QList<FakeRequest> sent(const QByteArray& method, const QString& path) const {
        return f->server.requests(method, kBase + path);
    }
    // Waits for the dialog's name field, clears what is in it and puts the text in as given, outer
    // blanks included, so a test can also try a name of blanks.
    void typeName(const QString& text) const {
        QTRY_VERIFY(x.shown<QLineEdit>(u"stationName"_s));
        auto* field = x.shown<QLineEdit>(u"stationName"_s);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        field->insert(text);
    }
    // Also false when no submit button is on show, so a check that it's disabled means something
    // only once the dialog is known to be open.
    bool submitEnabled() const {
        auto* submit = x.shown<TabroButton>(u"stationSubmit"_s);
        return submit && submit->face()->isEnabled();
    }
};
} // namespace

class StationCodesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each run of blanks and punctuation becomes one underscore and none is left at the ends: in
    // "Салат-бар №1" the blank and the number sign together give the single underscore before 1.
    void latin_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::newRow("Пицца") << u"Пицца"_s << u"PITSTSA"_s;
        QTest::newRow("Горячий цех") << u"Горячий цех"_s << u"GORYACHII_TSEKH"_s;
        QTest::newRow("Қазақ асы") << u"Қазақ асы"_s << u"QAZAQ_ASY"_s;
        QTest::newRow("dash, blank and number sign") << u"Салат-бар №1"_s << u"SALAT_BAR_1"_s;
        QTest::newRow("Latin") << u"Pizza 2"_s << u"PIZZA_2"_s;
        // The hard sign disappears without leaving an underscore, so the letters on either side of
        // it join up.
        QTest::newRow("hard sign") << u"подъезд"_s << u"PODEZD"_s;
        // Different letters may share a Latin one: ө gives O, and both ұ and ү give U. Two
        // different names can therefore end in the same code, which is why newStationCode() is
        // given the taken ones.
        QTest::newRow("Kazakh letters") << u"ә ғ і ң ө ұ ү қ һ"_s << u"A_G_I_N_O_U_U_Q_H"_s;
        QTest::newRow("capitals") << u"ЁЖИК ЩИ"_s << u"EZHIK_SHCHI"_s;
        // The emoji takes two UTF-16 units, and neither may leave a trace at the ends of the code.
        QTest::newRow("outside the plane, at the ends") << u"🍕 Бар 🍕"_s << u"BAR"_s;
        QTest::newRow("two blanks at each end") << u"  бар  "_s << u"BAR"_s;
        // latinCode() may return nothing. The stand-by word STATION comes from newStationCode().
        QTest::newRow("signs only") << u"ъь"_s << QString();
    }
    void latin() {
        QFETCH(QString, text);
        QFETCH(QString, code);
        QCOMPARE(latinCode(text), code);
    }

    // The rows fix the order of the steps: transliterate, mend a code that is empty, too short or
    // begins with a digit, cut to 40 characters, then add a number if the result is taken.
    void newCode_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("code");
        const QString latin45(45, u'a');
        const QString at40 = QString(39, u'a') + u" b"_s;
        QTest::newRow("punctuation only") << u"!!! ..."_s << QStringList() << u"STATION"_s;
        QTest::newRow("hard and soft signs only") << u"ъ ь"_s << QStringList() << u"STATION"_s;
        QTest::newRow("begins with a digit") << u"2 этаж"_s << QStringList() << u"STATION_2_ETAZH"_s;
        QTest::newRow("one letter") << u"A"_s << QStringList() << u"A_1"_s;
        // Numbering starts at 2, the bare code counting as the first: PITSTSA and PITSTSA_2 are
        // taken, so the next is PITSTSA_3.
        QTest::newRow("two taken") << u"Пицца"_s << QStringList{u"PITSTSA"_s, u"PITSTSA_2"_s} << u"PITSTSA_3"_s;
        QTest::newRow("45 Latin letters") << latin45 << QStringList() << QString(40, u'A');
        // 39 letters, an underscore and B make 41 characters. The cut at 40 would leave the
        // underscore last, so it goes too and 39 letters remain.
        QTest::newRow("underscore in 40th place") << at40 << QStringList() << QString(39, u'A');
        // The number is added after the cut and isn't counted in the 40, so this code is 42
        // characters long.
        QTest::newRow("suffix past 40") << latin45 << QStringList{QString(40, u'A')} << QString(40, u'A') + u"_2"_s;
    }
    void newCode() {
        QFETCH(QString, name);
        QFETCH(QStringList, taken);
        QFETCH(QString, code);
        QCOMPARE(newStationCode(name, taken), code);
    }
};

// Each test builds its own StationsPage, with its own server, log and sign-in, so an answer
// registered in one test doesn't reach the next.
class StationsScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cardsAndRights() {
        StationsPage p;
        p.open();
        QCOMPARE(p.screen->stations()->size(), 4);
        QVERIFY(p.x.shows(u"newStation"_s));
        // An empty Kazakh name counts as a name and is shown as it is, with nothing after the
        // colon. Only a null or missing one, in s3 and s4, falls back to the note about the
        // Russian name.
        QCOMPARE(p.text(u"stationPaper-s1"_s), u"на казахском: Ыстық цех"_s);
        QCOMPARE(p.text(u"stationPaper-s2"_s), u"на казахском: "_s);
        QCOMPARE(p.text(u"stationPaper-s3"_s), u"на казахском чеке печатается русское название"_s);
        QCOMPARE(p.text(u"stationPaper-s4"_s), u"на казахском чеке печатается русское название"_s);
        QCOMPARE(p.text(u"stationDescription-s1"_s), u"Супы и гарниры"_s);
        QVERIFY(!p.x.find(u"stationDescription-s2"_s));
        // "active" absent is a working station.
        QVERIFY(!p.x.find(u"stationOff-s2"_s));
        QVERIFY(p.x.find(u"stationOff-s3"_s));
        QVERIFY(p.x.find<TabroSwitchRow>(u"stationSwitch-s3"_s)->isVisibleTo(p.window.get()));
        QVERIFY(p.x.shows(u"stationEdit-s1"_s));

        // Without recipe.edit the user still gets all four cards. The controls for changing them
        // are not merely hidden: find() returns nothing for them.
        StationsPage viewer({"integration.manage"});
        viewer.open();
        QCOMPARE(viewer.screen->stations()->size(), 4);
        QVERIFY(!viewer.x.find(u"newStation"_s));
        QVERIFY(!viewer.x.find(u"stationEdit-s1"_s));
        QVERIFY(!viewer.x.find(u"stationSwitch-s1"_s));
    }

    // A language change re-words the cards where they stand: the page keeps its scroll and asks
    // the server nothing.
    void theScrolledPageStaysOverALanguageChange() {
        StationsPage p;
        // The window is made low before the page opens so that the four cards overflow it. Without
        // a scroll range the check of the kept position would prove nothing.
        p.window->resize(900, 300);
        p.open();
        QPointer<QScrollArea> page = p.x.find<QScrollArea>(u"stationsScreen"_s);
        QPointer<QWidget> card = p.x.find(u"station-s3"_s);
        QVERIFY(page && card);
        QScrollBar* bar = page->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        const int scrolled = bar->value();
        // Drops the requests of the sign-in and the first load, so the empty log at the end speaks
        // for the language change alone.
        p.f->server.clearLog();
        const auto back = switchAppLanguage(u"kk"_s);
        const SettingsTexts& kk = stringsFor(u"kk"_s).settings();
        // A QPointer turns null when its widget is destroyed, so this fails if the cards were
        // rebuilt, even if new ones with the same keys took their place.
        QVERIFY(page && card);
        QCOMPARE(p.x.find<QScrollArea>(u"stationsScreen"_s), page.data());
        QCOMPARE(bar->value(), scrolled);
        QCOMPARE(p.text(u"stationPaper-s3"_s), kk.stationPaperRu());
        QCOMPARE(p.x.find<StatusBadge>(u"stationOff-s3"_s)->label()->text(), kk.stationOff());
        QCOMPARE(p.x.find<TabroButton>(u"stationEdit-s1"_s)->params().label, kk.edit());
        QCOMPARE(p.x.find<TabroSwitchRow>(u"stationSwitch-s3"_s)->titleLabel()->text(), kk.stationWorks());
        QCOMPARE(p.x.find<TabroButton>(u"newStation"_s)->params().label, kk.newStation());
        // If the two languages had the same wording here, the comparison above would pass without
        // any change of language.
        QVERIFY(kk.stationPaperRu() != stringsFor(u"ru"_s).settings().stationPaperRu());
        QVERIFY(p.f->server.requests().isEmpty());
    }

    // A new theme colours the cards where they stand: every widget stays, the scroll and the
    // focus with them, and the labels take the theme's inks.
    void theScrolledPageStaysOverAThemeChange() {
        // Declared before the page, so it's destroyed after it and the page lives wholly inside
        // this theme scope.
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        StationsPage p;
        p.window->resize(900, 300);
        p.open();
        auto* page = p.x.find<QScrollArea>(u"stationsScreen"_s);
        QScrollBar* bar = page->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        const int scrolled = bar->value();
        const QPointer<QWidget> edit = p.x.find(u"stationEdit-s3"_s);
        // A widget reports focus only while its window is the active one, so the window is
        // activated before the button takes the focus.
        p.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
        edit->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        // Taken once the page has loaded, scrolled and settled its focus, so that gone() answers
        // for the theme change only.
        const KeptWidgets kept(p.window.get());

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        // Work put off to the event loop, such as a deferred deletion, has to run before the
        // widgets are counted. Otherwise a replaced widget could still look kept.
        QVERIFY(queuedWorkDone());
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", "_s)));
        QCOMPARE(bar->value(), scrolled);
        QVERIFY(edit->hasFocus());
        const TabroTheme& dark = TabroTheme::of(page);
        QVERIFY(dark.isDark());
        // Colours are compared as rgb() values, which leave out alpha and the way a QColor stores
        // its components.
        QCOMPARE(p.x.find<QLabel>(u"stationTitle-s3"_s)->palette().color(QPalette::WindowText).rgb(),
                 dark.neutrals.text.rgb());
        QCOMPARE(p.x.find<QLabel>(u"stationPaper-s3"_s)->palette().color(QPalette::WindowText).rgb(),
                 dark.neutrals.muted.rgb());
    }

    void firstLoadFailsThenRetries() {
        StationsPage p({"recipe.edit"}, false);
        p.f->server.on("GET", kBase + "/production-stations", FakeResponse::error(500, "INTERNAL_ERROR"));
        p.open();
        QVERIFY(p.screen->loadFailed());
        QVERIFY(!p.screen->stations());
        auto* failed = p.window->findChild<TabroLoadError*>();
        QVERIFY(failed);
        bool named = false;
        const QList<QLabel*> labels = failed->findChildren<QLabel*>();
        for (QLabel* label : labels)
            named = named || label->text() == u"Не получилось загрузить станции"_s;
        QVERIFY(named);
        // Registering the same method and path again replaces the earlier answer, so the retry
        // gets the list where the first load got the 500.
        p.f->server.on("GET", kBase + "/production-stations",
                       FakeResponse::json(QJsonObject{{"items", sampleStations()}}));
        pressControl(p.x.need(u"stationsRetry"_s));
        QTRY_VERIFY(p.screen->stations());
        QVERIFY(!p.screen->loadFailed());

        // A later failed load keeps the list on show.
        p.f->server.on("GET", kBase + "/production-stations", FakeResponse::error(500, "INTERNAL_ERROR"));
        // loadFailed() and stations() are not opposites: after a failed reload both hold, the
        // failure beside the list from the last good load.
        awaitTask(p.screen->load());
        QVERIFY(p.screen->loadFailed());
        QCOMPARE(p.screen->stations()->size(), 4);
        QVERIFY(p.x.shows(u"station-s1"_s));
    }

    // The load error is worded in place: the same block, its retry still there.
    void theLoadErrorStaysOverALanguageChange() {
        StationsPage p({"recipe.edit"}, false);
        p.f->server.on("GET", kBase + "/production-stations", FakeResponse::error(500, "INTERNAL_ERROR"));
        p.open();
        QTRY_VERIFY(p.screen->loadFailed());
        const QPointer<TabroLoadError> failed = p.window->findChild<TabroLoadError*>();
        QVERIFY(failed);
        const auto back = switchAppLanguage(u"kk"_s);
        QCOMPARE(p.window->findChild<TabroLoadError*>(), failed.data());
        QCOMPARE(failed->textLabel()->text(), stringsFor(u"kk"_s).settings().stationsNotLoaded());
        QVERIFY(p.x.find(u"stationsRetry"_s));
    }

    void createAndEdit() {
        StationsPage p;
        p.open();
        // The reload is checked as one more than this count, so the test doesn't depend on how
        // many reads opening the page took.
        const int loads = p.sent("GET", u"/production-stations"_s).size();
        pressControl(p.x.need(u"newStation"_s));
        QTRY_VERIFY(p.x.shown<QLineEdit>(u"stationName"_s));
        QVERIFY(!p.submitEnabled());
        // Blanks alone don't count as a name, and the blanks round the next one don't reach the
        // server: " Пицца " is sent as "Пицца".
        p.typeName(u"   "_s);
        QVERIFY(!p.submitEnabled());
        p.typeName(u" Пицца "_s);
        QTRY_VERIFY(p.submitEnabled());
        pressControl(p.x.shown(u"stationSubmit"_s));
        QTRY_COMPARE(p.sent("POST", u"/production-stations"_s).size(), 1);
        // Taken codes, the switched-off one among them; the empty texts are left out.
        QCOMPARE(p.sent("POST", u"/production-stations"_s).first().json(),
                 QJsonValue(QJsonObject{{"code", "PITSTSA_3"}, {"name", "Пицца"}}));
        QTRY_COMPARE(p.message(), u"Станция создана"_s);
        QTRY_VERIFY(!p.x.shown(u"formDialog"_s));
        // After a creation the page reads the list again. The server still answers with the same
        // four sample stations, so only the request is counted, not the cards.
        QTRY_COMPARE(p.sent("GET", u"/production-stations"_s).size(), loads + 1);

        // An edit sends all three texts, a cleared one empty, and never a code.
        p.f->server.on("PATCH", kBase + "/production-stations/s1", FakeResponse::json(QJsonObject{}));
        // The request above is counted when it's sent, perhaps before its answer has reached the
        // page, so the edit button is waited for and not taken at once.
        QTRY_VERIFY(p.x.find(u"stationEdit-s1"_s));
        pressControl(p.x.need(u"stationEdit-s1"_s));
        QTRY_VERIFY(p.x.shown<QPlainTextEdit>(u"stationDescription"_s));
        bool titled = false;
        const QList<QLabel*> labels = p.window->findChildren<QLabel*>();
        for (QLabel* label : labels)
            titled = titled || (label->isVisible() && label->text() == u"Станция «Горячий цех»"_s);
        QVERIFY(titled);
        QCOMPARE(p.x.shown<QLineEdit>(u"stationNameKk"_s)->text(), u"Ыстық цех"_s);
        // Only the description is touched, yet the body expected below carries the name and the
        // Kazakh name too, as they were loaded into the dialog.
        p.x.shown<QPlainTextEdit>(u"stationDescription"_s)->clear();
        QTRY_VERIFY(p.submitEnabled());
        pressControl(p.x.shown(u"stationSubmit"_s));
        QTRY_COMPARE(p.sent("PATCH", u"/production-stations/s1"_s).size(), 1);
        QCOMPARE(p.sent("PATCH", u"/production-stations/s1"_s).first().json(),
                 QJsonValue(QJsonObject{{"name", "Горячий цех"}, {"nameKk", "Ыстық цех"}, {"description", ""}}));
        QTRY_COMPARE(p.message(), u"Станция сохранена"_s);
    }

    // A code taken meanwhile by someone else stays in the dialog, the fields kept.
    void refusedCodeStaysInTheDialog() {
        StationsPage p;
        p.open();
        p.f->server.on("POST", kBase + "/production-stations",
                       FakeResponse::error(409, "CONFLICT", u"Код станции уже занят"_s));
        pressControl(p.x.need(u"newStation"_s));
        p.typeName(u"Бар"_s);
        QTRY_VERIFY(p.submitEnabled());
        pressControl(p.x.shown(u"stationSubmit"_s));
        QTRY_VERIFY(p.x.shown<QLabel>(u"formError"_s));
        QCOMPARE(p.x.shown<QLabel>(u"formError"_s)->text(), u"Код станции уже занят"_s);
        QCOMPARE(p.x.shown<QLineEdit>(u"stationName"_s)->text(), u"Бар"_s);
        // The sample station "Бар" already holds BAR, so the dialog had moved on to BAR_2 before
        // sending. The refusal is for a code that was free in the list the page had loaded.
        QCOMPARE(p.sent("POST", u"/production-stations"_s).first().json().toObject().value("code"),
                 QJsonValue(u"BAR_2"_s));
    }

    // Three switches in a row on one page: off with a warning about orders, on without one, and
    // refused. The body holds "active" alone, with the opposite of the card's state: false for s1,
    // true for s3.
    void switching() {
        StationsPage p;
        p.open();
        // The orders in work don't stop the switch. Their message is joined to the page's own
        // after a full stop.
        p.f->server.on("PATCH", kBase + "/production-stations/s1",
                       FakeResponse::json(QJsonObject{
                           {"ordersInWork", QJsonObject{{"message", "На станции 2 заказа в работе"}}}}));
        int loads = p.sent("GET", u"/production-stations"_s).size();
        pressControl(p.x.need(u"stationSwitch-s1"_s));
        QTRY_COMPARE(p.message(), u"Станция выключена. На станции 2 заказа в работе"_s);
        QCOMPARE(p.sent("PATCH", u"/production-stations/s1"_s).first().json(),
                 QJsonValue(QJsonObject{{"active", false}}));
        QTRY_COMPARE(p.sent("GET", u"/production-stations"_s).size(), loads + 1);

        p.f->server.on("PATCH", kBase + "/production-stations/s3", FakeResponse::json(QJsonObject{}));
        QTRY_VERIFY(p.x.find(u"stationSwitch-s3"_s));
        pressControl(p.x.need(u"stationSwitch-s3"_s));
        QTRY_COMPARE(p.message(), u"Станция включена"_s);
        QCOMPARE(p.sent("PATCH", u"/production-stations/s3"_s).first().json(),
                 QJsonValue(QJsonObject{{"active", true}}));

        // A refused switch is shown and nothing is read again.
        QTRY_VERIFY(allAnswered(*p.f->controller->api().client()));
        loads = p.sent("GET", u"/production-stations"_s).size();
        p.f->server.on("PATCH", kBase + "/production-stations/s4",
                       FakeResponse::error(403, "FORBIDDEN", u"Нет права"_s));
        QTRY_VERIFY(p.x.find(u"stationSwitch-s4"_s));
        pressControl(p.x.need(u"stationSwitch-s4"_s));
        QTRY_COMPARE(p.message(), u"Нет права"_s);
        // Waits once more after the message, so that a reload started by the refusal would be in
        // the log by the time it's counted.
        QVERIFY(allAnswered(*p.f->controller->api().client()));
        QCOMPARE(p.sent("GET", u"/production-stations"_s).size(), loads);
    }

    // The page closed while its save is under way: the answer finds nothing to touch.
    void closedMidSave() {
        StationsPage p;
        p.open();
        // Holds back the answer to the save, which leaves time to delete the screen between the
        // request and its answer.
        FakeHold hold;
        p.f->server.on("POST", kBase + "/production-stations", FakeResponse::json(QJsonObject{}).held(hold));
        pressControl(p.x.need(u"newStation"_s));
        p.typeName(u"Гриль"_s);
        QTRY_VERIFY(p.submitEnabled());
        pressControl(p.x.shown(u"stationSubmit"_s));
        // The request must have reached the server before the screen is deleted, or the test would
        // only cover a save that never went out.
        QVERIFY(hold.waitForRequest());
        delete p.screen;
        // The screen was deleted by hand, so the pointer in the fixture is cleared and doesn't
        // dangle.
        p.screen = nullptr;
        hold.release();
        // The answer is delivered and the queued work run while the test is still going, so a late
        // touch of the deleted screen would happen here.
        QVERIFY(allAnswered(*p.f->controller->api().client()));
        QVERIFY(queuedWorkDone());
    }
};

// Each row of calls_data() pairs one API call, stored as a function, with the method, path, query
// and body it has to produce. calls() runs it against a signed-in controller.
class ReceiptsControlCallsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calls_data() {
        using Call = std::function<QCoro::Task<void>(BusinessController&)>;
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QJsonValue>("body");
        const QDate from(2025, 3, 1);
        const QDate to(2025, 3, 9);
        const ControlPeriod network{.from = from, .to = to};
        const ControlPeriod both{.from = from, .to = to, .cityId = u"c1"_s, .restaurantId = u"r1"_s};
        // A row without a body gets a null QJsonValue, which calls() takes as "don't compare the
        // body".
        auto row = [](const char* name, Call call, const char* method, const char* path, const char* query,
                      QJsonValue body = QJsonValue()) {
            QTest::newRow(name) << call << QString(method) << QString(path) << QString(query) << body;
        };
        // The API calls return tasks of different result types. This awaits one and discards its
        // result, so that they all fit the Call type. The task is taken by value and so lives in
        // the coroutine until it's done.
        auto drop = [](auto task) -> QCoro::Task<void> { co_await std::move(task); };
        // The rows run after calls_data() has returned, so the lambdas capture by copy. References
        // to network, both or drop would dangle by then.
        row("company settings", [=](BusinessController& c) { return drop(ReceiptsControlApi::companySettings(c)); },
            "GET", "/company-settings", "");
        row("save only the changes",
            [=](BusinessController& c) {
                return drop(ReceiptsControlApi::saveCompanySettings(c, QJsonObject{{"discountOverPromotion", "DENY"}}));
            },
            "PATCH", "/company-settings", "", QJsonObject{{"discountOverPromotion", "DENY"}});
        row("station ticket, a null kept",
            [=](BusinessController& c) {
                // The ids hold a blank and a slash on purpose. The path expected below is the
                // decoded one, and calls() checks the encoded form separately.
                return ReceiptsControlApi::setStationTicket(
                    c, u"r 1"_s, u"s/1"_s, QJsonObject{{"kdsMarks", QJsonValue::Null}, {"reason", "Новый экран"}});
            },
            "PUT", "/restaurants/r 1/stations/s/1", "",
            QJsonObject{{"kdsMarks", QJsonValue::Null}, {"reason", "Новый экран"}});
        row("cancellations, network", [=](BusinessController& c) { return drop(ReceiptsControlApi::cancelReport(c, network)); },
            "GET", "/reports/cancellations", "from=2025-03-01&to=2025-03-09");
        // The query is compared as one string, so the order of its members counts: the branch
        // comes before the city, although the period lists the city first.
        row("cancellations, branch and city", [=](BusinessController& c) { return drop(ReceiptsControlApi::cancelReport(c, both)); },
            "GET", "/reports/cancellations", "from=2025-03-01&to=2025-03-09&restaurantId=r1&cityId=c1");
        row("cancelled orders of a row",
            [=](BusinessController& c) {
                return drop(ReceiptsControlApi::cancelReportOrders(
                    c, {.period = both, .reasonCode = u"GUEST"_s, .reasonId = u"cr1"_s}));
            },
            "GET", "/reports/cancellations/orders",
            "from=2025-03-01&to=2025-03-09&restaurantId=r1&cityId=c1&reasonId=cr1&reasonCode=GUEST");
        row("exceptions, network",
            [=](BusinessController& c) { return drop(ReceiptsControlApi::exceptionsReport(c, network)); }, "GET",
            "/control/exceptions", "from=2025-03-01&to=2025-03-09");
        // Filters left unset don't appear in the query at all, not even with an empty value. The
        // next row sets each of them.
        row("risk events, period and place only",
            [=](BusinessController& c) { return drop(ReceiptsControlApi::riskEvents(c, {.period = both})); }, "GET",
            "/control/risk-events", "from=2025-03-01&to=2025-03-09&restaurantId=r1&cityId=c1");
        row("risk events, all of them",
            [=](BusinessController& c) {
                return drop(ReceiptsControlApi::riskEvents(c, {.period = network,
                                                                .userId = u"u1"_s,
                                                                .kind = u"CANCEL"_s,
                                                                .approvedBy = u"u2"_s,
                                                                .afterKitchen = true}));
            },
            "GET", "/control/risk-events",
            "from=2025-03-01&to=2025-03-09&userId=u1&approvedBy=u2&kind=CANCEL&afterKitchen=true");
    }
    void calls() {
        using Call = std::function<QCoro::Task<void>(BusinessController&)>;
        QFETCH(Call, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QJsonValue, body);
        ControllerFixture f;
        awaitTask(f.signIn());
        // These catch-all answers are registered after the sign-in, so the sign-in itself still
        // gets the fixture's own.
        f.server.on("GET", kBase + "/**", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        f.server.on("PATCH", kBase + "/**", FakeResponse::json(QJsonObject{{"networkName", "Сеть"}}));
        // The sign-in's requests are dropped, so the one request expected below can only come from
        // the call under test.
        f.server.clearLog();
        awaitTask(call(*f.controller));
        const QList<FakeRequest> sent = f.server.requests(method.toLatin1(), kBase + path);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().query.toString(QUrl::FullyDecoded), query);
        // Ids go into the path as encoded segments.
        if (path.contains(u"/stations/"_s))
            QVERIFY(sent.first().rawTarget.endsWith("/restaurants/r%201/stations/s%2F1"));
        if (!body.isNull())
            QCOMPARE(sent.first().json(), body);
    }

    // Each of the two reports opens with either of two rights: cancellations with order.cancel or
    // pnl.view, the risk journal with risk.view or audit.view. None of the four opens both.
    void rights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("cancellations");
        QTest::addColumn<bool>("risk");
        QTest::newRow("order.cancel alone") << QStringList{"order.cancel"} << true << false;
        QTest::newRow("risk.view alone") << QStringList{"risk.view"} << false << true;
        QTest::newRow("audit.view") << QStringList{"audit.view"} << false << true;
        QTest::newRow("pnl.view") << QStringList{"pnl.view"} << true << false;
        QTest::newRow("nothing") << QStringList{"menu.view"} << false << false;
    }
    void rights() {
        QFETCH(QStringList, rights);
        QFETCH(bool, cancellations);
        QFETCH(bool, risk);
        ControllerFixture f;
        // Registered before the sign-in, which is when the controller learns the user's rights.
        f.server.on("GET", kBase + "/me", FakeResponse::json(sampleMeWith(rights)));
        awaitTask(f.signIn());
        QCOMPARE(ReceiptsControlApi::canSeeCancelReport(*f.controller), cancellations);
        QCOMPARE(ReceiptsControlApi::canSeeRiskJournal(*f.controller), risk);
    }
};

// The page wide and narrow, for an editor, light and dark.
class StationsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { kitTestTheme(); }
    void page_data() { Gallery::rows(); }
    void page() {
        QFETCH(bool, dark);
        // Made before the pages, so each is built under the row's theme, and shared by both
        // widths.
        Gallery g(dark, QColor("#187256"));
        for (const auto& [name, width] : {std::pair{"stations_wide", 1100}, std::pair{"stations_narrow", 480}}) {
            StationsPage p;
            // Replaces the 900 by 800 set in the constructor, and does so before open(), so the
            // cards are laid out at the final width from the start.
            p.window->resize(width, 820);
            p.window->setAutoFillBackground(true);
            p.open();
            // open() is also content with a failed load. This makes sure that the picture shows
            // the cards and not the load error.
            QVERIFY(p.screen->stations());
            QVERIFY(g.shoot(p.window.get(), QString::fromLatin1(name)));
        }
    }
};

TABRO_TEST(StationCodesTest)
TABRO_TEST(StationsGalleryTest)
TABRO_TEST(StationsScreenTest)
TABRO_TEST(ReceiptsControlCallsTest)
#include "stations_test.moc"

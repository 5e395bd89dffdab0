// The equipment page against the fake server: its rows, the printer dialog and its save body,
// the device dialogs, and the quiet refresh.
#include "app_language.h"
#include "equipment_fixture.h"
#include "kept_widgets.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/common/app_foreground.h"
#include "ui/common/page_loading.h"
#include "ui/devices/equipment_screen.h"

#include <QSignalSpy>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace equipment;

namespace {

// Counts the widgets made while it watches.
class WidgetWatch : public QObject {
public:
    // The counter is borrowed and must outlive the watch, so declare it first. To see widgets made
    // anywhere the watch has to be installed on qApp, which passes the events of the main thread's
    // objects through it.
    explicit WidgetWatch(int* made) : _made(made) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // ChildAdded may arrive while the child is still being constructed, so nothing beyond
        // isWidgetType() is asked of it. A widget moved to another parent counts as well.
        // Returning false lets the event go on to its receiver.
        if (event->type() == QEvent::ChildAdded && watched->isWidgetType() &&
            static_cast<QChildEvent*>(event)->child()->isWidgetType())
            ++*_made;
        return false;
    }

private:
    int* _made;
};

// True for a key holding null too, so it tells a member left out of the body from one sent to
// clear a value.
bool holds(const QJsonObject& body, const QString& key) {
    return body.contains(key);
}
} // namespace

class EquipmentRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyBranch() {
        EquipmentPage p;
        p.open();
        QCOMPARE(p.text(u"noDevices"_s), u"Устройств нет"_s);
        QCOMPARE(p.text(u"noPrinters"_s), u"Принтеров нет: документы показываются на экране кассы"_s);
        QVERIFY(p.text(u"foundNone"_s).startsWith(u"Компьютер филиала сам ищет принтеры"_s));
        QCOMPARE(p.text(u"devicesTitle"_s), u"Устройства"_s);
        QVERIFY(p.enabled(u"connectBranchComputer"_s));
        QVERIFY(p.enabled(u"addDevice"_s));
        QVERIFY(p.enabled(u"addPrinter"_s));
        QVERIFY(p.x.shown(u"equipmentReload"_s));
        // The devices, printers and stations are read in turn, then the found printers.
        const QStringList equipment{u"/devices"_s, u"/printers"_s, u"/production-stations"_s,
                                    u"/print-agents/found-printers"_s};
        QStringList order;
        // The log also holds what signing in asked for, so it is narrowed to the four list reads,
        // with the "/api/v1" prefix cut off. The exact comparison below also fails on a second
        // load, since a repeated path would lengthen the list.
        for (const FakeRequest& r : p.f->server.requests())
            if (r.method == "GET" && equipment.contains(r.path.mid(b.size())))
                order << r.path.mid(b.size());
        QCOMPARE(order, (QStringList{u"/devices"_s, u"/printers"_s, u"/production-stations"_s,
                                     u"/print-agents/found-printers"_s}));
        QCOMPARE(p.sent("GET", u"/devices"_s).first().query.queryItemValue(u"restaurantId"_s), u"r2"_s);
    }

    // A new language words the page where it stands: the same scrolled page, nothing asked again.
    void aLanguageSwitchKeepsThePage() {
        EquipmentPage p;
        p.open();
        const QPointer<QWidget> page = p.x.find(u"equipmentScroll"_s);
        QVERIFY(page);
        // Emptied here so that the last check sees requests made by the switch alone, not those of
        // the first load.
        p.f->server.clearLog();
        const auto back = switchAppLanguage(u"kk"_s);
        const Strings& kk = stringsFor(u"kk"_s);
        QCOMPARE(p.x.find(u"equipmentScroll"_s), page.data());
        QCOMPARE(p.text(u"noDevices"_s), kk.settings().noDevices());
        QCOMPARE(p.text(u"devicesTitle"_s), kk.sectionName(u"devices"_s));
        QCOMPARE(p.x.find(u"equipmentReload"_s)->toolTip(), kk.settings().refresh());
        QVERIFY(p.f->server.requests().isEmpty());
    }

    // A new theme, after a new language, colours the page where it stands: every widget stays,
    // the focus with it, and the headings and painted rows take the theme's colours.
    void aThemeSwitchKeepsThePage() {
        // Made before the page and so destroyed after it; the page stays under the kit's theme for
        // its whole life.
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        EquipmentPage p({.devices = {device("d1", "ASSEMBLY", "Сборка")}, .printers = {printer("p1", "KITCHEN", "Кухня")}});
        p.open();
        const KeptWidgets kept(p.window.get());
        const QPointer<QWidget> add = p.x.find(u"addPrinter"_s);
        // A widget has keyboard focus only in the active window, so the window is made active
        // first; otherwise hasFocus() would stay false.
        p.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
        add->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(add->hasFocus());

        const auto back = switchAppLanguage(u"kk"_s);
        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        // Work queued by the two switches has to run before the checks, or a widget due to be
        // deleted later would still count as kept.
        QVERIFY(queuedWorkDone());
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", "_s)));
        QVERIFY(add->hasFocus());
        const TabroTheme& dark = TabroTheme::of(p.screen);
        QVERIFY(dark.isDark());
        QCOMPARE(p.x.find<QLabel>(u"devicesTitle"_s)->palette().color(QPalette::WindowText).rgb(),
                 dark.neutrals.text.rgb());
        QCOMPARE(p.x.find<QLabel>(u"foundNone"_s)->palette().color(QPalette::WindowText).rgb(),
                 dark.neutrals.muted.rgb());
        // The two icons take different colours of the dark theme, the connected device its accent
        // and the active printer the neutral icon colour, so colours remembered from before the
        // switch would fail here.
        QCOMPARE(p.icon(u"deviceIcon-d1"_s).second, dark.palette.darkAccent);
        QCOMPARE(p.icon(u"printerIcon-p1"_s).second, dark.neutrals.icon);
        QVERIFY(p.text(u"deviceLine-d1"_s).startsWith(stringsFor(u"kk"_s).settings().deviceKind(u"ASSEMBLY"_s)));
    }

    // The line joins its parts with " · " in a fixed order: kind, station, state, theme, version,
    // route. A part without a value is left out together with its separator. edgeWorks says
    // whether the branch also has a connected branch computer, which matters to the wording of the
    // CLOUD route.
    void deviceRows_data() {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<bool>("edgeWorks");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QStringList>("actions");
        const QStringList all{u"newCode"_s, u"theme"_s, u"deactivate"_s};
        const QStringList notScreen{u"newCode"_s, u"deactivate"_s};
        // The station's name comes from the stations list by id, st-hot giving "Горячий цех". The
        // EDGE route is worded as going through the branch computer although edgeWorks is false
        // here.
        QTest::newRow("station screen over the branch computer")
            << device("d", "KDS_STATION", "Горячий",
                      {{"stationId", "st-hot"},
                       {"screenTheme", "LIGHT"},
                       {"packageVersion", "2.4.1"},
                       {"route", "EDGE"}})
            << false
            << u"Экран станции · Горячий цех · подключено · тема светлая · версия 2.4.1 · через компьютер филиала"_s
            << u"check_circle"_s << all;
        // The CLOUD route reads two ways: with a connected branch computer the line says the
        // device goes past it, without one it says there is none. No stored theme reads as the
        // dark one.
        QTest::newRow("cloud with a working branch computer")
            << device("d", "ASSEMBLY", "Сборка", {{"route", "CLOUD"}}) << true
            << u"Экран сборки · подключено · тема тёмная · через интернет, не через компьютер филиала"_s
            << u"check_circle"_s << all;
        QTest::newRow("cloud without one")
            << device("d", "STATUS_BOARD", "Табло", {{"route", "CLOUD"}}) << false
            << u"Табло для гостей · подключено · тема тёмная · через интернет: компьютера филиала нет"_s
            << u"check_circle"_s << all;
        // A station id without a record drops the station part, and a device still waiting for its
        // code shows no route even though EDGE is stored.
        QTest::newRow("station not loaded, waiting")
            << device("d", "KDS_STATION", "Пицца",
                      {{"stationId", "st-gone"}, {"paired", false}, {"route", "EDGE"}})
            << true << u"Экран станции · ждёт подключения по коду · тема тёмная"_s << u"hourglass_empty"_s
            << all;
        QTest::newRow("print agent") << device("d", "PRINT_AGENT", "Агент", {{"packageVersion", "3.0"}})
                                     << false << u"Агент печати · подключено · версия 3.0"_s
                                     << u"check_circle"_s << notScreen;
        QTest::newRow("till has no new code")
            << device("d", "POS_TILL", "Касса") << false << u"Касса · подключено"_s << u"check_circle"_s
            << QStringList{u"deactivate"_s};
        QTest::newRow("unknown kind") << device("d", "PRINTER", "Старое") << false
                                      << u"Устройство · подключено"_s << u"check_circle"_s << notScreen;
        // Switched off wins over connected: paired is true by default, yet the state reads as off,
        // the route is dropped and no action is left.
        QTest::newRow("inactive") << device("d", "KDS_STATION", "Выкл",
                                            {{"active", false}, {"route", "EDGE"}})
                                  << false << u"Экран станции · отключено · тема тёмная"_s << u"block"_s
                                  << QStringList();
    }
    void deviceRows() {
        QFETCH(QJsonObject, record);
        QFETCH(bool, edgeWorks);
        QFETCH(QString, line);
        QFETCH(QString, icon);
        QFETCH(QStringList, actions);
        Arr devices{record};
        // A branch computer that works (or one that is only waiting).
        devices.append(device("edge", "BRANCH_EDGE", "Компьютер", {{"paired", edgeWorks}}));
        // The second device has its own id, edge, so the keys ending in -d still name the row
        // under test. Unpaired, it counts as no working branch computer.
        EquipmentPage p({.devices = devices});
        p.open();
        QCOMPARE(p.text(u"deviceName-d"_s), record.value("name").toString());
        QCOMPARE(p.text(u"deviceLine-d"_s), line);
        const auto [mark, markColor] = p.icon(u"deviceIcon-d"_s);
        QVERIFY(mark);
        QCOMPARE(mark.codepoint(), TabroIcon::named(icon).codepoint());
        const TabroTheme& theme = TabroTheme::of();
        QCOMPARE(markColor, icon == u"check_circle" ? theme.palette.color : theme.neutrals.outline);
        QStringList shownActions;
        for (const QString& action : {u"newCode"_s, u"theme"_s, u"deactivate"_s})
            if (p.has(action + u"-d"_s))
                shownActions << action;
        QCOMPARE(shownActions, actions);
    }

    // The first text joins the name, the purpose and a note on the station, the receipt or being
    // switched off; the second puts the connection's word before the address. The "test" column is
    // whether a trial print is offered, and printerRows() uses it as the active flag for the icon
    // colour too.
    void printerRows_data() {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("test");
        QTest::newRow("kitchen with a station")
            << printer("p", "KITCHEN", "Горячий", {{"stationId", "st-hot"}})
            << u"Горячий · Кухня · станция «Горячий цех»"_s << u"По сети 192.168.1.50:9100"_s << true;
        // Unlike a device row, which drops a station it cannot find, a printer row keeps the note
        // with empty quotation marks, so it still shows that the printer is tied to one station.
        QTest::newRow("station not loaded")
            << printer("p", "KITCHEN", "Кухня", {{"stationId", "st-gone"}}) << u"Кухня · Кухня · станция «»"_s
            << u"По сети 192.168.1.50:9100"_s << true;
        QTest::newRow("receipt on send, by USB")
            << printer("p", "RECEIPT", "Чек",
                       {{"receiptOnSend", true}, {"connection", "USB"}, {"address", "usb://x"}})
            << u"Чек · Чек гостя · чек при «На кухню»"_s << u"Кабелем USB usb://x"_s << true;
        QTest::newRow("purpose and connection outside the three")
            << printer("p", "STICKER", "Старый", {{"connection", "SERIAL"}, {"address", "COM3"}})
            << u"Старый"_s << u"COM3"_s << true;
        QTest::newRow("switched off")
            << printer("p", "LABEL", "Этикетки",
                       {{"active", false}, {"connection", "FILE"}, {"address", "C:\\L"}})
            << u"Этикетки · Этикетки заготовок · выключен"_s << u"Папка C:\\L"_s << false;
    }
    void printerRows() {
        QFETCH(QJsonObject, record);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, test);
        EquipmentPage p({.printers = {record}});
        p.open();
        QCOMPARE(p.text(u"printerName-p"_s), first);
        QCOMPARE(p.text(u"printerLine-p"_s), second);
        QCOMPARE(p.has(u"testPrint-p"_s), test);
        const TabroTheme& theme = TabroTheme::of();
        QCOMPARE(p.icon(u"printerIcon-p"_s).second, test ? theme.neutrals.icon : theme.neutrals.outline);
        // Active or not, the row opens the printer.
        p.press(u"printer-p"_s);
        QTRY_VERIFY(p.dialogOpen(u"printerDialog"_s));
        QCOMPARE(p.title(u"printerDialog"_s), u"Принтер"_s);
        // The switch is in the dialog of an existing printer even when the printer is off, which
        // is how it can be turned on again.
        QCOMPARE(bool(p.x.shown(u"printerActive"_s)), true);
    }

    // Rows are painted: a reload, a quiet refresh or a change of a row makes and deletes no
    // widget, and the rows show what the new lists say.
    void reloadMakesNoRowWidgets() {
        EquipmentPage p({.devices = {device("d1", "KDS_STATION", "Пицца", {{"stationId", "st-hot"}}),
                                     device("d2", "ASSEMBLY", "Сборка")},
                         .printers = {printer("p1", "KITCHEN", "Кухня")}});
        p.open();
        // Widgets already marked with deleteLater() would be in the list now and gone later, so
        // pending deletions are carried out before the list is taken. The same is done before the
        // final comparison.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QWidget*> before = p.window->findChildren<QWidget*>();
        int made = 0;
        // Two checks work together: the watch catches a widget that was made and deleted in
        // between, and the list of pointers catches one that went away or was replaced.
        WidgetWatch watch(&made);
        qApp->installEventFilter(&watch);
        p.f->server.on("GET", b + u"/devices"_s,
                       items({device("d1", "KDS_STATION", "Пицца", {{"stationId", "st-hot"}}),
                              device("d2", "ASSEMBLY", "Сборка", {{"paired", false}})}));
        p.reload();
        QCOMPARE(p.text(u"deviceLine-d2"_s), u"Экран сборки · ждёт подключения по коду · тема тёмная"_s);
        // A station renamed changes the row that reads it.
        p.f->server.on("GET", b + u"/production-stations"_s,
                       items({Obj{{"id", "st-hot"}, {"name", "Горячий"}}}));
        QTimer* timer = p.screen->refreshTimer();
        // The fixture set the timer to an hour. A single shot with interval 0 makes it fire on the
        // next pass of the event loop and then stay quiet, so one timed refresh runs.
        timer->setSingleShot(true);
        timer->setInterval(0);
        timer->start();
        QTRY_COMPARE(p.text(u"deviceLine-d1"_s), u"Экран станции · Горячий · подключено · тема тёмная"_s);
        QVERIFY(allAnswered(*p.f->controller->api().client()));
        p.reload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qApp->removeEventFilter(&watch);
        QCOMPARE(made, 0);
        QCOMPARE(p.window->findChildren<QWidget*>(), before);
    }

    void foundRowAndNarrowActions() {
        const Lists lists{.devices = {device("d", "KDS_STATION", "Пицца")},
                          .found = {found("XPrinter XP-80", "NETWORK", "192.168.1.77:9100")}};
        for (const int width : {1100, 500}) {
            EquipmentPage p(lists, width);
            p.open();
            QCOMPARE(p.text(u"foundName-0"_s), u"XPrinter XP-80"_s);
            QCOMPARE(p.text(u"foundLine-0"_s), u"По сети · компьютер «Касса-1»"_s);
            QVERIFY(p.has(u"addFound-0"_s));
            EquipmentRows* rows = p.rowsOf(u"deviceLine-d"_s);
            QVERIFY(rows);
            const QRect at = rows->part(u"deactivate-d"_s)->box;
            const QRect text = rows->textRect(u"deviceLine-d"_s);
            // 600 lies between the two widths tried and merely picks the expectation. At 1100 the
            // actions must start right of the text, at 500 they must start below it; the width
            // where the page switches is not pinned down here.
            if (width < 600)
                QVERIFY2(at.top() >= text.bottom(), "actions stand under the second line");
            else
                QVERIFY2(at.left() >= text.right(), "actions stand at the row's end");
        }
    }
};

// The tests work as a user would: open the dialog by key, choose and type, press save, then read
// the body the fake server received. Dialogs open and requests arrive later than the press, hence
// the QTRY_ macros.
class PrinterDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newPrinter() {
        // The switched-off agent is there to be absent: the agent list below offers "any agent"
        // and Агент 1, not Старый агент.
        EquipmentPage p({.devices = {device("ag1", "PRINT_AGENT", "Агент 1"),
                                     device("ag-off", "PRINT_AGENT", "Старый агент", {{"active", false}})}});
        p.open();
        p.press(u"addPrinter"_s);
        QTRY_VERIFY(p.dialogOpen(u"printerDialog"_s));
        QCOMPARE(p.title(u"printerDialog"_s), u"Новый принтер"_s);
        QCOMPARE(p.x.shown<QLineEdit>(u"printerName"_s)->text(), u"Кухня"_s);
        QCOMPARE(p.chosen(u"printerPurpose"_s), u"Кухня"_s);
        QCOMPARE(p.entries(u"printerStation"_s),
                 (QStringList{u"Весь заказ, все станции"_s, u"Только станция «Горячий цех»"_s,
                              u"Только станция «Бар»"_s}));
        QCOMPARE(p.chosen(u"printerStation"_s), u"Весь заказ, все станции"_s);
        QCOMPARE(p.chosen(u"printerLanguage"_s), u"Русский"_s);
        QCOMPARE(p.chosen(u"printerConnection"_s), u"По сети"_s);
        QCOMPARE(p.entries(u"printerAgent"_s), (QStringList{u"Любой агент филиала"_s, u"Агент 1"_s}));
        // The active switch belongs to an existing printer, the receipt switch to the receipt
        // purpose, and the guest hint to the guest's language; none applies yet.
        QVERIFY(!p.x.shown(u"printerActive"_s));
        QVERIFY(!p.x.shown(u"printerReceiptOnSend"_s));
        QVERIFY(!p.x.shown(u"printerGuestHint"_s));
        p.choose(u"printerLanguage"_s, u"Язык гостя"_s);
        QVERIFY(p.x.shown(u"printerGuestHint"_s));
        // An empty address keeps the dialog open with its error; typing clears it.
        p.press(u"printerSave"_s);
        QVERIFY(p.x.shown(u"printerAddressError"_s));
        QCOMPARE(p.text(u"printerAddressError"_s), u"Укажите, куда печатать"_s);
        // The spaces are typed on purpose: the body below must hold the address without them.
        p.type(u"printerAddress"_s, u" 192.168.1.9:9100 "_s);
        QVERIFY(!p.x.shown(u"printerAddressError"_s));
        const int loadsBefore = p.loads;
        p.press(u"printerSave"_s);
        QTRY_COMPARE(p.sent("POST", u"/printers"_s).size(), 1);
        const QJsonObject body = p.lastBody("POST", u"/printers"_s);
        // The whole body is compared, so the missing keys count too. With "any agent" and "whole
        // order" chosen, agentDeviceId and stationId are left out and not sent as null, and a new
        // printer says nothing about active.
        QCOMPARE(body, (Obj{{"restaurantId", "r2"},
                            {"name", "Кухня"},
                            {"purpose", "KITCHEN"},
                            {"connection", "NETWORK"},
                            {"address", "192.168.1.9:9100"},
                            {"printLanguage", "GUEST"},
                            {"receiptOnSend", false}}));
        QTRY_VERIFY(p.loads > loadsBefore);
    }

    void editedKitchenPrinterWithUnloadedStation() {
        // Three stored values have no entry in their lists: station st-gone has no record, EN is
        // not among the languages and ag-x is no served device. The lists show a fallback entry
        // instead, so what is shown and what is stored differ.
        EquipmentPage p(
            {.printers = {
                 printer("p1", "KITCHEN", "Кухня",
                         {{"stationId", "st-gone"}, {"printLanguage", "EN"}, {"agentDeviceId", "ag-x"}})}});
        p.open();
        p.press(u"printer-p1"_s);
        QTRY_VERIFY(p.dialogOpen(u"printerDialog"_s));
        QCOMPARE(p.chosen(u"printerStation"_s), u"Весь заказ, все станции"_s);
        QCOMPARE(p.chosen(u"printerLanguage"_s), u"Русский"_s);
        QCOMPARE(p.chosen(u"printerAgent"_s), u"Любой агент филиала"_s);
        p.press(u"printerSave"_s);
        QTRY_COMPARE(p.sent("PATCH", u"/printers/p1"_s).size(), 1);
        const FakeRequest sent = p.sent("PATCH", u"/printers/p1"_s).first();
        // The version of the record, 3 from printer(), goes back in quotes as an entity tag, so
        // the server can refuse an edit made from an outdated list.
        QCOMPARE(sent.header("If-Match"), QByteArray("\"3\""));
        // Untouched lists keep what was stored, the unknown language too.
        QCOMPARE(sent.json().toObject(), (Obj{{"name", "Кухня"},
                                              {"purpose", "KITCHEN"},
                                              {"connection", "NETWORK"},
                                              {"address", "192.168.1.50:9100"},
                                              {"printLanguage", "EN"},
                                              {"receiptOnSend", false},
                                              {"agentDeviceId", "ag-x"},
                                              {"stationId", "st-gone"},
                                              {"active", true}}));
    }

    void kitchenToLabelAndAnyAgentOnEdit() {
        EquipmentPage p({.devices = {device("ag1", "PRINT_AGENT", "Агент 1")},
                         .printers = {printer("p1", "KITCHEN", "Горячий",
                                              {{"stationId", "st-hot"}, {"agentDeviceId", "ag1"}}),
                                      printer("p2", "RECEIPT", "Чек", {{"receiptOnSend", true}})}});
        p.open();
        p.press(u"printer-p1"_s);
        QTRY_VERIFY(p.dialogOpen(u"printerDialog"_s));
        QCOMPARE(p.chosen(u"printerStation"_s), u"Только станция «Горячий цех»"_s);
        QCOMPARE(p.chosen(u"printerAgent"_s), u"Агент 1"_s);
        p.choose(u"printerPurpose"_s, u"Чек гостя"_s);
        QVERIFY(p.x.shown(u"printerReceiptOnSend"_s));
        QVERIFY(!p.x.shown(u"printerStation"_s));
        p.choose(u"printerPurpose"_s, u"Этикетки заготовок"_s);
        p.choose(u"printerAgent"_s, u"Любой агент филиала"_s);
        p.press(u"printerSave"_s);
        QTRY_COMPARE(p.sent("PATCH", u"/printers/p1"_s).size(), 1);
        QJsonObject body = p.lastBody("PATCH", u"/printers/p1"_s);
        QCOMPARE(body.value("purpose"), QJsonValue("LABEL"));
        // The labels purpose takes no station. The record had st-hot, so the body has to clear it
        // with null; a missing key would say nothing about it. The agent goes from ag1 to null for
        // the same reason.
        QCOMPARE(body.value("stationId"), QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value("agentDeviceId"), QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value("receiptOnSend"), QJsonValue(false));
        // Both printers use the same dialog key, so the first dialog must be gone before the next
        // is opened, or the test could act on the old one.
        QTRY_VERIFY(!p.dialogOpen(u"printerDialog"_s));

        // A receipt printer switched to the kitchen: its receipt flag goes, no station was there.
        p.press(u"printer-p2"_s);
        QTRY_VERIFY(p.dialogOpen(u"printerDialog"_s));
        p.choose(u"printerPurpose"_s, u"Этикетки заготовок"_s);
        p.press(u"printerSave"_s);
        QTRY_COMPARE(p.sent("PATCH", u"/printers/p2"_s).size(), 1);
        body = p.lastBody("PATCH", u"/printers/p2"_s);
        // This printer has no stored station, so there is nothing to clear and the key is left
        // out. The stored receiptOnSend of true goes out as false with the labels purpose.
        QVERIFY(!holds(body, u"stationId"_s));
        QCOMPARE(body.value("receiptOnSend"), QJsonValue(false));
    }

    void connectionAwayAndBack() {
        EquipmentPage p({.printers = {printer("p1", "RECEIPT", "Чек", {{"address", "10.0.0.5:9100"}})}});
        p.open();
        p.press(u"printer-p1"_s);
        QTRY_VERIFY(p.dialogOpen(u"printerDialog"_s));
        QCOMPARE(p.text(u"printerAddressCaption"_s), u"Адрес принтера в сети и порт"_s);
        p.choose(u"printerConnection"_s, u"Папка"_s);
        QCOMPARE(p.x.shown<QLineEdit>(u"printerAddress"_s)->text(), QString());
        QCOMPARE(p.text(u"printerAddressCaption"_s), u"Устройство или папка на компьютере агента"_s);
        p.choose(u"printerConnection"_s, u"Кабелем USB"_s);
        QVERIFY(!p.x.shown(u"printerAddress"_s));
        // No USB printer found and none saved: only the red text, and saving stays impossible.
        QVERIFY(p.x.shown(u"usbPrinterNone"_s));
        QVERIFY(!p.x.shown(u"printerUsb"_s));
        p.press(u"printerSave"_s);
        QVERIFY(p.dialogOpen(u"printerDialog"_s));
        p.choose(u"printerConnection"_s, u"По сети"_s);
        QCOMPARE(p.x.shown<QLineEdit>(u"printerAddress"_s)->text(), u"10.0.0.5:9100"_s);
        // The empty-address error of a folder reads as the network one.
        p.choose(u"printerConnection"_s, u"Папка"_s);
        p.press(u"printerSave"_s);
        QCOMPARE(p.text(u"printerAddressError"_s), u"Укажите, куда печатать"_s);
        // Covers both presses of save in this test, the one under USB and the one with the empty
        // folder: neither reached the server.
        QVERIFY(p.sent("PATCH", u"/printers/p1"_s).isEmpty());
    }

    void usbChoice() {
        // The found printers cover three cases: EPSON by USB with agent ag2, one on the network
        // that the USB list must leave out, and Godex without an agent's name, whose entry is then
        // the bare label.
        EquipmentPage p(
            {.devices = {device("ag1", "PRINT_AGENT", "Агент 1"), device("ag2", "PRINT_AGENT", "Агент 2")},
             .printers = {printer("p1", "KITCHEN", "USB",
                                  {{"connection", "USB"}, {"address", "usb://saved"}})},
             .found = {found("EPSON", "USB", "usb://epson", {{"agentDeviceId", "ag2"}}),
                       found("Сетевой", "NETWORK", "10.0.0.7:9100"),
                       found("Godex", "USB", "usb://godex", {{"agentName", "<absent>"}})}});
        p.open();
        p.press(u"addPrinter"_s);
        QTRY_VERIFY(p.dialogOpen(u"printerDialog"_s));
        p.choose(u"printerConnection"_s, u"Кабелем USB"_s);
        QCOMPARE(p.entries(u"printerUsb"_s), (QStringList{u"EPSON · Касса-1"_s, u"Godex"_s}));
        p.press(u"printerSave"_s);
        QCOMPARE(p.text(u"printerUsbError"_s), u"Выберите найденный принтер"_s);
        p.choose(u"printerUsb"_s, u"EPSON · Касса-1"_s);
        QVERIFY(!p.x.shown(u"printerUsbError"_s));
        // The pick remembers the agent that found it.
        QCOMPARE(p.chosen(u"printerAgent"_s), u"Агент 2"_s);
        p.press(u"printerSave"_s);
        QTRY_COMPARE(p.sent("POST", u"/printers"_s).size(), 1);
        const QJsonObject body = p.lastBody("POST", u"/printers"_s);
        QCOMPARE(body.value("address"), QJsonValue("usb://epson"));
        QCOMPARE(body.value("connection"), QJsonValue("USB"));
        QCOMPARE(body.value("agentDeviceId"), QJsonValue("ag2"));
        QTRY_VERIFY(!p.dialogOpen(u"printerDialog"_s));

        // An edited USB printer offers its saved address first, selected.
        p.press(u"printer-p1"_s);
        QTRY_VERIFY(p.dialogOpen(u"printerDialog"_s));
        QCOMPARE(p.entries(u"printerUsb"_s),
                 (QStringList{u"usb://saved"_s, u"EPSON · Касса-1"_s, u"Godex"_s}));
        QCOMPARE(p.chosen(u"printerUsb"_s), u"usb://saved"_s);
    }

    void conflictShownAndReloaded() {
        EquipmentPage p({.printers = {printer("p1", "KITCHEN", "Кухня")}});
        p.f->server.on("PATCH", b + u"/printers/p1"_s,
                       FakeResponse::error(409, u"CONFLICT"_s, u"Принтер изменили, обновите список"_s));
        p.open();
        const int before = p.sent("GET", u"/devices"_s).size();
        p.press(u"printer-p1"_s);
        QTRY_VERIFY(p.dialogOpen(u"printerDialog"_s));
        p.press(u"printerSave"_s);
        QTRY_COMPARE(p.message(), u"Принтер изменили, обновите список"_s);
        // The message above is the server's own text. The lists are read again after the refusal,
        // because the page holds a version the server no longer accepts.
        QTRY_VERIFY(p.sent("GET", u"/devices"_s).size() > before);
    }
};

class DeviceDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addStationScreen() {
        EquipmentPage p;
        // The fixture answers no POST, so the code the new device gets is set here, in the shape
        // PairingCode::fromJson reads.
        p.f->server.on(
            "POST", b + u"/devices"_s,
            FakeResponse::json(Obj{{"pairingCode", "K7P2M9QX"}, {"device", Obj{{"name", "Пицца"}}}}));
        p.open();
        p.press(u"addDevice"_s);
        QTRY_VERIFY(p.dialogOpen(u"addDeviceDialog"_s));
        QCOMPARE(p.title(u"addDeviceDialog"_s), u"Новое устройство"_s);
        QCOMPARE(p.entries(u"deviceKind"_s),
                 (QStringList{u"Экран станции"_s, u"Экран сборки"_s, u"Табло для гостей"_s, u"Агент печати"_s,
                              u"Компьютер филиала"_s}));
        QCOMPARE(p.chosen(u"deviceStation"_s), u"Горячий цех"_s);
        QVERIFY(p.x.shown(u"deviceTheme"_s));
        QCOMPARE(p.x.shown<QLineEdit>(u"deviceName"_s)->placeholderText(), u"Пицца, планшет 1"_s);
        // The button stays off until the name has something besides spaces; two spaces are tried
        // to show that length alone is not enough.
        QVERIFY(!p.enabled(u"deviceGetCode"_s));
        p.type(u"deviceName"_s, u"  "_s);
        QVERIFY(!p.enabled(u"deviceGetCode"_s));
        p.type(u"deviceName"_s, u" Пицца "_s);
        QVERIFY(p.enabled(u"deviceGetCode"_s));
        p.press(u"themeLIGHT"_s);
        p.choose(u"deviceStation"_s, u"Бар"_s);
        p.press(u"deviceGetCode"_s);
        QTRY_COMPARE(p.sent("POST", u"/devices"_s).size(), 1);
        QCOMPARE(p.lastBody("POST", u"/devices"_s), (Obj{{"restaurantId", "r2"},
                                                         {"kind", "KDS_STATION"},
                                                         {"name", "Пицца"},
                                                         {"stationId", "st-bar"},
                                                         {"screenTheme", "LIGHT"}}));
        QTRY_VERIFY(p.dialogOpen(u"pairingDialog"_s));
        // An eight-character code is shown in two groups of four: K7P2M9QX becomes K7P2-M9QX.
        QCOMPARE(p.text(u"pairingCode"_s), u"K7P2-M9QX"_s);
        // The count is taken while the code is still shown, so the wait below sees the load that
        // closing the dialog starts.
        const int loadsBefore = p.loads;
        p.press(u"pairingDone"_s);
        QTRY_VERIFY(p.loads > loadsBefore);
    }

    void addPrintAgentSendsNoStationNorTheme() {
        EquipmentPage p;
        p.f->server.on(
            "POST", b + u"/devices"_s,
            FakeResponse::json(Obj{{"pairingCode", "ABC123"}, {"device", Obj{{"name", "Агент"}}}}));
        p.open();
        p.press(u"addDevice"_s);
        QTRY_VERIFY(p.dialogOpen(u"addDeviceDialog"_s));
        p.choose(u"deviceKind"_s, u"Агент печати"_s);
        // Both fields go with the kind, and their values go with them: the exact body below has
        // neither stationId nor screenTheme, although the dialog opens on a station screen with a
        // station preselected.
        QVERIFY(!p.x.shown(u"deviceTheme"_s));
        QVERIFY(!p.x.shown(u"deviceStation"_s));
        p.type(u"deviceName"_s, u"Агент"_s);
        p.press(u"deviceGetCode"_s);
        QTRY_COMPARE(p.sent("POST", u"/devices"_s).size(), 1);
        QCOMPARE(p.lastBody("POST", u"/devices"_s),
                 (Obj{{"restaurantId", "r2"}, {"kind", "PRINT_AGENT"}, {"name", "Агент"}}));
    }

    void stationScreenWithoutStations() {
        // Two rounds: without and with controller->openPlace set. The link to the stations
        // settings is shown only when there is something to open it with.
        for (const bool opener : {false, true}) {
            EquipmentPage p({.stations = {}});
            // Captured by reference below and destroyed before p, so openPlace has to be cleared
            // at the end of the round; otherwise the controller would hold a reference to a dead
            // list while the page is taken down.
            QStringList placesOpened;
            if (opener)
                p.f->controller->openPlace = [&placesOpened](const QString& place, bool) {
                    placesOpened << place;
                };
            p.open();
            p.press(u"addDevice"_s);
            QTRY_VERIFY(p.dialogOpen(u"addDeviceDialog"_s));
            QCOMPARE(p.text(u"deviceNoStations"_s),
                     u"Станций кухни ещё нет. Их создают в «Настройки сети», «Станции кухни»"_s);
            p.type(u"deviceName"_s, u"Пицца"_s);
            QVERIFY(!p.enabled(u"deviceGetCode"_s));
            QCOMPARE(bool(p.x.shown(u"deviceStationsLink"_s)), opener);
            if (opener) {
                p.press(u"deviceStationsLink"_s);
                QTRY_VERIFY(!p.dialogOpen(u"addDeviceDialog"_s));
                QTRY_COMPARE(placesOpened, QStringList{u"settings/stations"_s});
                QVERIFY(p.sent("POST", u"/devices"_s).isEmpty());
            }
            // Another kind needs no station.
            if (!opener) {
                p.choose(u"deviceKind"_s, u"Экран сборки"_s);
                QVERIFY(p.enabled(u"deviceGetCode"_s));
            }
            p.f->controller->openPlace = nullptr;
        }
    }

    void deactivateReloadsWhateverComes() {
        EquipmentPage p({.devices = {device("d1", "KDS_STATION", "Пицца")}});
        // The server fails on purpose. The page must read the devices again anyway, since after a
        // failed answer it cannot know whether the device was switched off.
        p.f->server.on("POST", b + u"/devices/d1/deactivate"_s,
                       FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        p.open();
        const int before = p.sent("GET", u"/devices"_s).size();
        p.press(u"deactivate-d1"_s);
        QTRY_VERIFY(p.x.shown(u"reason"_s));
        QTRY_VERIFY(p.window->findChild<TabroDialogFrame*>());
        p.type(u"reason"_s, u"Сломался"_s);
        p.press(u"confirmReason"_s);
        QTRY_COMPARE(p.sent("POST", u"/devices/d1/deactivate"_s).size(), 1);
        QCOMPARE(p.lastBody("POST", u"/devices/d1/deactivate"_s), (Obj{{"reason", "Сломался"}}));
        QTRY_VERIFY(p.sent("GET", u"/devices"_s).size() > before);
        QVERIFY(!p.message().isEmpty());
    }

    void screenTheme() {
        EquipmentPage p({.devices = {device("d1", "KDS_STATION", "Пицца"),
                                     device("d2", "ASSEMBLY", "Сборка", {{"screenTheme", "LIGHT"}})}});
        p.open();
        // Without a stored theme "Тёмная" shows, and saving it unchanged still sends it.
        p.press(u"theme-d1"_s);
        QTRY_VERIFY(p.dialogOpen(u"themeDialog"_s));
        QCOMPARE(p.title(u"themeDialog"_s), u"Тема экрана · Пицца"_s);
        QVERIFY(p.x.shown<QAbstractButton>(u"themeDARK"_s)->isChecked());
        p.press(u"themeSave"_s);
        QTRY_COMPARE(p.sent("PATCH", u"/devices/d1"_s).size(), 1);
        const FakeRequest sent = p.sent("PATCH", u"/devices/d1"_s).first();
        QCOMPARE(sent.json().toObject(), (Obj{{"screenTheme", "DARK"}}));
        // Unlike the PATCH of a printer, that of a device carries no If-Match.
        QVERIFY(!sent.hasHeader("If-Match"));
        QTRY_VERIFY(!p.dialogOpen(u"themeDialog"_s));
        // A stored theme saved unchanged sends nothing; a changed one is sent.
        p.press(u"theme-d2"_s);
        QTRY_VERIFY(p.dialogOpen(u"themeDialog"_s));
        p.press(u"themeSave"_s);
        QTRY_VERIFY(!p.dialogOpen(u"themeDialog"_s));
        QVERIFY(p.sent("PATCH", u"/devices/d2"_s).isEmpty());
        p.press(u"theme-d2"_s);
        QTRY_VERIFY(p.dialogOpen(u"themeDialog"_s));
        p.press(u"themeDARK"_s);
        p.press(u"themeSave"_s);
        QTRY_COMPARE(p.sent("PATCH", u"/devices/d2"_s).size(), 1);
        QCOMPARE(p.lastBody("PATCH", u"/devices/d2"_s), (Obj{{"screenTheme", "DARK"}}));
    }

    void addFoundPrinter() {
        EquipmentPage p({.found = {found("XPrinter XP-80", "NETWORK", "192.168.1.77:9100")}});
        p.open();
        p.press(u"addFound-0"_s);
        QTRY_VERIFY(p.dialogOpen(u"addFoundDialog"_s));
        QCOMPARE(p.title(u"addFoundDialog"_s), u"Добавить принтер · XPrinter XP-80"_s);
        QVERIFY(p.x.shown<QAbstractButton>(u"foundKITCHEN"_s)->isChecked());
        p.press(u"foundRECEIPT"_s);
        p.press(u"foundAdd"_s);
        QTRY_COMPARE(p.sent("POST", u"/printers"_s).size(), 1);
        // The name comes from the purpose and not from the label XPrinter XP-80; connection,
        // address and agent are passed on as found. receiptOnSend is left out, not sent as false.
        QCOMPARE(p.lastBody("POST", u"/printers"_s), (Obj{{"restaurantId", "r2"},
                                                          {"name", "Чек гостя"},
                                                          {"purpose", "RECEIPT"},
                                                          {"connection", "NETWORK"},
                                                          {"address", "192.168.1.77:9100"},
                                                          {"printLanguage", "RU"},
                                                          {"agentDeviceId", "ag1"}}));
        QTRY_COMPARE(p.message(), u"Принтер добавлен. Нажмите «Пробная печать», чтобы проверить его"_s);
    }
};

class EquipmentRefreshTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void timerFollowsTheScreen() {
        EquipmentPage p;
        // A default EquipmentTiming replaces the fixture's hour, so the real period is checked:
        // 20000 ms, or 20 seconds.
        p.open(EquipmentTiming{});
        QCOMPARE(p.screen->refreshTimer()->interval(), 20000);
        QVERIFY(p.screen->refreshTimer()->isActive());
        p.screen->hide();
        QVERIFY(!p.screen->refreshTimer()->isActive());
        const int before = p.sent("GET", u"/devices"_s).size();
        // Hidden, the foreground return loads nothing.
        AppForeground::instance().tellReturned();
        QCOMPARE(p.sent("GET", u"/devices"_s).size(), before);
        p.screen->show();
        AppForeground::instance().tellReturned();
        QTRY_COMPARE(p.sent("GET", u"/devices"_s).size(), before + 1);
        // Closed: the timer goes with it, and a return loads nothing.
        const QPointer<QTimer> timer(p.screen->refreshTimer());
        // The load started by the return has to finish before the screen is deleted; a request
        // still on its way would blur the count taken next.
        QTRY_VERIFY(p.loads >= 2);
        delete p.screen.data();
        // The timer is destroyed with the screen, which the QPointer shows by turning null. The
        // unchanged request count after the next return proves that the screen no longer listens.
        QVERIFY(!timer);
        const int after = p.f->server.requests().size();
        AppForeground::instance().tellReturned();
        QCoreApplication::processEvents();
        QCOMPARE(p.f->server.requests().size(), after);
    }

    // The real refresh timer, fired once now.
    void quietFailuresAreSilent() {
        EquipmentPage p(
            {.devices = {device("d1", "KDS_STATION", "Пицца")}, .found = {found("EPSON", "USB", "usb://e")}});
        p.open();
        const auto tick = [&p] {
            QTimer* timer = p.screen->refreshTimer();
            timer->setSingleShot(true);
            timer->setInterval(0);
            timer->start();
        };
        p.f->server.on("GET", b + u"/devices"_s, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        const int before = p.sent("GET", u"/devices"_s).size();
        tick();
        QTRY_COMPARE(p.sent("GET", u"/devices"_s).size(), before + 1);
        QVERIFY(allAnswered(*p.f->controller->api().client()));
        QCoreApplication::processEvents();
        QCOMPARE(p.message(), QString());
        // The failed refresh leaves the earlier lists standing: one device and one found printer,
        // as first loaded.
        QCOMPARE(p.screen->devices()->size(), 1);
        QCOMPARE(p.screen->found().size(), 1);
        // Still the single read of the first load: once the devices fail, the load stops and does
        // not go on to the printers.
        QVERIFY(p.sent("GET", u"/printers"_s).size() == 1);
        // A failed read of the found printers empties them, without a message.
        p.f->server.on("GET", b + u"/devices"_s, items({device("d1", "KDS_STATION", "Пицца")}));
        p.f->server.on("GET", b + u"/print-agents/found-printers"_s,
                       FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        const int loadsBefore = p.loads;
        tick();
        // The load completes and emits loaded() even though the found printers could not be read;
        // unlike the devices and the printers, they are not needed for it.
        QTRY_VERIFY(p.loads > loadsBefore);
        QVERIFY(p.screen->found().isEmpty());
        QCOMPARE(p.message(), QString());
        QVERIFY(p.x.shown(u"foundNone"_s));
    }

    void firstFailureInTheLoader() {
        EquipmentPage p;
        p.f->server.on("GET", b + u"/printers"_s, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        // open() is not used because it waits for a successful load and would fail here; the
        // screen is made by hand with the same connection, so loads still counts.
        p.screen = new EquipmentScreen(*p.f->controller, {.refresh = std::chrono::hours(1)});
        QObject::connect(p.screen, &EquipmentScreen::loaded, p.window.get(), [&p] { ++p.loads; });
        p.window->layout()->addWidget(p.screen);
        p.window->show();
        QTRY_VERIFY(p.window->findChild<PageLoading*>() && p.window->findChild<PageLoading*>()->error());
        // The devices were answered before the printers failed, yet devices() still has nothing:
        // what a failed load has read so far is not kept.
        QVERIFY(!p.screen->devices());
        p.f->server.on("GET", b + u"/printers"_s, items({printer("p1", "KITCHEN", "Кухня")}));
        p.window->findChild<PageLoading*>()->retry();
        QTRY_VERIFY(p.loads > 0);
        QCOMPARE(p.screen->printers().size(), 1);
        QVERIFY(p.has(u"printer-p1"_s));
    }

    void newestLoadWins() {
        EquipmentPage p({.devices = {device("d-old", "KDS_STATION", "Старый")}});
        p.open();
        FakeHold gate;
        // Queued, the held answer goes to the next request alone; later requests get what on()
        // gives. So the older load is stuck at the server with d-stale while the newer one runs
        // through with d-new.
        p.f->server.queue("GET", b + u"/devices"_s,
                          items({device("d-stale", "KDS_STATION", "Устаревший")}).held(gate));
        AppForeground::instance().tellReturned();
        // Wait until the older request is really at the gate; otherwise the newer load could take
        // the held answer and the two would change places.
        QVERIFY(gate.waitForRequest());
        p.f->server.on("GET", b + u"/devices"_s, items({device("d-new", "KDS_STATION", "Новый")}));
        const int loadsBefore = p.loads;
        p.press(u"equipmentReload"_s);
        QTRY_VERIFY(p.loads > loadsBefore);
        QCOMPARE(p.screen->devices()->first().id, u"d-new"_s);
        gate.release();
        // The late answer has to be received and handled before the last checks, or they would
        // pass merely because it had not arrived yet.
        QVERIFY(allAnswered(*p.f->controller->api().client()));
        QCoreApplication::processEvents();
        // d-new must stay: a load overtaken by a newer one drops its result.
        QCOMPARE(p.screen->devices()->first().id, u"d-new"_s);
        QVERIFY(p.has(u"device-d-new"_s));
    }
};

TABRO_TEST(EquipmentRowsTest)
TABRO_TEST(PrinterDialogTest)
TABRO_TEST(DeviceDialogsTest)
TABRO_TEST(EquipmentRefreshTest)
#include "equipment_test.moc"

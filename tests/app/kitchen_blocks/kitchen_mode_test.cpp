// The kitchen mode block: the mode choice handed to the card (which asks the reason and saves),
// the explanation beside the block on a wide page, and in the mixed mode each station's way
// with the printer that prints its ticket.
#include "kit_test_theme.h"
#include "kitchen_fixture.h"
#include "test_main.h"
#include "theme/tabro_theme.h"
#include "ui/branch/kitchen_block_parts.h"

#include <QTest>

namespace {

// Four cases in one list: "a" has no "delivery", "b" has no "active" and still counts as a working
// station, "c" prints and "x" is switched off. The block keeps a, b and c, so tests that count its
// stations expect 3.
QJsonArray sampleStations() {
    return QJsonArray{
        QJsonObject{{"id", "a"}, {"name", "Горячий цех"}, {"active", true}},
        QJsonObject{{"id", "b"}, {"name", "Бар"}, {"delivery", "PRINT"}},
        QJsonObject{{"id", "c"}, {"name", "Холодный цех"}, {"delivery", "PRINT"}, {"active", true}},
        QJsonObject{{"id", "x"}, {"name", "Закрытый"}, {"active", false}}};
}

// "stationId" is left out, not sent empty, when no station is given: such a printer belongs to no
// station and can serve as the general one.
QJsonObject printer(const QString& id, const QString& name, const QString& purpose, bool active,
                    const QString& station = {}) {
    QJsonObject p{{"id", id}, {"name", name}, {"purpose", purpose}, {"active", active}};
    if (!station.isEmpty())
        p.insert("stationId", station);
    return p;
}

// The note label is named after its row, so "station-a" gives "station-a-note".
QString noteOf(const KitchenPage& p, const QString& row) {
    return p.text(row + u"-note"_s);
}

} // namespace

// Most tests place the block alone, with the fake server's lists set before the block is made,
// because it starts reading as soon as it exists. Where the saving of the mode is the subject, the
// whole card is opened instead, since the block itself just hands the chosen mode on.
class KitchenModeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One row per mode: the hint under the choice, the first line of the explanation, and whether
    // the station rows are listed. That last column is true for MIXED alone.
    void loadsInEveryMode_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("firstHow");
        QTest::addColumn<bool>("stations");
        QTest::newRow("screens") << "KDS"
                                 << "Экраны: станции видят заказ на экране, затем сборка и табло."
                                 << "• Заказ приходит на экраны станций" << false;
        QTest::newRow("print") << "PRINT_ONLY"
                               << "Печать: кухня работает по чеку, «Готов» и «Выдан» нажимают на кассе."
                               << "• Заказ печатается на кухонном принтере станции" << false;
        QTest::newRow("mixed") << "MIXED"
                               << "Смешанный: у каждой станции свой способ. Например, пицца на экране, "
                                  "холодный цех получает чек на принтер."
                               << "• Каждая станция получает заказ своим способом: на экран или чеком"
                               << true;
        // A mode the program does not know reads as mixed with the lines of the screens, and
        // lists no stations.
        QTest::newRow("unknown") << "LATER"
                                 << "Смешанный: у каждой станции свой способ. Например, пицца на экране, "
                                    "холодный цех получает чек на принтер."
                                 << "• Заказ приходит на экраны станций" << false;
    }
    void loadsInEveryMode() {
        QFETCH(QString, mode);
        QFETCH(QString, hint);
        QFETCH(QString, firstHow);
        QFETCH(bool, stations);
        KitchenPage p;
        p.server().on("GET", kStationsPath, FakeResponse::json(items(sampleStations())));
        auto* block = p.place(new KitchenModeBlock(p.c(), mode, {}), 1200);
        QVERIFY(block);
        // The optional stays empty until the load has been answered, so the request counts below
        // are taken after the reads have gone out.
        QTRY_VERIFY(block->stations().has_value());
        // Both lists are read once in each of these modes, also in those that list no stations.
        QCOMPARE(p.server().count("GET", kStationsPath), 1);
        QCOMPARE(p.server().count("GET", kPrintersPath), 1);
        QCOMPARE(p.server().requests("GET", kPrintersPath).first().query.queryItemValue(u"restaurantId"_s),
                 u"r2"_s);
        // The choice keeps the raw value it was given: "LATER" stays "LATER" here although its
        // hint reads as the mixed one.
        QCOMPARE(p.selected(u"kitchenMode"_s), mode);
        QCOMPARE(p.text(u"kitchenModeHint"_s), hint);
        QCOMPARE(p.text(u"kitchenModeHowLines"_s).split(u'\n').first(), firstHow);
        // Widgets added to a shown page show on the next pass of the loop.
        QTRY_COMPARE(p.shows(u"stationWays"_s), stations);
        QTRY_COMPARE(p.shows(u"station-a"_s), stations);
        // The column around the hint stays within 720 pixels although the window is 1200 wide.
        QVERIFY(block->findChild<QWidget*>(u"kitchenModeHint"_s)->parentWidget()->maximumWidth() <= 720);
    }

    void theStationsCardShowsEachWayAndPrinter() {
        KitchenPage p;
        p.server().on("GET", kStationsPath, FakeResponse::json(items(sampleStations())));
        // Its own printer for the bar; the cold station's own is off, so the general one serves it.
        p.server().on("GET", kPrintersPath,
                      FakeResponse::json(items({printer("p1", "Бар-принтер", "KITCHEN", true, "b"),
                                                printer("p2", "Кассовый", "RECEIPT", true),
                                                printer("p3", "Старый", "KITCHEN", false, "c"),
                                                printer("p4", "Общий кухонный", "KITCHEN", true)})));
        auto* block = p.place(new KitchenModeBlock(p.c(), u"MIXED"_s, {}));
        QTRY_VERIFY(p.shows(u"station-a"_s));
        // Of the four printers two remain: p2 prints receipts and p3 is off, which leaves p1 and
        // p4.
        QCOMPARE(block->printers().size(), 2);
        // The switched-off station gets no row at all, not a disabled one.
        QVERIFY(!p.find(u"station-x"_s));
        // No "delivery" is the screen.
        QCOMPARE(p.selected(u"stationWay-a"_s), u"SCREEN"_s);
        QCOMPARE(noteOf(p, u"station-a"_s), u"Заказы приходят на экран станции"_s);
        // p1 carries the bar's id, so it is chosen ahead of the general p4.
        QCOMPARE(noteOf(p, u"station-b"_s), u"Чек печатает «Бар-принтер»"_s);
        // p3 carries this station's id but is inactive, so the choice falls through to p4, which
        // names no station.
        QCOMPARE(noteOf(p, u"station-c"_s), u"Чек печатает «Общий кухонный»"_s);
        QVERIFY(p.find(u"stationWay-b-PRINT"_s));

        // Without a kitchen printer: the warning, in the attention colour.
        KitchenPage none;
        // The same stations again, so that "c" still prints and the one difference is the
        // printers: an active one for receipts and a kitchen one that is off. Neither can serve a
        // kitchen ticket.
        none.server().on("GET", kStationsPath, FakeResponse::json(items(sampleStations())));
        none.server().on("GET", kPrintersPath,
                         FakeResponse::json(items({printer("p2", "Кассовый", "RECEIPT", true),
                                                   printer("p3", "Старый", "KITCHEN", false)})));
        none.place(new KitchenModeBlock(none.c(), u"MIXED"_s, {}));
        QTRY_VERIFY(none.shows(u"station-c"_s));
        auto* warning = none.need<QLabel>(u"station-c-note"_s);
        QCOMPARE(warning->text(),
                 u"Для станции нет кухонного принтера. Подключите его в разделе «Устройства»"_s);
        QCOMPARE(warning->palette().color(QPalette::WindowText),
                 TabroTheme::of(warning).attention.foreground);

        // No lists are set for this page; the fixture's own answer holds no stations, and the
        // block says so in place of the rows.
        KitchenPage empty;
        empty.place(new KitchenModeBlock(empty.c(), u"MIXED"_s, {}));
        QTRY_VERIFY(empty.shows(u"noKitchenStations"_s));
        QCOMPARE(empty.text(u"noKitchenStations"_s), u"В филиале нет станций кухни"_s);
    }

    // The station rows are made once per list: a change of the central state and a change of
    // theme keep the same rows, the warning re-coloured in the new theme.
    void theStationRowsStayThroughStateAndTheme() {
        KitchenPage p;
        p.server().on("GET", kStationsPath, FakeResponse::json(items(sampleStations())));
        // With no printers at all station "c" carries the warning, the one note whose colour is
        // compared after the theme changes.
        p.server().on("GET", kPrintersPath, FakeResponse::json(items({})));
        p.place(new KitchenModeBlock(p.c(), u"MIXED"_s, {}));
        QTRY_VERIFY(p.shows(u"station-c"_s));
        // A QPointer turns null when its widget is destroyed. Testing it before comparing catches
        // a row that was deleted and built anew, even if the new one landed at the same address.
        const QPointer<QWidget> row = p.find(u"station-c"_s);
        const QPointer<const TabroSegmented> way = p.choice(u"stationWay-c"_s);
        // The signal is sent by hand with no data changed, so a rebuild here could come from
        // nothing but the signal itself.
        Q_EMIT p.c().changed();
        QVERIFY(row && row == p.find(u"station-c"_s));
        // The scope needs a name: a temporary would end with this statement, before the checks
        // below run under the dark theme.
        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(row && row == p.find(u"station-c"_s) && way == p.choice(u"stationWay-c"_s));
        // The expected ink is read from the row's theme after the change, so a colour left over
        // from the light theme does not match.
        QCOMPARE(p.need<QLabel>(u"station-c-note"_s)->palette().color(QPalette::WindowText),
                 TabroTheme::of(row).attention.foreground);
        // The block's own lines take the new theme's inks too.
        for (const QString& muted : {u"kitchenModeHint"_s, u"kitchenModeKeeps"_s})
            QCOMPARE(p.need<QLabel>(muted)->palette().color(QPalette::WindowText), TabroTheme::of(row).neutrals.muted);
        QCOMPARE(p.need<QLabel>(u"kitchenModeHowLines"_s)->palette().color(QPalette::WindowText),
                 TabroTheme::of(row).neutrals.text);
    }

    // Three presses in turn: one cancelled, one saved, one refused by the server. The request
    // counts add up through the test, so the later numbers depend on the earlier steps.
    void aWayChangeAsksAReason() {
        KitchenPage p;
        p.server().on("GET", kStationsPath, FakeResponse::json(items(sampleStations())));
        p.server().on("PUT", stationPath(u"a"_s), FakeResponse::json(QJsonObject{}));
        p.place(new KitchenModeBlock(p.c(), u"MIXED"_s, {}));
        QTRY_VERIFY(p.shows(u"station-a"_s));
        // The way it has, and a cancelled reason, send nothing.
        p.press(u"stationWay-a-SCREEN"_s);
        // An absent dialog proves something only after the queued work has run; without this the
        // check could pass before the press was handled.
        QVERIFY(queuedWorkDone());
        QVERIFY(!visibleNamed(u"reason"_s));
        p.press(u"stationWay-a-PRINT"_s);
        QTRY_COMPARE(CardPage::reasonTitle(), u"«Горячий цех»: чек на принтер"_s);
        KitchenPage::cancelReason();
        QVERIFY(p.settled());
        QVERIFY(p.puts(stationPath(u"a"_s)).isEmpty());
        // After the cancel the choice is still the station's own way, not the option last pressed.
        QCOMPARE(p.selected(u"stationWay-a"_s), u"SCREEN"_s);

        p.press(u"stationWay-a-PRINT"_s);
        CardPage::giveReason(u"нет планшета"_s);
        QTRY_COMPARE(p.puts(stationPath(u"a"_s)).size(), 1);
        // The whole body is compared: the new way and the reason, with no other field of the
        // station sent along.
        QCOMPARE(p.puts(stationPath(u"a"_s)).first(),
                 (QJsonObject{{"delivery", "PRINT"}, {"reason", "нет планшета"}}));
        // The first read came with the placing, the second follows the save. The printers are read
        // again as well, since a station that now prints needs a printer's name in its note.
        QTRY_COMPARE(p.server().count("GET", kStationsPath), 2);
        QTRY_COMPARE(p.server().count("GET", kPrintersPath), 2);
        QVERIFY(p.settled());
        QCOMPARE(p.message(), QString());

        // A refused change is shown and reloads nothing.
        p.server().on("PUT", stationPath(u"b"_s),
                      FakeResponse::error(409, u"CONFLICT"_s, u"Станция занята"_s));
        // The bar prints, so SCREEN is a real change for it and asks for a reason; pressing PRINT
        // would have sent nothing.
        p.press(u"stationWay-b-SCREEN"_s);
        CardPage::giveReason();
        QTRY_COMPARE(p.message(), u"Станция занята"_s);
        QVERIFY(p.settled());
        // Still the 2 from the successful save above.
        QCOMPARE(p.server().count("GET", kStationsPath), 2);
    }

    // Here the block sits in the card, and the card's handler asks the reason and sends the PATCH.
    void theCardSavesTheModeWithAReason() {
        KitchenPage p;
        p.open();
        QTRY_VERIFY(p.find<KitchenModeBlock>(u"kitchenModeBlock"_s));
        QTRY_VERIFY(p.settled());
        // The card opens in this mode, so pressing it again is no change and brings up no dialog.
        p.press(u"mode-KDS"_s);
        QVERIFY(queuedWorkDone());
        QVERIFY(!visibleNamed(u"reason"_s));
        p.press(u"mode-PRINT_ONLY"_s);
        QTRY_COMPARE(CardPage::reasonTitle(), u"Режим кухни: Печать"_s);
        KitchenPage::cancelReason();
        QVERIFY(p.settled());
        QVERIFY(p.patches().isEmpty());

        // More than one block on the card reads the stations, so the test compares with the count
        // before the change and not with a fixed number.
        const int stationsBefore = p.server().count("GET", kStationsPath);
        QJsonObject mixed = fullSettings();
        mixed.insert("kitchenMode", "MIXED");
        // The answer is swapped before the press, so that any read of the settings after the save
        // already says MIXED.
        p.server().on("GET", kSettingsPath, FakeResponse::json(mixed));
        p.press(u"mode-MIXED"_s);
        CardPage::giveReason(u"новая кухня"_s);
        QTRY_COMPARE(p.patches().size(), 1);
        // The PATCH holds the changed field and the reason, not the whole settings.
        QCOMPARE(p.patches().first(), (QJsonObject{{"kitchenMode", "MIXED"}, {"reason", "новая кухня"}}));
        QTRY_COMPARE(p.find<KitchenModeBlock>(u"kitchenModeBlock"_s)->kitchenMode(), u"MIXED"_s);
        QTRY_VERIFY(p.settled());
        QCOMPARE(p.message(), u"Настройки филиала сохранены"_s);
        // The new mode read the lists again: the mode block's and the screen block's reads.
        QVERIFY(p.server().count("GET", kStationsPath) > stationsBefore);
        QVERIFY(p.shows(u"stationWays"_s));
    }

    void withoutRightsEveryChoiceIsDisabled() {
        KitchenPage p({.rights = {u"order.view"_s}});
        p.server().on("GET", kStationsPath, FakeResponse::json(items(sampleStations())));
        // Both pages below append to this one list, so it has to outlive them and be declared
        // first. The final comparison with a single entry also shows that the page without rights
        // added nothing.
        QStringList chosen;
        p.place(new KitchenModeBlock(p.c(), u"MIXED"_s, [&chosen](const QString& m) { chosen << m; }));
        QTRY_VERIFY(p.shows(u"station-a"_s));
        // A choice counts as disabled when it has no change handler, which is what choosable()
        // looks at.
        QVERIFY(!p.choosable(u"kitchenMode"_s));
        QVERIFY(!p.choosable(u"stationWay-a"_s));
        p.press(u"mode-KDS"_s);
        p.press(u"stationWay-a-PRINT"_s);
        QVERIFY(queuedWorkDone());
        QVERIFY(chosen.isEmpty());
        QVERIFY(!visibleNamed(u"reason"_s));

        KitchenPage devices({.rights = {u"device.manage"_s}});
        devices.place(
            new KitchenModeBlock(devices.c(), u"KDS"_s, [&chosen](const QString& m) { chosen << m; }));
        // The right to manage devices is enough for the mode choice. It is checked without
        // waiting: the choice does not depend on the lists having loaded.
        QVERIFY(devices.choosable(u"kitchenMode"_s));
        // The callback gets the mode directly; the block opens no reason dialog of its own for it.
        devices.press(u"mode-MIXED"_s);
        QTRY_COMPARE(chosen, QStringList{u"MIXED"_s});
    }

    void theExplanationNeedsTheWidth() {
        // Beside the block on a wide page; a resize within the class keeps it as it stands.
        struct Case {
            int width;
            // A second width on the same side of the limit, used to resize the page once it is
            // shown.
            int within;
            bool shown;
        };
        // The first case starts one pixel below the limit and shrinks to 700, the second starts
        // exactly on it and grows to 1300. This pins the limit itself as already wide.
        for (const Case& c : {Case{kWideWidthFrom - 1, 700, false}, Case{kWideWidthFrom, 1300, true}}) {
            KitchenPage p;
            auto* block = p.place(new KitchenModeBlock(p.c(), u"KDS"_s, {}), c.width);
            QTRY_COMPARE(block->width(), c.width);
            QTRY_COMPARE(p.shows(u"kitchenModeHow"_s), c.shown);
            p.window->resize(c.within, 900);
            // The new width must have reached the block before the next check, or that check would
            // still see the old layout.
            QTRY_COMPARE(block->width(), c.within);
            QCOMPARE(p.shows(u"kitchenModeHow"_s), c.shown);
        }
        // The way stands beside the station's name from 480 pixels of row.
        for (const auto& [width, beside] : {std::pair{720, true}, std::pair{440, false}}) {
            KitchenPage p;
            p.server().on("GET", kStationsPath, FakeResponse::json(items(sampleStations())));
            p.place(new KitchenModeBlock(p.c(), u"MIXED"_s, {}), width);
            QTRY_VERIFY(p.shows(u"station-a"_s));
            // 720 leaves the row wide enough, while a 440 window cannot hold a row of 480, so the
            // way goes below the name.
            QTRY_COMPARE(p.find<KitchenSplitRow>(u"station-a"_s)->besides(), beside);
        }
    }

    void theNewestLoadWins() {
        KitchenPage p;
        FakeHold first;
        // The queued answer serves the first request and is held back; the standing answer set
        // after it serves the next one.
        p.server().queue(
            "GET", kStationsPath,
            FakeResponse::json(items({QJsonObject{{"id", "old"}, {"name", "Старый список"}}})).held(first));
        p.server().on("GET", kStationsPath, FakeResponse::json(items(sampleStations())));
        auto* block = p.place(new KitchenModeBlock(p.c(), u"KDS"_s, {}));
        // The first read must have reached the server before the mode changes. Otherwise the
        // second read could take the queued, held answer and the two loads would swap roles.
        QVERIFY(first.waitForRequest());
        // The card hands a new mode: the block reads again while the first read still waits.
        block->setKitchenMode(u"MIXED"_s);
        QTRY_VERIFY(p.shows(u"station-a"_s));
        // The old answer is let go once the new rows are on show, so it arrives last and would
        // overwrite them if the block took answers in order of arrival.
        first.release();
        QVERIFY(p.settled());
        // Three are a, b and c; the late list would have left one.
        QCOMPARE(block->stations()->size(), 3);
        QVERIFY(!p.find(u"station-old"_s));
    }

    void aFailedLoadShowsInTheStationsPlace() {
        KitchenPage p;
        // The failure is queued for one request, so the retry gets the standing answer with the
        // stations.
        p.server().queue("GET", kStationsPath,
                         FakeResponse::error(500, u"INTERNAL"_s, u"Сервер недоступен"_s));
        p.server().on("GET", kStationsPath, FakeResponse::json(items(sampleStations())));
        auto* block = p.place(new KitchenModeBlock(p.c(), u"MIXED"_s, {}));
        QTRY_VERIFY(p.any<PageLoading>()->waiting() == 1);
        // A failed load leaves the optional empty, which differs from a loaded list without
        // stations.
        QVERIFY(!block->stations());
        p.any<PageLoading>()->retry();
        QTRY_VERIFY(p.shows(u"station-a"_s));

        // Outside the mixed mode the failure is the red message.
        KitchenPage screens;
        // The printers alone fail here: one failed list of the two is enough for the message.
        screens.server().on("GET", kPrintersPath,
                            FakeResponse::error(500, u"INTERNAL"_s, u"Сервер недоступен"_s));
        screens.place(new KitchenModeBlock(screens.c(), u"KDS"_s, {}));
        QTRY_COMPARE(screens.message(), u"Сервер недоступен"_s);
    }
};

TABRO_TEST(KitchenModeTest)

#include "kitchen_mode_test.moc"

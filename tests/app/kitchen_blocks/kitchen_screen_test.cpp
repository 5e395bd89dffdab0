// The kitchen screen block: the branch's marks mode and who marks an order ready, saved through
// the card's callback with their reasons; the per-station card with its own values, which a
// station drops again with an explicit null.
#include "kit_test_theme.h"
#include "kitchen_fixture.h"
#include "test_main.h"
#include "ui/branch/kitchen_block_parts.h"

#include <QTest>

namespace {

// Builds a station as the server lists it: active, with "marks" as the mode in force. The
// station's own mode, "kdsMarks", is absent unless extra gives it, and its absence is what makes a
// station follow the branch.
QJsonObject station(const QString& id, const QString& name, const QJsonObject& extra = {}) {
    QJsonObject s{{"id", id}, {"name", name}, {"active", true}, {"marks", "DISHES"}};
    // The extras go in last because insert() replaces a key that is already there: {"marks",
    // "ORDERS"} takes the place of "DISHES", and {"active", false} turns the station off.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

} // namespace

// Each test builds its own page with its own fake server and finds controls by object name.
// Replies are set before the block is placed, as placing it starts the reading of the stations.
// What follows a reply is awaited with the QTRY checks; a plain check is used once the state is
// known to be reached.
class KitchenScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The columns are what the block must show for the given settings. The last three apply only
    // when the ready-by card is shown, and the hint only when there is no assembler, so a row may
    // fill them with values that are never compared.
    void theBranchValues_data() {
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<bool>("readyCard");
        QTest::addColumn<bool>("assembler");
        QTest::addColumn<QString>("readyBy");
        QTest::addColumn<QString>("readyHint");
        const QString cook = u"Повар нажимает «Заказ готов» на карточке заказа на экране станции."_s;
        QTest::newRow("no marks") << QJsonObject{{"kitchenMode", "KDS"}} << "DISHES" << false << true
                                  << "ASSEMBLY" << cook;
        // Without a separate assembly and "orderReadyBy" no segment is chosen, the cook's hint shows.
        QTest::newRow("no assembly") << QJsonObject{{"kdsMarks", "ORDERS"}, {"separateAssembly", false}}
                                     << "ORDERS" << true << false << "ASSEMBLY" << cook;
        // With the till chosen, both the selection and the hint change, which shows that the hint
        // goes with the chosen value and is not fixed to the cook's.
        QTest::newRow("till") << QJsonObject{{"kdsMarks", "ORDERS"},
                                             {"separateAssembly", false},
                                             {"orderReadyBy", "TILL"}}
                              << "ORDERS" << true << false << "TILL"
                              << u"Кассир нажимает «Готов» у заказа на кассе."_s;
        // An absent "separateAssembly" is a separate assembly: only the assembler's text.
        QTest::newRow("assembly absent") << QJsonObject{{"kdsMarks", "ORDERS"}, {"orderReadyBy", "KITCHEN"}}
                                         << "ORDERS" << true << true << "KITCHEN" << cook;
    }
    void theBranchValues() {
        QFETCH(QJsonObject, settings);
        QFETCH(QString, marks);
        QFETCH(bool, readyCard);
        QFETCH(bool, assembler);
        QFETCH(QString, readyBy);
        QFETCH(QString, readyHint);
        KitchenPage p;
        auto* block = p.place(new KitchenScreenBlock(p.c(), BranchSettings::fromJson(settings), {}));
        // The block must finish its loading first. The check below that no per-station button is
        // shown would otherwise pass merely because the stations had not come yet.
        QTRY_VERIFY(p.settled());
        QCOMPARE(block->_marks(), marks);
        QCOMPARE(p.selected(u"kdsMarks"_s), marks);
        QCOMPARE(p.shows(u"readyByCard"_s), readyCard);
        if (readyCard) {
            // The assembler's text and the choice of who marks the order ready exclude each other,
            // so one column serves for both. The selected value is compared even when the choice
            // is hidden: the "assembly absent" row still expects "KITCHEN" there.
            QCOMPARE(p.shows(u"readyByAssembler"_s), assembler);
            QCOMPARE(p.shows(u"orderReadyBy"_s), !assembler);
            QCOMPARE(p.selected(u"orderReadyBy"_s), readyBy);
            if (!assembler)
                QCOMPARE(p.text(u"readyByHint"_s), readyHint);
        }
        // No stations on a screen: no per-station button.
        QVERIFY(!p.shows(u"perStation"_s));
        QVERIFY(block->maximumWidth() <= 720);
    }

    // Of the three stations listed, one is kept. The second receives its orders in print and the
    // third is inactive, and neither has a screen to set up.
    void theStationsListed() {
        KitchenPage p;
        p.server().on("GET", kStationsPath,
                      FakeResponse::json(items({station("hot", "Горячий цех", {{"marks", "ORDERS"}}),
                                                station("print", "Холодный цех", {{"receives", "PRINT"}}),
                                                station("off", "Старый", {{"active", false}})})));
        auto* block =
            p.place(new KitchenScreenBlock(p.c(), BranchSettings::fromJson({{"kdsMarks", "DISHES"}}), {}));
        QTRY_COMPARE(block->stations().size(), 1);
        // One station in "ORDERS" brings the ready-by card to a branch in "DISHES".
        QVERIFY(p.shows(u"readyByCard"_s));
        QVERIFY(p.shows(u"perStation"_s));
        // No station has its own mode here, so the card starts closed and the button opens it. A
        // station with its own mode opens it without a press, as aStationsOwnValue() checks.
        QVERIFY(!block->perStationOpen());
        QVERIFY(!p.shows(u"stationMarks"_s));
        p.press(u"perStation"_s);
        QTRY_VERIFY(p.shows(u"stationMarksRow-hot"_s));
        // find() is used here, not shows(): rows for stations without a screen must not exist at
        // all, not even hidden.
        QVERIFY(!p.find(u"stationMarksRow-print"_s));
        QVERIFY(!p.find(u"stationMarksRow-off"_s));
        // The note and the selection follow the station's "marks", the mode the server says is in
        // force. The branch settings handed to the block say "DISHES", yet the row reads "ORDERS".
        // The missing "kdsMarks" is what makes the note say the station follows the branch.
        QCOMPARE(p.text(u"stationMarksRow-hot-note"_s), u"Как в филиале: Только заказы"_s);
        QCOMPARE(p.selected(u"stationMarks-hot"_s), u"ORDERS"_s);
        // There is no own value to drop, so the row has no button for returning to the branch's
        // mode.
        QVERIFY(!p.find(u"stationAsBranch-hot"_s));
        p.press(u"perStation"_s);
        QTRY_VERIFY(!p.shows(u"stationMarks"_s));

        KitchenPage printOnly;
        printOnly.server().on(
            "GET", kStationsPath,
            FakeResponse::json(items({station("print", "Холодный цех", {{"receives", "PRINT"}})})));
        printOnly.place(new KitchenScreenBlock(printOnly.c(), BranchSettings(), {}));
        // The absence of the button only means something after the station list has been read,
        // hence the wait. A list holding nothing but print stations must act like an empty one.
        QTRY_VERIFY(printOnly.settled());
        QVERIFY(!printOnly.shows(u"perStation"_s));
    }

    // The open station rows are made once per list and marks: a change of the central state and
    // a change of theme keep the same rows.
    void theStationRowsStayThroughStateAndTheme() {
        KitchenPage p;
        p.server().on("GET", kStationsPath,
                      FakeResponse::json(items({station("hot", "Горячий цех", {{"marks", "ORDERS"}})})));
        auto* block =
            p.place(new KitchenScreenBlock(p.c(), BranchSettings::fromJson({{"kdsMarks", "DISHES"}}), {}));
        QTRY_COMPARE(block->stations().size(), 1);
        p.press(u"perStation"_s);
        QTRY_VERIFY(p.shows(u"stationMarksRow-hot"_s));
        // QPointer turns null once its widget is destroyed. Checking it together with the
        // comparison tells a kept row from one that was deleted and made again under the same
        // name, even if the new one got the old address.
        const QPointer<QWidget> row = p.find(u"stationMarksRow-hot"_s);
        Q_EMIT p.c().changed();
        QVERIFY(row && row == p.find(u"stationMarksRow-hot"_s));
        // The scope is a named local, so it lives to the end of the function and the colour checks
        // below run under the dark theme. Keeping the row is only half of the rule: the kept
        // labels must also be repainted with the new inks.
        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(row && row == p.find(u"stationMarksRow-hot"_s));
        QCOMPARE(p.need<QLabel>(u"stationMarksRow-hot-note"_s)->palette().color(QPalette::WindowText),
                 TabroTheme::of(row).neutrals.muted);
        // The block's own lines take the new theme's inks too.
        for (const QString& muted : {u"kdsMarksHint"_s, u"kdsMarksKeeps"_s, u"readyByAssembler"_s, u"readyByHint"_s})
            QCOMPARE(p.need<QLabel>(muted)->palette().color(QPalette::WindowText), TabroTheme::of(row).neutrals.muted);
    }

    // One station starts with its own mode and the other follows the branch. The test takes the
    // first back to the branch and gives the second a mode of its own, so both directions of the
    // save are covered.
    void aStationsOwnValue() {
        KitchenPage p;
        const QJsonArray own{station("bar", "Бар", {{"kdsMarks", "ORDERS"}, {"marks", "ORDERS"}}),
                             station("hot", "Горячий цех")};
        p.server().on("GET", kStationsPath, FakeResponse::json(items(own)));
        p.server().on("PUT", stationPath(u"bar"_s), FakeResponse::json(QJsonObject{}));
        p.server().on("PUT", stationPath(u"hot"_s), FakeResponse::json(QJsonObject{}));
        auto* block = p.place(
            new KitchenScreenBlock(p.c(), BranchSettings::fromJson({{"kdsMarks", "DISHES"}}), {}), 720);
        // The card opens by itself.
        QTRY_VERIFY(p.shows(u"stationMarksRow-bar"_s));
        QVERIFY(block->perStationOpen());
        QCOMPARE(p.text(u"stationMarksRow-bar-note"_s), u"Свой режим цеха"_s);
        QVERIFY(p.shows(u"stationAsBranch-bar"_s));
        QTRY_VERIFY(p.find<KitchenSplitRow>(u"stationMarksRow-bar"_s)->besides());

        // The value it has sends nothing.
        p.press(u"stationMarks-bar-ORDERS"_s);
        // Nothing should come of this press, so there is no result to wait for. Queued work is run
        // first, so that a reason prompt opened late would be seen by the next check.
        QVERIFY(queuedWorkDone());
        QVERIFY(!visibleNamed(u"reason"_s));

        // Following the branch again sends an explicit null.
        p.server().on("GET", kStationsPath,
                      FakeResponse::json(items({station("bar", "Бар"), station("hot", "Горячий цех")})));
        // The new station list is set before the press because a successful save reads the
        // stations again. Nothing is sent until the reason is given.
        p.press(u"stationAsBranch-bar"_s);
        QTRY_COMPARE(CardPage::reasonTitle(), u"«Бар»: Как в филиале"_s);
        CardPage::giveReason(u"как у всех"_s);
        QTRY_COMPARE(p.puts(stationPath(u"bar"_s)).size(), 1);
        const QJsonObject body = p.puts(stationPath(u"bar"_s)).first();
        QVERIFY(body.contains("kdsMarks"));
        // A missing key reads as undefined, for which isNull() is false. So a body that merely
        // left the mode out would not pass: the null has to be written into it.
        QVERIFY(body.value("kdsMarks").isNull());
        QCOMPARE(body.value("reason").toString(), u"как у всех"_s);
        // The reload finds no own value and the card stays open.
        QTRY_COMPARE(p.server().count("GET", kStationsPath), 2);
        QTRY_VERIFY(p.settled());
        // With no own mode left, the reason the card opened by itself is gone. It must not close
        // under the user's hands after a reload.
        QVERIFY(block->perStationOpen());
        QTRY_COMPARE(p.text(u"stationMarksRow-bar-note"_s), u"Как в филиале: С отметками блюд"_s);

        // The branch's value on a station that follows the branch gives it its own.
        p.press(u"stationMarks-hot-DISHES"_s);
        QTRY_COMPARE(CardPage::reasonTitle(), u"«Горячий цех»: С отметками блюд"_s);
        CardPage::giveReason();
        QTRY_COMPARE(p.puts(stationPath(u"hot"_s)).size(), 1);
        // "DISHES" is already in force on this station, but only through the branch, so the press
        // is a change and is sent. Compare the press on the first station above, whose own mode
        // was "ORDERS" already and which sent nothing.
        QCOMPARE(p.puts(stationPath(u"hot"_s)).first().value("kdsMarks").toString(), u"DISHES"_s);
    }

    // The callback only collects the changes here, and nothing hands new settings back. The block
    // therefore keeps showing "ORDERS" after the first save, which is why the ready-by choice can
    // still be pressed for the second one.
    void branchValuesGoThroughTheCallback() {
        KitchenPage p;
        QList<BranchSettingsChange> saved;
        auto* block = p.place(new KitchenScreenBlock(
            p.c(), BranchSettings::fromJson({{"kdsMarks", "ORDERS"}, {"separateAssembly", false}}),
            [&saved](BranchSettingsChange change) { saved.append(change); }));
        QTRY_VERIFY(p.settled());
        p.press(u"kdsMarks-ORDERS"_s);
        QVERIFY(queuedWorkDone());
        QVERIFY(!visibleNamed(u"reason"_s));
        p.press(u"kdsMarks-DISHES"_s);
        QTRY_COMPARE(CardPage::reasonTitle(), u"Экран кухни: С отметками блюд"_s);
        // A cancelled reason must leave the old value selected. Otherwise the same press just
        // below would count as no change and open no prompt.
        KitchenPage::cancelReason();
        QVERIFY(saved.isEmpty());
        p.press(u"kdsMarks-DISHES"_s);
        CardPage::giveReason(u"повара отмечают"_s);
        QTRY_COMPARE(saved.size(), 1);
        // The whole change is compared, so it must hold the pressed value and the reason and leave
        // the other settings unset.
        QVERIFY(saved[0] == (BranchSettingsChange{.kdsMarks = u"DISHES"_s, .reason = u"повара отмечают"_s}));
        p.press(u"readyBy-TILL"_s);
        QTRY_COMPARE(CardPage::reasonTitle(), u"Заказ готовым отмечает: Кассир"_s);
        CardPage::giveReason(u"нет сборщика"_s);
        QTRY_COMPARE(saved.size(), 2);
        QVERIFY(saved[1] == (BranchSettingsChange{.orderReadyBy = u"TILL"_s, .reason = u"нет сборщика"_s}));

        // New settings from the card: only a changed marks mode reads the stations again.
        QCOMPARE(p.server().count("GET", kStationsPath), 1);
        // Only "orderReadyBy" differs from the settings the block has; the mode stays "ORDERS".
        // The choice must show the till while the count of station reads stays at one.
        block->setSettings(BranchSettings::fromJson(
            {{"kdsMarks", "ORDERS"}, {"separateAssembly", false}, {"orderReadyBy", "TILL"}}));
        QVERIFY(p.settled());
        QCOMPARE(p.server().count("GET", kStationsPath), 1);
        QCOMPARE(p.selected(u"orderReadyBy"_s), u"TILL"_s);
        // Going from "ORDERS" to "DISHES" changes the mode that following stations take, so their
        // list is read a second time.
        block->setSettings(BranchSettings::fromJson({{"kdsMarks", "DISHES"}, {"separateAssembly", false}}));
        QTRY_COMPARE(p.server().count("GET", kStationsPath), 2);
    }

    // This test opens the whole card in place of a block alone, so the callback is the card's real
    // one: the press has to end as one PATCH holding the changed value and the reason, and as the
    // card's message.
    void theCardSavesBranchValues() {
        KitchenPage p;
        p.open();
        QTRY_VERIFY(p.find<KitchenScreenBlock>(u"kitchenScreenBlock"_s));
        QTRY_VERIFY(p.settled());
        p.press(u"kdsMarks-ORDERS"_s);
        CardPage::giveReason(u"только заказы"_s);
        QTRY_COMPARE(p.patches().size(), 1);
        QCOMPARE(p.patches().first(), (QJsonObject{{"kdsMarks", "ORDERS"}, {"reason", "только заказы"}}));
        QTRY_COMPARE(p.message(), u"Настройки филиала сохранены"_s);
    }

    // The right to view orders lets the user look but not change. The own mode of the station
    // opens the card, its values are visible but cannot be chosen, and the button still closes the
    // card, since that changes nothing on the server.
    void withoutRightsOnlyThePerStationButtonWorks() {
        KitchenPage p({.rights = {u"order.view"_s}});
        p.server().on("GET", kStationsPath,
                      FakeResponse::json(items({station("bar", "Бар", {{"kdsMarks", "ORDERS"}})})));
        p.place(new KitchenScreenBlock(
            p.c(), BranchSettings::fromJson({{"kdsMarks", "ORDERS"}, {"separateAssembly", false}}), {}));
        QTRY_VERIFY(p.shows(u"stationMarksRow-bar"_s));
        QVERIFY(!p.choosable(u"kdsMarks"_s));
        QVERIFY(!p.choosable(u"orderReadyBy"_s));
        QVERIFY(!p.choosable(u"stationMarks-bar"_s));
        QVERIFY(!p.enabled(u"stationAsBranch-bar"_s));
        QVERIFY(p.enabled(u"perStation"_s));
        p.press(u"perStation"_s);
        QTRY_VERIFY(!p.shows(u"stationMarks"_s));
    }

    void aFailedStationSaveReloadsNothing() {
        KitchenPage p;
        p.server().on("GET", kStationsPath, FakeResponse::json(items({station("hot", "Горячий цех")})));
        p.server().on("PUT", stationPath(u"hot"_s), FakeResponse::error(403, u"FORBIDDEN"_s, u"Нет права"_s));
        p.place(new KitchenScreenBlock(p.c(), BranchSettings(), {}));
        QTRY_VERIFY(p.shows(u"perStation"_s));
        p.press(u"perStation"_s);
        QTRY_VERIFY(p.shows(u"stationMarksRow-hot"_s));
        p.press(u"stationMarks-hot-ORDERS"_s);
        CardPage::giveReason();
        QTRY_COMPARE(p.message(), u"Нет права"_s);
        // The block is settled before the reads are counted, so a reload started by the failed
        // save would be included. The count stays at the one read from the start, and the
        // selection stays at the stored "DISHES".
        QVERIFY(p.settled());
        QCOMPARE(p.server().count("GET", kStationsPath), 1);
        QCOMPARE(p.selected(u"stationMarks-hot"_s), u"DISHES"_s);
    }
};

TABRO_TEST(KitchenScreenTest)

#include "kitchen_screen_test.moc"

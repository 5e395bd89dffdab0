// The production page through the fake server: the board and its actions by right, the output
// dialog (body, norm note, a lost answer sent again, a recorded operation), par levels and
// by-products, the journal and the batch card, the waste view, calendar periods and closing
// the page while it loads.
#include "production_fixture.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "async/spawn.h"
#include "test_main.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/doc_list.h"
#include "widgets/components.h"
#include "widgets/table.h"

#include <QComboBox>

namespace {

// Joins the text of the labels below a widget with " | ", however deep they sit. Non-breaking
// spaces become plain ones, so an expected "2,5 кг" can be typed with an ordinary space. A null
// widget gives an empty string, so a check for some text on a missing widget fails instead of
// crashing.
QString texts(QWidget* under) {
    QStringList out;
    if (!under)
        return {};
    for (QLabel* label : under->findChildren<QLabel*>())
        out << label->text();
    return out.join(u" | "_s).replace(QChar(0x00A0), u' ');
}

// The body of the latest request with this method and path, the path given without kBase. No
// request at all also gives an empty object, the same as a body of {}, so callers first wait for
// the number of sent requests.
QJsonObject lastBody(const ProductionPage& p, const QByteArray& method, const QString& path) {
    const QList<FakeRequest> sent = p.sent(method, path);
    return sent.isEmpty() ? QJsonObject() : sent.last().json().toObject();
}

// The calendar day in Almaty, whatever zone the machine runs in: around midnight the two can
// differ, and the waste test compares this text with the dates the page sends.
QString today() {
    return QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Asia/Almaty")).date().toString(u"yyyy-MM-dd"_s);
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and "_data". The class has
// no members, so no test leaves anything here for the next; those that need the page build their
// own.
class ProductionTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Three rules for typed numbers: an amount is above zero, a par level may be zero, a cost
    // ratio lies between 0 and 1 with both ends allowed.
    void rules_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("amount 0") << "amount" << "0" << false;
        // Zero is judged by value, not by how it is written: "0,000" fails like "0", and one step
        // up, "0,001", is the smallest amount that three decimals can hold.
        QTest::newRow("amount 0,000") << "amount" << "0,000" << false;
        QTest::newRow("amount 0,001") << "amount" << "0,001" << true;
        QTest::newRow("amount spaces around") << "amount" << " 2,5 " << true;
        QTest::newRow("amount 10 digits") << "amount" << "1234567890" << false;
        QTest::newRow("amount 4 decimals") << "amount" << "1,0001" << false;
        QTest::newRow("amount sign") << "amount" << "-1" << false;
        QTest::newRow("amount space inside") << "amount" << "1 000" << false;
        QTest::newRow("amount newline") << "amount" << "1\n" << true; // trimmed first
        QTest::newRow("par 0") << "par" << "0" << true;
        QTest::newRow("par 2,5") << "par" << "2,5" << true;
        QTest::newRow("par 4 decimals") << "par" << "2,5001" << false;
        QTest::newRow("par sign") << "par" << "+2" << false;
        QTest::newRow("ratio 0") << "ratio" << "0" << true;
        QTest::newRow("ratio 0,5") << "ratio" << "0,5" << true;
        // Six decimals is the longest ratio accepted here, seven are refused below. A dot does as
        // well as a comma.
        QTest::newRow("ratio 0.123456") << "ratio" << "0.123456" << true;
        QTest::newRow("ratio 1") << "ratio" << "1" << true;
        // At the upper end the decimals may only be zeros: "1,000000" is still 1, while "1,01" is
        // already past it.
        QTest::newRow("ratio 1,000000") << "ratio" << "1,000000" << true;
        QTest::newRow("ratio 1,5") << "ratio" << "1,5" << false;
        QTest::newRow("ratio 1,01") << "ratio" << "1,01" << false;
        QTest::newRow("ratio 0,1234567") << "ratio" << "0,1234567" << false;
        QTest::newRow("ratio ,5") << "ratio" << ",5" << false;
        QTest::newRow("ratio 2") << "ratio" << "2" << false;
    }
    void rules() {
        QFETCH(QString, rule);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        // A rule name other than "amount" or "par" falls through to the ratio check, so a misspelt
        // name in a row would test the wrong function without saying so.
        const bool got = rule == u"amount"_s ? ProductionTab::validAmount(text)
                         : rule == u"par"_s  ? ProductionTab::validParLevel(text)
                                             : ProductionTab::validCostRatio(text);
        QCOMPARE(got, ok);
    }

    void calendarPeriods_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("from");
        // Berlin moved its clocks on 30 March 2025; half past midnight on the 31st, 24-hour steps
        // back would land a day early.
        QTest::newRow("today") << 1 << "2025-03-31";
        // Today counts as one of the days: 7 days ending on the 31st begin on the 25th, not on the
        // 24th.
        QTest::newRow("7 days") << 7 << "2025-03-25";
        // 31 days of January, 28 of February and 31 of March make exactly 90, so the period begins
        // on 1 January.
        QTest::newRow("journal") << 90 << "2025-01-01";
    }
    void calendarPeriods() {
        QFETCH(int, days);
        QFETCH(QString, from);
        const QTimeZone berlin("Europe/Berlin");
        // The moment is fixed and passed in, so the result doesn't hang on the machine's clock. It
        // is 22:30 on the 30th in UTC, so even the one-day row fails if the day is taken in UTC.
        // Six steps of 24 hours back from here give 23:30 on the 24th, since the 30th had only 23
        // hours.
        const QDateTime now(QDate(2025, 3, 31), QTime(0, 30), berlin);
        const QPair<QString, QString> period = ProductionTab::daysBack(now, berlin, days);
        QCOMPARE(period.first, from);
        QCOMPARE(period.second, u"2025-03-31"_s);
    }

    // "norms" stands for the par level and by-product buttons, "produce" for the button that
    // records an output. The last row has the first without the second, so neither right may be
    // taken to bring the other.
    void boardCountsAndActionsByRight_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("norms");
        QTest::addColumn<bool>("produce");
        QTest::newRow("cook") << kCook << true << true;
        QTest::newRow("stock view alone") << QStringList{"stock.view"} << false << false;
        QTest::newRow("norms alone") << QStringList{"stock.view", "production.norm.manage"} << true << false;
    }
    void boardCountsAndActionsByRight() {
        QFETCH(QStringList, rights);
        QFETCH(bool, norms);
        QFETCH(bool, produce);
        // One line for each case: p1 and p4 are needed and can be made, p2 needs nothing, p3 has a
        // recipe that isn't approved, p5 has no recipe and no par level.
        ProductionPage p(rights, true,
                         {boardLine("p1", "2500"), boardLine("p2", "0.000"), boardLine("p3", "0.5", "NOT_APPROVED"),
                          boardLine("p4", "0.5"), boardLine("p5", "9", "NONE", {{"parQty", QJsonValue::Null}})});
        p.open();
        // Two of the five lines count, p1 and p4. A need of "0.000" counts as none, and p3 and p5
        // are left out although their need is above zero.
        QVERIFY(texts(p.x.find(u"productionRule"_s)).contains(u"Нужно сделать: 2"_s));
        QCOMPARE(p.x.find(u"par-p3"_s) != nullptr, norms);
        // By-products hang on the recipe as well as on the right: p3 has no button for them in any
        // row, not even where its par button shows.
        QVERIFY(!p.x.find(u"trims-p3"_s));
        QCOMPARE(p.x.find(u"trims-p1"_s) != nullptr, norms);
        QCOMPARE(p.x.find(u"make-p1"_s) != nullptr, produce);
        if (produce) {
            QVERIFY(p.x.enabled(u"make-p1"_s));
            // Without an approved recipe the button stays in place but disabled. It is missing
            // altogether only when the right is missing.
            QVERIFY(!p.x.enabled(u"make-p3"_s));
        }
        QVERIFY(texts(p.x.find(u"production-p3"_s)).contains(u"Не утверждена"_s));
        QVERIFY(texts(p.x.find(u"production-p5"_s)).contains(u"Нет техкарты"_s));
        QVERIFY(texts(p.x.find(u"production-p5"_s)).contains(u"не задана"_s));
        // From here up to the line for p3 the texts are checked in every row: the recipe state,
        // the missing par level and the by-product names are for reading and need no more than
        // "stock.view".
        QVERIFY(texts(p.x.find(u"production-p1"_s)).contains(u"обрезки: Обрезь"_s));
        // Labels only with a recipe right.
        QCOMPARE(p.x.find(u"productionView-labels"_s) != nullptr, rights.contains(u"recipe.view"_s));
    }

    void noApprovedRecipeMeansAllByNorm() {
        ProductionPage p(kCook, true, {boardLine("p1", "900", "NOT_APPROVED")});
        p.open();
        // The need of 900 doesn't count without an approved recipe, so the only line on the board
        // leaves nothing to make and the heading says that all is by norm.
        QVERIFY(texts(p.x.find(u"productionRule"_s)).contains(u"Все ПФ по норме"_s));
        QVERIFY(!p.x.enabled(u"make-p1"_s));
    }

    // What is typed in the dialog and the body it has to send. An empty "raw" or "trim" leaves
    // that field untouched, and the body then carries an empty array, not a missing key.
    void outputBody_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("output"); // empty: as the field opens
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("trim");
        QTest::addColumn<QJsonObject>("expected");
        const QJsonArray none;
        // The need of 2500 g opens in the field as "2,5" and is sent untouched as "2.5" with the
        // unit "kg": the unit changes together with the number, and the comma becomes a dot.
        QTest::newRow("grams open with the need") << "g" << "" << "" << ""
            << QJsonObject{{"outputItemId", "p1"}, {"outputQty", "2.5"}, {"outputUnit", "kg"},
                           {"inputs", none}, {"byproducts", none}};
        // Spaces around the number are dropped before sending, and millilitres go out as litres.
        QTest::newRow("millilitres") << "ml" << " 3 " << "" << ""
            << QJsonObject{{"outputItemId", "p1"}, {"outputQty", "3"}, {"outputUnit", "l"},
                           {"inputs", none}, {"byproducts", none}};
        // Each quantity carries the unit of its own item: the output in pieces, the raw item in
        // kilograms, the trim in pieces again.
        QTest::newRow("pieces with raw and trims") << "pcs" << "12" << "0,4" << "2"
            << QJsonObject{{"outputItemId", "p1"}, {"outputQty", "12"}, {"outputUnit", "pcs"},
                           {"inputs", QJsonArray{QJsonObject{{"itemId", "raw1"}, {"qty", "0.4"}, {"unit", "kg"}}}},
                           {"byproducts", QJsonArray{QJsonObject{{"itemId", "trim1"}, {"qty", "2"}, {"unit", "pcs"}}}}};
    }
    void outputBody() {
        QFETCH(QString, unit);
        QFETCH(QString, output);
        QFETCH(QString, raw);
        QFETCH(QString, trim);
        QFETCH(QJsonObject, expected);
        ProductionPage p(kCook, true, {boardLine("p1", "2500", "OK", {{"baseUnit", unit}})});
        p.x.server().on("POST", kBase + "/production/outputs",
                        FakeResponse::json(QJsonObject{{"actualOutputQty", "2500"}}));
        p.open();
        p.x.click(u"make-p1"_s);
        QTRY_VERIFY(p.x.find<QLineEdit>(u"productionQty"_s));
        // Only the grams row checks what the field opens with, since 2500 turns into 2,5 there.
        // The other rows type over it.
        if (unit == u"g"_s)
            QCOMPARE(p.x.find<QLineEdit>(u"productionQty"_s)->text(), u"2,5"_s);
        if (!output.isEmpty())
            p.typeInto(u"productionQty"_s, output);
        if (!raw.isEmpty()) {
            p.typeInto(u"productionRaw-raw1"_s, u"0"_s);
            QVERIFY(!p.x.enabled(u"productionPost"_s)); // an optional amount, if given, above zero
            p.typeInto(u"productionRaw-raw1"_s, raw);
        }
        if (!trim.isEmpty())
            p.typeInto(u"productionTrim-trim1"_s, trim);
        // The button has to come back once the zero has been replaced by a real amount; a click
        // before that would send nothing.
        QTRY_VERIFY(p.x.enabled(u"productionPost"_s));
        p.x.click(u"productionPost"_s);
        QTRY_COMPARE(p.sent("POST", u"/production/outputs"_s).size(), 1);
        QJsonObject body = lastBody(p, "POST", u"/production/outputs"_s);
        // Checked for its type and taken out, so that what is left can be compared whole: a key
        // too many in the body fails as surely as a wrong value.
        QVERIFY(body.take(u"restaurantId"_s).isString());
        QCOMPARE(body, expected);
        QTRY_VERIFY(!p.x.find(u"formDialog"_s));
    }

    void normNote() {
        // p1 has the fixture's recipe lines and a need of zero, p2 has a need but an empty list of
        // lines. The two give the two wordings of the note.
        ProductionPage p(kCook, true, {boardLine("p1", "0"), boardLine("p2", "1", "OK", {{"lines", QJsonArray{}}})});
        p.open();
        p.x.click(u"make-p1"_s);
        QTRY_VERIFY(p.x.find<QLabel>(u"productionNorm"_s));
        QCOMPARE(p.x.text(u"productionNorm"_s).replace(QChar(0x00A0), u' '),
                 u"По техкарте на 1 кг: Мука 0,65 кг, потери 12,5 %; Молоко 0,2 л. Отходы остаются в себестоимости ПФ"_s);
        QCOMPARE(p.x.find<QLineEdit>(u"productionQty"_s)->text(), QString()); // need 0 opens empty
        QVERIFY(!p.x.enabled(u"productionPost"_s));
        p.x.click(u"formCancel"_s);
        // The first dialog has to be gone before the next one opens, or the search for the note
        // could find the old one.
        QTRY_VERIFY(!p.x.find(u"formDialog"_s));
        p.x.click(u"make-p2"_s);
        QTRY_VERIFY(p.x.find<QLabel>(u"productionNorm"_s));
        // With no lines to list, the note falls back to a general sentence instead of an empty
        // list.
        QCOMPARE(p.x.text(u"productionNorm"_s), u"Сырьё спишется по техкарте"_s);
    }

    // A 503 leaves it unknown whether the output was recorded. The form stays open, and the second
    // press has to repeat the same operation, so that the server can tell it from a new one.
    void aLostAnswerIsSentAgainAsTheSameOutput() {
        ProductionPage p;
        // The queued error is meant for the first send alone; the standing answer below serves the
        // ones after it.
        p.x.server().queue("POST", kBase + "/production/outputs", FakeResponse::error(503, u"UNAVAILABLE"_s));
        p.x.server().on("POST", kBase + "/production/outputs",
                        FakeResponse::json(QJsonObject{{"actualOutputQty", "2500"}, {"wasteKg", "0.30"}}));
        p.open();
        p.x.click(u"make-p1"_s);
        p.typeInto(u"productionRaw-raw1"_s, u"0,4"_s);
        p.x.click(u"productionPost"_s);
        QTRY_VERIFY(p.x.visible(u"formError"_s));
        // Still open, with what was typed.
        QVERIFY(p.x.find(u"formDialog"_s));
        QCOMPARE(p.x.find<QLineEdit>(u"productionRaw-raw1"_s)->text(), u"0,4"_s);
        // Counted after the failure and before the second press, so that a higher count at the end
        // can only come from the reload that follows success.
        const int loads = p.x.gets(u"/production/board"_s);
        p.x.click(u"productionPost"_s);
        QTRY_VERIFY(!p.x.find(u"formDialog"_s));
        const QList<FakeRequest> sent = p.sent("POST", u"/production/outputs"_s);
        QVERIFY(sent.size() >= 2);
        // The key and the body both have to match. A new key would let the same output be recorded
        // twice, and another body under the old key would no longer be the same operation.
        QCOMPARE(sent.first().header("Idempotency-Key"), sent.last().header("Idempotency-Key"));
        QCOMPARE(sent.first().json(), sent.last().json());
        // The amounts come from the server's answer, not from the form: 2500 in the base unit
        // reads as 2,5 кг, and "0.30" loses its last zero.
        QTRY_COMPARE(p.x.message().replace(QChar(0x00A0), u' '), u"Проведено: ПФ p1 2,5 кг, отходы 0,3 кг"_s);
        QTRY_VERIFY(p.x.gets(u"/production/board"_s) > loads);
    }

    // Here the server refuses the key as already used. Unlike after a 503, pressing again can't
    // help, so the dialog closes and the board is read anew.
    void aRecordedOutputShowsTheNoticeAndReloads() {
        ProductionPage p;
        p.x.server().on("POST", kBase + "/production/outputs",
                        FakeResponse::error(422, u"IDEMPOTENCY_KEY_REUSED"_s, u"Ключ уже использован"_s));
        p.open();
        const int loads = p.x.gets(u"/production/board"_s);
        p.x.click(u"make-p1"_s);
        p.x.click(u"productionPost"_s);
        QTRY_VERIFY(!p.x.find(u"formDialog"_s));
        // The page words this case itself; the server's own text from the answer above isn't what
        // the user sees.
        QTRY_COMPARE(p.x.message(), u"Предыдущая операция уже записана: данные обновлены, проверьте их"_s);
        QTRY_VERIFY(p.x.gets(u"/production/board"_s) > loads);
    }

    void parLevelIsSentInTheKitchenUnit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("qty");
        QTest::newRow("2,5") << "2,5" << "2.5";
        // Zero is a real par level and has to go out as "0", not be taken for an empty field.
        QTest::newRow("0") << "0" << "0";
    }
    void parLevelIsSentInTheKitchenUnit() {
        QFETCH(QString, typed);
        QFETCH(QString, qty);
        ProductionPage p;
        // The answer holds a single line, p9, so that finding it on the page at the end shows that
        // the board was taken from this answer.
        p.x.server().on("PUT", kBase + "/production/par-levels",
                        FakeResponse::json(QJsonObject{{"items", QJsonArray{boardLine("p9", "1")}}}));
        p.open();
        p.clickRound(u"par-p1"_s);
        QTRY_VERIFY(p.x.find<QLineEdit>(u"parQty"_s));
        // The field opens with the par level already set, in the same kitchen unit that is sent
        // back below.
        QCOMPARE(p.x.find<QLineEdit>(u"parQty"_s)->text(), u"3"_s);
        p.typeInto(u"parQty"_s, typed);
        p.x.click(u"parSave"_s);
        QTRY_COMPARE(p.sent("PUT", u"/production/par-levels"_s).size(), 1);
        const QJsonObject body = lastBody(p, "PUT", u"/production/par-levels"_s);
        QCOMPARE(body.value(u"qty"_s).toString(), qty);
        QCOMPARE(body.value(u"unit"_s).toString(), u"kg"_s);
        QCOMPARE(body.value(u"itemId"_s).toString(), u"p1"_s);
        // The answer is the whole board again.
        QTRY_VERIFY(p.x.find(u"production-p9"_s));
    }

    // One save makes two requests: the old by-product is switched off first, then the new one is
    // sent as active.
    void anotherByproductReplacesTheOldOne() {
        ProductionPage p;
        p.x.server().on("PUT", kBase + "/production/byproducts", FakeResponse::empty());
        p.open();
        p.clickRound(u"trims-p1"_s);
        QTRY_VERIFY(p.x.find<TabroSelect>(u"trimItem"_s));
        QComboBox* combo = p.x.find<TabroSelect>(u"trimItem"_s)->combo();
        QStringList names;
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        // Sorted, without the item itself or packaging.
        QCOMPARE(names, (QStringList{u"Бульон"_s, u"Мука"_s, u"Обрезь"_s}));
        QCOMPARE(p.x.find<QLineEdit>(u"trimRatio"_s)->text(), u"0,3"_s);
        combo->setCurrentIndex(0);
        // Qt emits activated() only when the user picks an entry, not on setCurrentIndex(), so the
        // test emits it itself. Index 0 is "Бульон", the item with the id "semi".
        Q_EMIT combo->activated(0);
        p.typeInto(u"trimRatio"_s, u"0,25"_s);
        QTRY_VERIFY(p.x.enabled(u"trimSave"_s));
        p.x.click(u"trimSave"_s);
        QTRY_COMPARE(p.sent("PUT", u"/production/byproducts"_s).size(), 2);
        const QList<FakeRequest> sent = p.sent("PUT", u"/production/byproducts"_s);
        // The order matters as well as the count: the first request has to name the old by-product
        // with "active" false, the second the new one.
        QCOMPARE(sent.at(0).json().toObject().value(u"byproductItemId"_s).toString(), u"trim1"_s);
        QCOMPARE(sent.at(0).json().toObject().value(u"active"_s).toBool(), false);
        QCOMPARE(sent.at(1).json().toObject(), (QJsonObject{{"outputItemId", "p1"}, {"byproductItemId", "semi"},
                                                            {"costRatio", "0.25"}, {"active", true}}));
        // The item cache is read once for the page.
        p.clickRound(u"trims-p1"_s);
        QTRY_VERIFY(p.x.find<TabroSelect>(u"trimItem"_s));
        // The dialog is open for the second time by now, so a count of one shows that it didn't
        // ask for the items again.
        QCOMPARE(p.x.gets(u"/inventory-items"_s), 1);
    }

    void journalActsByRightAndState() {
        // These rights have neither the cost right nor "production.batch", so both the money and
        // the reversal have to be held back.
        ProductionPage p({"stock.view", "inventory.post"});
        p.open();
        p.tab->setView(ProductionTab::View::journal);
        QTRY_COMPARE(p.tab->journalList()->shownRows().size(), 3);
        // Without this check the loop below would also pass on a table that has no columns.
        QVERIFY(!p.tab->journalList()->table()->params().columns.empty());
        for (const TabroTableColumn& column : p.tab->journalList()->table()->params().columns)
            QVERIFY(column.caption != u"Себестоимость"_s);
        const QList<DocRow> rows = p.tab->journalList()->shownRows();
        const DocActs posted = p.tab->journalList()->params().actsOf(rows.at(0));
        // An action that isn't allowed stays in the menu with the reason as its second part;
        // std::nullopt there means that it can be used.
        QCOMPARE(posted.at(1), (DocAction{u"reverse"_s, u"Нужно право проводить документы этого вида"_s}));
        QVERIFY(posted.contains(DocAction{u"moves"_s, std::nullopt}));
        // The third row is a batch already reversed. Its menu offers the reversal to look at
        // instead of the action to reverse, and the whole list is compared, so an extra action
        // fails too.
        const DocActs reversed = p.tab->journalList()->params().actsOf(rows.at(2));
        QCOMPARE(reversed, (DocActs{{u"open"_s, std::nullopt}, {u"reversal"_s, std::nullopt},
                                    {u"moves"_s, std::nullopt}, {u"history"_s, std::nullopt}}));
        // Labels with "inventory.post", no reversal without "production.batch".
        QCOMPARE(p.tab->batches()->at(0).id, rows.at(0).id);
        awaitTask(p.tab->openBatchCard(p.tab->batches()->at(0)));
        // The name of the card is made of the batch id and whether the history was asked for
        // first: "false" here, "true" when it is opened through "history".
        QTRY_VERIFY(p.x.find(u"batch-b1-false"_s));
        QVERIFY(p.x.find(u"batchLabel"_s));
        QVERIFY(!p.x.find(u"batchReverse"_s));
        // Without the cost right the card shows no money.
        QVERIFY(!texts(p.x.find(u"batchHead"_s)).contains(u"Себестоимость"_s));
    }

    void batchCardLinesAndLabel() {
        ProductionPage p;
        p.x.server().on("POST", kBase + "/production-batches/b1/label",
                        FakeResponse::json(QJsonObject{{"printers", QJsonArray{"Кухня", "Бар"}}}));
        p.open();
        p.tab->setView(ProductionTab::View::journal);
        QTRY_VERIFY(p.tab->batches());
        awaitTask(p.tab->openBatchCard(p.tab->batches()->at(0)));
        QTRY_VERIFY(p.x.find(u"batch-b1-false"_s));
        const QString lines = texts(p.x.find(u"batchLines"_s));
        QVERIFY2(lines.contains(u"взяли 1,5 кг на 13 ₸, отходы 0,05 кг"_s), qPrintable(lines));
        // An item missing from the cache keeps its quantity as stored.
        QVERIFY2(lines.contains(u"взяли 3"_s) && !lines.contains(u"0,003"_s), qPrintable(lines));
        QVERIFY2(lines.contains(u"4 шт, 12,50 ₸"_s), qPrintable(lines));
        const QString head = texts(p.x.find(u"batchHead"_s));
        QVERIFY2(head.contains(u"1 500,50 ₸"_s), qPrintable(head));
        // The actual waste comes before the norm. The costs of 150 and 120 differ by 30 ₸, the
        // excess that the waste view shows for the same batch.
        QVERIFY2(head.contains(u"0,3 кг, 150 ₸; по норме 0,25 кг, 120 ₸"_s), qPrintable(head));
        p.x.click(u"batchLabel"_s);
        // The answer names two printers, and both are in the message. Waiting for it also keeps
        // the second press apart from the first.
        QTRY_COMPARE(p.x.message(), u"Этикетка отправлена на принтер «Кухня», «Бар»"_s);
        p.x.click(u"batchLabel"_s);
        QTRY_COMPARE(p.sent("POST", u"/production-batches/b1/label"_s).size(), 2);
        const QList<FakeRequest> sent = p.sent("POST", u"/production-batches/b1/label"_s);
        // Each press is a new label and needs a key of its own, unlike an output sent again after
        // a lost answer, which keeps its key.
        QVERIFY(sent.at(0).header("Idempotency-Key") != sent.at(1).header("Idempotency-Key"));
        // Through "history" the card is built afresh, the history first on a narrow frame.
        p.x.window->resize(700, 900);
        awaitTask(p.tab->openBatchCard(p.tab->batches()->at(0), true));
        QTRY_VERIFY(p.x.find(u"batch-b1-true"_s));
        QTRY_COMPARE(p.x.find<DocFrame>(u"batch-b1-true"_s)->shownTab(), 1);
    }

    void reversalShowsTheReversedCard() {
        ProductionPage p(kCook, false);
        p.x.server().on("POST", kBase + "/production-batches/b1/reverse", FakeResponse::json(QJsonObject{{"id", "b1"}}));
        p.open();
        p.tab->setView(ProductionTab::View::journal);
        QTRY_VERIFY(p.tab->batches());
        awaitTask(p.tab->openBatchCard(p.tab->batches()->at(0)));
        QTRY_VERIFY(p.x.find(u"batchReverse"_s));
        // After the reversal the server lists b1 as reversed.
        p.x.server().on("GET", kBase + "/production-batches",
                        FakeResponse::json(QJsonObject{{"items", QJsonArray{batchJson(
                                                                     "b1", {{"reversalReason", "Дубль"},
                                                                            {"reversedAt", "2025-03-10T06:00:00Z"},
                                                                            {"reversedByName", "Марат"}})}}}));
        // The new journal answer has to be in place before this press. The answer to the reversal
        // itself holds only the id, while the reason, the time and the name come with the list of
        // batches.
        p.x.click(u"batchReverse"_s);
        QTRY_VERIFY(p.x.find(u"confirmReason"_s));
        p.x.click(u"confirmReason"_s); // optional here: empty reverses with {}
        QTRY_COMPARE(p.sent("POST", u"/production-batches/b1/reverse"_s).size(), 1);
        // The wait above for one request is what gives this meaning, since lastBody() returns an
        // empty object for no request too.
        QCOMPARE(lastBody(p, "POST", u"/production-batches/b1/reverse"_s), QJsonObject());
        QTRY_VERIFY(p.x.find(u"batchReversed"_s));
        QVERIFY(!p.x.find(u"batchReverse"_s));
        QVERIFY(!p.x.find(u"batchLabel"_s));
        // The reversed batch stays open under the same card name, now without the buttons to
        // reverse it or print its label.
        QVERIFY(p.x.find(u"batch-b1-false"_s));
    }

    void wastePeriodAndDrillDown() {
        ProductionPage p;
        p.open();
        p.tab->setView(ProductionTab::View::waste);
        p.clickRound(u"period-1"_s);
        QTRY_COMPARE(p.tab->days(), 1);
        // The first request belongs to the period the view opens with, the second to the choice of
        // one day, so the last one has to be read only when there are two.
        QTRY_VERIFY(p.sent("GET", u"/reports/production-waste"_s).size() >= 2);
        const FakeRequest asked = p.sent("GET", u"/reports/production-waste"_s).last();
        // A period of one day begins and ends today, so both dates are the same.
        QCOMPARE(asked.query.queryItemValue(u"from"_s), today());
        QCOMPARE(asked.query.queryItemValue(u"to"_s), today());
        // The journal stays at 90 days.
        const FakeRequest journal = p.sent("GET", u"/production-batches"_s).last();
        // Both ends belong to the period, so 90 days lie 89 days apart.
        QCOMPARE(QDate::fromString(journal.query.queryItemValue(u"from"_s), Qt::ISODate).daysTo(
                     QDate::fromString(journal.query.queryItemValue(u"to"_s), Qt::ISODate)),
                 89);

        QTRY_VERIFY(p.x.find<TabroTable>(u"wasteTable"_s));
        TabroTable* table = p.x.find<TabroTable>(u"wasteTable"_s);
        // One group and the total, which is always expected as the last row.
        QCOMPARE(int(table->params().rows.size()), 2);
        QCOMPARE(table->params().rows.back().key, u"waste-TOTAL"_s);
        QVERIFY(!table->params().rows.back().onTap);
        // A line that opens ends in the chevron icon; the total has none.
        QCOMPARE(table->params().rows.front().cells.last(), QString());
        QCOMPARE(table->params().rows.front().styles.back().mark, std::optional(TabroIcon::named(u"chevron_right")));
        QVERIFY(!table->params().rows.back().styles.back().mark);
        // The total is clicked before the group: once the list of batches is open, its absence
        // could no longer be checked.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->lineRect(1).center());
        QVERIFY(!p.x.find(u"wasteBatches"_s));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->lineRect(0).center());
        QTRY_VERIFY(p.x.find(u"wasteBatches"_s));
        // Only loaded batches: "b-old" is past the journal's days.
        QVERIFY(p.x.find(u"wasteBatch-b1"_s));
        QVERIFY(!p.x.find(u"wasteBatch-b-old"_s));
        QVERIFY(texts(p.x.find(u"wasteBatch-b1"_s)).contains(u"сверх нормы 30 ₸"_s));
        p.clickRound(u"wasteBatch-b1"_s);
        QTRY_VERIFY(p.x.find(u"batch-b1-false"_s));
        // Opening a batch from the waste view moves the page over to the journal, where the card
        // belongs.
        QCOMPARE(p.tab->view(), ProductionTab::View::journal);
    }

    // A new language and then a new theme keep the board and the waste view where they stand (the
    // same widgets, no load sent again) and word them anew.
    void switchesKeepTheView_data() {
        QTest::addColumn<int>("view");
        // Names of widgets that have to survive. The last one is also what the test waits for
        // before it starts, so it has to be one that appears with the loaded data.
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("board") << int(ProductionTab::View::board)
                               << QStringList{"productionRule", "production-p1", "make-p1", "par-p1"};
        QTest::newRow("waste") << int(ProductionTab::View::waste)
                               << QStringList{"wasteNote", "productionPeriod", "wasteGroup", "wasteTable"};
    }
    void switchesKeepTheView() {
        QFETCH(int, view);
        QFETCH(QStringList, kept);
        ProductionPage p;
        p.open();
        p.tab->setView(ProductionTab::View(view));
        QTRY_VERIFY(p.x.find(kept.last()));
        // Everything has to settle before the widgets are remembered: no request on its way, no
        // queued work, and widgets marked for deletion really gone. Otherwise a late rebuild from
        // the load would look like one caused by the switch.
        QTRY_COMPARE(p.x.c().api().client()->inFlight(), 0);
        QVERIFY(queuedWorkDone());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A QPointer turns null when its widget is deleted, so a new widget that happens to get
        // the same address isn't taken for the old one.
        QList<QPointer<QWidget>> parts;
        for (const QString& key : kept) {
            parts << p.x.find(key);
            QVERIFY2(parts.back(), qPrintable(key));
        }
        const qsizetype requests = p.x.server().requests().size();
        // Run after each switch. It lets the queued work and the deletions happen first, so that a
        // widget about to be replaced is caught, and then checks that no request was added.
        const auto same = [&] {
            QVERIFY(queuedWorkDone());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (qsizetype i = 0; i < kept.size(); ++i)
                QVERIFY2(parts[i] && parts[i] == p.x.find(kept[i]), qPrintable(kept[i]));
            QCOMPARE(p.x.server().requests().size(), requests);
        };

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        same();
        // Read after the switch, so the expected words come from the same strings the page uses
        // and aren't repeated here.
        const StockTexts& kk = appStrings().stock();
        if (view == int(ProductionTab::View::board))
            QCOMPARE(p.x.find<TabroButton>(u"make-p1"_s)->params().label, kk.made());
        else
            QCOMPARE(p.x.find<TabroTable>(u"wasteTable"_s)->params().columns[1].caption, kk.colOutputs());

        // The theme changes on top of the new language, and the widgets compared are still those
        // from before the first switch.
        const KitScope lightAgain({.theme = kitTheme(TabroBrightness::dark)});
        same();
    }

    void narrowWasteShowsMoneyOnlyWithTheRight_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("money");
        QTest::newRow("with the cost right") << kCook << true;
        QTest::newRow("without it") << QStringList{"stock.view", "production.batch"} << false;
    }
    void narrowWasteShowsMoneyOnlyWithTheRight() {
        QFETCH(QStringList, rights);
        QFETCH(bool, money);
        ProductionPage p(rights);
        // Made narrow before the page opens, so that the waste view is built as cards from the
        // start instead of a table.
        p.x.window->resize(500, 800);
        p.open();
        p.tab->setView(ProductionTab::View::waste);
        QTRY_VERIFY(p.x.find(u"wasteCard"_s));
        const QString shown = texts(p.x.find(u"waste-k1"_s));
        QCOMPARE(shown.contains(u"₸"_s), money);
        // The quantity has to be there with or without the right. It also shows that the card was
        // found and filled, as an empty text would pass the check for no money.
        QVERIFY2(shown.contains(u"1,25 кг"_s), qPrintable(shown));
    }

    // Two loads run at once and the older answer comes last: the board has to keep the newer one.
    void theNewestLoadWins() {
        ProductionPage p;
        FakeHold older;
        p.x.server().queue("GET", kBase + "/production/board",
                           FakeResponse::json(QJsonObject{{"items", QJsonArray{boardLine("old", "1")}}}).held(older));
        auto* tab = p.x.show(new ProductionTab(p.x.c()));
        // The first load has to reach the server before the second starts, or the second could be
        // the one to take the held answer.
        QVERIFY(older.waitForRequest());
        spawn(tab->load(), u"second load"_s);
        QTRY_VERIFY(tab->board().has_value());
        older.release();
        // Waits until the late answer has been delivered. Compared any earlier, the board would
        // hold p1 even if the old answer were about to replace it.
        QVERIFY(p.x.answered());
        QCOMPARE(tab->board()->first().itemId, u"p1"_s);
    }

    // Nothing is compared at the end: the test passes if an answer that arrives after the tab is
    // deleted does no harm to the load still waiting for it.
    void closedWhileLoading() {
        ProductionPage p;
        FakeHold load;
        p.x.server().on("GET", kBase + "/production/board", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).held(load));
        auto* tab = p.x.show(new ProductionTab(p.x.c()));
        // The request has to be on its way before the tab is deleted, or there would be no load to
        // interrupt.
        QVERIFY(load.waitForRequest());
        delete tab;
        load.release(); // to a tab that is gone
        QVERIFY(p.x.answered());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc generates for it has to
// be included below, after the class.
TABRO_TEST(ProductionTabTest)
#include "production_tab_test.moc"

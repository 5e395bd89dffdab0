// Bonus rules: a card per rule code with the formula in words and numbers, archiving with a
// reason, and the dialog of a new rule or a new version: what it takes, what it refuses and what
// reaches the server.
#include "pay_rules_fixture.h"
#include "test_main.h"
#include "ui/staff/bonus_rules.h"
#include "widgets/components.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Root path for every bonus call here: GET lists the rules, POST creates one, and tests append
// "/<id>/versions" or "/<id>/archive" for a single rule.
const QString kRules = kStaffBase + u"/bonus-rules"_s;
// The day each test pretends it is. The request bodies below expect effectiveFrom 2026-03-16, so
// the dialog offers the day after this one by default.
const QDate kToday(2026, 3, 15);

// Smallest rule the list accepts in these tests: active, version 1, in force since before kToday.
// Tests needing something else overwrite a key with insert(), which replaces the existing value.
QJsonObject periodRule(const QString& id, const QString& code, const QJsonObject& formula) {
    return QJsonObject{{"id", id},
                       {"code", code},
                       {"name", QString(u"Правило "_s + code)},
                       {"status", "ACTIVE"},
                       {"version", 1},
                       {"effectiveFrom", "2026-03-01"},
                       {"formula", formula}};
}

// Numbers travel as strings with a dot ("1.5"), while the expected text shows a comma ("1,5 %"),
// so this one formula covers two AND conditions as well as the decimal format.
QJsonObject percentFormula() {
    return QJsonObject{{"conditions", QJsonObject{{"op", "AND"},
                                                  {"items", QJsonArray{QJsonObject{{"metric", "BRANCH_REVENUE"},
                                                                                   {"cmp", ">="},
                                                                                   {"threshold", "1000000"}},
                                                                       QJsonObject{{"metric", "EMPLOYEE_SHIFTS"},
                                                                                   {"cmp", ">"},
                                                                                   {"threshold", "10"}}}}}},
                       {"award", QJsonObject{{"type", "PERCENT"}, {"percent", "1.5"}, {"of", "BRANCH_REVENUE"}}}};
}

// Passing Undefined leaves the "tiers" key out altogether, which is a different input from an
// empty array. The id d1 and the code DAY surface later in widget names such as "tiers-d1" and
// "version-DAY".
QJsonObject deliveriesRule(const QJsonValue& tiers) {
    QJsonObject formula{{"type", "DAILY_TIERS"}, {"metric", "EMPLOYEE_DAY_DELIVERIES"}};
    if (!tiers.isUndefined())
        formula.insert("tiers", tiers);
    return periodRule(u"d1"_s, u"DAY"_s, formula);
}

// Page under test with its fake server. It has the right to manage payroll unless a test passes
// other rights; those rights decide which buttons the cards get.
struct Bonuses : PayTab {
    explicit Bonuses(const QStringList& rights = {u"payroll.manage"_s}) : PayTab(rights) {}

    // Hides PayTab::open and calls it itself. The clock and the replies are set before the page
    // opens, so the first list request already finds its answer. The tests then count that request
    // as GET number 1.
    void open(const QJsonArray& rules) {
        fixTodayAt(kToday);
        payRoutes(server(), {});
        server().on("GET", kRules, FakeResponse::json(itemsOf(rules)));
        server().on("POST", kRules, FakeResponse::json(QJsonObject{{"id", "created"}}));
        PayTab::open(1280);
        tab->setView(PayRulesTab::View::bonuses);
    }
    // Table cells share one object name, so this returns the texts of all matching labels, hidden
    // ones included, in the order findChildren yields them.
    QStringList labels(const QString& name) const {
        QStringList out;
        for (QLabel* label : window->findChildren<QLabel*>(name))
            out << label->text();
        return out;
    }
    // The hyphen in the prefix matters: dialog widgets such as "bonusName" or "bonusKind-period"
    // must not be counted as cards. Hidden widgets are left out too.
    QStringList cards() const {
        QStringList out;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->objectName().startsWith(u"bonus-") && w->isVisible())
                out << w->objectName();
        return out;
    }
    QList<QJsonObject> sent(const QString& path) const {
        return requestlog::bodies(f->server.requests("POST", path));
    }
    // Waits for the save button to vanish, which is how a test knows the dialog has closed. A
    // failed QVERIFY here returns from this helper only, so the calling test still runs on to its
    // own checks.
    void save() {
        QVERIFY(enabled(u"saveVersion"_s));
        press(u"saveVersion"_s);
        QTRY_VERIFY(!find(u"saveVersion"_s));
    }
    // Counts rows numbered from 0 and stops at the first gap. After a removal the result is
    // therefore right only if the remaining rows were renumbered without holes.
    int rows(const QString& prefix) const {
        int n = 0;
        while (find(prefix + QString::number(n)))
            ++n;
        return n;
    }
};
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data feeds rows to the one it is
// named after. Every test builds its own Bonuses, so no state passes from one to another.
class BonusRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decimalsInOrder_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("2 < 2.5") << u"2"_s << u"2.5"_s << -1;
        QTest::newRow("2.5 < 2.51") << u"2.5"_s << u"2.51"_s << -1;
        QTest::newRow("-1.5 < -1.2") << u"-1.5"_s << u"-1.2"_s << -1;
        QTest::newRow("-1 < 0") << u"-1"_s << u"0"_s << -1;
        QTest::newRow("fractions of two lengths") << u"2.50"_s << u"2.5"_s << 0;
        QTest::newRow("-0 is zero") << u"-0"_s << u"0.00"_s << 0;
        QTest::newRow("10 > 9") << u"10"_s << u"9.99"_s << 1;
        // These two values differ only after 24 whole digits. A double keeps about 16, so
        // comparing through floating point would call them equal.
        QTest::newRow("past 20 digits") << u"123456789012345678901234.5"_s << u"123456789012345678901234.49"_s << 1;
        // For negatives the number with more digits is the smaller one, so a length check has to
        // be turned round when both signs are minus.
        QTest::newRow("long negatives") << u"-99999999999999999999999"_s << u"-100000000000000000000000"_s << 1;
    }
    // Each pair is also compared the other way round and must give the opposite sign, so one row
    // covers both directions. For equal values -0 is still 0.
    void decimalsInOrder() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(PayRulesTab::_compareDecimal(a, b), order);
        QCOMPARE(PayRulesTab::_compareDecimal(b, a), -order);
    }

    void formulaInWords_data() {
        QTest::addColumn<QJsonObject>("formula");
        QTest::addColumn<QString>("text");
        QTest::newRow("percent") << percentFormula()
                                 << u"За период, если выручка филиала >= 1000000, смен > 10: 1,5 % от: выручка филиала"_s;
        QTest::newRow("fixed without conditions")
            << QJsonObject{{"award", QJsonObject{{"type", "FIXED"}, {"amount", "5000"}}}} << u"За период: 5\u00a0000\u00a0₸"_s;
        // An empty object has neither conditions nor an award: the condition part disappears and
        // the award reads "нет".
        QTest::newRow("no formula") << QJsonObject{} << u"За период: нет"_s;
        // QJsonObject::value() returns a copy, so the changed array has to be put back into the
        // group and the group into the formula. The added inner group is empty and must leave the
        // text the same as in the plain percent row.
        QJsonObject nested = percentFormula();
        QJsonObject group = nested.value("conditions").toObject();
        QJsonArray items = group.value("items").toArray();
        items.append(QJsonObject{{"op", "OR"}, {"items", QJsonArray{}}});
        group.insert("items", items);
        nested.insert("conditions", group);
        QTest::newRow("a group within") << nested
                                        << u"За период, если выручка филиала >= 1000000, смен > 10: 1,5 % от: выручка филиала"_s;
        // A metric code the page has no words for is shown as it came, so the condition stays
        // readable. The threshold keeps its fraction (2.5 becomes 2,5), but the money loses its
        // own: 1200.40 is shown as 1 200.
        QTest::newRow("an unknown metric")
            << QJsonObject{{"conditions",
                            QJsonObject{{"op", "AND"},
                                        {"items", QJsonArray{QJsonObject{{"metric", "NEW_METRIC"}, {"cmp", "="}, {"threshold", "2.5"}}}}}},
                           {"award", QJsonObject{{"type", "FIXED"}, {"amount", "1200.40"}}}}
            << u"За период, если NEW_METRIC = 2,5: 1\u00a0200\u00a0₸"_s;
    }
    // The JSON goes through BonusRule::fromJson first, so parsing and wording are tested together.
    // The list is empty because only a live tab is needed for the call.
    void formulaInWords() {
        QFETCH(QJsonObject, formula);
        QFETCH(QString, text);
        Bonuses x;
        x.open({});
        QCOMPARE(x.tab->_formulaText(BonusRule::fromJson(periodRule(u"p"_s, u"P"_s, formula)).formula), text);
    }

    void dailyTiersAsATable() {
        Bonuses x;
        x.open({deliveriesRule(QJsonArray{QJsonObject{{"from", "10"}, {"amount", "1500.00"}}})});
        QVERIFY(x.shows(u"tiers-d1"_s));
        QCOMPARE(x.text(u"tiersTitle"_s), u"Каждый день на смене, по доставкам за день:"_s);
        QCOMPARE(x.labels(u"tierFrom"_s), QStringList{u"10"_s});
        QCOMPARE(x.labels(u"tierAmount"_s), QStringList{u"1\u00a0500\u00a0₸"_s});

        // A daily rule that came without tiers still gets its table, just with no rows in it.
        Bonuses none;
        none.open({deliveriesRule(QJsonValue::Undefined)});
        QVERIFY(none.shows(u"tiers-d1"_s));
        QVERIFY(none.labels(u"tierFrom"_s).isEmpty());
    }

    // The list puts b1 between the two versions of A, so grouping that relied on neighbouring
    // entries would produce two A cards. Card A must take its chip from version 2.
    void aCardPerCode() {
        QJsonObject a2 = periodRule(u"a2"_s, u"A"_s, percentFormula());
        a2.insert("version", 2);
        QJsonObject a1 = periodRule(u"a1"_s, u"A"_s, {});
        QJsonObject old = periodRule(u"c1"_s, u"C"_s, {});
        old.insert("status", "ARCHIVED");
        old.insert("archiveReason", "устарело");
        const QJsonArray rules{a2, periodRule(u"b1"_s, u"B"_s, {}), a1, old};
        Bonuses x;
        x.open(rules);
        QCOMPARE(x.cards(), (QStringList{u"bonus-A"_s, u"bonus-B"_s, u"bonus-C"_s}));
        auto* a = x.need(u"bonus-A"_s);
        QCOMPARE(a->findChild<TabroChip*>(u"ruleChip"_s)->text(), u"Версия 2"_s);
        // The count of versions is added to the info line when a code has more than one; B has a
        // single version and shows no count.
        QVERIFY(a->findChild<QLabel*>(u"ruleInfo"_s)->text().endsWith(u" · версий 2"_s));
        QVERIFY(!x.need(u"bonus-B"_s)->findChild<QLabel*>(u"ruleInfo"_s)->text().contains(u"версий"_s));
        auto* c = x.need(u"bonus-C"_s);
        QCOMPARE(c->findChild<TabroChip*>(u"ruleChip"_s)->text(), u"В архиве"_s);
        QCOMPARE(c->findChild<TabroChip*>(u"ruleChip"_s)->tone(), TabroStatus::neutral);
        QCOMPARE(c->findChild<QLabel*>(u"archiveReason"_s)->text(), u"Архив: устарело"_s);
        QVERIFY(x.shows(u"archive-A"_s) && x.shows(u"version-A"_s) && x.shows(u"newBonusRule"_s));
        // An archived rule offers neither archiving nor a new version, even to someone with the
        // right to manage.
        QVERIFY(!x.find(u"archive-C"_s) && !x.find(u"version-C"_s));

        // With the view right alone the same three cards appear, but none of the buttons that
        // change something.
        Bonuses reader({u"payroll.view"_s});
        reader.open(rules);
        QCOMPARE(reader.cards().size(), 3);
        QVERIFY(!reader.find(u"newBonusRule"_s) && !reader.find(u"archive-A"_s) && !reader.find(u"version-B"_s));

        Bonuses empty;
        empty.open({});
        QVERIFY(empty.shows(u"noBonusRules"_s));
    }

    // A row describes either a daily rule (tiers as a flat list of pairs) or a period rule
    // (threshold and award). The unused columns stay empty, and "valid" is whether the save button
    // must be enabled.
    void whatTheDialogTakes_data() {
        QTest::addColumn<bool>("daily");
        QTest::addColumn<QStringList>("tiers"); // from, amount, from, amount, ...
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<QString>("award");
        QTest::addColumn<QString>("awardType");
        QTest::addColumn<bool>("valid");
        const QString f = u"FIXED"_s;
        const QString p = u"PERCENT"_s;
        QTest::newRow("a tier") << true << QStringList{u"1000"_s, u"500"_s} << QString() << QString() << f << true;
        QTest::newRow("no amount") << true << QStringList{u"1000"_s, u""_s} << QString() << QString() << f << false;
        // A row counts as blank even if it holds a space, and a blank row does no harm beside a
        // filled one. With nothing but blank rows the form is refused, as the next row of data
        // shows.
        QTest::newRow("a blank row beside") << true << QStringList{u" "_s, u""_s, u"1000"_s, u"500"_s} << QString() << QString() << f
                                           << true;
        QTest::newRow("only blank rows") << true << QStringList{u""_s, u""_s} << QString() << QString() << f << false;
        QTest::newRow("a zero amount") << true << QStringList{u"1000"_s, u"0,00"_s} << QString() << QString() << f << false;
        QTest::newRow("a minus amount") << true << QStringList{u"1000"_s, u"-5"_s} << QString() << QString() << f << false;
        // The bounds differ by field: a tier may start below zero, but its amount must be above
        // zero.
        QTest::newRow("a minus threshold") << true << QStringList{u"-5"_s, u"500"_s} << QString() << QString() << f << true;
        QTest::newRow("grouped amount") << true << QStringList{u"1000"_s, u"1 500,5"_s} << QString() << QString() << f << true;
        QTest::newRow("fixed") << false << QStringList() << u"100"_s << u"5000"_s << f << true;
        QTest::newRow("a fixed minus") << false << QStringList() << u"100"_s << u"-5000"_s << f << false;
        // "1 000" is refused as a condition threshold, although the tier amount "1 500,5" above is
        // accepted with its space.
        QTest::newRow("a spaced threshold") << false << QStringList() << u"1 000"_s << u"5000"_s << f << false;
        QTest::newRow("percent 12,5") << false << QStringList() << u"100"_s << u"12,5"_s << p << true;
        // 100 is still accepted as a percentage while 0 and 1000 are not. Too many decimals, as in
        // 12.34567, are refused as well.
        QTest::newRow("percent 100") << false << QStringList() << u"100"_s << u"100"_s << p << true;
        QTest::newRow("percent 1000") << false << QStringList() << u"100"_s << u"1000"_s << p << false;
        QTest::newRow("percent 0") << false << QStringList() << u"100"_s << u"0"_s << p << false;
        QTest::newRow("percent 12.34567") << false << QStringList() << u"100"_s << u"12.34567"_s << p << false;
        QTest::newRow("percent empty") << false << QStringList() << u"100"_s << u""_s << p << false;
    }
    // Fills the dialog from one data row and reads the state of the save button; nothing is sent
    // to the server.
    void whatTheDialogTakes() {
        QFETCH(bool, daily);
        QFETCH(QStringList, tiers);
        QFETCH(QString, threshold);
        QFETCH(QString, award);
        QFETCH(QString, awardType);
        QFETCH(bool, valid);
        Bonuses x;
        x.open({});
        x.press(u"newBonusRule"_s);
        QTRY_VERIFY(x.find(u"saveVersion"_s));
        QVERIFY(!x.enabled(u"saveVersion"_s));
        x.type(u"bonusName"_s, u"Пл"_s);
        // A new dialog starts in the daily form, so period rows must switch first and wait for
        // their fields. The award type is switched before typing because the "awardOf" field
        // belongs to the percent form.
        if (!daily) {
            x.press(u"bonusKind-period"_s);
            QTRY_VERIFY(x.shows(u"conditionValue-0"_s));
            if (awardType == u"PERCENT") {
                x.press(u"awardType-PERCENT"_s);
                QTRY_VERIFY(x.shows(u"awardOf"_s));
            }
            x.type(u"conditionValue-0"_s, threshold);
            x.type(u"versionAward"_s, award);
        }
        // The first tier row is already there, so the add button is pressed from the second pair
        // on. Pair i sits at indexes 2i and 2i + 1 of the flat list.
        for (int i = 0; i < tiers.size() / 2; ++i) {
            if (i > 0) {
                x.press(u"addBonusTier"_s);
                QTRY_VERIFY(x.find(u"versionFrom-"_s + QString::number(i)));
            }
            x.type(u"versionFrom-"_s + QString::number(i), tiers[2 * i]);
            x.type(u"versionAmount-"_s + QString::number(i), tiers[2 * i + 1]);
        }
        QCOMPARE(x.enabled(u"saveVersion"_s), valid);
        // Whatever the row was, a name of one letter and a space must disable saving: "Пл" was
        // long enough, but the trailing space does not count as a second character.
        x.type(u"bonusName"_s, u"П "_s);
        QVERIFY(!x.enabled(u"saveVersion"_s));
    }

    // Follows a daily rule from typed text to the exact request body, then checks the message and
    // the reload of the list.
    void aNewRuleReachesTheServer() {
        Bonuses x;
        x.open({});
        x.press(u"newBonusRule"_s);
        QTRY_VERIFY(x.find(u"saveVersion"_s));
        QCOMPARE(x.text(u"bonusNote"_s), u"Правило начнёт действовать с выбранного дня. Правка потом только новой версией с даты"_s);
        x.type(u"bonusName"_s, u"  План дня "_s);
        // Typed out of order, with a blank third row and a grouped amount. The body must hold
        // three tiers sorted by "from" (1000, 3000, 5000), with "1 500,5" sent as "1500.5".
        const QStringList typed{u"5000"_s, u"1 500,5"_s, u"1000"_s, u"700"_s, u""_s, u""_s, u"3000"_s, u"900"_s};
        for (int i = 0; i < 4; ++i) {
            if (i > 0) {
                x.press(u"addBonusTier"_s);
                QTRY_VERIFY(x.find(u"versionFrom-"_s + QString::number(i)));
            }
            x.type(u"versionFrom-"_s + QString::number(i), typed[2 * i]);
            x.type(u"versionAmount-"_s + QString::number(i), typed[2 * i + 1]);
        }
        x.press(u"bonusPosition-pos-courier"_s);
        x.press(u"bonusPosition-pos-cashier"_s);
        QCOMPARE(x.text(u"positionsNote"_s), u"Премия только выбранным должностям"_s);
        x.save();
        const QList<QJsonObject> sent = x.sent(kRules);
        QCOMPARE(sent.size(), 1);
        QJsonObject body = sent.first();
        // take() removes the generated code from the body, so everything else can be compared as a
        // whole and any extra key would fail the test.
        const QString code = body.take("code").toString();
        QVERIFY(code.startsWith(u"BONUS_"_s));
        QCOMPARE(code.mid(6), code.mid(6).toUpper());
        // The part after "BONUS_" is the time in microseconds written in base 36, here noon of
        // kToday in milliseconds times 1000. toLongLong reads either letter case, hence the
        // separate upper case check before it.
        QCOMPARE(code.mid(6).toLongLong(nullptr, 36), QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch() * 1000);
        // No metric was chosen, so BRANCH_DAY_REVENUE is the dialog's default. The name arrives
        // without its outer spaces.
        QCOMPARE(body, (QJsonObject{{"name", "План дня"},
                                    {"positionIds", QJsonArray{"pos-courier", "pos-cashier"}},
                                    {"formula", QJsonObject{{"type", "DAILY_TIERS"},
                                                            {"metric", "BRANCH_DAY_REVENUE"},
                                                            {"tiers", QJsonArray{QJsonObject{{"from", "1000"}, {"amount", "700"}},
                                                                                 QJsonObject{{"from", "3000"}, {"amount", "900"}},
                                                                                 QJsonObject{{"from", "5000"}, {"amount", "1500.5"}}}}}},
                                    {"effectiveFrom", "2026-03-16"}}));
        QTRY_COMPARE(x.message(), u"Правило премии сохранено"_s);
        QTRY_COMPARE(x.server().count("GET", kRules), 2);
    }

    void valuesOutliveSwitchesAndRowsStopAtTheirLimits() {
        Bonuses x;
        x.open({});
        x.press(u"newBonusRule"_s);
        QTRY_VERIFY(x.find(u"versionFrom-0"_s));
        x.type(u"versionFrom-0"_s, u"5"_s);
        // The QPointer turns null once the field is destroyed, which shows that switching the
        // metric rebuilds the rows. Reading the text before that could return the old field and
        // prove nothing.
        QPointer<QWidget> before = x.find(u"versionFrom-0"_s);
        x.press(u"bonusDayMetric-EMPLOYEE_DAY_DELIVERIES"_s);
        QTRY_VERIFY(!before);
        QCOMPARE(x.text(u"versionFrom-0"_s), u"5"_s);
        // Starts at 1 because one row exists already. At 20 rows the add button goes away.
        for (int i = 1; i < 20; ++i) {
            x.press(u"addBonusTier"_s);
            QTRY_COMPARE(x.rows(u"versionFrom-"_s), i + 1);
        }
        QVERIFY(!x.find(u"addBonusTier"_s));

        x.press(u"bonusKind-period"_s);
        QTRY_VERIFY(x.shows(u"conditionValue-0"_s));
        // The last remaining condition cannot be removed.
        QVERIFY(!x.find(u"removeCondition-0"_s));
        // Conditions stop at 12 in the same way, counting the one the form starts with.
        for (int i = 1; i < 12; ++i) {
            x.press(u"addCondition"_s);
            QTRY_COMPARE(x.rows(u"conditionValue-"_s), i + 1);
        }
        QVERIFY(!x.find(u"addCondition"_s));
        // Removing row 2 moves row 3 into its place, so "33" must now be found at index 2. With 11
        // rows left the add button comes back.
        x.type(u"conditionValue-3"_s, u"33"_s);
        x.press(u"removeCondition-2"_s);
        QTRY_COMPARE(x.rows(u"conditionValue-"_s), 11);
        QCOMPARE(x.text(u"conditionValue-2"_s), u"33"_s);
        QVERIFY(x.find(u"addCondition"_s));

        // The award keeps the text as typed, comma included, when its type changes. Going back to
        // the daily form must likewise bring back all 20 rows with the first value.
        x.type(u"versionAward"_s, u"12,5"_s);
        x.press(u"awardType-PERCENT"_s);
        QTRY_VERIFY(x.shows(u"awardOf"_s));
        QCOMPARE(x.text(u"versionAward"_s), u"12,5"_s);
        x.press(u"bonusKind-daily"_s);
        QTRY_VERIFY(x.shows(u"versionFrom-0"_s));
        QCOMPARE(x.text(u"versionFrom-0"_s), u"5"_s);
        QCOMPARE(x.rows(u"versionFrom-"_s), 20);
    }

    // The form offers no fields for conditions joined by OR, so a new version must carry them over
    // untouched, together with the description and the restaurants.
    void aVersionKeepsWhatTheFormCannotShow() {
        QJsonObject rule = periodRule(u"or1"_s, u"ANY"_s,
                                      QJsonObject{{"conditions", QJsonObject{{"op", "OR"},
                                                                             {"items", QJsonArray{QJsonObject{{"metric", "BRANCH_ORDERS"},
                                                                                                              {"cmp", ">="},
                                                                                                              {"threshold", "3000"}}}}}},
                                                  {"award", QJsonObject{{"type", "FIXED"}, {"amount", "10000.00"}}}});
        rule.insert("description", "Для всех");
        rule.insert("restaurantIds", QJsonArray{"r-abay"});
        rule.insert("positionIds", QJsonArray{"pos-cook"});
        Bonuses x;
        x.open({rule});
        // The path uses the id of the rule (or1), whereas the button is named after its code
        // (ANY).
        const QString path = kRules + u"/or1/versions"_s;
        x.server().on("POST", path, FakeResponse::json(QJsonObject{{"id", "or2"}}));
        x.press(u"version-ANY"_s);
        QTRY_VERIFY(x.find(u"saveVersion"_s));
        QCOMPARE(x.text(u"conditionsNote"_s), u"Условия этого правила сложнее формы: в новой версии они останутся как есть"_s);
        // The kind of rule cannot be switched in a version either, so that choice is missing along
        // with the condition fields.
        QVERIFY(!x.find(u"conditionValue-0"_s) && !x.find(u"addCondition"_s) && !x.find(u"bonusKind"_s));
        QCOMPARE(x.text(u"bonusName"_s), u"Правило ANY"_s);
        QCOMPARE(x.text(u"versionAward"_s), u"10000"_s);
        // The cook was selected in the rule, so this press clears the selection. An empty
        // selection means all positions, and the body below then has no positionIds key at all.
        x.press(u"bonusPosition-pos-cook"_s);
        QCOMPARE(x.text(u"positionsNote"_s), u"Ничего не выбрано: премия всем должностям"_s);
        x.save();
        const QList<QJsonObject> sent = x.sent(path);
        QCOMPARE(sent.size(), 1);
        // The conditions are compared with the very object the server gave. The amount comes back
        // as "10000" because the field dropped the zero fraction of "10000.00".
        QCOMPARE(sent.first(), (QJsonObject{{"name", "Правило ANY"},
                                            {"description", "Для всех"},
                                            {"restaurantIds", QJsonArray{"r-abay"}},
                                            {"formula", QJsonObject{{"conditions", rule.value("formula")["conditions"]},
                                                                    {"award", QJsonObject{{"type", "FIXED"}, {"amount", "10000"}}}}},
                                            {"effectiveFrom", "2026-03-16"}}));
        QTRY_COMPARE(x.message(), u"Новая версия сохранена"_s);
    }

    // Existing tiers fill the form at once and can be saved unedited. Amounts lose a zero fraction
    // (1500.00 becomes 1500), while a threshold keeps its text as it came (20.50).
    void aDailyVersionStartsFromItsTiers() {
        Bonuses x;
        x.open({deliveriesRule(QJsonArray{QJsonObject{{"from", "10"}, {"amount", "1500.00"}},
                                          QJsonObject{{"from", "20.50"}, {"amount", "4000.00"}}})});
        x.press(u"version-DAY"_s);
        QTRY_VERIFY(x.find(u"saveVersion"_s));
        QVERIFY(!x.find(u"bonusKind"_s));
        QCOMPARE(x.rows(u"versionFrom-"_s), 2);
        QCOMPARE(x.text(u"versionAmount-0"_s), u"1500"_s);
        QCOMPARE(x.text(u"versionFrom-1"_s), u"20.50"_s);
        QVERIFY(x.enabled(u"saveVersion"_s));
    }

    void archivingAsksWhyThenReloads() {
        Bonuses x;
        x.open({periodRule(u"a1"_s, u"A"_s, percentFormula())});
        const QString path = kRules + u"/a1/archive"_s;
        // The queued reply answers the first POST only; after that the standing reply takes over.
        // The first round of the loop is therefore refused and the second succeeds.
        x.server().queue("POST", path, FakeResponse::error(409, u"CONFLICT"_s, u"Правило уже изменено"_s));
        x.server().on("POST", path, FakeResponse::json(QJsonObject{{"id", "a1"}}));
        for (const bool refused : {true, false}) {
            x.press(u"archive-A"_s);
            QTRY_VERIFY(x.find(u"reason"_s));
            QCOMPARE(x.text(u"reasonLabel"_s), u"Почему"_s);
            // Two letters are too short for a reason, so confirming stays disabled until the full
            // word is typed.
            x.type(u"reason"_s, u"ус"_s);
            QVERIFY(!x.enabled(u"confirmReason"_s));
            x.type(u"reason"_s, u"устарело"_s);
            x.press(u"confirmReason"_s);
            QTRY_COMPARE(x.server().count("POST", path), refused ? 1 : 2);
            // A refusal must show a message, close the dialog and leave the card in place without
            // reloading, so the GET count is still 1.
            if (refused) {
                QTRY_VERIFY(!x.message().isEmpty());
                QCOMPARE(x.server().count("GET", kRules), 1);
                QVERIFY(x.shows(u"bonus-A"_s));
                QTRY_VERIFY(!x.find(u"reason"_s));
            }
        }
        QCOMPARE(x.sent(path).last(), (QJsonObject{{"reason", "устарело"}}));
        QTRY_COMPARE(x.message(), u"Правило в архиве"_s);
        QTRY_COMPARE(x.server().count("GET", kRules), 2);

        // The confirmed dialog is gone before the next one opens.
        QTRY_VERIFY(!x.find(u"reason"_s));
        // The fake list still returns rule A as active after the reload, so its archive button can
        // be pressed again. Leaving through the back button must not add a third POST.
        x.press(u"archive-A"_s);
        QTRY_VERIFY(x.find(u"reasonBack"_s));
        x.press(u"reasonBack"_s);
        QTRY_VERIFY(!x.find(u"reason"_s));
        QCOMPARE(x.server().count("POST", path), 2);
    }

    // The window is destroyed while the save request is still waiting for its answer. The late
    // reply must not reach the deleted dialog or start a reload.
    void closedWhileSaving() {
        Bonuses x;
        x.open({});
        FakeHold hold;
        // Set after open(), which already gave this path an immediate answer. The hold keeps the
        // reply back until release().
        x.server().on("POST", kRules, FakeResponse::json(QJsonObject{}).held(hold));
        x.press(u"newBonusRule"_s);
        QTRY_VERIFY(x.find(u"saveVersion"_s));
        x.type(u"bonusName"_s, u"План"_s);
        x.type(u"versionFrom-0"_s, u"100"_s);
        x.type(u"versionAmount-0"_s, u"100"_s);
        x.press(u"saveVersion"_s);
        QVERIFY(hold.waitForRequest());
        // The order is what makes the test: the server has the request, then the window goes, and
        // only then is the reply let through. The client belongs to the fixture and outlives the
        // window, so it can still be asked whether all is answered.
        x.window.reset();
        hold.release();
        QVERIFY(allAnswered(*x.c().api().client()));
        QCOMPARE(x.server().count("GET", kRules), 1);
    }
};

// The class with Q_OBJECT lives in this .cpp, so the generated .moc has to be included here, after
// the class definition; without it the test would not link.
TABRO_TEST(BonusRulesTest)
#include "bonus_rules_test.moc"

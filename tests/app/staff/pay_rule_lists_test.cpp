// The days and catalogue views of the pay rules tab: what they list, what the holiday setting
// offers and sends, and what the day type and catalogue dialogs take and send.
#include "i18n/staff/staff_texts.h"
#include "pay_rules_fixture.h"
#include "shown_texts.h"
#include "test_main.h"
#include "widgets/components.h"
#include "widgets/table.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// These paths serve twice: they register the fake answers and later look up the recorded requests,
// so a count or body check reads the same route that was set up.
const QString kDayTypes = kStaffBase + u"/payroll/day-types"_s;
const QString kTypes = kStaffBase + u"/payroll/adjustment-types"_s;
const QString kSettings = kStaffBase + u"/payroll/settings"_s;

// The multiplier is a raw JSON value because the server may send a number or a text. The tests
// pass both 2 and "0.80", and the view has to print them in one style.
QJsonObject dayType(const QString& id, const QString& name, const QJsonValue& multiplier, bool active = true,
                    bool paidWithoutShift = false) {
    return QJsonObject{{"id", id}, {"name", name}, {"multiplier", multiplier}, {"active", active},
                       {"paidWithoutShift", paidWithoutShift}};
}

// The name is built from the id, so "b1" gives "Пункт b1" in the row texts below. A null amount
// stands for a type without a default sum.
QJsonObject adjustment(const QString& id, const QString& kind, const QJsonValue& amount, bool active = true) {
    return QJsonObject{{"id", id}, {"kind", kind}, {"name", QString(u"Пункт "_s + id)}, {"defaultAmount", amount}, {"active", active}};
}

// Fixture for one pay rules tab with its fake server. A test that needs a second state builds a
// second Lists instead of reopening the first, so request counts start afresh for it.
struct Lists : PayTab {
    explicit Lists(const QStringList& rights = {u"payroll.manage"_s}) : PayTab(rights) {}

    // The date and every answer are in place before the tab opens, because the tab reads from the
    // server as it comes up. A later on() for the same method and path replaces the earlier
    // answer, which some tests use to change what a reload returns.
    void open(PayRulesTab::View view, const QJsonArray& dayTypes, const QJsonArray& types = {},
              const QJsonObject& settings = {}) {
        fixTodayAt(QDate(2026, 3, 15));
        payRoutes(server(), {});
        server().on("GET", kDayTypes, FakeResponse::json(itemsOf(dayTypes)));
        server().on("GET", kTypes, FakeResponse::json(itemsOf(types)));
        server().on("GET", kSettings, FakeResponse::json(settings));
        server().on("POST", kDayTypes, FakeResponse::json(QJsonObject{{"id", "new"}}));
        server().on("POST", kTypes, FakeResponse::json(QJsonObject{{"id", "new"}}));
        // A PUT answers with the settings the tab opened with. A test that expects the view to
        // change after a save must replace the GET answer itself.
        server().on("PUT", kSettings, FakeResponse::json(settings));
        // The base class must be named here: the open() declared in Lists hides the one that takes
        // a width.
        PayTab::open(1280);
        tab->setView(view);
    }
    // Reads the entries from the combo box without opening its list. Comparing the whole list
    // checks wording, number and order at once.
    QStringList choices(const QString& key) const {
        QStringList out;
        QComboBox* combo = need<TabroSelect>(key)->combo();
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
    // Qt emits activated() for a user's choice but not for setCurrentIndex(), so the signal is
    // emitted by hand. Without it the index would change, but code listening for a user's choice
    // would not run.
    void choose(const QString& key, int index) {
        QComboBox* combo = need<TabroSelect>(key)->combo();
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    // Joins the row's labels in the order findChildren() returns them. An added, empty or moved
    // label therefore changes the result: a row without a subtitle must read "Праздник|× 2", with
    // no empty part between the bars.
    QString rowText(const QString& key) const {
        QStringList texts;
        for (QLabel* label : need(key)->findChildren<QLabel*>())
            texts << label->text();
        return texts.join(u'|');
    }
    // Returns the bodies of all matching requests, not just the latest. Comparing with a list of
    // one body therefore also proves that nothing was sent twice.
    QList<QJsonObject> bodies(const QByteArray& method, const QString& path) const {
        return requestlog::bodies(f->server.requests(method, path));
    }
    // For saves that should succeed: the button must be enabled first, and its disappearance shows
    // that the dialog closed. A save that is refused or held back leaves the dialog open, so those
    // tests use press() instead.
    void save(const QString& key) {
        QVERIFY(enabled(key));
        press(key);
        QTRY_VERIFY(!find(key));
    }
};
} // namespace

// Each test opens a Lists on one view, drives widgets by their object names and then compares row
// texts, messages and logged request bodies. QTRY checks are used where the result comes through
// the event loop, such as a dialog appearing or a reload after saving. Slots ending in _data feed
// the slot of the same name.
class PayRuleListsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dayTypesAndTheHolidayChoices() {
        Lists x;
        // The four types mix active with inactive and numbers with texts. Trailing zeros must go
        // and the point becomes a comma: "1.250" is shown as 1,25 and "0.80" as 0,8.
        x.open(PayRulesTab::View::days,
               {dayType(u"d1"_s, u"Праздник"_s, 2), dayType(u"d2"_s, u"Больничный"_s, u"0.80"_s, false, true),
                dayType(u"d3"_s, u"Старый"_s, 1.5, false), dayType(u"d4"_s, u"Ночь"_s, u"1.250"_s)});
        // Inactive types keep their rows in the list but are not offered for the holiday, so d2
        // and d3 are missing here. The entry that leaves pay unchanged comes first, then the
        // active types in the server's order.
        QCOMPARE(x.choices(u"holidayType"_s), (QStringList{u"Не менять оплату"_s, u"Праздник × 2"_s, u"Ночь × 1,25"_s}));
        // Two remarks share one subtitle, joined by a dot: paid without a shift comes before
        // switched off.
        QCOMPARE(x.rowText(u"dayType-d2"_s), u"Больничный|оплачивается без смены · отключён|× 0,8"_s);
        QCOMPARE(x.rowText(u"dayType-d3"_s), u"Старый|отключён|× 1,5"_s);
        QCOMPARE(x.rowText(u"dayType-d1"_s), u"Праздник|× 2"_s);
        // Settings without a holiday type: nothing to pay on moved days off.
        QVERIFY(!x.find(u"payMovedDaysOff"_s));

        Lists none;
        none.open(PayRulesTab::View::days, {});
        // Even with no day types at all the entry that leaves pay unchanged remains, so the select
        // is not empty.
        QCOMPARE(none.choices(u"holidayType"_s), QStringList{u"Не менять оплату"_s});
        QCOMPARE(none.text(u"emptyRows"_s), u"Типов дней пока нет"_s);
    }

    void theHolidayTypeIsSentAndNullKeepsPay() {
        Lists x;
        // The switch for moved days off appears because a holiday type is set; the test then
        // removes the type and expects the switch to go.
        x.open(PayRulesTab::View::days, {dayType(u"d1"_s, u"Праздник"_s, 2)}, {},
               QJsonObject{{"holidayDayTypeId", "d1"}, {"payMovedDaysOff", true}});
        QCOMPARE(x.need<TabroSelect>(u"holidayType"_s)->shownText(), u"Праздник × 2"_s);
        QVERIFY(x.shows(u"payMovedDaysOff"_s));
        // The new answer must be in place before the choice is made, since the save triggers a
        // reload. With the old answer the reload would bring d1 back and the switch would stay.
        x.server().on("GET", kSettings, FakeResponse::json(QJsonObject{{"holidayDayTypeId", QJsonValue::Null}}));
        x.choose(u"holidayType"_s, 0);
        QTRY_COMPARE(x.message(), u"Оплата праздника сохранена"_s);
        // Choosing the first entry sends the key with an explicit null. An empty object would not
        // compare equal, so leaving the key out fails this check.
        QCOMPARE(x.bodies("PUT", kSettings), (QList<QJsonObject>{QJsonObject{{"holidayDayTypeId", QJsonValue::Null}}}));
        QTRY_VERIFY(!x.find(u"payMovedDaysOff"_s));
        // One read when the tab opened and one after the save.
        QCOMPARE(x.server().count("GET", kSettings), 2);
    }

    void readOnlyWithoutTheRight() {
        Lists x({u"payroll.view"_s});
        // A holiday type is set so that the switch for moved days off exists at all; otherwise
        // there would be nothing to find disabled. Buttons that add something are absent for this
        // user, while the settings stay visible but locked.
        x.open(PayRulesTab::View::days, {dayType(u"d1"_s, u"Праздник"_s, 2)}, {},
               QJsonObject{{"holidayDayTypeId", "d1"}});
        QVERIFY(!x.find(u"addDayType"_s));
        QVERIFY(!x.need<TabroSelect>(u"holidayType"_s)->isEnabled());
        QVERIFY(!x.need(u"payMovedDaysOff"_s)->isEnabled());
        // Without the chevron the row does not look as if it could be opened for editing.
        QVERIFY(!x.need<TabroListRow>(u"dayType-d1"_s)->showsChevron());
        x.tab->setView(PayRulesTab::View::catalogue);
        QVERIFY(!x.find(u"newType"_s));
    }

    // The samples mark the limits: 12,345 is taken, while 100 has too many whole digits and 1,2345
    // too many decimals. Point and comma both work, outer spaces are ignored, and a separator
    // needs digits on both sides.
    void multipliers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        for (const char* ok : {"2", "0", "1.5", "12,345", " 3 "})
            QTest::newRow(ok) << QString::fromUtf8(ok) << true;
        // An empty text would give a row without a readable name, so that row is called "empty";
        // bad[0] is the terminating zero there.
        for (const char* bad : {"100", "1,2345", "2,", ",5", "1 5", ""})
            QTest::newRow(bad[0] ? bad : "empty") << QString::fromUtf8(bad) << false;
        // Digits of other scripts are no number the server reads.
        QTest::newRow("arabic-indic digits") << u"\u0662,\u0665"_s << false;
        // With ASCII digits both texts would pass, as 2,5 and 2. QChar::isDigit() accepts these
        // characters too, so a check built on it would fail these rows.
        QTest::newRow("full-width digit") << u"\uFF12"_s << false;
    }
    void multipliers() {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QCOMPARE(PayRulesTab::_multiplierOk(typed), taken);
    }

    void aNewDayTypeAndAChangedOne() {
        Lists x;
        x.open(PayRulesTab::View::days, {dayType(u"d1"_s, u"Праздник"_s, u"2.00"_s)});
        x.press(u"addDayType"_s);
        QTRY_VERIFY(x.find(u"saveDayType"_s));
        QVERIFY(!x.find(u"dayTypeActive"_s));
        // One letter between spaces is too short once trimmed. The multiplier typed next is valid,
        // so the name alone keeps the button disabled.
        x.type(u"dayTypeName"_s, u" Б "_s);
        x.type(u"dayTypeMultiplier"_s, u"0,8"_s);
        QVERIFY(!x.enabled(u"saveDayType"_s));
        x.type(u"dayTypeName"_s, u" Больничный "_s);
        // The Kazakh name may be left out, but one letter is too short here as well.
        x.type(u"dayTypeNameKk"_s, u"А"_s);
        QVERIFY(!x.enabled(u"saveDayType"_s));
        // Spaces alone count as no Kazakh name, so saving is possible again and the body below has
        // no nameKk key.
        x.type(u"dayTypeNameKk"_s, u"  "_s);
        x.save(u"saveDayType"_s);
        // The name goes trimmed and the multiplier as text with a point, 0,8 becoming "0.8". A new
        // type sends no active key, matching the switch that the dialog did not show.
        QCOMPARE(x.bodies("POST", kDayTypes), (QList<QJsonObject>{QJsonObject{
                                                  {"name", "Больничный"}, {"multiplier", "0.8"}, {"paidWithoutShift", false}}}));
        QTRY_COMPARE(x.message(), u"Тип дня сохранён"_s);
        QTRY_COMPARE(x.server().count("GET", kDayTypes), 2);

        QJsonObject kk = dayType(u"d1"_s, u"Праздник"_s, u"2.00"_s);
        kk.insert("nameKk", "Мереке");
        Lists y;
        y.open(PayRulesTab::View::days, {kk});
        const QString path = kDayTypes + u"/d1"_s;
        y.server().on("PATCH", path, FakeResponse::json(kk));
        y.press(u"dayType-d1"_s);
        QTRY_VERIFY(y.find(u"saveDayType"_s));
        // The stored "2.00" appears without its zeros, and the untouched field is later sent as
        // "2".
        QCOMPARE(y.text(u"dayTypeMultiplier"_s), u"2"_s);
        QCOMPARE(y.text(u"dayTypeNameKk"_s), u"Мереке"_s);
        // Clearing a stored Kazakh name must reach the server as null. When a type is created, an
        // empty name is just left out.
        y.type(u"dayTypeNameKk"_s, QString());
        y.press(u"dayTypeActive"_s);
        y.save(u"saveDayType"_s);
        // A change sends the whole form, including the name and multiplier nobody touched. The
        // switch started on, so one press gives false.
        QCOMPARE(y.bodies("PATCH", path), (QList<QJsonObject>{QJsonObject{{"name", "Праздник"},
                                                                          {"nameKk", QJsonValue::Null},
                                                                          {"multiplier", "2"},
                                                                          {"paidWithoutShift", false},
                                                                          {"active", false}}}));
    }

    void theCatalogueInTwoGroups() {
        Lists x;
        // Three kinds for two groups: OTHER belongs to neither, so its row must not appear
        // anywhere.
        x.open(PayRulesTab::View::catalogue, {},
               {adjustment(u"b1"_s, u"BONUS"_s, u"1500.50"_s),
                adjustment(u"p1"_s, u"PENALTY"_s, QJsonValue::Null, false),
                adjustment(u"o1"_s, u"OTHER"_s, u"100"_s)});
        // Sums are shown in whole tenge, so 1500.50 becomes 1 501. The gaps are no-break spaces,
        // and an ordinary space in the expected text would not match.
        QCOMPARE(x.rowText(u"type-b1"_s), u"Пункт b1|предлагается в расчёте|1\u00a0501\u00a0₸"_s);
        QCOMPARE(x.rowText(u"type-p1"_s), u"Пункт p1|отключён|нет"_s);
        QVERIFY(!x.find(u"type-o1"_s));
        QCOMPARE(x.text(u"heading-BONUS"_s), u"Премии"_s);
        QCOMPARE(x.text(u"heading-PENALTY"_s), u"Штрафы"_s);

        Lists empty;
        empty.open(PayRulesTab::View::catalogue, {});
        // Both groups name their empty label emptyRows, so each is searched for inside its own
        // group. A search from the whole tab could find the same label twice.
        QCOMPARE(empty.need(u"types-BONUS"_s)->findChild<QLabel*>(u"emptyRows"_s)->text(), u"Пока пусто"_s);
        QCOMPARE(empty.need(u"types-PENALTY"_s)->findChild<QLabel*>(u"emptyRows"_s)->text(), u"Пока пусто"_s);
    }

    void catalogueAmounts_data() {
        QTest::addColumn<QString>("typed");
        // This column holds both the verdict and the value: an empty text means the save button
        // must stay disabled, anything else is the amount expected in the body.
        QTest::addColumn<QString>("sent"); // none: refused
        QTest::newRow("grouped with a comma") << u"1 500,5"_s << u"1500.5"_s;
        QTest::newRow("zero") << u"0"_s << u"0"_s;
        QTest::newRow("a minus") << u"-100"_s << QString();
        // Sums stop at two decimals, unlike day type multipliers, which take three.
        QTest::newRow("three decimals") << u"12.345"_s << QString();
        QTest::newRow("two separators") << u"1,2,3"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void catalogueAmounts() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        Lists x;
        x.open(PayRulesTab::View::catalogue, {});
        x.press(u"newType"_s);
        QTRY_VERIFY(x.find(u"saveType"_s));
        x.press(u"typeKind-PENALTY"_s);
        x.type(u"typeName"_s, u"  Опоздание "_s);
        x.type(u"typeAmount"_s, typed);
        // The kind and a long enough name are already given, so the button now depends on the
        // amount alone.
        QCOMPARE(x.enabled(u"saveType"_s), !sent.isEmpty());
        if (sent.isEmpty())
            return;
        x.save(u"saveType"_s);
        QCOMPARE(x.bodies("POST", kTypes),
                 (QList<QJsonObject>{QJsonObject{{"kind", "PENALTY"}, {"name", "Опоздание"}, {"defaultAmount", sent}}}));
        QTRY_COMPARE(x.message(), u"Справочник сохранён"_s);
        QTRY_COMPARE(x.server().count("GET", kTypes), 2);
    }

    void anExistingTypeKeepsItsKind() {
        Lists x;
        x.open(PayRulesTab::View::catalogue, {}, {adjustment(u"p1"_s, u"PENALTY"_s, QJsonValue::Null)});
        const QString path = kTypes + u"/p1"_s;
        // The queued answer serves the first PATCH and the standing one serves the next, so the
        // first save is refused and the second goes through.
        x.server().queue("PATCH", path, FakeResponse::error(422, u"VALIDATION_FAILED"_s, u"Имя занято"_s));
        x.server().on("PATCH", path, FakeResponse::json(QJsonObject{}));
        x.press(u"type-p1"_s);
        QTRY_VERIFY(x.find(u"saveType"_s));
        QVERIFY(!x.find(u"typeKind"_s));
        QCOMPARE(x.text(u"typeAmount"_s), QString());
        // The type came with a null amount, which leaves the field empty, and an empty amount
        // blocks saving even for an existing type.
        QVERIFY(!x.enabled(u"saveType"_s));
        x.type(u"typeAmount"_s, u"1500"_s);
        x.press(u"typeActive"_s);
        // press() and not save(): after the 422 the dialog must stay open and show the error.
        x.press(u"saveType"_s);
        QTRY_VERIFY(x.shows(u"formError"_s));
        // A refused save must not reload the list, and what was typed must still be there for a
        // second try.
        QCOMPARE(x.server().count("GET", kTypes), 1);
        QCOMPARE(x.text(u"typeAmount"_s), u"1500"_s);
        x.save(u"saveType"_s);
        // The log now holds two PATCH bodies, the refused and the accepted one, hence last().
        // Neither the dialog nor the body offers a way to change the kind.
        QCOMPARE(x.bodies("PATCH", path).last(),
                 (QJsonObject{{"name", "Пункт p1"}, {"defaultAmount", "1500"}, {"active", false}}));
        QTRY_COMPARE(x.server().count("GET", kTypes), 2);
    }

    void theShiftsSettingsInWords() {
        const QJsonObject settings{
            {"lateTiers", QJsonArray{QJsonObject{{"minutes", 5}, {"amount", "500.00"}},
                                     QJsonObject{{"minutes", 15}, {"amount", QJsonValue::Null}}}},
            {"laborTargetMinPct", "18"},
            {"laborTargetMaxPct", "25.50"},
            {"periodKind", "MONTH"}};
        Lists x;
        x.open(PayRulesTab::View::shifts, {}, {}, settings);
        const QString late = x.need(u"lateTiers"_s)->findChild<QLabel*>(u"settingValue"_s)->text();
        // The unit after the minutes is left unchecked; the fixed parts are the numbers, their
        // order and the sums. "500.00" reads as 500 ₸ and a null amount as "нет".
        QVERIFY2(late.startsWith(u"от 5"_s) && late.contains(u": 500\u00a0₸, от 15"_s) && late.endsWith(u": нет"_s),
                 qPrintable(late));
        QCOMPARE(x.need(u"earlyTiers"_s)->findChild<QLabel*>(u"settingValue"_s)->text(), u"не штрафуется"_s);
        // Both limits and the period share one sentence, and "25.50" loses its last zero.
        QCOMPARE(x.need(u"laborTarget"_s)->findChild<QLabel*>(u"settingValue"_s)->text(),
                 u"Зарплата от 18 до 25,5 % выручки; период раз в месяц"_s);
        QVERIFY(x.shows(u"edit-lateTiers"_s) && x.shows(u"finesLaw"_s) && x.shows(u"noPlans"_s) && x.find(u"payTime"_s));

        Lists reader({u"payroll.view"_s});
        reader.open(PayRulesTab::View::shifts, {}, {}, settings);
        QVERIFY(!reader.find(u"edit-lateTiers"_s) && !reader.find(u"edit-laborTarget"_s) && !reader.find(u"newPlan"_s));
    }

    // A row is good when both fields are filled or both are blank. Minutes must be whole, with 0
    // and 10000 outside the range; the fine may be zero but not negative. Spaces alone count as
    // blank.
    void fineTiers_data() {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a tier") << u"5"_s << u"500"_s << true;
        QTest::newRow("leading zeros") << u"0005"_s << u"1 000"_s << true;
        QTest::newRow("a zero fine") << u"5"_s << u"0"_s << true;
        QTest::newRow("an empty row") << u" "_s << u""_s << true;
        QTest::newRow("minute 0") << u"0"_s << u"500"_s << false;
        QTest::newRow("minute 10000") << u"10000"_s << u"500"_s << false;
        QTest::newRow("a fraction") << u"1.5"_s << u"500"_s << false;
        QTest::newRow("minutes alone") << u"5"_s << u""_s << false;
        QTest::newRow("an amount alone") << u""_s << u"500"_s << false;
        QTest::newRow("a minus fine") << u"5"_s << u"-100"_s << false;
    }
    void fineTiers() {
        QFETCH(QString, minutes);
        QFETCH(QString, amount);
        QFETCH(bool, taken);
        QCOMPARE(PayRulesTab::_fineTierOk({minutes, amount}), taken);
    }

    // The open tiers dialog's note follows a language change; the typed minutes stay.
    void theTiersNoteFollowsTheLanguage() {
        Lists x;
        x.open(PayRulesTab::View::shifts, {}, {},
               QJsonObject{{"lateTiers", QJsonArray{QJsonObject{{"minutes", 10}, {"amount", "1500.00"}}}}});
        x.press(u"edit-lateTiers"_s);
        QTRY_VERIFY(x.find(u"saveTiers"_s));
        x.type(u"tierMinutes-0"_s, u"15"_s);
        setAppLanguage(u"kk"_s);
        // Texts are collected while Kazakh is on, and the language is set back before any check. A
        // failing QVERIFY leaves the test at once and would otherwise leave Kazakh on for the
        // tests after it.
        const QStringList shown = shownTexts(x.find(u"saveTiers"_s)->window());
        const QString typed = x.text(u"tierMinutes-0"_s);
        setAppLanguage(u"ru"_s);
        QVERIFY(shown.contains(stringsFor(u"kk"_s).staff().tiersNote()));
        QVERIFY(!shown.contains(stringsFor(u"ru"_s).staff().tiersNote()));
        QCOMPARE(typed, u"15"_s);
    }

    void theTiersDialog() {
        Lists x;
        x.open(PayRulesTab::View::shifts, {}, {},
               QJsonObject{
                   {"lateTiers", QJsonArray{QJsonObject{{"minutes", 10}, {"amount", "1500.00"}},
                                            QJsonObject{{"minutes", 30}, {"amount", QJsonValue::Null}}}}});
        x.press(u"edit-lateTiers"_s);
        QTRY_VERIFY(x.find(u"saveTiers"_s));
        QCOMPARE(x.text(u"tierAmount-0"_s), u"1500"_s);
        QCOMPARE(x.text(u"tierAmount-1"_s), QString());
        // The second tier has minutes but no amount, and such a half-filled row blocks saving as
        // soon as the dialog opens.
        QVERIFY(!x.enabled(u"saveTiers"_s));
        // With its minutes cleared the row is wholly blank, which is allowed: it is skipped when
        // the body is built.
        x.type(u"tierMinutes-1"_s, QString());
        QVERIFY(x.enabled(u"saveTiers"_s));
        // Two rows came from the settings, so adding rows 2 to 9 makes ten, the limit at which the
        // add button disappears. Each new row is awaited before the next press.
        for (int i = 2; i < 10; ++i) {
            x.press(u"addTier"_s);
            QTRY_VERIFY(x.find(u"tierMinutes-"_s + QString::number(i)));
        }
        QTRY_VERIFY(!x.find(u"addTier"_s));
        x.type(u"tierMinutes-9"_s, u"0005"_s);
        x.type(u"tierAmount-9"_s, u"1 000,5"_s);
        x.save(u"saveTiers"_s);
        // Of ten rows the eight blank ones are dropped. The rest keep the order of the rows, 10
        // before 5, and are not sorted. Minutes go as a number, "0005" becoming 5, and sums as
        // text.
        QCOMPARE(x.bodies("PUT", kSettings),
                 (QList<QJsonObject>{QJsonObject{{"lateTiers", QJsonArray{QJsonObject{{"minutes", 10}, {"amount", "1500"}},
                                                                         QJsonObject{{"minutes", 5}, {"amount", "1000.5"}}}}}}));
        QTRY_COMPARE(x.message(), u"Пороги сохранены"_s);
        QTRY_COMPARE(x.server().count("GET", kSettings), 2);

        // No tiers: one empty row, and all rows empty send an empty list.
        x.press(u"edit-earlyTiers"_s);
        QTRY_VERIFY(x.find(u"saveTiers"_s));
        QCOMPARE(x.text(u"tierMinutes-0"_s), QString());
        QVERIFY(!x.find(u"tierMinutes-1"_s));
        x.save(u"saveTiers"_s);
        // Only the edited list is sent, so the late tiers saved before are not touched. The empty
        // array says that no tiers remain.
        QCOMPARE(x.bodies("PUT", kSettings).last(), (QJsonObject{{"earlyTiers", QJsonArray{}}}));
    }

    void theTarget() {
        // 100.5 is taken, so the check does not stop at a hundred; 1000 fails for its fourth whole
        // digit and 12.345 for its third decimal.
        for (const auto& [typed, taken] : {std::pair{u"100.5"_s, true}, std::pair{u"35,25"_s, true}, std::pair{u"1000"_s, false},
                                           std::pair{u"12.345"_s, false}, std::pair{u""_s, false},
                                           std::pair{u"\u0661\u0660\u0660"_s, false}})
            QVERIFY2(PayRulesTab::_targetOk(typed) == taken, qPrintable(typed));
        Lists x;
        x.open(PayRulesTab::View::shifts, {});
        x.press(u"edit-laborTarget"_s);
        QTRY_VERIFY(x.find(u"saveTarget"_s));
        QCOMPARE(x.text(u"targetMin"_s), QString());
        QVERIFY(!x.enabled(u"saveTarget"_s));
        x.type(u"targetMin"_s, u"35,25"_s);
        x.type(u"targetMax"_s, u"20"_s);
        x.press(u"periodKind-MONTH"_s);
        x.save(u"saveTarget"_s);
        // Percents go as text with a point, 35,25 becoming "35.25", together with the chosen
        // period in one request.
        QCOMPARE(x.bodies("PUT", kSettings), (QList<QJsonObject>{QJsonObject{
                                                   {"laborTargetMinPct", "35.25"}, {"laborTargetMaxPct", "20"}, {"periodKind", "MONTH"}}}));
        QTRY_COMPARE(x.message(), u"Настройки сохранены"_s);
    }

    void plans() {
        const QJsonArray plans{QJsonObject{{"id", "p1"}, {"positionName", "Кассир"}, {"restaurantName", QJsonValue::Null},
                                           {"startTime", "09:00:00"}, {"endTime", "21:00:00"}, {"effectiveFrom", "2026-03-01"}}};
        // The second round has no right to manage pay but may correct shifts. That user can still
        // add a plan, though not for the whole network.
        for (const bool manager : {true, false}) {
            Lists x(manager ? QStringList{u"payroll.manage"_s} : QStringList{u"payroll.view"_s, u"shift.correct"_s});
            x.server().on("GET", kStaffBase + u"/shift-plans"_s, FakeResponse::json(itemsOf(plans)));
            x.server().on("POST", kStaffBase + u"/shift-plans"_s, FakeResponse::json(QJsonObject{{"id", "p2"}}));
            fixTodayAt(QDate(2026, 3, 15));
            payRoutes(x.server(), {});
            // Set after payRoutes and before the tab opens, so this list is the last answer
            // registered for the path when the view reads it.
            x.server().on("GET", kStaffBase + u"/shift-plans"_s, FakeResponse::json(itemsOf(plans)));
            x.PayTab::open(1280);
            x.tab->setView(PayRulesTab::View::shifts);
            QVERIFY(x.shows(u"plansTable"_s));
            const TabroTableRow& row = x.need<TabroTable>(u"plansTable"_s)->row(0);
            // A null branch reads as the whole network, the seconds are cut from the times and the
            // date is written day first.
            QCOMPARE(row.cells, (QStringList{u"Кассир"_s, u"вся сеть"_s, u"с 09:00 до 21:00"_s, u"с 01.03.2026"_s}));
            x.press(u"newPlan"_s);
            QTRY_VERIFY(x.find(u"savePlan"_s));
            // The dialog opens ready to save: a position is already chosen and the two times
            // differ.
            QVERIFY(x.enabled(u"savePlan"_s));
            QVERIFY(!x.shows(u"startEqualsEnd"_s));
            QCOMPARE(x.need<TabroSelect>(u"planPosition"_s)->shownText(), u"Кассир"_s);
            QCOMPARE(x.need(u"planBranchOnly"_s)->isEnabled(), manager);
            x.save(u"savePlan"_s);
            // The first day offered is the one after the fixed today, 15 March, so 16 March is
            // sent. The times go without seconds.
            QJsonObject expected{{"positionId", "pos-cashier"}, {"startTime", "10:00"}, {"endTime", "22:00"},
                                 {"effectiveFrom", "2026-03-16"}};
            // For this user the branch switch is locked and the plan is tied to branch r2. A
            // manager's plan leaves the key out and so covers the network.
            if (!manager)
                expected.insert("restaurantId", "r2");
            QCOMPARE(x.bodies("POST", kStaffBase + u"/shift-plans"_s), (QList<QJsonObject>{expected}));
            QTRY_COMPARE(x.message(), u"Плановая смена сохранена"_s);
        }
    }

    void equalPlanTimesBlockSaving() {
        Lists x;
        x.open(PayRulesTab::View::shifts, {});
        x.press(u"newPlan"_s);
        QTRY_VERIFY(x.find(u"savePlan"_s));
        const auto pick = [&x](const QString& key, QTime time) {
            // The editor of the previous pick may still exist for a moment after its popup closes.
            // QPointer turns null when it is deleted, so waiting here keeps the search below from
            // returning the old editor. On the first pick there is none and the wait ends at once.
            QPointer<QTimeEdit> old = x.window->findChild<QTimeEdit*>(u"timePickerEdit"_s);
            QTRY_VERIFY(!old);
            pressControl(x.need<TimePickField>(key)->box());
            QTRY_VERIFY(x.window->findChild<QTimeEdit*>(u"timePickerEdit"_s));
            x.window->findChild<QTimeEdit*>(u"timePickerEdit"_s)->setTime(time);
            x.window->findChild<QPushButton*>(u"timePickerDone"_s)->click();
        };
        // The end is 22:00 by default, so this start makes the two equal.
        pick(u"planStart"_s, QTime(22, 0));
        QTRY_VERIFY(x.shows(u"startEqualsEnd"_s));
        QVERIFY(!x.enabled(u"savePlan"_s));
        // An end earlier in the day than the start is allowed: 22:00 to 06:00 runs past midnight.
        // Only equal times block the save.
        pick(u"planEnd"_s, QTime(6, 0));
        QTRY_VERIFY(!x.shows(u"startEqualsEnd"_s));
        QVERIFY(x.enabled(u"savePlan"_s));
        x.server().on("POST", kStaffBase + u"/shift-plans"_s, FakeResponse::json(QJsonObject{{"id", "p2"}}));
        x.save(u"savePlan"_s);
        const QJsonObject sent = x.bodies("POST", kStaffBase + u"/shift-plans"_s).first();
        QCOMPARE(sent.value("startTime"), QJsonValue(u"22:00"_s));
        QCOMPARE(sent.value("endTime"), QJsonValue(u"06:00"_s));
    }

    void closedWhileSaving() {
        Lists x;
        x.open(PayRulesTab::View::days, {});
        FakeHold hold;
        x.server().on("POST", kDayTypes, FakeResponse::json(QJsonObject{}).held(hold));
        x.press(u"addDayType"_s);
        QTRY_VERIFY(x.find(u"saveDayType"_s));
        x.type(u"dayTypeName"_s, u"Праздник"_s);
        x.type(u"dayTypeMultiplier"_s, u"2"_s);
        // save() would wait for the dialog to close, which cannot happen while the answer is held.
        x.press(u"saveDayType"_s);
        // The request must have reached the server before the window goes; otherwise nothing would
        // be left to answer late.
        QVERIFY(hold.waitForRequest());
        x.window.reset();
        hold.release();
        // The late reply has to be dealt with before the count is read. A reload could only follow
        // that reply, so the single GET proves that none was started for the closed window.
        QVERIFY(allAnswered(*x.c().api().client()));
        QCOMPARE(x.server().count("GET", kDayTypes), 1);
    }
};

TABRO_TEST(PayRuleListsTest)
#include "pay_rule_lists_test.moc"

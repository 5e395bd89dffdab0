// The network rules page and the rule dialog against the fake server: the levels a user may
// choose and what each sends, the rows' texts, search and groups, a change patching its row,
// an older level's answer dropped, and the dialog's editors, day of effect and history.
#include "settings_fixture.h"

#include "api/api_exception.h"
#include "i18n/tabro_strings.h"
#include "ui/rules/rule_dialog.h"
#include "ui/rules/rule_texts.h"
#include "ui/rules/rules_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QCalendarWidget>
#include <QProgressBar>

namespace {

// Builds one rule as the server would send it, with defaults that a test changes through more. The
// section comes from the key's part before the first dot in upper case, so "till.refund" falls in
// "TILL".
QJsonObject rule(const QString& key, const QString& type, const QJsonValue& value, QJsonObject more = {}) {
    QJsonObject r{{"key", key},
                  {"id", key},
                  {"section", key.section(u'.', 0, 0).toUpper()},
                  {"sectionTitle", QString(u"Раздел " + key.section(u'.', 0, 0))},
                  {"title", QString(u"Правило " + key)},
                  {"hint", QString(u"Подсказка " + key)},
                  {"type", type},
                  {"canChange", true},
                  {"levels", QJsonArray{"NETWORK", "CITY", "RESTAURANT"}},
                  {"setHere", false},
                  {"source", "DEFAULT"}};
    // An undefined value leaves the "value" key out altogether, which is how the tests make a rule
    // that has no value yet.
    if (!value.isUndefined())
        r.insert("value", value);
    // These go in last because insert replaces a key already there: {"source", "NETWORK"}
    // overrides the "DEFAULT" above, and "section" or "levels" can be overridden the same way.
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// Goes through the JSON parser instead of filling the fields by hand, so the text tests also
// depend on fromJson reading the keys that rule() writes.
NetworkRule record(const QJsonObject& json) {
    return NetworkRule::fromJson(json);
}

// The answer carries its own "today". The tests count on 2026-03-01 for the screen's day and for
// dates shown without a year, so moving it changes expected texts.
QJsonObject list(const QJsonArray& items) {
    return {{"items", items}, {"today", "2026-03-01"}};
}

// The sample user with the rule permission and the given role assignments, both replacing what the
// sample holds under those keys.
QJsonObject meWith(const QJsonArray& assignments) {
    QJsonObject me = sampleMe();
    me.insert("permissions", QJsonArray{"rule.manage"});
    me.insert("roleAssignments", assignments);
    return me;
}

// Only the scope matters to the level tests; the role is filler.
QJsonObject assignment(const QString& scope) {
    return {{"scopeType", scope}, {"role", QJsonObject{{"code", "x"}, {"name", "X"}}}};
}

// The order is part of the tests. changesPatchTheirRow takes items 0, 2 and 3 by index, and the
// two "till" rules stand apart so that grouping has something to bring together. Add new rules at
// the end, and expect the lists of shown keys to change with them.
const QJsonArray kRules{
    rule("till.refund", "APPROVAL", "CONFIRM", {{"setHere", true}, {"inheritedFrom", "DEFAULT"}, {"inherited", "ALLOW"}}),
    rule("modules.hall", "BOOL", true, {{"section", "MODULES"}}),
    rule("orders.prep", "NUMBER", 25, {{"unit", "мин"}, {"min", 1}, {"max", 60}}),
    rule("till.limit", "MONEY", "700",
         {{"money", true},
          {"setHere", true},
          {"inheritedFrom", "NETWORK"},
          {"inherited", "500"},
          {"scheduled", QJsonArray{QJsonObject{{"id", "s1"}, {"effectiveDate", "2026-03-05"}, {"value", "800"}}}}}),
};

// The dialog opened over the page's window; the test answers it.
TabroRoute* openDialog(SettingsPage& p, const QJsonObject& json, std::function<QCoro::Task<QList<RuleHistoryEntry>>()> history = {},
                       const QString& level = u"NETWORK"_s) {
    // A test that does not care about history gets a loader that answers with an empty list at
    // once.
    if (!history)
        history = []() -> QCoro::Task<QList<RuleHistoryEntry>> { co_return QList<RuleHistoryEntry>{}; };
    return RuleDialog::show(p.window.get(), p.c(),
                            {.rule = record(json),
                             .level = level,
                             .levelCaption = u"Вся сеть"_s,
                             .screenDay = QDate(2026, 3, 1),
                             .history = std::move(history)});
}

// Only a visible dialog counts, so waiting for null means waiting until the dismissed one is off
// the screen. Tests do that before opening the next, since this returns the first visible dialog
// it finds.
RuleDialog* dialogIn(SettingsPage& p) {
    for (RuleDialog* d : p.window->findChildren<RuleDialog*>())
        if (d->isVisible())
            return d;
    return nullptr;
}

} // namespace

// Checks the functions that turn rules, typed input and history entries into texts and values. It
// needs no server and no window, only parsed records and the Russian strings.
class RuleTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void valuesAndSources() {
        const Strings& s = stringsFor(u"ru"_s);
        struct Case {
            QJsonObject rule;
            RuleValue value;
            QString text;
        };
        // The text follows the value passed in, not the one inside the rule: the APPROVAL rule
        // holds ALLOW in each row, yet CONFIRM and DENY give their own texts. A value with no
        // known title, such as the choice "Z" or the approval "ODD", is shown raw, and a missing
        // value reads "не задано". A money rule's own unit takes the place of the plain ₸.
        const QList<Case> values{
            {rule("a.m", "NUMBER", 90, {{"unitCode", "MINUTES"}}), QJsonValue(90), s.common().duration(90)},
            {rule("a.n", "NUMBER", 5, {{"unit", "шт"}}), QJsonValue(5), u"5 шт"_s},
            {rule("a.n", "NUMBER", 5), QJsonValue(5), u"5"_s},
            {rule("a.x", "MONEY", 1500000), QJsonValue(1500000.0), u"1 500 000 ₸"_s},
            {rule("a.x", "MONEY", "700", {{"unit", "₸/км"}}), QJsonValue(u"700"_s), u"700 ₸/км"_s},
            {rule("a.t", "TEXT", ""), QJsonValue(u""_s), u"пусто"_s},
            {rule("a.t", "TEXT", "Привет"), QJsonValue(u"Привет"_s), u"«Привет»"_s},
            {rule("a.c", "CHOICE", "Z", {{"options", QJsonArray{QJsonObject{{"value", "A"}, {"title", "Первый"}}}}}),
             QJsonValue(u"Z"_s), u"Z"_s},
            {rule("a.c", "CHOICE", "A", {{"options", QJsonArray{QJsonObject{{"value", "A"}, {"title", "Первый"}}}}}),
             QJsonValue(u"A"_s), u"Первый"_s},
            {rule("a.b", "BOOL", true), std::nullopt, u"не задано"_s},
            {rule("a.b", "BOOL", true), QJsonValue(true), u"Включено"_s},
            {rule("a.p", "APPROVAL", "ALLOW"), QJsonValue(u"ALLOW"_s), u"Можно"_s},
            {rule("a.p", "APPROVAL", "ALLOW"), QJsonValue(u"CONFIRM"_s), u"С подтверждением"_s},
            {rule("a.p", "APPROVAL", "ALLOW"), QJsonValue(u"DENY"_s), u"Нельзя"_s},
            {rule("a.p", "APPROVAL", "ALLOW"), QJsonValue(u"ODD"_s), u"ODD"_s},
        };
        for (const Case& c : values)
            QCOMPARE(ruleValueText(record(c.rule), c.value, s), c.text);

        // For a rule set here the text names the level it would otherwise follow and the value it
        // would then have, so it needs both inheritedFrom and inherited.
        QCOMPARE(ruleSourceText(record(rule("a.b", "BOOL", false,
                                            {{"setHere", true}, {"inheritedFrom", "CITY"}, {"inherited", true}})),
                                s),
                 u"Задано здесь, для города было бы: Включено"_s);
        QCOMPARE(ruleSourceText(record(rule("a.b", "BOOL", false,
                                            {{"setHere", true}, {"inheritedFrom", "DEFAULT"}, {"inherited", false}})),
                                s),
                 u"Задано здесь, по умолчанию было бы: Выключено"_s);
        // The first three sources are level names. "r1" is none of them and must read as a value
        // set for a branch.
        const QList<std::pair<QString, QString>> sources{{u"DEFAULT"_s, u"По умолчанию"_s},
                                                         {u"NETWORK"_s, u"Как задано для всей сети"_s},
                                                         {u"CITY"_s, u"Как задано для города"_s},
                                                         {u"r1"_s, u"Задано для филиала"_s}};
        for (const auto& [source, text] : sources)
            QCOMPARE(ruleSourceText(record(rule("a.b", "BOOL", true, {{"source", source}})), s), text);

        // The year is written only when it differs from the year of the second date: 5 March 2026
        // seen from 1 March 2026 has none, 5 March 2027 does.
        QCOMPARE(ruleDay(QDate(2026, 3, 5), QDate(2026, 3, 1), s.common()), u"5 марта"_s);
        QCOMPARE(ruleDay(QDate(2027, 3, 5), QDate(2026, 3, 1), s.common()), u"5 марта 2027"_s);
        // The day is taken from the text as written, so 23:50 stays on the 5th. Text that is no
        // date gives an invalid QDate.
        QCOMPARE(dayOf(u"2026-03-05T23:50:00"_s), QDate(2026, 3, 5));
        QVERIFY(!dayOf(u"нет"_s).isValid());
    }

    void typedValuesAndChanges() {
        const Strings& s = stringsFor(u"ru"_s);
        const NetworkRule minutes = record(rule("a.n", "NUMBER", 5, {{"min", 1}, {"max", 60}, {"unit", "мин"}}));
        const NetworkRule money = record(rule("a.m", "MONEY", "700"));
        // No value, no minimum and no maximum: this one shows the range used when the rule sets
        // none, 0 to 2147483648.
        const NetworkRule open = record(rule("a.n", "NUMBER", QJsonValue::Undefined));
        struct Case {
            NetworkRule rule;
            QString typed;
            RuleValue value;
            std::optional<QString> error;
        };
        // Blanks inside a number are dropped, so " 4 5 " is 45. The open rule's upper bound is
        // itself allowed, and it is one more than a 32-bit int can hold, hence the qint64. Money
        // stays a string and takes whole amounts only: nine digits pass, ten do not, and a comma
        // is refused.
        const QList<Case> cases{
            {minutes, u"0"_s, std::nullopt, u"От 1 до 60 мин"_s},
            {minutes, u"61"_s, std::nullopt, u"От 1 до 60 мин"_s},
            {minutes, u""_s, std::nullopt, u"Нужно целое число"_s},
            {minutes, u" 4 5 "_s, QJsonValue(45), std::nullopt},
            {open, u"3000000000"_s, std::nullopt, u"От 0 до 2147483648"_s},
            {open, u"2147483648"_s, QJsonValue(qint64(2147483648LL)), std::nullopt},
            {money, u"123456789"_s, QJsonValue(u"123456789"_s), std::nullopt},
            {money, u"1234567890"_s, std::nullopt, u"Целые тенге, например 700"_s},
            {money, u"7,5"_s, std::nullopt, u"Целые тенге, например 700"_s},
        };
        // Value and error are compared together because each input must give one and leave the
        // other empty.
        for (const Case& c : cases) {
            const TypedRuleValue typed = typedRuleValue(c.rule, c.typed, s);
            QCOMPARE(typed.value, c.value);
            QCOMPARE(typed.error, c.error);
        }

        // The same value set here changes nothing; on a rule not set here it fixes it here.
        NetworkRule setHere = minutes;
        setHere.setHere = true;
        // With 5 set here, 5 is no change and 6 is. The same 5 on the inherited rule counts as a
        // change, since saving would pin it at this level. No value at all is never a change to
        // save.
        QVERIFY(!ruleChanged(setHere, QJsonValue(5)));
        QVERIFY(ruleChanged(minutes, QJsonValue(5)));
        QVERIFY(ruleChanged(setHere, QJsonValue(6)));
        QVERIFY(!ruleChanged(setHere, std::nullopt));
        // Outer blanks go and each inner run, tabs included, becomes one space.
        QCOMPARE(ruleTextToSave(u"  два \t  слова  "_s), u"два слова"_s);

        // Why a rule cannot be changed, in the Part's order.
        NetworkRule networkOnly = record(rule("a.b", "BOOL", true, {{"canChange", false}, {"levels", QJsonArray{"NETWORK"}}}));
        // The rule has canChange false throughout, and each step removes the more specific reason.
        // Here the level itself is wrong, as RESTAURANT is not among the rule's levels.
        QCOMPARE(ruleReadOnlyText(networkOnly, u"RESTAURANT"_s, s), u"Это правило задаётся только для всей сети."_s);
        // At the NETWORK level the level is right, so the owner-only editor becomes the reason;
        // once that is cleared, only the general lack of permission is left.
        networkOnly.editor = u"OWNER"_s;
        QCOMPARE(ruleReadOnlyText(networkOnly, u"NETWORK"_s, s), u"Это правило меняет только владелец сети."_s);
        networkOnly.editor.clear();
        QCOMPARE(ruleReadOnlyText(networkOnly, u"NETWORK"_s, s), u"У вас нет права менять это правило здесь."_s);
        // The last day on offer is the end of the second year after the given day: from 2026 it is
        // 31 December 2028.
        QCOMPARE(ruleLastDay(QDate(2026, 3, 1)), QDate(2028, 12, 31));
    }

    void historyLines() {
        const Strings& s = stringsFor(u"ru"_s);
        const NetworkRule money = record(rule("a.m", "MONEY", "700", {{"money", true}}));
        const QDate today(2026, 3, 1);
        // Entries are parsed from partial JSON, so each check also shows what stands in for a key
        // that is absent.
        const auto entry = [](QJsonObject json) { return RuleHistoryEntry::fromJson(json); };
        // The head is the local time and then who made the change. A SERVER_VARIABLE or MIGRATION
        // source puts its own wording where the name would be, and with neither name nor source it
        // says "сотрудник". Times parse with or without seconds.
        QCOMPARE(ruleHistoryHead(entry({{"changedAtLocal", "2026-02-27T14:20:00"}, {"changedByName", "Айгерим"}}), today, s),
                 u"27 февраля, 14:20 · Айгерим"_s);
        QCOMPARE(ruleHistoryHead(entry({{"changedAtLocal", "2025-12-01T09:05"}, {"source", "SERVER_VARIABLE"}}), today, s),
                 u"1 декабря 2025, 09:05 · перенесено из прежней настройки системы"_s);
        QCOMPARE(ruleHistoryHead(entry({{"changedAtLocal", "2026-02-01T09:05"}, {"source", "MIGRATION"}}), today, s),
                 u"1 февраля, 09:05 · перенесено при обновлении"_s);
        QCOMPARE(ruleHistoryHead(entry({{"changedAtLocal", "2026-02-01T09:05"}}), today, s),
                 u"1 февраля, 09:05 · сотрудник"_s);
        // On the day it applies: no day of effect; later: its day; a cancellation says so.
        QCOMPARE(ruleHistoryText(money,
                                 entry({{"changedAtLocal", "2026-02-27T14:20"}, {"level", "NETWORK"}, {"previous", "500"},
                                        {"value", "700"}, {"effectiveDate", "2026-02-27"}}),
                                 today, s),
                 u"Вся сеть: было 500 ₸, стало 700 ₸"_s);
        // The place name replaces the level's general name when there is one. The change was made
        // on 27 February but applies from 5 March, so the day is added.
        QCOMPARE(ruleHistoryText(money,
                                 entry({{"changedAtLocal", "2026-02-27T14:20"}, {"level", "CITY"}, {"placeName", "Алматы"},
                                        {"previous", "700"}, {"value", "800"}, {"effectiveDate", "2026-03-05"}}),
                                 today, s),
                 u"Алматы: было 700 ₸, стало 800 ₸, с 5 марта"_s);
        // The effective date is later than the change here too, yet the cancellation wording takes
        // its place. Without a place name the level reads "Филиал".
        QCOMPARE(ruleHistoryText(money,
                                 entry({{"changedAtLocal", "2026-02-27T14:20"}, {"level", "RESTAURANT"},
                                        {"previous", "800"}, {"value", "800"}, {"cancelsScheduled", true},
                                        {"effectiveDate", "2026-03-05"}}),
                                 today, s),
                 u"Филиал: было 800 ₸, стало 800 ₸, запланированное изменение отменено"_s);
    }
};

// Runs the real page and dialog against a fake server and checks both what the user sees and what
// was sent.
class RulesScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A user may choose the level of their assignment and the narrower ones: a city assignment
    // gives city and branch, but not the network.
    void levelsOfEachUser() {
        struct Case {
            QJsonArray assignments;
            QStringList levels;
        };
        const QList<Case> cases{
            {{assignment(u"NETWORK"_s)}, {u"NETWORK"_s, u"CITY"_s, u"RESTAURANT"_s}},
            {{assignment(u"CITY"_s)}, {u"CITY"_s, u"RESTAURANT"_s}},
            {{assignment(u"RESTAURANT"_s)}, {u"RESTAURANT"_s}},
        };
        for (const Case& c : cases) {
            // A new page and server for each case, so the level chosen and the requests recorded
            // do not carry over.
            SettingsPage p({u"rule.manage"_s}, [&](FakeServer& server) {
                server.on("GET", kBase + "/me", FakeResponse::json(meWith(c.assignments)));
                server.on("GET", kBase + "/network-rules", FakeResponse::json(list(kRules)));
            });
            auto* screen = new RulesScreen(p.c());
            p.show(screen);
            // Compared without waiting: the levels must be known as soon as the page is shown,
            // before the rules arrive.
            QCOMPARE(screen->levels(), c.levels);
            QTRY_VERIFY(screen->rules());
            // With a single level there is nothing to choose, so the segmented control is absent.
            QCOMPARE(bool(p.shown<TabroSegmented>(u"rulesLevel"_s)), c.levels.size() >= 2);
            if (c.levels.size() == 3)
                QTRY_COMPARE(p.shown<TabroSegmented>(u"rulesLevel"_s)->params().segments[1].label, u"Алматы"_s);
            // The branch is the narrowest level, so it comes last whether the control has two
            // segments or three.
            if (c.levels.size() >= 2)
                QCOMPARE(p.shown<TabroSegmented>(u"rulesLevel"_s)->params().segments.back().label, u"Достык"_s);
            // Each level's target: the network none, the city its id alone, the branch its id.
            for (const QString& level : c.levels) {
                screen->chooseLevel(level);
                QTRY_VERIFY(screen->rules());
                // All requests must be answered before the last one is read, or its target could
                // belong to the level before.
                QVERIFY(allAnswered(*p.c().api().client()));
                const QList<FakeRequest> asked = p.server().requests("GET", kBase + "/network-rules");
                QVERIFY(!asked.isEmpty());
                const QString target = QString::fromUtf8(asked.last().rawTarget);
                // Matching the end of the target also proves that nothing follows it: the network
                // request has no query, and the other two carry exactly one id.
                if (level == u"NETWORK")
                    QVERIFY2(target.endsWith(u"/network-rules"), qPrintable(target));
                else if (level == u"CITY")
                    QVERIFY2(target.endsWith(u"/network-rules?cityId=c1"), qPrintable(target));
                else
                    QVERIFY2(target.endsWith(u"/network-rules?restaurantId=r2"), qPrintable(target));
            }
            // The page's day is the answer's "today", not the clock of the machine running the
            // test.
            QCOMPARE(screen->day(), QDate(2026, 3, 1));
        }
    }

    void groupsAndSearch() {
        SettingsPage p({u"rule.manage"_s}, [](FakeServer& server) {
            server.on("GET", kBase + "/network-rules", FakeResponse::json(list(kRules)));
        });
        auto* screen = new RulesScreen(p.c());
        p.show(screen);
        QTRY_VERIFY(screen->rules());
        // Modules never show; groups keep the order their sections first come in.
        QCOMPARE(screen->shownKeys(), (QStringList{u"till.refund"_s, u"till.limit"_s, u"orders.prep"_s}));
        QVERIFY(p.shown(u"rulesSection-TILL"_s) && p.shown(u"rulesSection-ORDERS"_s));
        auto* rows = p.shown<RuleRows>(u"rulesList-TILL"_s);
        QVERIFY(rows);
        const RuleRow* limit = rows->row(u"rule-till.limit"_s);
        QVERIFY(limit);
        QCOMPARE(limit->value, u"700 ₸"_s);
        QCOMPARE(limit->source, u"Задано здесь, для всей сети было бы: 500 ₸"_s);
        QCOMPARE(limit->scheduled, QStringList{u"С 5 марта: 800 ₸"_s});

        // The word is found in the section title "Раздел orders", so the search covers titles of
        // sections and ignores case.
        p.typeIn(u"rulesSearch"_s, u"раздел orders"_s);
        QCOMPARE(screen->shownKeys(), QStringList{u"orders.prep"_s});
        QVERIFY(!p.shown(u"rulesSection-TILL"_s));
        // "hall" does occur in the modules rule, so an empty result shows that search cannot bring
        // a hidden rule back.
        p.typeIn(u"rulesSearch"_s, u"hall"_s);
        QVERIFY(screen->shownKeys().isEmpty());
        QVERIFY(p.shown(u"rulesNone"_s));
        QCOMPARE(p.label(u"rulesNone"_s), u"Такого правила нет. Попробуйте другое слово."_s);
        p.typeIn(u"rulesSearch"_s, QString());
        QCOMPARE(screen->shownKeys().size(), 3);
    }

    void changesPatchTheirRow() {
        // The fake answers are copies of the listed rules with only the changed fields altered.
        // The rows are later compared with these, so a row that ignored its answer would keep the
        // old text.
        QJsonObject saved = kRules[2].toObject();
        saved.insert("value", 30);
        saved.insert("setHere", true);
        QJsonObject reset = kRules[0].toObject();
        reset.insert("value", "ALLOW");
        reset.insert("setHere", false);
        QJsonObject cancelled = kRules[3].toObject();
        cancelled.insert("scheduled", QJsonArray());
        SettingsPage p({u"rule.manage"_s}, [&](FakeServer& server) {
            server.on("GET", kBase + "/network-rules", FakeResponse::json(list(kRules)));
            server.on("PUT", kBase + "/network-rules/orders.prep", FakeResponse::json(saved));
            server.on("PUT", kBase + "/network-rules/till.refund", FakeResponse::json(reset));
            server.on("POST", kBase + "/network-rules/till.limit/scheduled/s1/cancel", FakeResponse::json(cancelled));
        });
        auto* screen = new RulesScreen(p.c());
        p.show(screen);
        QTRY_VERIFY(screen->rules());

        // A tap on the row opens the dialog; a new number goes out with the level's target.
        auto* orders = p.shown<RuleRows>(u"rulesList-ORDERS"_s);
        // The rows are areas of one RuleRows widget rather than widgets of their own, so the click
        // is aimed at the middle of the row's rectangle.
        QTest::mouseClick(orders, Qt::LeftButton, {}, orders->rowRect(u"rule-orders.prep"_s).center());
        QTRY_VERIFY(p.shown<QLineEdit>(u"ruleNumber"_s));
        // 61 is over the maximum of 60 and keeps Save off; 30 is in range and differs from the
        // current 25, so Save comes on.
        p.typeIn(u"ruleNumber"_s, u"61"_s);
        QVERIFY(!p.on(u"ruleSave"_s));
        p.typeIn(u"ruleNumber"_s, u"30"_s);
        QTRY_VERIFY(p.on(u"ruleSave"_s));
        p.click(u"ruleSave"_s);
        QTRY_COMPARE(p.message(), u"Правило сохранено"_s);
        // The body must hold the value alone: the network level adds no id, and a change from
        // today adds no day.
        QCOMPARE(p.sent("PUT", u"/network-rules/orders.prep"_s), (QList<QJsonObject>{QJsonObject{{"value", 30}}}));
        QCOMPARE(p.shown<RuleRows>(u"rulesList-ORDERS"_s)->row(u"rule-orders.prep"_s)->value, u"30 мин"_s);

        // Back to the default: null, and no day with it.
        screen->chooseLevel(u"CITY"_s);
        QTRY_VERIFY(screen->rules());
        screen->openRule(u"till.refund"_s);
        QTRY_VERIFY(p.shown(u"ruleReset"_s));
        QVERIFY(p.shown(u"ruleChoice-CONFIRM"_s));
        p.click(u"ruleReset"_s);
        QTRY_COMPARE(p.message(), u"Правило как по умолчанию"_s);
        // At the city level the same kind of request also carries cityId, in the body and not in
        // the query.
        QCOMPARE(p.sent("PUT", u"/network-rules/till.refund"_s),
                 (QList<QJsonObject>{QJsonObject{{"value", QJsonValue::Null}, {"cityId", "c1"}}}));
        QCOMPARE(p.shown<RuleRows>(u"rulesList-TILL"_s)->row(u"rule-till.refund"_s)->value, u"Можно"_s);

        // A scheduled change cancelled behind its question.
        screen->openRule(u"till.limit"_s);
        QTRY_VERIFY(p.shown(u"ruleCancelScheduled-s1"_s));
        // The first click only opens the question; the POST goes out after the confirming one.
        p.click(u"ruleCancelScheduled-s1"_s);
        QTRY_VERIFY(p.shown(u"ruleCancelScheduledYes"_s));
        p.click(u"ruleCancelScheduledYes"_s);
        QTRY_COMPARE(p.message(), u"Запланированное изменение отменено"_s);
        QCOMPARE(p.server().count("POST", kBase + "/network-rules/till.limit/scheduled/s1/cancel"), 1);
        QVERIFY(p.shown<RuleRows>(u"rulesList-TILL"_s)->row(u"rule-till.limit"_s)->scheduled.isEmpty());
        // Nothing was read again: the answers patched the rows.
        QCOMPARE(p.server().count("GET", kBase + "/network-rules"), 2);
    }

    void anOlderLevelsAnswerIsDropped() {
        FakeHold network;
        // A key found in no other list, so the rows on screen tell which answer they came from.
        QJsonArray cityRules{rule("city.only", "BOOL", true)};
        SettingsPage p({u"rule.manage"_s}, [&](FakeServer& server) {
            server.on("GET", kBase + "/network-rules", FakeResponse::json(list(kRules)).held(network));
            server.on("GET", kBase + "/network-rules?cityId=c1", FakeResponse::json(list(cityRules)));
        });
        auto* screen = new RulesScreen(p.c());
        p.show(screen);
        // The network request must have reached the server before the level changes; otherwise
        // there might be no late answer to drop.
        QVERIFY(network.waitForRequest());
        screen->chooseLevel(u"CITY"_s);
        QTRY_VERIFY(screen->rules());
        // Released only once the city rules are shown, then waited for, so the old answer really
        // arrives before the checks. Checking sooner would pass without testing anything.
        network.release();
        QVERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(screen->level(), u"CITY"_s);
        QCOMPARE(screen->shownKeys(), QStringList{u"city.only"_s});
    }

    void dialogEditorsAndDays() {
        SettingsPage p({u"rule.manage"_s});
        // An empty widget serves as the page, because the dialog needs only the window to open
        // over.
        p.show(new QWidget);
        // A number rule without a value opens empty with its error and Save off.
        TabroRoute* route = openDialog(p, rule("a.n", "NUMBER", QJsonValue::Undefined, {{"min", 1}, {"max", 60}}));
        QTRY_VERIFY(dialogIn(p));
        QCOMPARE(p.shown<QLineEdit>(u"ruleNumber"_s)->text(), QString());
        QCOMPARE(p.label(u"ruleError"_s), u"Нужно целое число"_s);
        QCOMPARE(p.label(u"ruleRange"_s), u"От 1 до 60"_s);
        QVERIFY(!p.on(u"ruleSave"_s));
        route->dismiss();
        QTRY_VERIFY(!dialogIn(p));

        // Text: trimmed, blanks made one, at most its limit.
        route = openDialog(p, rule("a.t", "TEXT", "старый", {{"max", 20}}));
        QTRY_VERIFY(dialogIn(p));
        // For a text rule "max" is a length, and the field itself enforces it.
        QCOMPARE(p.shown<QLineEdit>(u"ruleText"_s)->maxLength(), 20);
        p.typeIn(u"ruleText"_s, u"  два    слова "_s);
        // The result is asked for before the click that closes the dialog, so the task is already
        // waiting when the route ends.
        auto resultCall = TabroRoute::result(route);
        p.click(u"ruleSave"_s);
        std::optional<QVariant> result = awaitTask(std::move(resultCall));
        QVERIFY(result);
        QCOMPARE(result->value<RuleChange>().value, RuleValue(QJsonValue(u"два слова"_s)));
        // No day in the result stands for a change that applies from today.
        QVERIFY(!result->value<RuleChange>().day);
        QTRY_VERIFY(!dialogIn(p));

        // A money rule's day: the scheduled day chosen again tells it will be replaced; today
        // tells the scheduled change stays.
        route = openDialog(p, kRules[3].toObject());
        QTRY_VERIFY(dialogIn(p));
        QVERIFY(p.shown<TabroRadioTile>(u"ruleFromToday"_s));
        QVERIFY(dialogIn(p)->fromTodayNote().endsWith(u" Изменение с 5 марта останется и вступит в свой день."));
        // Nothing is replaced until the picked day is the scheduled one, 5 March.
        QVERIFY(!dialogIn(p)->fromDayNote().contains(u"будет заменено"));
        p.click(u"ruleFromDay"_s);
        QTRY_VERIFY(p.window->findChild<TabroDatePicker*>());
        auto* picker = p.window->findChild<TabroDatePicker*>();
        // The calendar runs from the screen's day to the last day allowed, and the picker starts
        // on the day after the screen's day.
        QCOMPARE(picker->calendar()->minimumDate(), QDate(2026, 3, 1));
        QCOMPARE(picker->calendar()->maximumDate(), QDate(2028, 12, 31));
        QCOMPARE(picker->picked(), QDate(2026, 3, 2));
        // Emitting done stands in for a pick in the calendar. The 5th is chosen because a change
        // to 800 is already scheduled for it.
        Q_EMIT picker->done(QDate(2026, 3, 5));
        QTRY_COMPARE(dialogIn(p)->chosenDay(), std::optional(QDate(2026, 3, 5)));
        QCOMPARE(dialogIn(p)->fromDayNote(),
                 u"До этого дня действует прежнее значение. Изменение с 5 марта на 800 ₸ будет заменено."_s);
        p.typeIn(u"ruleNumber"_s, u"900"_s);
        resultCall = TabroRoute::result(route);
        p.click(u"ruleSave"_s);
        result = awaitTask(std::move(resultCall));
        QVERIFY(result);
        // Money leaves the dialog as a string, and the day as ISO text ready for the request.
        QCOMPARE(result->value<RuleChange>().value, RuleValue(QJsonValue(u"900"_s)));
        QCOMPARE(result->value<RuleChange>().day, std::optional(u"2026-03-05"_s));
        QTRY_VERIFY(!dialogIn(p));

        // Not changeable here: the read-only line in place of the editor, no actions.
        route = openDialog(p, rule("a.b", "BOOL", true, {{"canChange", false}, {"levels", QJsonArray{"NETWORK"}}}), {},
                           u"RESTAURANT"_s);
        QTRY_VERIFY(dialogIn(p));
        QCOMPARE(p.label(u"ruleReadOnly"_s), u"Это правило задаётся только для всей сети."_s);
        QVERIFY(!p.shown(u"ruleSave"_s) && !p.shown(u"ruleSwitch"_s));
        route->dismiss();
        QTRY_VERIFY(!dialogIn(p));
    }

    void historyLoadsOnceAndAgainAfterAFailure() {
        SettingsPage p({u"rule.manage"_s});
        p.show(new QWidget);
        // The counter and the flag are shared with the loader kept by the dialog, so the test can
        // change the outcome between calls.
        auto calls = std::make_shared<int>(0);
        auto fail = std::make_shared<bool>(true);
        TabroRoute* route = openDialog(p, rule("a.n", "NUMBER", 5), [calls, fail]() -> QCoro::Task<QList<RuleHistoryEntry>> {
            // Counted before the throw, so a failed load counts as a call too.
            ++*calls;
            if (*fail)
                throw ApiException(500);
            co_return QList<RuleHistoryEntry>{RuleHistoryEntry::fromJson(
                {{"changedAtLocal", "2026-02-27T14:20"}, {"level", "NETWORK"}, {"previous", 4}, {"value", 5}})};
        });
        QTRY_VERIFY(dialogIn(p));
        p.click(u"ruleHistory"_s);
        QTRY_COMPARE(*calls, 1);
        QTRY_VERIFY(!p.message().isEmpty());
        // After the failure the message is shown and the loading bar stays where the list would
        // be.
        QVERIFY(p.shown<QProgressBar>(u"ruleHistoryLoading"_s));
        // Hidden and shown again: tried again.
        *fail = false;
        // The first click hides the section and the second shows it. Since nothing was loaded,
        // showing it calls the loader again, making two calls.
        p.click(u"ruleHistory"_s);
        p.click(u"ruleHistory"_s);
        QTRY_VERIFY(p.shown(u"ruleHistoryList"_s));
        QCOMPARE(*calls, 2);
        QVERIFY(!p.shown<QProgressBar>(u"ruleHistoryLoading"_s));
        // The same two clicks after a success must leave the count at two: a loaded history is
        // kept.
        p.click(u"ruleHistory"_s);
        p.click(u"ruleHistory"_s);
        QCOMPARE(*calls, 2);
        route->dismiss();
        QTRY_VERIFY(!dialogIn(p));
    }

    void closedMidRequest() {
        // The dialog closed while its history loads, and the page while its change goes.
        FakeHold held;
        SettingsPage p({u"rule.manage"_s}, [&](FakeServer& server) {
            server.on("GET", kBase + "/network-rules", FakeResponse::json(list(kRules)));
            // The history and the save share one hold, so both stay unanswered until a single
            // release.
            server.on("GET", kBase + "/network-rules/orders.prep/history",
                      FakeResponse::json(QJsonObject{{"items", QJsonArray()}}).held(held));
            server.on("PUT", kBase + "/network-rules/orders.prep", FakeResponse::json(kRules[2].toObject()).held(held));
        });
        auto* screen = new RulesScreen(p.c());
        p.show(screen);
        QTRY_VERIFY(screen->rules());
        screen->openRule(u"orders.prep"_s);
        QTRY_VERIFY(dialogIn(p));
        p.click(u"ruleHistory"_s);
        QVERIFY(held.waitForRequest());
        // The page opened this dialog itself and the test has no route from it, so the route is
        // looked up from the dialog.
        TabroRoute::of(dialogIn(p))->dismiss();
        QTRY_VERIFY(!dialogIn(p));
        screen->openRule(u"orders.prep"_s);
        QTRY_VERIFY(dialogIn(p));
        p.typeIn(u"ruleNumber"_s, u"31"_s);
        p.click(u"ruleSave"_s);
        // Both requests must be waiting at the server, the history of the closed dialog and the
        // save, before the page is deleted.
        QTRY_COMPARE(held.waiting(), 2);
        delete screen;
        // The answers now come back to a dialog and a page that are gone. The test passes if the
        // pending work ends without touching either and the client has nothing left open.
        held.release();
        QVERIFY(allAnswered(*p.c().api().client()));
    }
};

// Both classes use Q_OBJECT inside a source file, so the moc output included at the end is needed,
// and it must come after their definitions.
TABRO_TEST(RuleTextsTest)
TABRO_TEST(RulesScreenTest)
#include "rules_screen_test.moc"

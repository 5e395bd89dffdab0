// The time rules of pay: card lines, the dialog's checks and bodies per mode, and the block over
// the fake server: read-only without the right, saving and resetting, closing mid-call.
#include "../staff/staff_fixture.h"
#include "i18n/common/strings.h"
#include "i18n/staff/pay_time_texts.h"
#include "kept_widgets.h"
#include "kit_test_theme.h"
#include "page_message.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/common/page.h"
#include "ui/staff/pay_time_rules.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Mode = PayTimeRules::Mode;

namespace {

// The routes in Block and the request counts in the tests use the same two paths.
const QString kOverrides = kStaffBase + u"/payroll/time-overrides"_s;
const QString kSettings = kStaffBase + u"/payroll/settings"_s;

// Text that does not parse gives an empty object and no error, so a typo in a literal shows up as
// a rule with nothing set.
QJsonObject obj(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

const PayTimeTexts& ru() {
    return stringsFor(u"ru"_s).payTime();
}

// Flattens each line to "label: value", so one list comparison covers the texts, their order and
// their number.
QStringList lineTexts(const QJsonObject& rules, bool withDefaults) {
    QStringList out;
    for (const auto& [label, value] : PayTimeRules::lines(ru(), PayTimeRule::fromJson(rules), withDefaults))
        out << label + u": "_s + value;
    return out;
}

// The order matters: the dialog puts "any position" at index 0, so index 1 is the cook and 2 the
// cashier.
QJsonArray positions() {
    return QJsonArray{QJsonObject{{"id", "pos-cook"}, {"name", "Повар"}},
                      QJsonObject{{"id", "pos-cashier"}, {"name", "Кассир"}}};
}

QList<Position> positionList() {
    QList<Position> out;
    for (const QJsonValue& p : positions())
        out << Position::fromJson(p.toObject());
    return out;
}

// The block in a shown window of the staff page scope, against the fake server.
struct Block : ScreenHarness {
    // Declared before the window, so the controller outlives the widgets that refer to it.
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // The window owns the block, and some tests reset the window halfway; a QPointer becomes null
    // then and does not dangle.
    QPointer<PayTimeRules> block;
    // How many times the block asked its host to load the network settings again.
    int reloads = 0;

    explicit Block(const QStringList& rights = {u"payroll.manage"_s}, const QJsonArray& overrides = {})
        : f(staffFixture(rights, {}, QJsonObject{{"payroll", true}})) {
        setRoot(window.get());
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // The list stays the same after a save or a reset, so the tests prove a reload by counting
        // GETs and not by looking for changed cards.
        f->server.on("GET", kOverrides, FakeResponse::json(QJsonObject{{"items", overrides}}));
        f->server.on("PUT", kOverrides, FakeResponse::json(QJsonObject{{"id", "new"}}));
        f->server.on("PUT", kSettings, FakeResponse::json(QJsonObject{}));
        // The wildcard covers the id, so a reset of whichever rule is answered.
        f->server.on("DELETE", kOverrides + u"/**"_s, FakeResponse::empty(204));
    }
    // Shows the block with settings as the network rule. Pass wait = false when the list's answer
    // is held back, because loaded() cannot become true then.
    PayTimeRules* open(const QJsonObject& settings = {}, bool wait = true) {
        window->resize(1280, 900);
        new PageScope(window.get(), PageScopeData{.title = u"Сотрудники"_s, .wide = true});
        block = new PayTimeRules(*f->controller, PayTimeRule::fromJson(settings), positionList(),
                                 [this]() -> QCoro::Task<void> {
                                     ++reloads;
                                     co_return;
                                 });
        window->layout()->addWidget(block);
        window->show();
        // The lambda is there because QTRY_VERIFY returns without a value and open returns a
        // pointer. When the wait runs out, the test is marked as failed but open still hands back
        // the block.
        if (wait)
            [&] { QTRY_VERIFY(block->loaded()); }();
        return block;
    }
    QString message() const { return messageText(window.get()); }
    // Picks an entry as a user would. setCurrentIndex called from code does not emit activated,
    // which Qt keeps for the user's own choice, so the signal is emitted by hand for the dialog to
    // react.
    void choose(const QString& key, int index) {
        QComboBox* combo = need<TabroSelect>(key)->combo();
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    // The entry texts in their order on screen, so first() and last() can be checked against a
    // known option.
    QStringList choices(const QString& key) const {
        QStringList out;
        QComboBox* combo = need<TabroSelect>(key)->combo();
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
    // The lines of one card as plain text. The labels hold rich text, so the markup is stripped,
    // and the object name filter leaves out the card's title and the texts of its buttons.
    QString cardText(const QString& key) const {
        QStringList texts;
        for (QLabel* label : need(key)->findChildren<QLabel*>())
            if (label->objectName().startsWith(u"payTimeLine-"))
                texts << QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        return texts.join(u'\n');
    }
};

} // namespace

// The tests up to prefillKeepsTheStoredAmount work on the static functions lines, formOf, valid
// and rule, without a window. The later ones drive the block and its dialog through Block and
// check what reached the fake server.
class PayTimeRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // withDefaults separates the two kinds of card: the network card fills unset fields from the
    // defaults and shows seven lines, while an own rule shows just what it sets itself.
    void cardLines_data() {
        QTest::addColumn<QJsonObject>("rules");
        QTest::addColumn<bool>("withDefaults");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("settings without time keys: all seven lines from the defaults")
            << obj(R"({"payNotDelivered": false})") << true
            << QStringList{
                   u"Что оплачивать: Время по графику, пересечённое с фактом"_s,
                   u"Ранний приход: Не оплачивать"_s,
                   u"Поздний уход и переработка: Только подтверждённую"_s,
                   u"Ставка переработки: Обычная: ставка часа или ставка переработки правила за смену"_s,
                   u"Опоздание и ранний уход: Оплачивать фактически отработанное"_s,
                   u"Смена без графика: Ждёт подтверждения"_s,
                   u"Округление времени: Нет"_s};
        // A null counts the same as a missing key: the own rule takes that field from above, so
        // there is no line for it.
        QTest::newRow("own rule all null: no line")
            << obj(R"({"payBasis": null, "roundingStep": null})") << false << QStringList{};
        // The mode says how to round but needs a step; without one the line reads as no rounding,
        // even though the mode is UP.
        QTest::newRow("own rule with only the mode: no rounding")
            << obj(R"({"roundingMode": "UP"})") << false << QStringList{u"Округление времени: Нет"_s};
        // The 90 minutes are shown as 1 h 30 min, with no-break spaces between number and unit.
        // The overtime threshold is not set in this rule, so its place is held by the letter N and
        // not by a default number.
        QTest::newRow("own rule keeps the code, minutes from above: N")
            << obj(R"({"overtimePay": "AUTO", "earlyArrivalPay": "FROM", "earlyArrivalFromMinutes": 90})")
            << false
            << QStringList{
                   u"Ранний приход: Оплачивать, если пришёл раньше на 1\u00a0ч 30\u00a0мин и больше"_s,
                   u"Поздний уход и переработка: Автоматически, если задержался на N мин и больше"_s};
        // The card rounds the amount for display: 1500.50 becomes 1 501. Step 15 and mode DOWN are
        // joined into one line.
        QTest::newRow("amount in whole tenge, half up; step and mode")
            << obj(R"({"overtimeRateKind": "AMOUNT", "overtimeAmount": "1500.50", "roundingStep": 15,
                       "roundingMode": "DOWN"})")
            << false
            << QStringList{u"Ставка переработки: 1 501 ₸ за час"_s, u"Округление времени: До 15 мин вниз"_s};
        // A multiplier that is chosen but not given shows as a question mark, and the unknown code
        // LATER falls back to the first option, so neither leaves a blank line.
        QTest::newRow("missing multiplier; a code outside the list reads as the first")
            << obj(R"({"overtimeRateKind": "MULTIPLIER", "payBasis": "LATER"})") << false
            << QStringList{u"Что оплачивать: Время по графику, пересечённое с фактом"_s,
                           u"Ставка переработки: Обычная × ?"_s};
    }
    void cardLines() {
        QFETCH(QJsonObject, rules);
        QFETCH(bool, withDefaults);
        QFETCH(QStringList, lines);
        QCOMPARE(lineTexts(rules, withDefaults), lines);
    }

    void validity_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        // Both modes run through the same inputs because they treat an empty minutes field
        // differently.
        const QList<std::pair<Mode, const char*>> modes{{Mode::network, "network"}, {Mode::newRule, "own"}};
        for (const auto& [mode, name] : modes) {
            const bool own = mode != Mode::network;
            // Minutes are whole numbers from 0 to 240. 240 and 241 sit on both sides of the limit,
            // spaces around the number are ignored, and "1,5" is refused because it is not whole.
            for (const QString& typed : {u"0"_s, u"240"_s, u"241"_s, u"1000"_s, u""_s, u" 15 "_s, u"1,5"_s}) {
                // An empty field passes for an own rule alone, where it means that the value comes
                // from above; the network rule has nothing above it.
                const bool ok =
                    typed == u"0" || typed == u"240" || typed == u" 15 " || (typed.isEmpty() && own);
                QTest::addRow("%s minutes \"%s\"", name, qPrintable(typed))
                    << int(mode) << u"overtimeThresholdMinutes"_s << u"AUTO"_s << typed << ok;
            }
            // A comma or a point may separate the decimals. Four decimals and the value 100 are
            // refused. Unlike minutes, an empty multiplier is refused in both modes once
            // MULTIPLIER is chosen.
            for (const auto& [typed, ok] : QList<std::pair<QString, bool>>{{u"1,5"_s, true},
                                                                           {u"2"_s, true},
                                                                           {u"1.2345"_s, false},
                                                                           {u"100"_s, false},
                                                                           {u""_s, false}})
                QTest::addRow("%s multiplier \"%s\"", name, qPrintable(typed))
                    << int(mode) << u"overtimeMultiplier"_s << u"MULTIPLIER"_s << typed << ok;
            // Spaces may group the thousands and the comma is the decimal mark, so "1 500,5" is
            // 1500.5. "1,234" is therefore a number with three decimals, not one thousand, and is
            // refused. Zero is allowed, a negative amount is not.
            for (const auto& [typed, ok] : QList<std::pair<QString, bool>>{
                     {u"1 500,5"_s, true}, {u"0"_s, true}, {u"-5"_s, false}, {u"1,234"_s, false}})
                QTest::addRow("%s amount \"%s\"", name, qPrintable(typed))
                    << int(mode) << u"overtimeAmount"_s << u"AMOUNT"_s << typed << ok;
        }
        // With APPROVED chosen the threshold is not used, so 1000 in it must not block saving.
        QTest::newRow("hidden field does not count")
            << int(Mode::network) << u"overtimeThresholdMinutes"_s << u"APPROVED"_s << u"1000"_s << true;
    }
    void validity() {
        QFETCH(int, mode);
        QFETCH(QString, key);
        QFETCH(QString, code);
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        PayTimeRules::Form form = PayTimeRules::formOf(Mode(mode), PayTimeRule());
        // An own rule needs a branch or a position; without this, valid() would be false for that
        // reason and hide what the row is about.
        if (Mode(mode) != Mode::network)
            form.branchId = u"r1"_s;
        // A field is checked only while the choice it belongs to calls for it, so the matching
        // choice is set too: the threshold goes with overtimePay, the multiplier and the amount
        // with overtimeRateKind.
        const QString choice = key == u"overtimeThresholdMinutes" ? u"overtimePay"_s : u"overtimeRateKind"_s;
        form.codes.insert(choice, code);
        form.fields.insert(key, typed);
        QCOMPARE(PayTimeRules::valid(form), valid);
    }

    // Own rules send every key, nulls kept; the network drops nulls; typed numbers go normalised.
    void bodies() {
        PayTimeRules::Form own = PayTimeRules::formOf(Mode::newRule, PayTimeRule());
        QVERIFY(!PayTimeRules::valid(own)); // neither branch nor position
        own.positionId = u"pos-cook"_s;
        own.codes.insert(u"overtimeRateKind"_s, u"MULTIPLIER"_s);
        // Spaces are trimmed and the comma becomes a point, so " 1,5 " is sent as the string
        // "1.5".
        own.fields.insert(u"overtimeMultiplier"_s, u" 1,5 "_s);
        own.codes.insert(u"overtimePay"_s, u"AUTO"_s);
        // Left empty on purpose: the threshold belongs to the chosen AUTO but is to come from
        // above, so null is expected for it below.
        own.fields.insert(u"overtimeThresholdMinutes"_s, u""_s);
        own.fields.insert(u"shortfallGraceMinutes"_s, u"7"_s); // its choice is above: not sent
        QVERIFY(PayTimeRules::valid(own));
        const QJsonObject ownBody = PayTimeRules::rule(own).toJson(true);
        // The body has to hold every rule key plus the two ids of the level. QJsonObject returns
        // its keys sorted, so the expected list is sorted as well.
        QStringList expected = PayTimeRules::ruleKeys();
        expected << u"restaurantId"_s << u"positionId"_s;
        expected.sort();
        QCOMPARE(ownBody.keys(), expected);
        QCOMPARE(ownBody.value("restaurantId"), QJsonValue(QJsonValue::Null));
        QCOMPARE(ownBody.value("positionId"), QJsonValue(u"pos-cook"_s));
        QCOMPARE(ownBody.value("overtimeMultiplier"), QJsonValue(u"1.5"_s));
        QCOMPARE(ownBody.value("overtimeThresholdMinutes"), QJsonValue(QJsonValue::Null));
        QCOMPARE(ownBody.value("shortfallGraceMinutes"), QJsonValue(QJsonValue::Null));
        // A choice that was not touched goes as null, which leaves it to the level above.
        QCOMPARE(ownBody.value("payBasis"), QJsonValue(QJsonValue::Null));

        // Starts from a rule with nothing but a rounding step. In network mode formOf fills the
        // other choices with their defaults, which is why PLAN_FACT, NONE and the rest turn up in
        // the body without being set here.
        PayTimeRules::Form network =
            PayTimeRules::formOf(Mode::network, PayTimeRule::fromJson(obj(R"({"roundingStep": 15})")));
        network.codes.insert(u"overtimeRateKind"_s, u"AMOUNT"_s);
        network.fields.insert(u"overtimeAmount"_s, u"1 500,5"_s);
        // The form keeps the step as text, like the other choices, but the body carries it as a
        // number: "0" becomes 0.
        network.codes.insert(u"roundingStep"_s, u"0"_s);
        network.codes.insert(u"roundingMode"_s, u"UP"_s);
        QVERIFY(PayTimeRules::valid(network));
        // The whole body is compared, so it also shows what is left out: the two ids, the
        // multiplier and the minutes whose choices do not call for them. The mode goes along even
        // with step 0.
        QCOMPARE(PayTimeRules::rule(network).toJson(false),
                 obj(R"({"payBasis": "PLAN_FACT", "earlyArrivalPay": "NONE", "overtimePay": "APPROVED",
                         "overtimeRateKind": "AMOUNT", "overtimeAmount": "1500.5", "shortfallPay": "WORKED",
                         "unplannedPay": "APPROVAL", "roundingStep": 0, "roundingMode": "UP"})"));
    }

    // Reopening a stored amount shows it exactly, so saving does not round it; a minutes field
    // shows its digits, a multiplier its comma.
    void prefillKeepsTheStoredAmount() {
        const PayTimeRules::Form form = PayTimeRules::formOf(
            Mode::network,
            PayTimeRule::fromJson(obj(R"({"overtimeRateKind": "AMOUNT", "overtimeAmount": "1500.50",
                                   "overtimeMultiplier": "1.25", "shortfallGraceMinutes": 12})")));
        // The field shows both decimals, unlike the card, which rounds to whole tenge. The round
        // trip is "1500.50" to "1 500,50" and back to "1500.50".
        QCOMPARE(form.fields.value("overtimeAmount"), u"1 500,50"_s);
        QCOMPARE(form.fields.value("overtimeMultiplier"), u"1,25"_s);
        QCOMPARE(form.fields.value("shortfallGraceMinutes"), u"12"_s);
        // Not in the stored rule, so the network form starts from the default of 10.
        QCOMPARE(form.fields.value("earlyArrivalFromMinutes"), u"10"_s);
        QCOMPARE(PayTimeRules::rule(form).toJson(false).value("overtimeAmount"), QJsonValue(u"1500.50"_s));
        // In an existing own rule a null stays an empty field. A default put there would turn into
        // the rule's own value at the next save.
        QCOMPARE(
            PayTimeRules::formOf(Mode::existing, PayTimeRule::fromJson(obj(R"({"overtimeAmount": null})")))
                .fields.value("overtimeAmount"),
            QString());
    }

    void readOnlyWithoutManage() {
        Block b({u"payroll.view"_s},
                QJsonArray{obj(R"({"id": "o1", "positionId": "pos-cook", "positionName": "Повар",
                                                       "payBasis": null})")});
        // The rule sets nothing of its own, so its card has a single line saying that it is as
        // above.
        b.open();
        QVERIFY(b.shows(u"payTimeNetwork"_s));
        QVERIFY(b.shows(u"payTimeOverride-o1"_s));
        QCOMPARE(b.cardText(u"payTimeOverride-o1"_s), ru().onlyAsAbove());
        // Without the right the controls must not be found at all, the reset button included;
        // disabled buttons would fail this check.
        for (const QString& key :
             {u"editPayTime"_s, u"newPayTimeOverride"_s, u"editPayTimeOverride-o1"_s, u"resetPayTime-o1"_s})
            QVERIFY2(!b.find(key), qPrintable(key));
    }

    // The network dialog: no "as above" entry, captions echo the minutes typed, Save follows
    // each keystroke; a save awaits the tab's reload, then reads the own rules again.
    void networkDialogSavesAndReloads() {
        Block b;
        b.open(obj(R"({"overtimePay": "AUTO", "overtimeThresholdMinutes": 20})"));
        // The baseline: opening the block reads the own rules once, so the 2 awaited after the
        // save means exactly one more read.
        QCOMPARE(b.f->server.count("GET", kOverrides), 1);
        b.press(u"editPayTime"_s);
        QTRY_VERIFY(b.find(u"savePayTime"_s));
        // Three real options; an own rule's dialog would have "as above" in front of them.
        QCOMPARE(b.choices(u"payTime-payBasis"_s).size(), 3);
        // The minutes fields follow their choices: AUTO shows the overtime threshold, while early
        // arrival is at its default, which needs no minutes.
        QVERIFY(b.shows(u"payTime-overtimeThresholdMinutes"_s));
        QVERIFY(!b.shows(u"payTime-earlyArrivalFromMinutes"_s));
        QCOMPARE(b.choices(u"payTime-overtimePay"_s).last(),
                 u"Автоматически, если задержался на 20\u00a0мин и больше"_s);
        b.type(u"payTime-overtimeThresholdMinutes"_s, u"241"_s);
        // 241 is one over the limit, and 240 further down is the limit itself, so Save has to
        // switch off and on again.
        QVERIFY(!b.enabled(u"savePayTime"_s));
        // Text that is not a number leaves the caption with N, not with the last valid minutes.
        b.type(u"payTime-overtimeThresholdMinutes"_s, u"x"_s);
        QCOMPARE(b.choices(u"payTime-overtimePay"_s).last(),
                 u"Автоматически, если задержался на N мин и больше"_s);
        b.type(u"payTime-overtimeThresholdMinutes"_s, u"240"_s);
        QVERIFY(b.enabled(u"savePayTime"_s));
        // Step 0 hides how to round.
        b.choose(u"payTime-roundingStep"_s, 2);
        // Index 2 is a step other than zero, so the question of how to round makes sense and its
        // field appears.
        QVERIFY(b.shows(u"payTime-roundingMode"_s));
        b.choose(u"payTime-roundingStep"_s, 0);
        QVERIFY(!b.shows(u"payTime-roundingMode"_s));
        b.press(u"savePayTime"_s);
        // The read of the own rules comes last in a save, so once it is seen the reload must
        // already have run, and the next line can check it without waiting.
        QTRY_COMPARE(b.f->server.count("GET", kOverrides), 2);
        QCOMPARE(b.reloads, 1);
        const QJsonObject sent = b.f->server.requests("PUT", kSettings).last().json().toObject();
        QCOMPARE(sent.value("overtimeThresholdMinutes"), QJsonValue(240));
        QCOMPARE(sent.value("roundingStep"), QJsonValue(0));
        // The mode is hidden at step 0 but still sent, with its default, while the hidden
        // multiplier below is left out.
        QCOMPARE(sent.value("roundingMode"), QJsonValue(u"NEAREST"_s));
        QVERIFY(!sent.contains("overtimeMultiplier"));
        QCOMPARE(b.message(), ru().saved());
    }

    // A new rule for a branch with any position; the level must be chosen first.
    void newRuleForABranch() {
        Block b;
        b.open();
        QVERIFY(b.shows(u"noPayTimeOverrides"_s));
        b.press(u"newPayTimeOverride"_s);
        QTRY_VERIFY(b.find(u"savePayTime"_s));
        // Until a branch or a position is picked, a hint stands in the dialog and Save is off,
        // because a rule for any branch and any position would be the network rule.
        QVERIFY(b.shows(u"payTimePickLevel"_s));
        QVERIFY(!b.enabled(u"savePayTime"_s));
        QCOMPARE(b.choices(u"payTime-restaurant"_s).first(), ru().anyBranch());
        QCOMPARE(b.choices(u"payTime-position"_s),
                 (QStringList{ru().anyPosition(), u"Повар"_s, u"Кассир"_s}));
        QCOMPARE(b.choices(u"payTime-unplannedPay"_s).first(), ru().asAbove());
        // Index 0 is "any branch", so 1 is the fixture's first branch, r1, as the body below
        // confirms. One half of the level is enough to enable Save.
        b.choose(u"payTime-restaurant"_s, 1);
        QVERIFY(!b.shows(u"payTimePickLevel"_s));
        QVERIFY(b.enabled(u"savePayTime"_s));
        // "As above" takes index 0 in an own rule, which puts GRACE at 3. Choosing it brings up
        // the field for its minutes.
        b.choose(u"payTime-shortfallPay"_s, 3);
        QVERIFY(b.shows(u"payTime-shortfallGraceMinutes"_s));
        // The placeholder tells the user what an empty field means, and the null sent for it below
        // matches.
        QCOMPARE(b.need<QLineEdit>(u"payTime-shortfallGraceMinutes"_s)->placeholderText(), ru().asAbove());
        b.press(u"savePayTime"_s);
        QTRY_COMPARE(b.f->server.count("GET", kOverrides), 2);
        // The host supplies the network settings, and an own rule does not change them, so just
        // the block's own list is read again.
        QCOMPARE(b.reloads, 0);
        const QJsonObject sent = b.f->server.requests("PUT", kOverrides).last().json().toObject();
        QCOMPARE(sent.value("restaurantId"), QJsonValue(u"r1"_s));
        QCOMPARE(sent.value("positionId"), QJsonValue(QJsonValue::Null));
        QCOMPARE(sent.value("shortfallPay"), QJsonValue(u"GRACE"_s));
        QCOMPARE(sent.value("shortfallGraceMinutes"), QJsonValue(QJsonValue::Null));
        // Thirteen rule keys and the two ids of the level, with nulls included.
        QCOMPARE(sent.keys().size(), 15);
    }

    // An existing rule's title names what still exists; reset asks nothing and reloads.
    void existingTitleAndReset() {
        // Both rules point to a branch with the id "closed". The first also has a position and the
        // second has nothing else, so the two titles show what is left when the branch does not
        // count.
        Block b({u"payroll.manage"_s},
                QJsonArray{obj(R"({"id": "o1", "restaurantId": "closed", "restaurantName": "Старый",
                                   "positionId": "pos-cook", "positionName": "Повар", "unplannedPay": "FACT"})"),
                           obj(R"({"id": "o2", "restaurantId": "closed"})")});
        b.open();
        b.press(u"editPayTimeOverride-o1"_s);
        QTRY_VERIFY(b.find(u"savePayTime"_s));
        // Looks for a visible label with exactly this text, so a title that also named the branch
        // would not match.
        const auto titled = [&](const QString& title) {
            for (QLabel* label : b.need(u"formDialog"_s)->findChildren<QLabel*>())
                if (label->isVisible() && label->text() == title)
                    return true;
            return false;
        };
        QVERIFY(titled(u"Повар"_s));
        // The level of an existing rule is fixed: its dialog offers no branch to pick.
        QVERIFY(!b.find(u"payTime-restaurant"_s));
        b.press(u"formCancel"_s);
        // Waits for the dialog to go; otherwise the next wait for Save could be met by the old
        // dialog.
        QTRY_VERIFY(!b.find(u"savePayTime"_s));
        b.press(u"editPayTimeOverride-o2"_s);
        QTRY_VERIFY(b.find(u"savePayTime"_s));
        // With neither a known branch nor a position the title falls back to the network.
        QVERIFY(titled(u"Сеть"_s));
        b.press(u"formCancel"_s);
        QTRY_VERIFY(!b.find(u"savePayTime"_s));

        // No confirmation is pressed between this and the DELETE counted below, so a dialog in
        // between would fail the test.
        b.press(u"resetPayTime-o1"_s);
        QTRY_COMPARE(b.f->server.count("GET", kOverrides), 2);
        QCOMPARE(b.f->server.count("DELETE", kOverrides + u"/o1"_s), 1);
        QCOMPARE(b.message(), ru().removed());
    }

    // A new theme colours the cards where they stand: every card, line and button stays, the
    // focused edit button keeps its focus, and a line's label takes the dark theme's muted ink.
    void aThemeSwitchKeepsTheCards() {
        Block b({u"payroll.manage"_s}, QJsonArray{obj(R"({"id": "o1", "unplannedPay": "FACT"})")});
        b.open(obj(R"({"overtimePay": "AUTO", "overtimeThresholdMinutes": 20})"));
        // The face is the part of the button that takes the keyboard focus, so focus is checked on
        // it.
        QWidget* edit = b.need<TabroButton>(u"editPayTime"_s)->face();
        b.window->activateWindow();
        // A widget has focus only in an active window, so the activation is awaited before
        // setFocus.
        QVERIFY(QTest::qWaitForWindowActive(b.window.get()));
        edit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        // Remembers the widgets under the block as they are now; gone() later names those that
        // have not survived.
        const KeptWidgets kept(b.block);
        const qsizetype sent = b.f->server.requests().size();

        kitTestTheme(TabroBrightness::dark);
        // The theme is shared by the whole process, and a failing QVERIFY leaves the function at
        // once, so a scope guard puts the light one back on every way out.
        const auto light = qScopeGuard([] { kitTestTheme(); });
        // Lets queued work run first; a rebuild that was merely postponed would otherwise go
        // unnoticed.
        QVERIFY(queuedWorkDone());
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", "_s)));
        QVERIFY(edit->hasFocus());
        const TabroTheme& dark = TabroTheme::of(edit);
        QVERIFY(dark.isDark());
        QCOMPARE(b.need<QLabel>(u"payTimeHeading"_s)->palette().color(QPalette::WindowText), dark.neutrals.text);
        // The line carries its colour inside its rich text, not in the palette as the heading
        // does, so its text has to be written anew for the theme, in the same label.
        QVERIFY(b.need(u"payTimeNetwork"_s)->findChild<QLabel*>(u"payTimeLine-0"_s)->text().contains(
            dark.neutrals.muted.name()));
        // Recolouring must not read the rules again from the server.
        QCOMPARE(b.f->server.requests().size(), sent);
    }

    // A rule the server already has under its name: the dialog ends unsaved, the list is read
    // again and the recorded message stands instead of "try again".
    void recordedSaveShowsAsRecorded() {
        Block b;
        b.open();
        // Answers the next PUT alone; the reads of the list keep their normal answer.
        b.f->server.queue("PUT", kOverrides, FakeResponse::error(422, u"IDEMPOTENCY_KEY_REUSED"_s));
        b.press(u"newPayTimeOverride"_s);
        QTRY_VERIFY(b.find(u"savePayTime"_s));
        b.choose(u"payTime-position"_s, 1);
        b.press(u"savePayTime"_s);
        // The dialog has to close although the server answered with an error status, because the
        // rule is already there and a second try would serve no purpose.
        QTRY_VERIFY(!b.find(u"savePayTime"_s));
        QTRY_COMPARE(b.f->server.count("GET", kOverrides), 2);
        QTRY_COMPARE(b.message(), stringsFor(u"ru"_s).operationRecorded());
    }

    // Closed while the list or a save is on the way: nothing touches the block afterwards.
    void closedMidLoadAndMidSave() {
        {
            Block b;
            FakeHold hold;
            // Queued before open, because the block asks for the list as soon as it is built.
            b.f->server.queue("GET", kOverrides,
                              FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).held(hold));
            b.open({}, false);
            // The request has to be on its way before the window closes; closing earlier would not
            // test a load in progress.
            QTRY_COMPARE(b.f->server.count("GET", kOverrides), 1);
            // Deletes the block while its load is suspended. The controller lives on in b.f, so
            // the answer released next still arrives and the load resumes with no block to return
            // to.
            b.window.reset();
            hold.release();
            QVERIFY(allAnswered(*b.f->controller->api().client()));
        }
        {
            Block b;
            b.open();
            FakeHold hold;
            // Queued after open and before the dialog, so the save is the exchange that is held.
            b.f->server.queue("PUT", kSettings, FakeResponse::json(QJsonObject{}).held(hold));
            b.press(u"editPayTime"_s);
            QTRY_VERIFY(b.find(u"savePayTime"_s));
            b.press(u"savePayTime"_s);
            QTRY_COMPARE(b.f->server.count("PUT", kSettings), 1);
            b.window.reset();
            hold.release();
            QVERIFY(allAnswered(*b.f->controller->api().client()));
            // The answer came after the page was closed, so the host's reload must not be called.
            // The counter belongs to b and not to the window, so it can still be read.
            QCOMPARE(b.reloads, 0);
        }
    }
};

TABRO_TEST(PayTimeRulesTest)
#include "pay_time_rules_test.moc"

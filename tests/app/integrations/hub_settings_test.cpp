// The commission rules and dialog, and the hub's settings block and dialog: what each shows for
// a record, what a save sends (with what the dialog does not show kept as it was), and a refusal
// that keeps the dialog open with its edits.
#include "integrations_fixture.h"
#include "async/shared_task.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/integrations/hub_connection_settings.h"
#include "ui/integrations/partner_sites_tab.h"
#include "widgets/components.h"
#include "widgets/overlay.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;
using Lines = QMap<QString, QString>; // key to text; "" for absent

// Ends in the same id, hc1, that hubRecord puts in its JSON, so a save of that record reaches the
// answers registered under this path. Change the two together.
const QString kHubPath = kBase + u"/hub-connections/hc1"_s;

// Builds a record the way a server answer would, through fromJson. The version 4 given here is
// what a save must return as the If-Match header "4".
PartnerConnection hubRecord(const Obj& members) {
    Obj json{{"id", "hc1"}, {"version", 4}, {"name", "Kwaaka"}, {"keys", Arr{}}};
    // QJsonObject::insert replaces the value of a key that is already there, so a test's members
    // win over the defaults above.
    for (auto it = members.begin(); it != members.end(); ++it)
        json.insert(it.key(), it.value());
    return PartnerConnection::fromJson(json);
}

// The body of a 422 answer that blames one field. The field name ends up in the name of the
// dialog's error line: "commissionPercent" is looked for as fieldError.commissionPercent.
Obj validationRefusal(const char* field, const char* message) {
    return Obj{{"error", Obj{{"code", "VALIDATION_FAILED"},
                             {"message", "Проверьте поля"},
                             {"details", Obj{{"fields", Arr{Obj{{"field", field},
                                                                {"reasons", Arr{Obj{{"message", message}}}}}}}}}}}};
}

// Three branches of the user; the record may name others.
std::unique_ptr<ControllerFixture> hubFixture(const QStringList& rights = kAllIntegrationRights) {
    // Pins the branch zone so that expected times do not depend on the machine: 03:07 UTC in a
    // record shows as 09:07.
    chosenBranchZone() = [] { return std::optional<QString>(u"UTC+06:00"_s); };
    auto f = std::make_unique<ControllerFixture>(u"ru"_s);
    // The answers are registered before signIn runs, so the rights and the branch list are in
    // place when it asks for them. A test that passes fewer rights gets a user without the edit
    // button.
    f->server.on("GET", kBase + "/me", FakeResponse::json(meWith(rights)));
    f->server.on("GET", kBase + "/restaurants",
                 FakeResponse::json(Obj{{"items", Arr{branchJson("r1", "Абая", "c1", "UTC+06:00"),
                                                      branchJson("r2", "Достык", "c1", "UTC+06:00"),
                                                      branchJson("r3", "Сатпаева", "c1", "UTC+06:00")}}}));
    awaitTask(f->signIn());
    return f;
}

// Waiting for exposure matters to the tests that press and type: widgets in a window that is not
// up yet may not take focus or count as visible.
struct Window : QWidget {
    Window() {
        resize(1024, 640);
        show();
        QVERIFY(QTest::qWaitForWindowExposed(this));
    }
};

// The lines of the block that carry a key, by key.
QString lineOf(const QWidget& block, const QString& key) {
    // A missing label and a hidden one both give an empty string, which is how the tables write
    // "not shown". isVisibleTo asks whether the label would show if the block did, so it works on
    // a block that was never shown, where isVisible would be false.
    auto* label = block.findChild<QLabel*>(key);
    return label && label->isVisibleTo(&block) ? label->text() : QString();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. As the class is declared in a .cpp file, the moc
// include at the end is needed for it to link.
class HubSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before every test function and every data row, so each starts with the
    // Russian strings that the expected texts are written in.
    void init() { setAppStrings(stringsFor(u"ru"_s)); }

    // Each row gives one typed text to two rules: percentOrNull, which returns the text to send or
    // nothing, and hubPercentOk, which is stricter. "1 8" shows the difference: the first drops
    // the blank and gives "18", the second refuses it.
    void theRules_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<QString>>("percent");
        QTest::addColumn<bool>("hub");
        // The column's type is std::optional<QString>, and Qt Test insists that the streamed value
        // has exactly that type. A bare string would be taken as a QString and stop the test.
        const auto is = [](const char* text) { return std::optional<QString>(QString::fromUtf8(text)); };
        QTest::newRow("25.50") << u"25.50"_s << is("25.50") << true;
        QTest::newRow("18,5") << u"18,5"_s << is("18.5") << true;
        QTest::newRow("1 8") << u"1 8"_s << is("18") << false;
        // A no-break space, as found in pasted numbers, is dropped just like a plain one.
        QTest::newRow("no-break space") << u"2\u00A05"_s << is("25") << false;
        // Leading zeros are neither stripped nor refused by percentOrNull: the text comes back as
        // typed, not as "7". The hub rule refuses it, though a single zero before the point, as in
        // 0.5, passes.
        QTest::newRow("007") << u"007"_s << is("007") << false;
        QTest::newRow("05") << u"05"_s << is("05") << false;
        QTest::newRow("0.5") << u"0.5"_s << is("0.5") << true;
        QTest::newRow("99.99") << u"99.99"_s << is("99.99") << true;
        // The upper limit belongs to the range, with its decimals kept in the text; the next row,
        // 100,5, is already over it.
        QTest::newRow("100.00") << u"100.00"_s << is("100.00") << true;
        QTest::newRow("100,5") << u"100,5"_s << std::optional<QString>() << false;
        QTest::newRow("101") << u"101"_s << std::optional<QString>() << false;
        QTest::newRow("1000") << u"1000"_s << std::optional<QString>() << false;
        QTest::newRow("three decimals") << u"2.555"_s << std::optional<QString>() << false;
        QTest::newRow("empty") << u" "_s << std::optional<QString>() << false;
        // Arabic-Indic digits for 25. Unicode counts them as digits, so a check built on
        // QChar::isDigit would let them through.
        QTest::newRow("other digits") << u"٢٥"_s << std::optional<QString>() << false;
    }
    void theRules() {
        QFETCH(QString, typed);
        QFETCH(std::optional<QString>, percent);
        QFETCH(bool, hub);
        QCOMPARE(percentOrNull(typed), percent);
        QCOMPARE(hubPercentOk(typed), hub);
    }

    // Blanks around the number are accepted but not inside it, and neither a sign nor a decimal
    // part is. The length limit lies between 999999999, nine digits, and 1000000000, ten.
    void theThresholdRule() {
        for (const QString& ok : {u"0"_s, u"999999999"_s, u" 50 "_s})
            QVERIFY2(hubThresholdOk(ok), qPrintable(ok));
        for (const QString& wrong : {u"1 000"_s, u"50.5"_s, u"1000000000"_s, u""_s, u"-5"_s, u"+5"_s})
            QVERIFY2(!hubThresholdOk(wrong), qPrintable(wrong));
    }

    void theCommissionDialogSendsTheNormalisedPercent() {
        auto f = hubFixture();
        const KitScope kit({.reducedMotion = true});
        Window window;
        const ScreenHarness h(&window);
        QStringList sent;
        // Takes the place of the request. It finishes without an error, which the dialog treats as
        // saved: it closes and its task gives true.
        const auto send = [&sent](QString percent) -> QCoro::Task<void> {
            sent << percent;
            co_return;
        };

        // Opened on the server's text, Save may send it at once, unchanged.
        const TabroSharedTask<bool> first(askPercent(&window, u"25.50"_s, send));
        QTRY_VERIFY(h.find(u"commissionField"_s));
        QVERIFY(h.enabled(u"saveCommission"_s));
        h.press(u"saveCommission"_s);
        QTRY_VERIFY(first.isDone());
        QCOMPARE(first.result(), true);
        QCOMPARE(sent, QStringList{u"25.50"_s});

        const TabroSharedTask<bool> second(askPercent(&window, u"25.50"_s, send));
        QTRY_VERIFY(h.find(u"commissionField"_s));
        // All three are above 100, so the format message shows and Save goes off. Selecting the
        // old text first makes the typing replace it instead of adding to it.
        for (const QString& wrong : {u"100,5"_s, u"101"_s, u"1000"_s}) {
            h.find<QLineEdit>(u"commissionField"_s)->selectAll();
            typeInto(h.find<QLineEdit>(u"commissionField"_s), wrong);
            QVERIFY(h.shows(u"commissionFormat"_s));
            QVERIFY(!h.enabled(u"saveCommission"_s));
        }
        h.find<QLineEdit>(u"commissionField"_s)->selectAll();
        // Goes through both steps of the normalising: the blank is dropped and the comma becomes a
        // point, so "1 8,5" is sent as "18.5".
        typeInto(h.find<QLineEdit>(u"commissionField"_s), u"1 8,5"_s);
        QVERIFY(!h.shows(u"commissionFormat"_s));
        h.press(u"saveCommission"_s);
        QTRY_VERIFY(second.isDone());
        QCOMPARE(sent.last(), u"18.5"_s);

        // An emptied field keeps Save off without a message; Cancel says nothing was saved.
        const TabroSharedTask<bool> third(askPercent(&window, u"25.50"_s, send));
        QTRY_VERIFY(h.find(u"commissionField"_s));
        h.find<QLineEdit>(u"commissionField"_s)->selectAll();
        // With the whole text selected, one Backspace empties the field.
        QTest::keyClick(h.find<QLineEdit>(u"commissionField"_s), Qt::Key_Backspace);
        QVERIFY(!h.shows(u"commissionFormat"_s));
        QVERIFY(!h.enabled(u"saveCommission"_s));
        h.press(u"formCancel"_s);
        QTRY_VERIFY(third.isDone());
        QCOMPARE(third.result(), false);
        // Still the two values from the first two dialogs, so the cancelled one did not call send.
        QCOMPARE(sent.size(), 2);
    }

    // A refusal stays in the dialog under the field, with the typed text kept.
    void aRefusedCommissionKeepsTheDialog() {
        auto f = hubFixture();
        const KitScope kit({.reducedMotion = true});
        Window window;
        const ScreenHarness h(&window);
        // Answers the first PATCH with the refusal. The success is registered further down, after
        // the refusal has been checked and before Save is pressed again.
        f->server.queue("PATCH", kBase + u"/integrations/int-wolt"_s,
                        FakeResponse::json(validationRefusal("commissionPercent", "Не больше 50"), 422));
        const Integration record = Integration::fromJson(Obj{{"id", "int-wolt"}, {"version", 2}});
        BusinessController* c = f->controller.get();
        // The callback runs once per press of Save, so here twice. It holds its own copy of the
        // record and a plain pointer to the controller, which f keeps alive until the test ends.
        const TabroSharedTask<bool> asked(askPercent(&window, u"25.50"_s, [c, record](QString percent) {
            return IntegrationsApi(*c).updateIntegration(record, {.commissionPercent = percent});
        }));
        QTRY_VERIFY(h.find(u"commissionField"_s));
        h.find<QLineEdit>(u"commissionField"_s)->selectAll();
        typeInto(h.find<QLineEdit>(u"commissionField"_s), u"60"_s);
        h.press(u"saveCommission"_s);
        QTRY_VERIFY(h.shows(u"fieldError.commissionPercent"_s));
        // The task must stay open after a refusal: had it finished, the caller would take the
        // dialog as closed and the second Save could not happen.
        QVERIFY(!asked.isDone());
        QCOMPARE(h.text(u"commissionField"_s), u"60"_s);
        f->server.on("PATCH", kBase + u"/integrations/int-wolt"_s, FakeResponse::json(Obj{}));
        h.press(u"saveCommission"_s);
        QTRY_VERIFY(asked.isDone());
        QCOMPARE(asked.result(), true);
        const QList<FakeRequest> patches = f->server.requests("PATCH", kBase + u"/integrations/int-wolt"_s);
        QCOMPARE(patches.size(), 2);
        // The second Save sends the kept "60" with no retyping. The header is still version 2,
        // since both attempts use the record captured when the dialog was opened.
        QCOMPARE(patches.last().json(), QJsonValue(Obj{{"commissionPercent", "60"}}));
        QCOMPARE(patches.last().header("If-Match"), QByteArray("\"2\""));
    }

    // The members go into hubRecord, and the lines map a label's object name to its expected text.
    // Lines that a row leaves out are not checked.
    void theBlockShowsTheRecord_data() {
        QTest::addColumn<Obj>("members");
        QTest::addColumn<Lines>("lines");
        // An externalId equal to the restaurantId counts as no number of its own, so the name
        // stands alone. Glovo has a null commission and is left out of that line, while 15.5 is
        // written with a comma. With no lastOrderAt the last order reads "нет".
        QTest::newRow("numbers equal to ids: names alone; dead 3")
            << Obj{{"health", Obj{{"text", "Работает"}, {"state", "OK"}, {"lastRequestAt", "2026-03-05T03:07:00Z"},
                                  {"dead", 3}}},
                   {"restaurants", Arr{Obj{{"restaurantId", "r1"}, {"externalId", "r1"}, {"name", "Абая"}}}},
                   {"aggregators", Arr{"WOLT", "GLOVO"}},
                   {"commissions", Obj{{"WOLT", 15.5}, {"GLOVO", QJsonValue()}}},
                   {"mismatchThreshold", "50"}}
            << Lines{
                   {"hubLastSeen", "Последний запрос 05.03.2026 09:07, последний заказ нет"},
                   {"hubDead", "Не дошло уведомлений: 3. Повторите их в «Центре проблем»."},
                   {"hubLine-r1", "Абая"},
                   {"hubAggregators", "Агрегаторы: Wolt, Glovo"},
                   {"hubCommissions", "Комиссия: Wolt 15,5\u00A0%"},
                   {"hubThreshold", "Сигнал о разнице сумм, если она больше 50\u00A0₸"},
                   {"hubNoBranches", ""}};
        // Here the number 17 differs from the id r2, so it is shown after the name. A count of 0
        // hides the undelivered line, but the aggregator line stays even with nothing to list.
        QTest::newRow("an own number; dead 0; no aggregators")
            << Obj{{"health", Obj{{"state", "DOWN"}, {"dead", 0}}},
                   {"restaurants", Arr{Obj{{"restaurantId", "r2"}, {"externalId", "17"}, {"name", "Достык"}}}}}
            << Lines{{"hubLine-r2", "Достык, номер у посредника 17"},
                                      {"hubDead", ""},
                                      {"hubAggregators", "Агрегаторы: "},
                                      {"hubCommissions", ""},
                                      {"hubThreshold", ""}};
        // An aggregator code without a known name is shown as it came, not dropped.
        QTest::newRow("no health, no branches, dead null")
            << Obj{{"restaurants", Arr{}}, {"aggregators", Arr{"ODD"}}}
            << Lines{{"hubNoBranches", "Филиалы не выбраны: посредник не видит ни меню, ни стоп-лист."},
                                      {"hubDead", ""},
                                      {"hubAggregators", "Агрегаторы: ODD"}};
    }
    void theBlockShowsTheRecord() {
        QFETCH(Obj, members);
        QFETCH(Lines, lines);
        auto f = hubFixture();
        HubConnectionSettings block(*f->controller, hubRecord(members), {});
        for (auto it = lines.begin(); it != lines.end(); ++it)
            QCOMPARE(lineOf(block, it.key()), it.value());
    }

    void theChipAndTheButtonFollowStateAndRights() {
        // With the view right alone the edit button is not created at all, which is why the check
        // is for a missing widget and not for a disabled one.
        auto f = hubFixture({"integration.view"});
        HubConnectionSettings viewer(*f->controller, hubRecord(Obj{}), {});
        QCOMPARE(viewer.findChild<TabroChip*>(u"hubHealth"_s)->text(), u"Нет данных"_s);
        QCOMPARE(viewer.findChild<TabroChip*>(u"hubHealth"_s)->tone(), TabroStatus::neutral);
        QVERIFY(!viewer.findChild<QWidget*>(u"hubEdit"_s));
        // A state outside the known ones must fall back to neutral, the same tone as a record with
        // no health, so that an unfamiliar code does not look like an alarm.
        const QList<std::pair<QString, TabroStatus>> tones{{"OK", TabroStatus::success},
                                                           {"IDLE", TabroStatus::neutral},
                                                           {"DEGRADED", TabroStatus::attention},
                                                           {"DOWN", TabroStatus::problem},
                                                           {"ODD", TabroStatus::neutral}};
        for (const auto& [state, tone] : tones) {
            // The same block is given one record after another, so this also checks that setRecord
            // replaces the earlier tone. The chip is looked up again each time in case the block
            // builds a new one.
            viewer.setRecord(hubRecord(Obj{{"health", Obj{{"state", state}}}}));
            QCOMPARE(viewer.findChild<TabroChip*>(u"hubHealth"_s)->tone(), tone);
        }
    }

    // A save sends the dialog's choices in order and keeps what it does not show; then the block
    // says so and reloads.
    void theDialogSendsItsChange() {
        auto f = hubFixture();
        const KitScope kit({.reducedMotion = true});
        Window window;
        auto* column = new QVBoxLayout(&window);
        int reloads = 0;
        // Set up to test what is kept: r9 is not among the user's three branches and UBER has no
        // choice in the dialog, yet both must come back in the save. The branches are also out of
        // the user's order on purpose of the later check, and one commission is a number, the
        // other a string.
        const PartnerConnection record =
            hubRecord(Obj{{"restaurants", Arr{Obj{{"restaurantId", "r2"}, {"externalId", "KW-2"}, {"name", "Достык"}},
                                              Obj{{"restaurantId", "r9"}, {"externalId", "KW-9"}, {"name", "Чужой"}},
                                              Obj{{"restaurantId", "r1"}, {"externalId", "r1"}, {"name", "Абая"}}}},
                          {"aggregators", Arr{"GLOVO", "UBER"}},
                          {"commissions", Obj{{"GLOVO", 30}, {"UBER", "12.5"}}}});
        // The layout sits on the window, so adding the block makes the window its parent and
        // owner; nothing here deletes it.
        auto* block = new HubConnectionSettings(*f->controller, record, [&reloads]() -> QCoro::Task<void> {
            ++reloads;
            co_return;
        });
        column->addWidget(block);
        const ScreenHarness h(&window);
        f->server.on("PATCH", kHubPath, FakeResponse::json(Obj{}));

        h.press(u"hubEdit"_s);
        QTRY_VERIFY(h.find(u"hubThreshold"_s));
        // Start values: the record's branches of the user's list, their own numbers, the record's
        // hub aggregators with commissions as typed, 50 without a threshold.
        QCOMPARE(h.text(u"hubThreshold"_s), u"50"_s);
        QCOMPARE(h.text(u"hubNumber-r2"_s), u"KW-2"_s);
        // The record's externalId for r1 is r1 itself, which means no number of its own, so the
        // field starts empty and the save leaves externalId out.
        QCOMPARE(h.text(u"hubNumber-r1"_s), QString());
        // A number field shows for chosen branches: r2 is in the record, r3 is not.
        QVERIFY(h.shows(u"hubNumber-r2"_s) && !h.shows(u"hubNumber-r3"_s));
        QVERIFY(!h.find(u"hubBranch-r9"_s));
        QCOMPARE(h.text(u"hubCommission-GLOVO"_s), u"30"_s);
        QVERIFY(h.enabled(u"saveHubSettings"_s));

        // A newly chosen aggregator without a commission: no message yet, Save off until valid.
        h.press(u"hubAggregator-WOLT"_s);
        QVERIFY(h.shows(u"hubCommission-WOLT"_s));
        QVERIFY(!h.shows(u"hubCommission-WOLT-error"_s));
        QVERIFY(!h.enabled(u"saveHubSettings"_s));
        // "05" is refused by the hub rule for its leading zero. The message appears now because
        // something has been typed; the empty field above turned Save off silently.
        typeInto(h.find<QLineEdit>(u"hubCommission-WOLT"_s), u"05"_s);
        QVERIFY(h.shows(u"hubCommission-WOLT-error"_s));
        h.find<QLineEdit>(u"hubCommission-WOLT"_s)->selectAll();
        typeInto(h.find<QLineEdit>(u"hubCommission-WOLT"_s), u"25,5"_s);
        QVERIFY(!h.shows(u"hubCommission-WOLT-error"_s));
        // The threshold in whole tenge only.
        h.find<QLineEdit>(u"hubThreshold"_s)->selectAll();
        typeInto(h.find<QLineEdit>(u"hubThreshold"_s), u"50.5"_s);
        QVERIFY(h.shows(u"hubThreshold-error"_s));
        QVERIFY(!h.enabled(u"saveHubSettings"_s));
        h.find<QLineEdit>(u"hubThreshold"_s)->selectAll();
        typeInto(h.find<QLineEdit>(u"hubThreshold"_s), u" 70 "_s);
        // Every aggregator dropped: Save off.
        h.press(u"hubAggregator-WOLT"_s);
        // With both visible choices off Save is off, although UBER is still in the record: a kept
        // aggregator that the dialog does not show does not count as a choice.
        h.press(u"hubAggregator-GLOVO"_s);
        QVERIFY(!h.enabled(u"saveHubSettings"_s));
        // Pressed again in the other order, and nothing is retyped. The request below still lists
        // WOLT first and carries 30 and 25.5, so the order does not follow the presses and a
        // commission outlives its choice being switched off.
        h.press(u"hubAggregator-GLOVO"_s);
        h.press(u"hubAggregator-WOLT"_s);
        // A branch chosen with a number in blanks; one without a number.
        h.press(u"hubBranch-r3"_s);
        typeInto(h.find<QLineEdit>(u"hubNumber-r3"_s), u" 17 "_s);
        QVERIFY(h.enabled(u"saveHubSettings"_s));
        h.press(u"saveHubSettings"_s);

        // The reload comes after the answer, so waiting for it means the save has gone through
        // before the request is examined.
        QTRY_COMPARE(reloads, 1);
        const QList<FakeRequest> sent = f->server.requests("PATCH", kHubPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].header("If-Match"), QByteArray("\"4\""));
        // JSON arrays compare in order. The user's branches come in the list's order, r1, r2, r3,
        // and the kept r9 follows, though the record had r2, r9, r1. Commissions and the threshold
        // go out as strings: 30 becomes "30", " 70 " becomes "70", "25,5" becomes "25.5".
        QCOMPARE(sent[0].json(),
                 QJsonValue(Obj{{"restaurants", Arr{Obj{{"restaurantId", "r1"}},
                                                    Obj{{"restaurantId", "r2"}, {"externalId", "KW-2"}},
                                                    Obj{{"restaurantId", "r3"}, {"externalId", "17"}},
                                                    Obj{{"restaurantId", "r9"}, {"externalId", "KW-9"}}}},
                                {"aggregators", Arr{"WOLT", "GLOVO", "UBER"}},
                                {"commissions", Obj{{"WOLT", "25.5"}, {"GLOVO", "30"}, {"UBER", "12.5"}}},
                                {"mismatchThreshold", "70"}}));
        QTRY_VERIFY(visibleNamed(u"messageText"_s));
        QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"messageText"_s))->text(), u"Сохранено"_s);
    }

    // No branch needs to be chosen: every one dropped still saves, with an empty list.
    void everyBranchDroppedStillSaves() {
        auto f = hubFixture();
        const KitScope kit({.reducedMotion = true});
        Window window;
        auto* column = new QVBoxLayout(&window);
        column->addWidget(new HubConnectionSettings(
            *f->controller,
            hubRecord(Obj{{"restaurants", Arr{Obj{{"restaurantId", "r1"}, {"externalId", "r1"}, {"name", "Абая"}}}},
                          {"aggregators", Arr{"WOLT"}},
                          {"commissions", Obj{{"WOLT", "20"}}},
                          {"mismatchThreshold", "50"}}),
            {}));
        const ScreenHarness h(&window);
        f->server.on("PATCH", kHubPath, FakeResponse::json(Obj{}));
        h.press(u"hubEdit"_s);
        QTRY_VERIFY(h.find(u"hubBranch-r1"_s));
        // The branch is in the record and so starts chosen; this press drops it, and its number
        // field goes with it.
        h.press(u"hubBranch-r1"_s);
        QVERIFY(!h.shows(u"hubNumber-r1"_s));
        QVERIFY(h.enabled(u"saveHubSettings"_s));
        h.press(u"saveHubSettings"_s);
        QTRY_COMPARE(f->server.requests("PATCH", kHubPath).size(), 1);
        // The empty list is sent as a list. The untouched values go along too, so a save carries
        // all four settings and not just the changed one.
        QCOMPARE(f->server.requests("PATCH", kHubPath)[0].json(),
                 QJsonValue(Obj{{"restaurants", Arr{}},
                                {"aggregators", Arr{"WOLT"}},
                                {"commissions", Obj{{"WOLT", "20"}}},
                                {"mismatchThreshold", "50"}}));
        // The wait above ends when the request arrives, not when it is answered. This makes sure
        // no answer is outstanding before the window and the fixture go.
        QVERIFY(allAnswered(*f->controller->api().client()));
    }

    // A refusal (a stale version) stays in the dialog with the edits; Cancel then sends nothing
    // more and reloads nothing.
    void aRefusedHubChangeKeepsTheDialog() {
        auto f = hubFixture();
        const KitScope kit({.reducedMotion = true});
        Window window;
        auto* column = new QVBoxLayout(&window);
        int reloads = 0;
        auto* block = new HubConnectionSettings(*f->controller, hubRecord(Obj{{"aggregators", Arr{"WOLT"}},
                                                                              {"commissions", Obj{{"WOLT", "20"}}}}),
                                                [&reloads]() -> QCoro::Task<void> {
                                                    ++reloads;
                                                    co_return;
                                                });
        column->addWidget(block);
        const ScreenHarness h(&window);
        f->server.on("PATCH", kHubPath, FakeResponse::error(409, u"CONFLICT"_s, u"Запись уже изменили"_s));
        h.press(u"hubEdit"_s);
        QTRY_VERIFY(h.find(u"hubThreshold"_s));
        // The record names no branches, so this press is the edit that must still be there after
        // the refusal.
        h.press(u"hubBranch-r1"_s);
        h.press(u"saveHubSettings"_s);
        // The conflict names no field, so it appears as the form's general error and not under an
        // input like the fieldError lines.
        QTRY_VERIFY(h.shows(u"formError"_s));
        QVERIFY(h.find<TabroCheckRow>(u"hubBranch-r1"_s));
        QVERIFY(h.shows(u"hubNumber-r1"_s));
        h.press(u"formCancel"_s);
        // The block has a line of its own called hubThreshold, hidden here because the record has
        // no threshold. The wait therefore accepts a widget that is gone or one that is not shown.
        QTRY_VERIFY(!h.find(u"hubThreshold"_s) || !h.shows(u"hubThreshold"_s));
        QVERIFY(allAnswered(*f->controller->api().client()));
        QCOMPARE(f->server.requests("PATCH", kHubPath).size(), 1);
        QCOMPARE(reloads, 0);
    }

    // Closed while its save runs, the block alone or with the hub tab around it: the answer
    // that comes after shows nothing, reloads nothing and sends nothing more.
    void closedMidSave_data() {
        QTest::addColumn<bool>("inTab");
        QTest::newRow("the block") << false;
        QTest::newRow("the hub tab") << true;
    }
    // The order carries the test: hold the answer, press Save, wait until the server has the
    // request, destroy the window, then release. Released any earlier, the answer could arrive
    // while the dialog still exists and the case would not be tested.
    void closedMidSave() {
        QFETCH(bool, inTab);
        auto f = hubFixture();
        const KitScope kit({.reducedMotion = true});
        // Held by pointer so that the test can destroy it, with the block and dialog inside, while
        // the save is under way.
        auto window = std::make_unique<Window>();
        auto* column = new QVBoxLayout(window.get());
        int reloads = 0;
        const Obj members{{"aggregators", Arr{"WOLT"}}, {"commissions", Obj{{"WOLT", "20"}}}};
        // The tab fetches its records itself, so the same one is served as a list. No reload
        // callback can be passed in here; for this row the unchanged request count is what shows
        // that nothing was reloaded.
        if (inTab) {
            Obj record{{"id", "hc1"}, {"version", 4}, {"name", "Kwaaka"}, {"keys", Arr{}}, {"status", "ACTIVE"}};
            for (auto it = members.begin(); it != members.end(); ++it)
                record.insert(it.key(), it.value());
            f->server.on("GET", kBase + u"/hub-connections"_s, FakeResponse::json(Obj{{"items", Arr{record}}}));
            f->server.on("GET", kHubPath + u"/requests"_s, FakeResponse::json(Obj{{"items", Arr{}}}));
            column->addWidget(new PartnerSitesTab(*f->controller, true));
        } else {
            column->addWidget(new HubConnectionSettings(*f->controller, hubRecord(members), [&reloads]() -> QCoro::Task<void> {
                ++reloads;
                co_return;
            }));
        }
        const ScreenHarness h(window.get());
        FakeHold hold;
        f->server.on("PATCH", kHubPath, FakeResponse::json(Obj{}).held(hold));
        // In the tab the edit button appears after the list has been answered, hence the wait. The
        // check that follows lets the tab's own requests finish, so none of them can add to the
        // count taken later.
        QTRY_VERIFY(h.find(u"hubEdit"_s));
        QVERIFY(allAnswered(*f->controller->api().client()));
        h.press(u"hubEdit"_s);
        QTRY_VERIFY(h.find(u"saveHubSettings"_s));
        h.press(u"saveHubSettings"_s);
        QVERIFY(hold.waitForRequest());
        // Counted with the PATCH already received, so any request beyond this number was made
        // after the window closed.
        const qsizetype seen = f->server.requests().size();
        window.reset();
        hold.release();
        // The late answer has to be delivered before the checks below, or they would pass simply
        // because nothing had happened yet.
        QVERIFY(allAnswered(*f->controller->api().client()));
        QCOMPARE(reloads, 0);
        QCOMPARE(f->server.requests().size(), seen);
        QVERIFY(!visibleNamed(u"messageText"_s));
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        // The column is filled by Gallery::rows, so the pictures are taken per theme. The Gallery
        // object is made before any widget, so they are built with its theme in place.
        QFETCH(bool, dark);
        const Gallery gallery(dark, QColor(u"#2563EB"_s));
        auto f = hubFixture();
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(1024, 640);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(24, 24, 24, 24);
        // Picked to show both kinds of branch line in one picture: r1 has a number of its own, r2
        // repeats its id and shows the name alone.
        column->addWidget(new HubConnectionSettings(
            *f->controller,
            hubRecord(Obj{{"health", Obj{{"text", "Работает"}, {"state", "OK"}, {"lastRequestAt", "2026-03-05T03:07:00Z"},
                                         {"lastOrderAt", "2026-03-05T02:40:00Z"}, {"dead", 1}}},
                          {"restaurants", Arr{Obj{{"restaurantId", "r1"}, {"externalId", "KW-101"}, {"name", "Абая"}},
                                              Obj{{"restaurantId", "r2"}, {"externalId", "r2"}, {"name", "Достык"}}}},
                          {"aggregators", Arr{"WOLT", "GLOVO"}},
                          {"commissions", Obj{{"WOLT", "25.5"}, {"GLOVO", 30}}},
                          {"mismatchThreshold", "50"}}),
            {}));
        column->addStretch(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const ScreenHarness h(&window);
        QVERIFY(gallery.shoot(&window, u"integrations_hub_block"_s));
        h.press(u"hubEdit"_s);
        QTRY_VERIFY(h.find(u"hubThreshold"_s));
        h.press(u"hubAggregator-YANDEX_EDA"_s);
        // 101 is above the limit, so the dialog is pictured with an error under the field.
        typeInto(h.find<QLineEdit>(u"hubCommission-YANDEX_EDA"_s), u"101"_s);
        QVERIFY(gallery.shoot(&window, u"integrations_hub_dialog"_s));
        h.press(u"formCancel"_s);
        // Waits for the dialog's Save button to go, not for hubThreshold: this record has a
        // threshold, so the block's line of that name stays visible and the wait would never end.
        QTRY_VERIFY(!h.find(u"saveHubSettings"_s));

        const TabroSharedTask<bool> asked(askPercent(&window, u"25.50"_s, [](QString) -> QCoro::Task<void> { co_return; }));
        QTRY_VERIFY(h.find(u"commissionField"_s));
        h.find<QLineEdit>(u"commissionField"_s)->selectAll();
        typeInto(h.find<QLineEdit>(u"commissionField"_s), u"100,5"_s);
        QVERIFY(gallery.shoot(&window, u"integrations_commission_dialog"_s));
        h.press(u"formCancel"_s);
        // Cancel finishes the task a little later; waiting for it lets the dialog close before the
        // window it stands on is destroyed.
        QTRY_VERIFY(asked.isDone());
    }
};

TABRO_TEST(HubSettingsTest)
#include "hub_settings_test.moc"

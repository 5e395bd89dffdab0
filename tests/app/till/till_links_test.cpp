// The till screens kept in step with each other over the fake server: a change made in one (a
// cash operation marked in the shift's cash step or in the cash journal, a shift's cash or the
// whole shift accepted in its report or its acceptance card) is read again by the others shown
// at the same time, and the journal history of the changed shift or operation reads its events
// again.
#include "state/common/record_changes.h"
#include "test_main.h"
#include "till_fixture.h"
#include "ui/finance/till/cash_journal_screen.h"
#include "ui/finance/till/cash_operation_card.h"
#include "ui/finance/till/till_cash_ops_step.h"
#include "ui/finance/till/till_report_card.h"
#include "ui/finance/till/till_reports_screen.h"
#include "ui/finance/till/till_sessions_screen.h"
#include "ui/journal/journal_common.h"
#include "widgets/components.h"

#include <QJsonArray>

using namespace till;
using namespace Qt::StringLiterals;

namespace {
const QString kOps = b + "/cash-operations";
const QString kShift = b + "/till-sessions/s1";
const QString kShiftHistory = b + "/journal/objects/till_session/s1";
const QString kOpHistory = b + "/journal/objects/cash_operation/o1";

// A cash-out of shift s1; marked: with the accountant's "CHECKED" on top.
QJsonObject cashOut(bool marked) {
    QJsonObject op{{"id", "o1"},
                   {"number", 7},
                   {"typeName", "Инкассация"},
                   {"occurredAt", "2026-12-19T05:00:00Z"},
                   {"restaurantId", "r1"},
                   {"restaurantName", "Абая"},
                   {"createdByName", "Ким Дмитрий"},
                   {"status", "POSTED"},
                   {"direction", "OUT"},
                   {"amount", "5000.00"},
                   {"transactionType", "INTERNAL_TRANSFER"},
                   {"tillSessionId", "s1"},
                   {"tillSession", QJsonObject{{"number", 117}, {"cashierName", "Ким Дмитрий"}}}};
    if (marked)
        op.insert("checks", QJsonArray{QJsonObject{{"id", "k1"},
                                                   {"status", "CHECKED"},
                                                   {"actualAmount", "5000.00"},
                                                   {"createdByName", "Сарсенова Айгерим"},
                                                   {"createdAt", "2026-12-19T09:00:00Z"}}});
    return op;
}

QJsonObject shift(const QString& status, const QJsonObject& extra = {}) {
    const QJsonObject type{{"paymentTypeId", "t1"}, {"name", "Карта"},      {"kind", "CARD"},
                           {"net", "10000.00"},     {"payments", 3},        {"refunds", "0.00"},
                           {"refundIds", QJsonArray{}},
                           {"accounts", QJsonArray{QJsonObject{{"accountId", "fa-bank"}, {"accountName", "Банк"},
                                                               {"accountType", "BANK"}}}}};
    QJsonObject s{{"id", "s1"},
                  {"number", 117},
                  {"status", status},
                  {"restaurantId", "r1"},
                  {"businessDate", "2026-12-19"},
                  {"openedAt", "2026-12-19T03:00:00Z"},
                  {"closedAt", "2026-12-19T15:00:00Z"},
                  {"cashierName", "Ким Дмитрий"},
                  {"cashRequired", true},
                  {"closingCounted", "1200.00"},
                  {"closingExpected", "1200.00"},
                  {"closingDifference", "0.00"},
                  {"report", QJsonObject{{"salesNet", "10000.00"}, {"byType", QJsonArray{type}}}},
                  {"checks", QJsonArray{QJsonObject{{"paymentTypeId", "t1"},
                                                    {"amount", "10000.00"},
                                                    {"confirmedByName", "Ким Дмитрий"},
                                                    {"confirmedAt", "2026-12-19T05:00:00Z"}}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// The reads of the cash operations: the shift's step asks by its shift, the journal by dates.
int opReads(FakeServer& server, bool ofShift) {
    int n = 0;
    for (const FakeRequest& r : server.requests("GET", kOps))
        n += r.query.hasQueryItem("tillSessionId") == ofShift;
    return n;
}

// Several screens in one window, one above the other, each as wide as the window.
struct Screens {
    Signed s;
    QVBoxLayout* column = nullptr;
    explicit Screens(const QStringList& rights) : s(rights) {
        auto* host = new QWidget;
        column = new QVBoxLayout(host);
        column->setContentsMargins(0, 0, 0, 0);
        // Under a wide page, so that the shift's page shows its history under the report.
        s.show(host, {kWideWidthFrom - 1, 2400});
    }
    template <typename W> W* add(W* screen) {
        column->addWidget(screen, 1);
        screen->show();
        return screen;
    }
};
} // namespace

class TillLinksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A cash-out marked in one screen: the other reads it again and shows the mark, the shift's
    // report reads the shift again, and the operation's history reads its events again. The
    // screen that made the change does not read its own list again.
    void aMarkedCashOperationReachesTheOtherScreens_data() {
        QTest::addColumn<bool>("inJournal");
        QTest::newRow("marked in the shift's cash step") << false;
        QTest::newRow("marked in the cash journal's card") << true;
    }
    void aMarkedCashOperationReachesTheOtherScreens() {
        QFETCH(bool, inJournal);
        Screens w({"till.accept", "finance.transaction.create", "journal.till.view"});
        FakeServer& server = w.s.server();
        auto marked = std::make_shared<bool>(false);
        server.on("GET", kOps, [marked](const FakeRequest&) {
            return FakeResponse::json(list({cashOut(*marked)}));
        });
        server.on("POST", kOps + "/o1/checks", [marked](const FakeRequest&) {
            *marked = true;
            return FakeResponse::json(cashOut(true));
        });
        server.on("GET", kShift, FakeResponse::json(shift("CASH_ACCEPTED")));
        server.on("GET", kOpHistory, FakeResponse::json(list({})));
        server.on("GET", kShiftHistory, FakeResponse::json(list({})));

        auto* journal = w.add(new CashJournalScreen(w.s.c()));
        auto* step = w.add(new TillCashOpsStep(w.s.c(), TillCashOpsParams{.sessionId = "s1", .direction = "OUT"}));
        auto* report = w.add(new TillSessionPage(w.s.c(), TillSessionParams{.sessionId = "s1", .embedded = true}));
        QTRY_VERIFY(journal->items().has_value() && step->operations().has_value() && report->shift().has_value());
        journal->select("o1");
        QTRY_VERIFY(journal->card());
        QTRY_COMPARE(server.count("GET", kOpHistory), 1);
        QVERIFY(allAnswered(*w.s.c().api().client()));
        const int shiftReads = server.count("GET", kShift);

        if (inJournal)
            journal->card()->mark("CHECKED");
        else
            step->checkOne("o1");
        QTRY_COMPARE(server.count("POST", kOps + "/o1/checks"), 1);

        QTRY_VERIFY(step->operations()->first().checked());
        QTRY_VERIFY(journal->items() && journal->items()->first().lastCheck() == u"CHECKED"_s);
        QTRY_COMPARE(journal->card()->operation().lastCheck(), std::optional<QString>(u"CHECKED"_s));
        QTRY_COMPARE(server.count("GET", kOpHistory), 2);
        QTRY_COMPARE(server.count("GET", kShift), shiftReads + 1);
        QVERIFY(allAnswered(*w.s.c().api().client()));
        // The screen that marked it had the server's answer already; the other asked again.
        QCOMPARE(opReads(server, true), inJournal ? 2 : 1);
        QCOMPARE(opReads(server, false), inJournal ? 1 : 2);
        QVERIFY(!w.s.message() || w.s.message()->tone != PageMessage::Tone::error);
    }

    // A shift changed in one of its screens: the other one reads it again and shows its new
    // status, the shift list reads itself again, and the shift's history reads its events again.
    void aChangedShiftReachesTheOtherScreens_data() {
        QTest::addColumn<bool>("inCard");
        QTest::addColumn<QString>("status");
        QTest::newRow("accepted in the acceptance card") << true << "ACCEPTED";
        QTest::newRow("its cash accepted in the report") << false << "CASH_ACCEPTED";
    }
    void aChangedShiftReachesTheOtherScreens() {
        QFETCH(bool, inCard);
        QFETCH(QString, status);
        Screens w({"till.accept_full", "finance.transaction.create", "till.accept", "journal.till.view"});
        FakeServer& server = w.s.server();
        server.on("GET", kShift, FakeResponse::json(shift("CLOSED")));
        server.on("GET", b + "/till-sessions", FakeResponse::json(list({shift("CLOSED")})));
        server.on("GET", b + "/till-payment-checks", FakeResponse::json(list({})));
        server.on("GET", b + "/financial-accounts", FakeResponse::json(list({})));
        server.on("GET", kShiftHistory, FakeResponse::json(list({})));
        server.on("GET", kOps, FakeResponse::json(list({})));
        const QJsonObject after = shift(status, {{"cashAcceptedAt", "2026-12-19T16:00:00Z"}});
        server.on("POST", kShift + "/accept", FakeResponse::json(after));
        server.on("POST", kShift + "/cash-accept", FakeResponse::json(after));

        auto* list = w.add(new TillReportsScreen(w.s.c(), TillReportsMode::acceptance));
        auto* card = w.add(new TillReportCard(
            w.s.c(), TillReportCardParams{.sessionId = "s1", .branchName = [](const QString&) { return u"Абая"_s; }}));
        auto* report = w.add(new TillSessionPage(w.s.c(), TillSessionParams{.sessionId = "s1", .embedded = true}));
        QTRY_VERIFY(card->report().has_value() && report->shift().has_value());
        QTRY_COMPARE(server.count("GET", kShiftHistory), 1);
        QVERIFY(allAnswered(*w.s.c().api().client()));
        const int listReads = server.count("GET", b + "/till-sessions");
        QCOMPARE(listReads, 1);

        server.on("GET", kShift, FakeResponse::json(after));
        server.on("GET", b + "/till-sessions", FakeResponse::json(till::list({after})));
        QWidget* from = inCard ? static_cast<QWidget*>(card) : report;
        auto* button = from->findChild<TabroButton*>(inCard ? u"trAccept"_s : u"cashAccept"_s);
        QVERIFY(button && button->params().action);
        button->params().action();
        const QString sent = kShift + (inCard ? u"/accept"_s : u"/cash-accept"_s);
        QTRY_COMPARE(server.count("POST", sent), 1);

        QTRY_COMPARE(card->report()->status, status);
        QTRY_COMPARE(report->shift()->status, status);
        QTRY_COMPARE(server.count("GET", kShiftHistory), 2);
        QTRY_COMPARE(server.count("GET", b + "/till-sessions"), listReads + 1);
        QVERIFY(allAnswered(*w.s.c().api().client()));
        Q_UNUSED(list);
    }

    // A history reads again only for its own object, and a failed reread keeps the rows shown.
    void aHistoryRereadsOnlyItsObjectAndKeepsItsRows() {
        Screens w({"journal.till.view"});
        FakeServer& server = w.s.server();
        const QJsonObject entry{{"id", "je-1"}, {"source", "audit"}, {"date", "19.12.2026"}, {"time", "10:00"},
                                {"description", "Отметка проверки"}};
        server.on("GET", kOpHistory, FakeResponse::json(list({entry})));
        server.on("GET", b + "/journal/dictionary", FakeResponse::json(QJsonObject{}));
        auto* history = w.add(new JournalHistorySection(w.s.c(), "cash_operation", "o1"));
        QTRY_COMPARE(server.count("GET", kOpHistory), 1);
        QTRY_VERIFY(history->findChild<JournalTiles*>());
        QVERIFY(allAnswered(*w.s.c().api().client()));
        RecordChanges& changes = RecordChanges::of(w.s.c());

        changes.announce({.kind = RecordKind::cashOperation, .id = "o2", .owner = "s1"});
        changes.announce(RecordKind::tillShift, "o1", nullptr);
        QVERIFY(queuedWorkDone());
        QVERIFY(allAnswered(*w.s.c().api().client()));
        QCOMPARE(server.count("GET", kOpHistory), 1);

        server.on("GET", kOpHistory, FakeResponse::error(503, "UNAVAILABLE"));
        changes.announce({.kind = RecordKind::cashOperation, .id = "o1", .owner = "s1"});
        QTRY_COMPARE(server.count("GET", kOpHistory), 2);
        QVERIFY(allAnswered(*w.s.c().api().client()));
        QVERIFY(queuedWorkDone());
        QVERIFY(!w.s.ui.shows("journalHistoryFailed"));
        QVERIFY(history->findChild<JournalTiles*>());
    }
};

TABRO_TEST(TillLinksTest)
#include "till_links_test.moc"

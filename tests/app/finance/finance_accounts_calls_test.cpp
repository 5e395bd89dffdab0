// The money account, transaction, bank statement and reconciliation calls through the fake
// server: what each sends, how the named ones keep their keys, and how their answers are read.
#include "finance_calls.h"
#include "state/finance/account_card_records.h"
#include "state/finance/account_register_records.h"
#include "state/finance/bank_statement_records.h"
#include "state/finance/daily_expense_records.h"
#include "state/finance/posting_records.h"
#include "state/finance/reconciliation_records.h"
#include "state/finance/statement_format_records.h"
#include "test_main.h"

#include <QTest>
#include <QTimeZone>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {
using Obj = QJsonObject;
// The period used across the rows. Days go on the wire as plain dates, such as 2026-03-01, with no
// time or zone.
const QDate d1(2026, 3, 1);
const QDate d2(2026, 3, 31);
// Holds the characters that would change a path if sent as they are. The rows expect
// "a%2F..%2Fb%3Fc", so the id stays one path segment and starts no query.
const QString oddId = QStringLiteral("a/../b?c");
// 27 bytes: 12 for the first line and 15 for the second, line ends included. Base64 turns each 3
// bytes into 4 characters, hence the 36 in the upload's operation name.
const QByteArray statementBytes("date;amount\n2026-03-01;100\n");

// One row for each call: its name, the call, then the method, path and query expected. After these
// may come the body, the name of the operation the key is kept under, and last a key given by the
// caller. Both table tests run over this list, so a new call needs only a row here. A restaurantId
// of r2 in a query is the fixture's current branch, filled in when the call asks for neither
// another branch nor the network.
const QList<FinanceWire>& accountRows() {
    static const QList<FinanceWire> rows{
        {"accounts of the branch by default", [](FinanceApi& f) { awaitTask(f.accounts()); }, "GET",
         "/financial-accounts", "restaurantId=r2"},
        {"accounts of the network", [](FinanceApi& f) { awaitTask(f.accounts(true)); }, "GET",
         "/financial-accounts", ""},
        {"createAccount",
         [](FinanceApi& f) {
             // Has no operation name in its row, unlike the calls below that keep a key for
             // repeats.
             awaitTask(f.createAccount({.type = "PETTY_CASH", .name = "Подотчёт", .holderUserId = "u7"}));
         },
         "POST", "/financial-accounts", "",
         Obj{{"type", "PETTY_CASH"}, {"name", "Подотчёт"}, {"holderUserId", "u7"}}},
        {"accountEntries of an odd id", [](FinanceApi& f) { awaitTask(f.accountEntries(oddId)); }, "GET",
         "/financial-accounts/a%2F..%2Fb%3Fc/entries", ""},
        {"moneyCounts", [](FinanceApi& f) { awaitTask(f.moneyCounts("a1")); }, "GET",
         "/financial-accounts/a1/counts", ""},
        {"countMoney",
         [](FinanceApi& f) {
             // Amounts leave with two decimals: 1000 as "1000.00" and 990.5 as "990.50". The
             // operation name is made of the account and both amounts, so a count with another
             // figure is an operation of its own, while a changed reason alone is not.
             awaitTask(f.countMoney("a1", {.seenBalance = Money::parse("1000"),
                                           .countedAmount = Money::parse("990.5"),
                                           .reason = "пересчёт",
                                           .categoryId = "mc1"}));
         },
         "POST", "/financial-accounts/a1/counts", "",
         Obj{{"seenBalance", "1000.00"},
             {"countedAmount", "990.50"},
             {"reason", "пересчёт"},
             {"categoryId", "mc1"}},
         "money-count:a1:1000.00:990.50"},
        {"arrivals", [](FinanceApi& f) { awaitTask(f.arrivals("a1", {.from = d1, .to = d2})); }, "GET",
         "/financial-accounts/a1/arrivals", "from=2026-03-01&to=2026-03-31"},
        {"accountRegister with a blank search",
         [](FinanceApi& f) { awaitTask(f.accountRegister("a1", {.from = d1, .to = d2, .search = "   "})); },
         "GET", "/financial-accounts/a1/register", "from=2026-03-01&to=2026-03-31"},
        {"accountRegister with two kinds in reverse order",
         [](FinanceApi& f) {
             // The kinds are given as TRANSFER, EXPENSE but sent as EXPENSE, TRANSFER, joined by
             // an encoded comma. The search loses its outer spaces before it is encoded; in the
             // row above, one of spaces only is left out of the query.
             awaitTask(f.accountRegister(
                 "a1", {.from = d1, .to = d2, .kinds = {"TRANSFER", "EXPENSE"}, .search = " Аренда "}));
         },
         "GET", "/financial-accounts/a1/register",
         "from=2026-03-01&to=2026-03-31&kind=EXPENSE%2CTRANSFER&q=%D0%90%D1%80%D0%B5%D0%BD%D0%B4%D0%B0"},
        {"registerEntry",
         [](FinanceApi& f) {
             // The caller brings the key here, so the operation name is empty and "key-r" is
             // expected as it stands. The opening flag picks the field an allocation's id goes
             // into: documentId for d1, openingLineId for o1.
             awaitTask(f.registerEntry(
                 "a1",
                 {.date = d1,
                  .direction = "OUT",
                  .amount = Money::parse("500"),
                  .supplierId = "sp1",
                  .allocations = {{.id = "d1", .amount = Money::parse("500")},
                                  {.id = "o1", .opening = true, .amount = Money::parse("20")}},
                  .comment = "оплата"},
                 "key-r"));
         },
         "POST", "/financial-accounts/a1/register-entries", "",
         Obj{{"date", "2026-03-01"},
             {"direction", "OUT"},
             {"amount", "500.00"},
             {"supplierId", "sp1"},
             {"allocations", QJsonArray{Obj{{"documentId", "d1"}, {"amount", "500.00"}},
                                        Obj{{"openingLineId", "o1"}, {"amount", "20.00"}}}},
             {"comment", "оплата"}},
         "", "key-r"},
        {"pettyCashHolders", [](FinanceApi& f) { awaitTask(f.pettyCashHolders("r1")); }, "GET",
         "/restaurants/r1/till-employees", ""},
        {"transactions without deleted", [](FinanceApi& f) { awaitTask(f.transactions()); }, "GET",
         "/financial-transactions", "restaurantId=r2"},
        {"transactions with all",
         [](FinanceApi& f) {
             // Asking for the network drops the restaurantId that the row above gets by default.
             // The flags appear in the query only when they are set.
             awaitTask(f.transactions({.type = "EXPENSE",
                                       .status = "POSTED",
                                       .unclassified = true,
                                       .from = d1,
                                       .to = d2,
                                       .deleted = true,
                                       .network = true}));
         },
         "GET", "/financial-transactions",
         "type=EXPENSE&status=POSTED&unclassified=true&from=2026-03-01&to=2026-03-31&deleted=true"},
        {"expensesOf", [](FinanceApi& f) { awaitTask(f.expensesOf({.from = d1, .to = d2})); }, "GET",
         "/financial-transactions", "restaurantId=r2&type=EXPENSE&from=2026-03-01&to=2026-03-31"},
        {"financialTransaction", [](FinanceApi& f) { awaitTask(f.financialTransaction("t1")); }, "GET",
         "/financial-transactions/t1", ""},
        {"saveTransaction",
         [](FinanceApi& f) {
             // An empty comment is sent as an empty string, which differs from not giving one:
             // fields left unset don't appear in the body. The operation is named by the
             // transaction alone, whatever the changes are.
             awaitTask(f.saveTransaction(
                 "t1", {.amount = Money::parse("12"), .comment = "", .reason = "опечатка"}));
         },
         "POST", "/financial-transactions/t1/save", "",
         Obj{{"amount", "12.00"}, {"comment", ""}, {"reason", "опечатка"}}, "money-save:t1"},
        {"postTransaction", [](FinanceApi& f) { awaitTask(f.postTransaction("t1")); }, "POST",
         "/financial-transactions/t1/post", "", Obj{}, "money-post:t1"},
        {"unpostTransaction", [](FinanceApi& f) { awaitTask(f.unpostTransaction("t1")); }, "POST",
         "/financial-transactions/t1/unpost", "", Obj{}, "money-unpost:t1"},
        {"cancelTransaction", [](FinanceApi& f) { awaitTask(f.cancelTransaction("t1", "дубль")); }, "POST",
         "/financial-transactions/t1/cancel", "", Obj{{"reason", "дубль"}}},
        {"deleteTransaction", [](FinanceApi& f) { awaitTask(f.deleteTransaction("t1", "дубль")); }, "POST",
         "/financial-transactions/t1/delete", "", Obj{{"reason", "дубль"}}, "money-delete:t1"},
        {"restoreTransaction", [](FinanceApi& f) { awaitTask(f.restoreTransaction("t1")); }, "POST",
         "/financial-transactions/t1/restore", "", Obj{}, "money-restore:t1"},
        {"reverseTransaction", [](FinanceApi& f) { awaitTask(f.reverseTransaction("t1", "ошибка")); }, "POST",
         "/financial-transactions/t1/reverse", "", Obj{{"reason", "ошибка"}}},
        {"classifyTransaction", [](FinanceApi& f) { awaitTask(f.classifyTransaction("t1", "mc1")); }, "POST",
         "/financial-transactions/t1/classify", "", Obj{{"categoryId", "mc1"}}},
        {"postings", [](FinanceApi& f) { awaitTask(f.postings("t1")); }, "GET",
         "/financial-transactions/t1/postings", ""},
        {"transactionRevisions", [](FinanceApi& f) { awaitTask(f.transactionRevisions("t1")); }, "GET",
         "/financial-transactions/t1/revisions", ""},
        {"createExpense of the network",
         [](FinanceApi& f) {
             // With no restaurantId given, none is sent: the expense belongs to the network. The
             // current branch is not filled in here as it is for the lists.
             awaitTask(f.createExpense(
                 {.fromAccountId = "a1", .amount = Money::parse("300"), .categoryId = "mc1"}));
         },
         "POST", "/financial-transactions/expenses", "",
         Obj{{"fromAccountId", "a1"}, {"amount", "300.00"}, {"categoryId", "mc1"}}, "expense"},
        {"createExpense of a branch",
         [](FinanceApi& f) {
             // The empty documentRef is left out of the body, unlike the empty comment of
             // saveTransaction above. The operation name is plain "expense" for every expense; how
             // two different ones are still told apart is tested further down.
             awaitTask(f.createExpense({.fromAccountId = "a1",
                                        .amount = Money::parse("300"),
                                        .categoryId = "mc1",
                                        .restaurantId = "r1",
                                        .counterparty = "ТОО Свет",
                                        .documentRef = "",
                                        .comment = "свет"}));
         },
         "POST", "/financial-transactions/expenses", "",
         Obj{{"fromAccountId", "a1"},
             {"amount", "300.00"},
             {"categoryId", "mc1"},
             {"restaurantId", "r1"},
             {"counterparty", "ТОО Свет"},
             {"comment", "свет"}},
         "expense"},
        {"transfer",
         [](FinanceApi& f) {
             // The comment isn't given but is sent all the same, as an empty string.
             awaitTask(
                 f.transfer({.fromAccountId = "a1", .toAccountId = "a2", .amount = Money::parse("5000")}));
         },
         "POST", "/financial-transactions/transfers", "",
         Obj{{"fromAccountId", "a1"}, {"toAccountId", "a2"}, {"amount", "5000.00"}, {"comment", ""}},
         "transfer"},
        {"adjustment",
         [](FinanceApi& f) {
             // Account, direction and amount name the operation, the amount in its two-decimal
             // form: 1.5 becomes 1.50. The reason is not part of the name.
             awaitTask(f.adjustment(
                 {.accountId = "a1", .direction = "IN", .amount = Money::parse("1.5"), .reason = "остаток"}));
         },
         "POST", "/financial-transactions/adjustments", "",
         Obj{{"accountId", "a1"}, {"direction", "IN"}, {"amount", "1.50"}, {"reason", "остаток"}},
         "adjustment:a1:IN:1.50"},
        {"settlement from the arrivals panel",
         [](FinanceApi& f) {
             // The operation name holds the two accounts, the gross and the commission, but
             // neither the dates nor the document. Settlements that differ only in those share a
             // name until one is answered.
             awaitTask(f.settlement({.clearingAccountId = "ac1",
                                     .bankAccountId = "b1",
                                     .gross = Money::parse("10000"),
                                     .commission = Money::parse("150"),
                                     .documentRef = "п/п 7",
                                     .occurredAt = d2,
                                     .periodFrom = d1,
                                     .periodTo = d2,
                                     .commissionCategoryId = "mc9"}));
         },
         "POST", "/financial-transactions/settlements", "",
         Obj{{"clearingAccountId", "ac1"},
             {"bankAccountId", "b1"},
             {"gross", "10000.00"},
             {"commission", "150.00"},
             {"documentRef", "п/п 7"},
             {"occurredAt", "2026-03-31"},
             {"periodFrom", "2026-03-01"},
             {"periodTo", "2026-03-31"},
             {"commissionCategoryId", "mc9"}},
         "settlement:ac1:b1:10000.00:150.00"},
        {"settlementCommissionCategory", [](FinanceApi& f) { awaitTask(f.settlementCommissionCategory()); },
         "GET", "/company-settings", ""},
        {"setSettlementCommissionCategory to none",
         [](FinanceApi& f) { awaitTask(f.setSettlementCommissionCategory(std::nullopt)); }, "PATCH",
         "/company-settings", "", Obj{{"settlementCommissionCategoryId", QJsonValue()}}},
        {"statements", [](FinanceApi& f) { awaitTask(f.statements("b1")); }, "GET",
         "/financial-accounts/b1/statements", ""},
        {"uploadStatement",
         [](FinanceApi& f) {
             // The file goes inside the JSON body as Base64. The operation name has the account,
             // the length of that Base64 text and the file name, and nothing of the content
             // itself.
             awaitTask(f.uploadStatement(
                 "b1", {.fileName = "март.csv", .bytes = statementBytes, .formatId = "sf1"}));
         },
         "POST", "/financial-accounts/b1/statements", "",
         Obj{{"fileName", "март.csv"},
             {"contentBase64", QString::fromLatin1(statementBytes.toBase64())},
             {"formatId", "sf1"}},
         "statement:b1:36:март.csv"},
        {"statement", [](FinanceApi& f) { awaitTask(f.statement("bs1")); }, "GET", "/bank-statements/bs1",
         ""},
        {"statementLine match of an odd id",
         [](FinanceApi& f) {
             // The id is encoded in the path but stands unencoded in the operation name, which is
             // not part of the address.
             awaitTask(f.statementLine(oddId, "match", Obj{{"transactionId", "t1"}}));
         },
         "POST", "/bank-statement-lines/a%2F..%2Fb%3Fc/match", "", Obj{{"transactionId", "t1"}},
         "statement-line:a/../b?c:match"},
        {"statementLine reopen", [](FinanceApi& f) { awaitTask(f.statementLine("l1", "reopen")); }, "POST",
         "/bank-statement-lines/l1/reopen", "", Obj{}, "statement-line:l1:reopen"},
        {"statementFormats", [](FinanceApi& f) { awaitTask(f.statementFormats()); }, "GET",
         "/bank-statement-formats", ""},
        {"saveStatementFormat new",
         [](FinanceApi& f) {
             // Without an id the format is created with POST; with one, as in the next row, it is
             // changed with PATCH. Columns left unset are sent as null instead of being left out,
             // and since 0 is a real column, dateColumn 0 must not be taken for unset. The active
             // flag is true unless given.
             awaitTask(f.saveStatementFormat(std::nullopt, {.name = "Халык",
                                                            .encoding = "UTF-8",
                                                            .delimiter = ";",
                                                            .skipRows = 1,
                                                            .dateFormat = "dd.MM.yyyy",
                                                            .decimalComma = true,
                                                            .dateColumn = 0,
                                                            .amountColumn = 3}));
         },
         "POST", "/bank-statement-formats", "",
         Obj{{"name", "Халык"},
             {"encoding", "UTF-8"},
             {"delimiter", ";"},
             {"skipRows", 1},
             {"dateFormat", "dd.MM.yyyy"},
             {"decimalComma", true},
             {"dateColumn", 0},
             {"amountColumn", 3},
             {"inColumn", QJsonValue()},
             {"outColumn", QJsonValue()},
             {"purposeColumn", QJsonValue()},
             {"counterpartyColumn", QJsonValue()},
             {"taxIdColumn", QJsonValue()},
             {"docNoColumn", QJsonValue()},
             {"active", true}}},
        {"saveStatementFormat existing",
         [](FinanceApi& f) { awaitTask(f.saveStatementFormat("sf1", {.name = "Каспи", .active = false})); },
         "PATCH", "/bank-statement-formats/sf1", ""},
        {"reconciliations", [](FinanceApi& f) { awaitTask(f.reconciliations({.status = "OPEN", .to = d2})); },
         "GET", "/reconciliations", "restaurantId=r2&status=OPEN&to=2026-03-31"},
        {"reconciliations of the network",
         [](FinanceApi& f) { awaitTask(f.reconciliations({.network = true})); }, "GET", "/reconciliations",
         ""},
        {"openReconciliation", [](FinanceApi& f) { awaitTask(f.openReconciliation(d1)); }, "POST",
         "/reconciliations", "", Obj{{"restaurantId", "r2"}, {"businessDate", "2026-03-01"}}},
        {"openReconciliation of the network",
         [](FinanceApi& f) { awaitTask(f.openReconciliation(d1, true)); }, "POST", "/reconciliations", "",
         Obj{{"businessDate", "2026-03-01"}}},
        {"reconciliation", [](FinanceApi& f) { awaitTask(f.reconciliation("rc1")); }, "GET",
         "/reconciliations/rc1", ""},
        {"enterActual", [](FinanceApi& f) { awaitTask(f.enterActual("rc1", "ln1", Money::parse("7"))); },
         "PUT", "/reconciliations/rc1/lines/ln1/actual", "", Obj{{"actual", "7.00"}}},
        {"enterActual with a comment",
         [](FinanceApi& f) { awaitTask(f.enterActual("rc1", "ln1", Money::parse("7"), "сверено")); }, "PUT",
         "/reconciliations/rc1/lines/ln1/actual", "", Obj{{"actual", "7.00"}, {"comment", "сверено"}}},
        {"explainVariance",
         [](FinanceApi& f) {
             // Sends both texts to one line of the reconciliation, so the path carries the ids of
             // both, the reconciliation's first.
             awaitTask(
                 f.explainVariance("rc1", "ln1", {.explanation = "инкассация", .documentRef = "акт 3"}));
         },
         "POST", "/reconciliations/rc1/lines/ln1/explain", "",
         Obj{{"explanation", "инкассация"}, {"documentRef", "акт 3"}}},
        {"investigate", [](FinanceApi& f) { awaitTask(f.investigate("rc1", "ln1")); }, "GET",
         "/reconciliations/rc1/lines/ln1/operations", ""},
        {"refreshSystem", [](FinanceApi& f) { awaitTask(f.refreshSystem("rc1")); }, "POST",
         "/reconciliations/rc1/refresh", "", Obj{}},
        {"closeReconciliation", [](FinanceApi& f) { awaitTask(f.closeReconciliation("rc1")); }, "POST",
         "/reconciliations/rc1/close", "", Obj{}},
    };
    return rows;
}
} // namespace

class FinanceAccountsCallsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Takes the table row by row, comparing the request each call sends with the one written
    // beside it.
    void eachCallSendsWhatItsRowSays() { checkFinanceWire(accountRows()); }

    // Uses the same table for the keys, so an operation name in a row is checked here without a
    // test of its own.
    void namedCallsKeepTheirKeysUntilAnswered() { checkFinanceOnce(accountRows()); }

    // While an expense's answer is lost, the same expense again (from another form, as after
    // closing one) goes under its first key, and another expense meanwhile is an operation of
    // its own; once answered, the same expense again is a new one.
    void theSameExpenseKeepsItsKeyUntilAnswered() {
        const auto f = financeFixture(kFinanceRights);
        const QString path = kFinanceBase + "/financial-transactions/expenses";
        // The request reaches the server but its answer is lost. The caller can't know whether the
        // expense was recorded, which is why its key has to be kept for the repeat.
        f->server.on("POST", path, FakeResponse::dropped());
        FinanceApi api(*f->controller);
        const Expense expense{.fromAccountId = "a1", .amount = Money::parse("300"), .categoryId = "mc1"};
        // Differs from the first expense in the amount only, which is enough to make it another
        // operation.
        Expense other = expense;
        other.amount = Money::parse("400");
        QVERIFY_THROWS_EXCEPTION(OfflineException, awaitTask(api.createExpense(expense)));
        // The key of the unanswered request; the three sends that follow are compared with it.
        const QByteArray firstKey = f->server.requests("POST", path).last().header("Idempotency-Key");
        f->server.on("POST", path, FakeResponse::json(Obj{{"id", "t2"}}));
        // A success of the other expense must not clear the key still waiting for the first one.
        // The repeat below would show it.
        QCOMPARE(awaitTask(api.createExpense(other)).id, u"t2"_s);
        QVERIFY(f->server.requests("POST", path).last().header("Idempotency-Key") != firstKey);
        f->server.on("POST", path, FakeResponse::json(Obj{{"id", "t1"}}));
        // The same expense built from equal fields finds its first key again, so a server that had
        // already recorded it could answer without recording it twice.
        QCOMPARE(awaitTask(api.createExpense(expense)).id, u"t1"_s);
        QCOMPARE(f->server.requests("POST", path).last().header("Idempotency-Key"), firstKey);
        // The answer above ended the first operation. Equal fields now mean a second, separate
        // expense, which must not be taken for a repeat.
        awaitTask(api.createExpense(expense));
        QVERIFY(f->server.requests("POST", path).last().header("Idempotency-Key") != firstKey);
    }

    // Two files of one name and Base64 length share one operation until the first is taken.
    void uploadsOfOneNameAndLengthShareAKeyUntilTaken() {
        const auto f = financeFixture(kFinanceRights);
        const QString path = kFinanceBase + "/financial-accounts/b1/statements";
        FinanceApi api(*f->controller);
        // Both files have the same name and 6 bytes, so 8 characters of Base64. Their operation
        // names are therefore equal though their contents differ.
        const StatementFile one{.fileName = "март.csv", .bytes = "aaa;1\n"};
        const StatementFile other{.fileName = "март.csv", .bytes = "bbb;2\n"};
        // A 503 leaves the operation open just as a lost answer does, so its key is kept.
        f->server.on("POST", path, FakeResponse::error(503, "UNAVAILABLE"));
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(api.uploadStatement("b1", one)));
        const QByteArray key = f->server.requests("POST", path).last().header("Idempotency-Key");
        f->server.on("POST", path, FakeResponse::json(Obj{{"id", "bs1"}}));
        // The other file goes out under the first one's key, because the name and length are all
        // the operation name has to tell them by.
        awaitTask(api.uploadStatement("b1", other));
        QCOMPARE(f->server.requests("POST", path).last().header("Idempotency-Key"), key);
        // The upload above was accepted, which closes the operation; the very same file now gets a
        // new key.
        awaitTask(api.uploadStatement("b1", other));
        QVERIFY(f->server.requests("POST", path).last().header("Idempotency-Key") != key);
    }

    void anUnknownLineActionSendsNothing() {
        const auto f = financeFixture(kFinanceRights);
        // Signing in has already sent requests, so the count is compared with this one and not
        // with zero.
        const qsizetype before = f->server.requests().size();
        // The action becomes the last part of the path, so it must be a known name exactly as
        // written: a wrong case, an empty one or one with a path inside is refused.
        for (const QString action : {"delete", "", "match/../post", "MATCH"})
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                     awaitTask(FinanceApi(*f->controller).statementLine("l1", action)));
        // The refusal comes before anything is sent, not from the server's answer.
        QCOMPARE(f->server.requests().size(), before);
    }

    void answers() {
        const auto f = financeFixture(kFinanceRights);
        FinanceApi api(*f->controller);
        // Three people: one with a user id, one without the field and one with it set to null. Two
        // holders come back, the first of them u1.
        f->server.on(
            "GET", kFinanceBase + "/restaurants/r1/till-employees",
            FakeResponse::json(
                Obj{{"items", QJsonArray{Obj{{"userId", "u1"}, {"name", "Жанар"}}, Obj{{"name", "Без входа"}},
                                         Obj{{"userId", QJsonValue()}, {"name", "Пусто"}}}}}));
        const QList<PettyCashHolder> holders = awaitTask(api.pettyCashHolders("r1"));
        QCOMPARE(holders.size(), 2);
        QCOMPARE(holders[0].userId, u"u1"_s);

        // A 7 in place of an object fails the whole answer with FormatException; the good entry
        // beside it is not returned on its own.
        f->server.on("GET", kFinanceBase + "/restaurants/r1/till-employees",
                     FakeResponse::json(Obj{{"items", QJsonArray{Obj{{"userId", "u1"}}, 7}}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(api.pettyCashHolders("r1")));

        const QString settings = kFinanceBase + "/company-settings";
        // Set and then null: a null category is read as no value, the same null that
        // setSettlementCommissionCategory sends to clear it.
        f->server.on("GET", settings, FakeResponse::json(Obj{{"settlementCommissionCategoryId", "mc9"}}));
        QCOMPARE(awaitTask(api.settlementCommissionCategory()).value_or(QString()), u"mc9"_s);
        f->server.on("GET", settings,
                     FakeResponse::json(Obj{{"settlementCommissionCategoryId", QJsonValue()}}));
        QVERIFY(!awaitTask(api.settlementCommissionCategory()).has_value());
    }

    // The calls hand back their answers read into records; one whose answer nobody reads still
    // fails on a refusal.
    void answersAsRecords() {
        const auto f = financeFixture(kFinanceRights);
        FinanceApi api(*f->controller);
        // The amount and the order id come as JSON numbers here and are still read as text: 1500.5
        // as "1500.5" and 77 as "77".
        f->server.on("GET", kFinanceBase + "/financial-transactions/t1",
                     FakeResponse::json(Obj{{"id", "t1"}, {"amount", 1500.5}, {"orderId", 77}}));
        const MoneyTransaction t = awaitTask(api.financialTransaction("t1"));
        QCOMPARE(t.id, u"t1"_s);
        QCOMPARE(t.amount, std::optional(u"1500.5"_s));
        QCOMPARE(t.orderId, std::optional(u"77"_s));

        f->server.on("POST", kFinanceBase + "/reconciliations/rc1/close",
                     FakeResponse::json(Obj{
                         {"id", "rc1"}, {"status", "CLOSED"}, {"lines", QJsonArray{Obj{{"id", "ln1"}}}}}));
        // Closing hands back the whole reconciliation as the server now has it, status and lines
        // included, so a caller can show it without another read.
        const Reconciliation closed = awaitTask(api.closeReconciliation("rc1"));
        QVERIFY(closed.closed());
        QCOMPARE(closed.lines.size(), 1);

        f->server.on("GET", kFinanceBase + "/financial-accounts/b1/statements",
                     FakeResponse::json(Obj{{"items", QJsonArray{Obj{{"id", "bs1"}}, Obj{{"id", "bs2"}}}}}));
        // The list is unwrapped from "items" with its order kept, so bs2 stays second.
        const QList<BankStatement> statements = awaitTask(api.statements("b1"));
        QCOMPARE(statements.size(), 2);
        QCOMPARE(statements[1].id, u"bs2"_s);

        // Stands for the calls whose answer is not read. The refusal must still come out of the
        // awaited task, or a deposit the server turned down would pass for a made one.
        f->server.on("POST", kFinanceBase + "/restaurants/r1/safe-deposits",
                     FakeResponse::error(409, "ACCOUNT_CLOSED", "счёт закрыт"));
        QVERIFY_THROWS_EXCEPTION(
            ApiException, awaitTask(api.safeDeposit("r1", {.amount = u"100"_s, .reason = u"сдача"_s})));
    }
};

TABRO_TEST(FinanceAccountsCallsTest)
#include "finance_accounts_calls_test.moc"

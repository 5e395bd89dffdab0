// The till shift acceptance card against the fake server: what the status, the rights, the cash
// and the types decide is shown, enabled and sent; the allocations of a type; the keys of its
// confirmation; bulk confirmation; split lines; receipts; an acceptance already recorded; and
// the card closed while its requests run.
#include "kit_test_theme.h"
#include "state/common/rights_table.h"
#include "test_main.h"
#include "till_fixture.h"
#include "ui/finance/till/till_report_card.h"
#include "widgets/components.h"
#include "widgets/screen_parts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

using namespace till;

namespace {
// The accept, confirm, operations and reload requests in these tests are made by appending to this
// path, so its id has to agree with the "s1" in record() and in the card's sessionId.
const QString kShift = b + "/till-sessions/s1";

// An entry of a payment type's "accounts" list. Its type decides whether the card offers a choice:
// a single BANK account is choosable, while a cash register or several accounts stay as they are.
QJsonObject bound(const QString& id, const QString& name, const QString& type) {
    return {{"accountId", id}, {"accountName", name}, {"accountType", type}};
}

// The id doubles as the name, so the success message for t1 reads «t1». With payments at 0 the
// type has no receipts and its toggle is off.
QJsonObject payType(const QString& id, const QString& net, const QJsonArray& accounts, const QString& kind = "CARD",
                    int payments = 3) {
    return {{"paymentTypeId", id}, {"name", id},         {"kind", kind},          {"net", net},
            {"payments", payments}, {"refunds", "0.00"}, {"accounts", accounts}, {"refundIds", QJsonArray{}}};
}

// The same amount serves as the confirmed sum and as its single allocation, so the two can't
// disagree. A shortfall is made by passing less than the type's net: 5999.99 against 6000.00 shows
// as −0,01.
QJsonObject typeCheck(const QString& id, const QString& amount) {
    return {{"paymentTypeId", id},
            {"amount", amount},
            {"confirmedByName", "Ким Дмитрий"},
            {"confirmedAt", "2026-12-19T05:00:00Z"},
            {"allocations", QJsonArray{QJsonObject{{"accountName", "Банк"}, {"amount", amount}}}}};
}

const QJsonArray kBank{bound("fa-bank", "Банк", "BANK")};
const QJsonArray kCash{bound("fa-cash", "Касса", "CASH_REGISTER")};
const QJsonArray kMany{bound("fa-acq", "Эквайринг", "ACQUIRING_CLEARING"), bound("fa-agg", "Агрегаторы", "AGGREGATOR_CLEARING")};

// Builds the shift as the server would answer it. salesNet stays 10000.00 whatever types are
// passed, which is why most tests use types adding up to that sum; a test that reads the footer
// difference must keep to it.
QJsonObject record(const QString& status, const QJsonArray& types, const QJsonArray& checks = {},
                   const QJsonObject& extra = {}) {
    QJsonObject s{{"id", "s1"},
                  {"number", 117},
                  {"status", status},
                  {"restaurantId", "r1"},
                  {"businessDate", "2026-12-19"},
                  {"openedAt", "2026-12-19T03:00:00Z"},
                  {"closedAt", "2026-12-19T15:00:00Z"},
                  {"cashierName", "Иванова Айгерим Сериковна"},
                  {"closingCounted", "1200.00"},
                  {"closingExpected", "1200.00"},
                  {"closingDifference", "0.00"},
                  {"report", QJsonObject{{"salesNet", "10000.00"}, {"byType", types}}},
                  {"checks", checks}};
    // insert() replaces a value already under the key, so extra can override a default as well as
    // add to it: the open row turns closedAt into null, and acceptance() turns closingDifference
    // from 0.00 into -150.00.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// The mix matters to the account lists: one ordinary bank, one account named through displayName
// alone, one closed, and one cash register. splitLines() counts three choices for a type whose own
// account is not here, so a new active account can change that count.
QList<TillAccount> accounts() {
    return {TillAccount{.id = "fa-bank", .name = "Банк", .type = "BANK", .status = "ACTIVE"},
            TillAccount{
                .id = "fa-acq", .displayName = "Эквайринг", .type = "ACQUIRING_CLEARING", .status = "ACTIVE"},
            TillAccount{.id = "fa-old", .name = "Старый", .type = "BANK", .status = "CLOSED"},
            TillAccount{.id = "fa-cash", .name = "Касса", .type = "CASH_REGISTER", .status = "ACTIVE"}};
}

// The full set can take the cash and the shift together. kMoney lacks both accept rights, so with
// cash still waiting its holder sees the footer but gets no button.
const QStringList kFull{"till.accept_full", "finance.transaction.create", "till.accept"};
const QStringList kMoney{"finance.transaction.create"};

// The footer line's text without its markup.
QString plain(QString html) {
    return html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
}

// A card over the fake server's record of s1.
struct Card {
    // A Card must stay where it was built, because the onChanged callback keeps its this pointer
    // to count calls in changed. card is a plain pointer that closedMidway() deletes itself; after
    // that it dangles, while s and the request log remain usable.
    Signed s;
    TillReportCard* card = nullptr;
    int changed = 0;
    Card(const QStringList& rights, const QJsonObject& shift, QSize size = {900, 1400}) : s(rights) {
        // The answer has to be registered before the card is shown, since the card reads the shift
        // on its own as soon as it stands.
        s.server().on("GET", kShift, FakeResponse::json(shift));
        card = s.show(new TillReportCard(s.c(), TillReportCardParams{.sessionId = "s1",
                                                                      .accounts = accounts(),
                                                                      .branchName = [](const QString&) {
                                                                          return QStringLiteral("Абая");
                                                                      },
                                                                      .onChanged = [this]() -> QCoro::Task<void> {
                                                                          ++changed;
                                                                          return doneTask();
                                                                      }}),
                      size);
        // QTRY_VERIFY leaves its enclosing function with a plain return on failure. Inside this
        // lambda that ends the wait alone, so a card that never loads is recorded as a failure and
        // the test body still goes on.
        [&] { QTRY_VERIFY(card->report().has_value()); }();
    }
    QString confirmPath(const QString& type) const { return kShift + "/payment-types/" + type + "/confirm"; }
    // Reads the fake server's log and not the card, so it still works after the card is deleted.
    // Requests pile up through a test; compare with an earlier size when a path is called again.
    QList<FakeRequest> confirms(const QString& type) const { return s.f->server.requests("POST", confirmPath(type)); }
};
} // namespace

// Each test builds a fresh Card with its own rights and shift record, then drives it through
// widget keys and reads the result from the widgets, the card's drafts and the server's log. The
// application strings are shared between tests, so a test that changes them must put them back.
class TillReportCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What status, rights, cash and types decide: the flags, and what the card shows and sends.
    void gating_data() {
        // stepped covers the steps and the footer together. button says whether accept is shown
        // and mayAccept whether it is enabled, so a row can have the first without the second.
        // footer is compared just for stepped rows and sent just where mayAccept holds; elsewhere
        // they are fillers.
        QTest::addColumn<QJsonObject>("shift");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("stepped");
        QTest::addColumn<bool>("button");
        QTest::addColumn<bool>("mayAccept");
        QTest::addColumn<bool>("cashSection");
        QTest::addColumn<bool>("comment");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<QJsonObject>("sent");
        // 6000.00 and 4000.00 make up the 10000.00 of salesNet, so with both confirmed in full the
        // difference is zero.
        const QJsonArray two{payType("t1", "6000.00", kBank), payType("t2", "4000.00", kCash, "CASH")};
        const QJsonArray both{typeCheck("t1", "6000.00"), typeCheck("t2", "4000.00")};
        const QJsonObject cash{{"cashRequired", true}};
        // A copy: cash keeps its missing cashAcceptedAt, so the rows can tell cash still due from
        // cash already taken.
        QJsonObject accepted = cash;
        accepted.insert("cashAcceptedAt", "2026-12-19T16:00:00Z");
        // closedAt is overridden with null, which is what makes the closing time read as still
        // running.
        QTest::newRow("open: no steps, no footer, no cash")
            << record("OPEN", two, {}, {{"closedAt", QJsonValue()}}) << kFull << false << false << false << false
            << false << "" << QJsonObject();
        // The cash section is expected here although the record has no cashRequired, so an
        // accepted shift shows its cash regardless. The footer is gone because nothing is left to
        // do.
        QTest::newRow("accepted with a comment: read-only comment")
            << record("ACCEPTED", two, both, {{"acceptedByName", "Ким Дмитрий"}, {"acceptedAt", "2026-12-19T17:00:00Z"},
                                             {"acceptComment", "Сверили"}})
            << kFull << false << false << false << true << true << "" << QJsonObject();
        // Both types are confirmed, so the cash is the one thing in the way. This user can't take
        // it, hence no button and a footer naming who is awaited.
        QTest::newRow("money right, cash waiting: no button, no comment")
            << record("CLOSED", two, both, cash) << kMoney << true << false << false << true << false
            << "Разница 0\u00a0₸ · Ждёт приёма наличных администратором" << QJsonObject();
        // The same shift as the row above with wider rights: one request accepts cash and shift.
        // The counted amount is prefilled from closingCounted, so 1200.00 is sent with nothing
        // typed, and no comment key is sent.
        QTest::newRow("full acceptor, cash with the shift")
            << record("CLOSED", two, both, cash) << kFull << true << true << true << true << false
            << "Разница 0\u00a0₸" << QJsonObject{{"countedAmount", "1200.00"}};
        // The button is shown but disabled. The difference is still 0 because unconfirmed types
        // are reported by their count, not as a shortage.
        QTest::newRow("two unconfirmed")
            << record("CASH_ACCEPTED", two, {}, accepted) << kFull << true << true << false << true << true
            << "Разница 0\u00a0₸ · Не проверено типов: 2" << QJsonObject();
        // 5999.99 + 4000.00 = 9999.99 against 10000.00 gives −0,01. A gap of one hundredth is
        // enough to keep the button disabled even though both types are confirmed.
        QTest::newRow("confirmed short of net")
            << record("CASH_ACCEPTED", two, QJsonArray{typeCheck("t1", "5999.99"), typeCheck("t2", "4000.00")}, accepted)
            << kFull << true << true << false << true << true << "Разница −0,01\u00a0₸" << QJsonObject();
        // With the cash already accepted the body has no countedAmount. The comment is typed with
        // spaces around it and must arrive trimmed.
        QTest::newRow("all confirmed, cash accepted: the comment goes")
            << record("CASH_ACCEPTED", two, both, accepted) << kFull << true << true << true << true << true
            << "Разница 0\u00a0₸" << QJsonObject{{"comment", "Проверено"}};
        QTest::newRow("nobody's: view only") << record("NEEDS_REVIEW", two, {}, cash) << QStringList{} << false
                                             << false << false << true << false << "" << QJsonObject();
    }
    void gating() {
        QFETCH(QJsonObject, shift);
        QFETCH(QStringList, rights);
        QFETCH(bool, stepped);
        QFETCH(bool, button);
        QFETCH(bool, mayAccept);
        QFETCH(bool, cashSection);
        QFETCH(bool, comment);
        QFETCH(QString, footer);
        QFETCH(QJsonObject, sent);
        Card c(rights, shift);
        // The flags are worked out a second time from the same JSON and the signed-in user's
        // rights, then compared with the card's own, so the pure function and the widget can't
        // drift apart.
        const TillCardFlags f = tillCardFlags(TillShift::fromJson(shift), [&](const QString& action) {
            return RightsTable::allowsAction(c.s.c(), action);
        });
        QCOMPARE(f.stepped, stepped);
        QCOMPARE(f.mayAccept, mayAccept);
        QCOMPARE(c.card->flags().mayAccept, mayAccept);
        QCOMPARE(c.s.ui.shows("trSteps"), stepped);
        QCOMPARE(c.s.ui.shows("trFooter"), stepped);
        QCOMPARE(c.s.ui.shows("trCash"), cashSection);
        QCOMPARE(c.s.ui.shows("trCommentSection"), comment);
        QCOMPARE(c.s.ui.shows("trAccept"), button);
        // Also asked when the button is not shown, in which case it has to count as disabled.
        QCOMPARE(c.s.ui.enabled("trAccept"), mayAccept);
        if (stepped)
            QCOMPARE(plain(c.s.ui.text("trDifference")), footer);
        const QString status = shift.value("status").toString();
        if (status == u"OPEN") {
            QCOMPARE(c.s.ui.need<TabroChip>("trStatus")->text(), QStringLiteral("Открыта"));
            QCOMPARE(c.s.ui.text("trClosedAt"), QStringLiteral("идёт"));
            QVERIFY(!c.s.ui.find("trHeader")->findChild<QLabel*>("cardSectionNote"));
        }
        // 17:00 UTC is shown as 22:00, five hours ahead. A different display zone in the fixture
        // would change this text and the receipt times.
        if (status == u"ACCEPTED") {
            QCOMPARE(c.s.ui.find("trHeader")->findChild<QLabel*>("cardSectionNote")->text(),
                     QStringLiteral("Принял Ким Дмитрий, 19.12, 22:00"));
            QVERIFY(!c.s.ui.need<QPlainTextEdit>("trComment")->isEnabled());
            QCOMPARE(c.s.ui.need<QPlainTextEdit>("trComment")->toPlainText(), QStringLiteral("Сверили"));
        }
        if (!mayAccept)
            return;
        // GET still serves the record from before the acceptance, so the ACCEPTED status awaited
        // below comes from this POST answer. The types and checks are carried over from the row to
        // keep the answer consistent.
        c.s.server().on("POST", kShift + "/accept", FakeResponse::json(record("ACCEPTED", shift.value("report").toObject().value("byType").toArray(), shift.value("checks").toArray())));
        if (comment)
            c.s.ui.need<QPlainTextEdit>("trComment")->setPlainText(QStringLiteral("  Проверено "));
        c.s.ui.press("trAccept");
        QTRY_COMPARE(c.card->report()->status, QStringLiteral("ACCEPTED"));
        const FakeRequest request = c.s.server().requests("POST", kShift + "/accept").first();
        QCOMPARE(request.json().toObject(), sent);
        QCOMPARE(c.s.message()->text, QStringLiteral("Смена принята"));
        // Waited for, since the owner's callback may run after the status and the message are
        // already in place.
        QTRY_COMPARE(c.changed, 1);
        QVERIFY(!c.s.ui.shows("trFooter"));
    }

    // The shortage is deducted only when the count says so and another closed short; a refused
    // count stops the request; an acceptance already recorded says so and reloads, never
    // "try again".
    void acceptance() {
        // The count of 900 is below the 1200.00 expected, so a comment is required. closedByOther
        // and the negative difference are both set because the deduction box needs them.
        const QJsonArray one{payType("t1", "10000.00", kBank)};
        const QJsonObject shift = record("CLOSED", one, {typeCheck("t1", "10000.00")},
                                         {{"cashRequired", true}, {"closedByOther", true}, {"closingDifference", "-150.00"}});
        Card c(kFull, shift);
        // The box's wrapped text ticks it too.
        QTest::mouseClick(c.s.ui.need<QLabel>("cashDeductText"), Qt::LeftButton);
        QVERIFY(c.s.ui.need<QCheckBox>("cashDeduct")->isChecked());
        c.s.ui.type("cashCounted", "900");
        // Refused by the card itself: the reason appears in the footer and under the count, and
        // the request count stays at zero.
        c.s.ui.press("trAccept");
        QCOMPARE(c.s.ui.text("trAcceptError"), QStringLiteral("Напишите комментарий к пересчёту"));
        QCOMPARE(c.s.ui.text("cashError"), QStringLiteral("Напишите комментарий к пересчёту"));
        QCOMPARE(c.s.server().count("POST", kShift + "/accept"), 0);
        c.s.ui.need<QPlainTextEdit>("cashComment")->setPlainText(QStringLiteral("Недостача"));
        // Editing the comment clears the footer error at once, before another press.
        QVERIFY(!c.s.ui.shows("trAcceptError"));

        // The server says the key was already used, which means an acceptance is recorded. The GET
        // answer is changed before the press because the card reloads in response and has to find
        // the accepted shift.
        c.s.server().queue("POST", kShift + "/accept", FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED"));
        c.s.server().on("GET", kShift, FakeResponse::json(record("ACCEPTED", one, {typeCheck("t1", "10000.00")})));
        c.s.ui.press("trAccept");
        // message() is null until the first message appears, so the pointer is tested before its
        // key is read.
        QTRY_VERIFY(c.s.message() && c.s.message()->key == u"operationRecorded");
        QTRY_COMPARE(c.card->report()->status, QStringLiteral("ACCEPTED"));
        // The typed 900 is sent as 900.00, and the comment comes from the count's own field.
        // deductShortage is present because the box is ticked.
        QCOMPARE(c.s.server().requests("POST", kShift + "/accept").first().json().toObject(),
                 (QJsonObject{{"countedAmount", "900.00"}, {"comment", "Недостача"}, {"deductShortage", true}}));
        QVERIFY(!c.card->acceptError());
        // At least one call is required; the exact number is left open because this path ends in a
        // reload rather than a plain success.
        QVERIFY(c.changed >= 1);
    }

    // A refusal names its field under the count and first in the footer.
    void acceptRefused() {
        const QJsonArray one{payType("t1", "10000.00", kBank)};
        Card c(kFull, record("CLOSED", one, {typeCheck("t1", "10000.00")}, {{"cashRequired", true}}));
        // One entry of the refusal: the field's name with a list of reasons, each holding its
        // message.
        const auto entry = [](const char* field, const char* message) {
            return QJsonObject{{"field", field}, {"reasons", QJsonArray{QJsonObject{{"message", message}}}}};
        };
        // The field list sits under error, details, fields. The card has to prefer the field's own
        // message to the general one: the footer shows the reason for countedAmount, not the outer
        // message.
        c.s.server().queue("POST", kShift + "/accept",
                           FakeResponse::json(QJsonObject{{"error", QJsonObject{{"code", "VALIDATION_FAILED"},
                                                                                 {"message", "Проверьте"},
                                                                                 {"details", QJsonObject{{"fields", QJsonArray{entry("countedAmount", "Больше ожидаемого")}}}}}}},
                                              422));
        c.s.ui.press("trAccept");
        QTRY_COMPARE(c.s.ui.text("trAcceptError"), QStringLiteral("Больше ожидаемого"));
        QCOMPARE(c.s.ui.text("cashCountedError"), QStringLiteral("Больше ожидаемого"));
        // A refusal leaves the shift as it was, so the user can correct the count and press again.
        QCOMPARE(c.card->report()->status, QStringLiteral("CLOSED"));
    }

    // What a type's confirmation sends, by its accounts and choice; a split sends its lines only
    // when they add up to the type's amount.
    void allocations_data() {
        // A null sent means no request may go out, while an empty object means a request with an
        // empty body, leaving the accounts to the server. error is read after the press, left
        // while the amounts are being typed.
        QTest::addColumn<QJsonObject>("type");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QStringList>("split");
        QTest::addColumn<QJsonValue>("sent");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("left");
        const QJsonObject bank = payType("t1", "10000.00", kBank);
        QTest::newRow("default account") << bank << "" << QStringList{} << QJsonValue(QJsonObject()) << "" << "";
        // Moving the whole type needs no split: one allocation carries the full net, 10000.00, to
        // the chosen account. Without a choice the allocations key is left out entirely.
        QTest::newRow("another movable: the whole net")
            << bank << "fa-acq" << QStringList{}
            << QJsonValue(QJsonObject{{"allocations", QJsonArray{QJsonObject{{"accountId", "fa-acq"}, {"amount", "10000.00"}}}}})
            << "" << "";
        QTest::newRow("cash stays") << payType("t1", "10000.00", kCash, "CASH") << "" << QStringList{}
                                    << QJsonValue(QJsonObject()) << "" << "";
        QTest::newRow("several accounts") << payType("t1", "10000.00", kMany) << "" << QStringList{}
                                          << QJsonValue(QJsonObject()) << "" << "";
        // 6000 + 4000 = 10000, so the lines go out, each with its own account. With nothing left
        // over the label falls back to stating the rule.
        QTest::newRow("6000 and 4000")
            << bank << "" << QStringList{"6000", "4000"}
            << QJsonValue(QJsonObject{{"allocations", QJsonArray{QJsonObject{{"accountId", "fa-bank"}, {"amount", "6000.00"}},
                                                                 QJsonObject{{"accountId", "fa-acq"}, {"amount", "4000.00"}}}}})
            << "" << "Сумма по счетам должна совпасть с суммой типа";
        // 6000 + 3000 = 9000, which leaves 1000 of 10000 to lay out. The same words appear while
        // typing and again as the error on press.
        QTest::newRow("6000 and 3000: nothing sent")
            << bank << "" << QStringList{"6000", "3000"} << QJsonValue() << "Не распределено 1\u00a0000\u00a0₸"
            << "Не распределено 1\u00a0000\u00a0₸";
        // 7000 + 4000 = 11000, so 1000 too much is laid out; the wording changes with the sign of
        // the gap.
        QTest::newRow("7000 and 4000: nothing sent")
            << bank << "" << QStringList{"7000", "4000"} << QJsonValue() << "Распределено больше на 1\u00a0000\u00a0₸"
            << "Распределено больше на 1\u00a0000\u00a0₸";
        // 10000 + 0 matches the net, so the label raises no complaint, yet the press is refused:
        // adding up is not enough, each line must be above zero.
        QTest::newRow("a line of zero") << bank << "" << QStringList{"10000", "0"} << QJsonValue()
                                        << "Сумма: число больше нуля" << "Сумма по счетам должна совпасть с суммой типа";
    }
    void allocations() {
        QFETCH(QJsonObject, type);
        QFETCH(QString, account);
        QFETCH(QStringList, split);
        QFETCH(QJsonValue, sent);
        QFETCH(QString, error);
        QFETCH(QString, left);
        Card c(kFull, record("CASH_ACCEPTED", QJsonArray{type}));
        c.s.server().on("POST", c.confirmPath("t1"), FakeResponse::json(record("CASH_ACCEPTED", QJsonArray{type}, {typeCheck("t1", "10000.00")})));
        // Just the rows with the single bank account get a selector. The others show a fixed text
        // in its place, so they have no account to set.
        const bool choosable = type.value("accounts").toArray() == kBank;
        QCOMPARE(c.s.ui.shows("trAccount-t1"), choosable);
        QCOMPARE(c.s.ui.shows("trStays-t1"), !choosable);
        if (!account.isEmpty())
            c.card->setAccount("t1", account);
        if (!split.isEmpty()) {
            c.s.ui.press("trSplit-t1");
            // Opening a split puts the whole net into the first line, so the amounts add up from
            // the start until one is edited.
            QCOMPARE(c.s.ui.text("trSplitAmount-t1-0"), QStringLiteral("10 000"));
            // The second line is given a different account from the first, which keeps the type's
            // own fa-bank.
            c.card->setLineAccount("t1", 1, QStringLiteral("fa-acq"));
            c.s.ui.type("trSplitAmount-t1-0", split[0]);
            c.s.ui.type("trSplitAmount-t1-1", split[1]);
            QCOMPARE(c.s.ui.text("trSplitLeft-t1"), left);
        }
        c.s.ui.press("trConfirm-t1");
        // QJsonValue() is null, the mark of a row that must be stopped before sending.
        if (sent.isUndefined() || sent.isNull()) {
            QCOMPARE(c.s.ui.text("trError-t1"), error);
            // Any request still in flight is let through first; otherwise a count of zero could
            // simply mean it was read too early.
            QVERIFY(allAnswered(*c.s.c().api().client()));
            QCOMPARE(c.confirms("t1").size(), 0);
            return;
        }
        QTRY_COMPARE(c.confirms("t1").size(), 1);
        QCOMPARE(c.confirms("t1").first().json().toObject(), sent.toObject());
        QTRY_VERIFY(c.s.ui.shows("trVerified-t1"));
        QCOMPARE(c.s.message()->text, QStringLiteral("Тип «t1» проверен"));
    }

    // The key stays while the server may hold the first request and is new after a refusal; a
    // key the server reports as used reloads the card first.
    void confirmKeys() {
        const QJsonArray one{payType("t1", "10000.00", kBank)};
        Card c(kFull, record("CASH_ACCEPTED", one));
        const QString path = c.confirmPath("t1");
        // The order carries the test. keys[i] is the key sent in attempt i, so the effect of
        // failure i on the key shows in keys[i + 1]: the 503, the dropped connection and the 429
        // must keep it, the 422 must replace it.
        const QList<FakeResponse> failures{FakeResponse::gatewayPage(503), FakeResponse::dropped(),
                                           FakeResponse::error(429, "TOO_MANY", "Подождите"),
                                           FakeResponse::error(422, "VALIDATION_FAILED", "Счёт закрыт"),
                                           FakeResponse::error(500, "INTERNAL", "Сбой")};
        QList<QByteArray> keys;
        for (const FakeResponse& failure : failures) {
            c.s.server().on("POST", path, failure);
            // Earlier attempts stay in the log, so a new request is recognised by the growth of
            // the list.
            const int before = c.confirms("t1").size();
            c.s.ui.press("trConfirm-t1");
            QTRY_VERIFY(c.confirms("t1").size() > before);
            QTRY_VERIFY(c.s.ui.shows("trError-t1"));
            // The attempt has to be over before the next press: a type still confirming could
            // ignore it and no new key would be logged.
            QVERIFY(allAnswered(*c.s.c().api().client()));
            QVERIFY(!c.card->draft("t1")->confirming);
            keys << c.confirms("t1").last().header("Idempotency-Key");
        }
        QCOMPARE(c.s.ui.text("trError-t1"), QStringLiteral("Сбой"));
        // Without this, missing headers would make the equalities below hold for empty keys.
        QVERIFY(!keys[0].isEmpty());
        QCOMPARE(keys[1], keys[0]);
        QCOMPARE(keys[2], keys[0]);
        QVERIFY(keys[3] == keys[0]);
        QVERIFY(keys[4] != keys[3]);

        // The reload must find the type confirmed, so its answer is set before the press. This is
        // again a 422, but its code makes the card reload instead of showing an error: the code
        // decides, not the status.
        c.s.server().on("GET", kShift, FakeResponse::json(record("CASH_ACCEPTED", one, {typeCheck("t1", "10000.00")})));
        c.s.server().on("POST", path, FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED"));
        c.s.ui.press("trConfirm-t1");
        QTRY_VERIFY(c.s.ui.shows("trVerified-t1"));
        QVERIFY(!c.s.ui.find("trError-t1"));
        // The used key must not be offered again, even though the type now counts as confirmed.
        QVERIFY(c.card->draft("t1")->confirmKey != QString::fromLatin1(keys[4]));
    }

    // Three selected, the second refused: one request at a time, two confirmed, the second kept
    // selected with its error.
    void bulk() {
        const QJsonArray three{payType("t1", "1000.00", kBank), payType("t2", "2000.00", kBank),
                               payType("t3", "3000.00", kBank)};
        Card c(kFull, record("CASH_ACCEPTED", three));
        QCOMPARE(c.s.ui.shows("trCheckAll"), true);
        // Keeps the answer for t1 back, which holds the run at its first type long enough to look
        // at what else was sent.
        FakeHold first;
        QJsonArray checks;
        c.s.server().on("POST", c.confirmPath("t1"),
                        FakeResponse::json(record("CASH_ACCEPTED", three, {typeCheck("t1", "1000.00")})).held(first));
        c.s.server().on("POST", c.confirmPath("t2"), FakeResponse::error(422, "VALIDATION_FAILED", "Счёт закрыт"));
        // The answer holds the checks for t1 and t3 and none for t2, as the server would have it
        // after refusing t2. Each answer replaces the whole record on the card.
        c.s.server().on("POST", c.confirmPath("t3"),
                        FakeResponse::json(record("CASH_ACCEPTED", three, {typeCheck("t1", "1000.00"), typeCheck("t3", "3000.00")})));
        // One press both selects the types and starts the run.
        c.s.ui.press("trCheckAll");
        QVERIFY(first.waitForRequest());
        // Draining the queued work gives a parallel request the chance to appear, so zero requests
        // for t2 and t3 shows that the run waits for t1.
        QVERIFY(queuedWorkDone());
        QCOMPARE(c.confirms("t2").size() + c.confirms("t3").size(), 0);
        QVERIFY(!c.s.ui.enabled("trBulkCheck"));
        first.release();
        // t3 is still sent after t2 was refused: an error on one type doesn't end the run.
        QTRY_COMPARE(c.confirms("t3").size(), 1);
        QTRY_COMPARE(c.s.message()->text, QStringLiteral("Проверено типов оплат: 2"));
        QVERIFY(c.card->draft("t2")->selected);
        QCOMPARE(c.s.ui.text("trError-t2"), QStringLiteral("Счёт закрыт"));
        QCOMPARE(c.s.ui.text("trBulkCount"), QStringLiteral("Выбрано: 1"));
        // Once for each confirmed type, t1 and t3. The refused t2 adds nothing, and neither does
        // the end of the run.
        QCOMPARE(c.changed, 2);

        // The bulk account goes to the selected movable types only, their lines kept.
        c.card->toggleSplit("t2");
        c.card->setBulkAccount(QStringLiteral("fa-acq"));
        c.s.ui.press("trBulkApply");
        // Applying an account closes the split, since the whole type now goes to one place. The
        // two lines stay in the draft so that opening the split again brings them back.
        QVERIFY(!c.card->draft("t2")->split);
        QCOMPARE(c.card->draft("t2")->account.value_or(QString()), QStringLiteral("fa-acq"));
        QCOMPARE(c.card->draft("t2")->lines.size(), size_t(2));
    }

    // Split lines: remove from three, add up to ten, one account and back keeps the lines; an
    // account no longer offered is still offered as the type's own.
    void splitLines() {
        // fa-gone is absent from accounts(), so its name can come from the type's own data alone.
        const QJsonArray one{payType("t1", "10000.00", QJsonArray{bound("fa-gone", "Прежний банк", "BANK")})};
        Card c(kFull, record("CASH_ACCEPTED", one));
        auto* select = c.s.ui.need<TabroSelect>("trAccount-t1");
        QCOMPARE(select->shownText(), QStringLiteral("Прежний банк"));
        // The type's own account plus the active bank and the acquiring account. The closed
        // account and the cash register are not offered.
        QCOMPARE(select->combo()->count(), 3);
        c.s.ui.press("trSplit-t1");
        // A split has at least two lines, so neither can be removed until a third is added.
        QVERIFY(!c.s.ui.enabled("trSplitRemove-t1-0"));
        QVERIFY(!c.s.ui.enabled("trSplitRemove-t1-1"));
        c.s.ui.press("trAddLine-t1");
        for (const char* key : {"trSplitRemove-t1-0", "trSplitRemove-t1-1", "trSplitRemove-t1-2"})
            QVERIFY(c.s.ui.enabled(key));
        // Twenty digits are typed, but the field keeps at most 18 characters.
        c.s.ui.type("trSplitAmount-t1-2", "12345678901234567890");
        QVERIFY(c.s.ui.text("trSplitAmount-t1-2").size() <= 18);
        // Starts at 3 because one line was just added to the first two. The add button must work
        // up to the limit and be disabled once it is reached.
        for (int lines = 3; lines < TillReportCard::maxSplitLines; ++lines) {
            QVERIFY(c.s.ui.enabled("trAddLine-t1"));
            c.s.ui.press("trAddLine-t1");
        }
        QVERIFY(!c.s.ui.enabled("trAddLine-t1"));
        // Line keys count from zero, so 9 is the tenth line. Removing it leaves nine, with keys 0
        // to 8, which the last two checks confirm.
        c.s.ui.press("trSplitRemove-t1-9");
        c.s.ui.type("trSplitAmount-t1-1", "500");
        // Going back to one account hides the lines without dropping them: 10 000 and 500 return
        // when the split is opened again.
        c.s.ui.press("trUnsplit-t1");
        QVERIFY(!c.s.ui.shows("trSplitAmount-t1-0"));
        c.s.ui.press("trSplit-t1");
        QCOMPARE(c.s.ui.text("trSplitAmount-t1-0"), QStringLiteral("10 000"));
        QCOMPARE(c.s.ui.text("trSplitAmount-t1-1"), QStringLiteral("500"));
        QVERIFY(c.s.ui.shows("trSplitAmount-t1-8"));
        QVERIFY(!c.s.ui.find("trSplitAmount-t1-9"));
    }

    // A change of theme re-colours the card in place: the split being typed, its focus and the
    // sections stay; what is left to lay out keeps its problem colour, in the new theme's.
    void aThemeChangeKeepsTheSplit() {
        // Fixes the light theme first, so that applying the dark one below is a real change and
        // not a repeat.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        const QJsonArray one{payType("t1", "10000.00", kBank)};
        Card c(kFull, record("CASH_ACCEPTED", one));
        c.s.ui.press("trSplit-t1");
        c.s.ui.type("trSplitAmount-t1-0", "4000");
        // QPointer turns null when its widget is destroyed. That is how the check after the change
        // tells a card re-coloured in place from one built anew, which would lose the typed text
        // and the focus.
        const QPointer<QLineEdit> amount = c.s.ui.need<QLineEdit>("trSplitAmount-t1-0");
        const QPointer<QWidget> header = c.s.ui.find("trHeader");
        const QPointer<QLabel> left = c.s.ui.need<QLabel>("trSplitLeft-t1");
        // A widget gets keyboard focus only in an active window, so the window is activated and
        // awaited first.
        amount->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(amount->window()));
        amount->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(amount->hasFocus());
        // 4000 of 10000 is laid out, which leaves 6000, so the label stands in the problem colour.
        QCOMPARE(left->palette().color(QPalette::WindowText), TabroTheme::of().problem.foreground);
        const QString typed = amount->text();

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(amount && header && left);
        QVERIFY(amount->hasFocus());
        QCOMPARE(amount->text(), typed);
        // The theme is asked again here, so the expected colour is the dark theme's. A label still
        // holding the light colour would fail where the two differ.
        QCOMPARE(left->palette().color(QPalette::WindowText), TabroTheme::of().problem.foreground);
        QCOMPARE(c.s.ui.need<QLabel>("trTypeName-t1")->palette().color(QPalette::WindowText),
                 TabroTheme::of().neutrals.text);
    }

    // One row from 480 times the text scale.
    void splitLineRow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("row");
        QTest::newRow("narrow") << 420 << false;
        QTest::newRow("wide") << 900 << true;
    }
    void splitLineRow() {
        QFETCH(int, width);
        QFETCH(bool, row);
        Card c(kFull, record("CASH_ACCEPTED", QJsonArray{payType("t1", "10000.00", kBank)}), {width, 1400});
        c.s.ui.press("trSplit-t1");
        auto* line = c.s.ui.need<WidthFlip>("trSplitLine-t1-0");
        QTRY_COMPARE(line->isWide(), row);
        // The limit is measured on the line's own width, which is less than or equal to the
        // card's, and it grows with the text scale.
        QCOMPARE(line->isWide(), line->width() >= 480 * tabroTextScale(line));
    }

    // Receipts by time, a refund with its sign, a table from 520, a failure, a reload in another
    // language; a type without receipts has its toggle off.
    void receipts() {
        QJsonObject type = payType("t1", "10000.00", kBank, "CARD", 2);
        // t0 has no payments, so there is nothing to open and its toggle must be disabled.
        const QJsonArray types{type, payType("t0", "0.00", kBank, "CARD", 0)};
        Card c(kFull, record("CASH_ACCEPTED", types), {900, 1400});
        QVERIFY(!c.s.ui.enabled("trReceipts-t0"));
        const QString path = kShift + "/operations";
        // Given out of time order on purpose: 09:00 comes before 08:00, and the rows must show the
        // refund of 08:00 first. The order has no payer, so its row falls back to the word for a
        // guest.
        const QJsonArray items{QJsonObject{{"id", "a"}, {"kind", "ORDER"}, {"at", "2026-12-19T09:00:00Z"}, {"title", "Заказ 2"},
                                           {"byName", "Ким Дмитрий"}, {"amount", "500.00"}},
                               QJsonObject{{"id", "b"}, {"kind", "REFUND"}, {"at", "2026-12-19T08:00:00Z"}, {"title", "Возврат"},
                                           {"byName", "Ким Дмитрий"}, {"payer", "ТОО Ромашка"}, {"amount", "-200.00"}}};
        c.s.server().queue("GET", path, FakeResponse::error(500, "INTERNAL"));
        c.s.ui.press("trReceipts-t1");
        QTRY_VERIFY(c.s.ui.shows("trReceiptsFailed-t1"));
        QCOMPARE(c.s.ui.text("trReceiptsFailed-t1"), QStringLiteral("Чеки не загрузились"));
        // This press folds the failed list away; the next one opens it again, and opening is what
        // starts a new read.
        c.s.ui.press("trReceipts-t1");
        c.s.server().on("GET", path, FakeResponse::json(list(items)));
        c.s.ui.press("trReceipts-t1");
        QTRY_VERIFY(c.s.ui.find<TillReceiptRows>("trReceiptList-t1"));
        QCOMPARE(c.s.server().requests("GET", path).last().query.queryItemValue("paymentTypeId"), QStringLiteral("t1"));
        auto* rows = c.s.ui.find<TillReceiptRows>("trReceiptList-t1");
        QCOMPARE(rows->rows().size(), size_t(2));
        QCOMPARE(rows->rows()[0].key, QStringLiteral("receipt-b"));
        QCOMPARE(rows->rows()[0].amount, QStringLiteral("−200\u00a0₸"));
        QCOMPARE(rows->rows()[0].payer, QStringLiteral("ТОО Ромашка"));
        QCOMPARE(rows->rows()[1].amount, QStringLiteral("500\u00a0₸"));
        QCOMPARE(rows->rows()[1].payer, QStringLiteral("Гость"));
        // 08:00 UTC in the display zone, five hours ahead.
        QCOMPARE(rows->rows()[0].time, QStringLiteral("13:00"));
        // The head row stands only from 520. Asked once the rows are painted: before, a list in a
        // layout tells the widths its layout tries from the rows measured at one of them.
        QTRY_VERIFY(rows->lastPainted().first >= 0);
        // The head row exists from 520 and takes height, so the two heights must differ. Each
        // resize below uses the height that belongs to its width.
        QVERIFY(rows->heightForWidth(519) != rows->heightForWidth(520));
        for (const auto& [width, table] : {std::pair{519, false}, std::pair{520, true}}) {
            rows->resize(width, rows->heightForWidth(width));
            QCOMPARE(rows->table(), table);
        }

        const int before = c.s.server().count("GET", path);
        // The strings are switched before the language is chosen, so that the reload it causes is
        // drawn with the new words. Exactly one further read is expected for the open list.
        setAppStrings(stringsFor(QStringLiteral("kk")));
        awaitTask(c.s.c().language().choose(QStringLiteral("kk")));
        QTRY_COMPARE(c.s.server().count("GET", path), before + 1);
        QTRY_VERIFY(c.s.ui.find<TillReceiptRows>("trReceiptList-t1"));
        QTRY_COMPARE(c.s.ui.find<TillReceiptRows>("trReceiptList-t1")->rows()[1].payer, QStringLiteral("Қонақ"));
        // The strings outlive this test, and the others compare Russian texts, so they are put
        // back.
        setAppStrings(stringsFor(QStringLiteral("ru")));
    }

    // Steps: the cash-outs and cash-ins alone with their navigation; a switch makes the step anew.
    void steps() {
        Card c(kFull, record("CASH_ACCEPTED", QJsonArray{payType("t1", "10000.00", kBank)}));
        // Can be registered after the card is built, because the cash operations are read when
        // their step is opened, not with the shift.
        c.s.server().on("GET", b + "/cash-operations", FakeResponse::json(list(QJsonArray{})));
        QVERIFY(c.s.ui.shows("trNext"));
        QVERIFY(!c.s.ui.find("trBack"));
        c.s.ui.press("trNext");
        QTRY_VERIFY(c.card->opsStep());
        // Watches the outgoing step: it must be destroyed on the switch to cash-ins, not reused
        // with another direction.
        QPointer<TillCashOpsStep> outs = c.card->opsStep();
        QVERIFY(c.s.ui.shows("trOps-OUT"));
        QVERIFY(!c.s.ui.find("trTypes"));
        QVERIFY(c.s.ui.shows("trBack") && c.s.ui.shows("trNext"));
        QVERIFY(c.s.ui.shows("trFooter"));
        QTRY_COMPARE(c.s.ui.text("trOpsState"), QStringLiteral("В смене не было изъятий"));
        c.s.ui.press("trNext");
        QTRY_VERIFY(!outs);
        QVERIFY(c.s.ui.shows("trOps-IN"));
        QVERIFY(!c.s.ui.find("trNext"));
        QTRY_COMPARE(c.s.ui.text("trOpsState"), QStringLiteral("В смене не было внесений"));
        const QList<FakeRequest> reads = c.s.server().requests("GET", b + "/cash-operations");
        // One read for each direction visited. The count is taken before going back, since
        // returning to the cash-outs builds that step again.
        QCOMPARE(reads.size(), 2);
        QCOMPARE(reads.last().query.queryItemValue("tillSessionId"), QStringLiteral("s1"));
        QCOMPARE(reads.last().query.queryItemValue("direction"), QStringLiteral("IN"));
        // Two presses, from cash-ins to cash-outs and from there to the types.
        c.s.ui.press("trBack");
        c.s.ui.press("trBack");
        QVERIFY(c.s.ui.shows("trTypes"));

        // A typed comment survives a reload; an empty one takes the stored comment.
        c.s.ui.need<QPlainTextEdit>("trComment")->setPlainText(QStringLiteral("Моё"));
        // The stored comment differs from the typed one, so the check after the reload shows which
        // of them won.
        c.s.server().on("GET", kShift, FakeResponse::json(record("CASH_ACCEPTED", QJsonArray{payType("t1", "10000.00", kBank)},
                                                                 {}, {{"acceptComment", "Сервера"}})));
        awaitTask(c.card->load());
        QCOMPARE(c.s.ui.need<QPlainTextEdit>("trComment")->toPlainText(), QStringLiteral("Моё"));
    }

    // The footer's texts and button in one row from 460 times the text scale.
    void footerRow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("row");
        QTest::newRow("narrow") << 400 << false;
        QTest::newRow("wide") << 800 << true;
    }
    void footerRow() {
        QFETCH(int, width);
        QFETCH(bool, row);
        Card c(kFull, record("CASH_ACCEPTED", QJsonArray{payType("t1", "10000.00", kBank)}), {width, 1000});
        QVERIFY(c.s.ui.find("trAccept"));
        // The button sits directly in the widget that switches between row and column. Wrapping it
        // in another container would break this lookup.
        auto* flip = qobject_cast<WidthFlip*>(c.s.ui.find("trAccept")->parentWidget());
        QVERIFY(flip);
        QTRY_COMPARE(flip->isWide(), row);
        // The whole 10 000 counts as laid out although the type is not confirmed: its net is taken
        // as going to its own account.
        QCOMPARE(c.s.ui.text("trAllocated"), QStringLiteral("Распределено 10\u00a0000\u00a0₸ из 10\u00a0000\u00a0₸"));
    }

    // A card closed while its confirmation, its bulk confirmation or its acceptance runs takes
    // nothing of the late answers.
    void closedMidway_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("confirm") << "confirm";
        QTest::newRow("bulk") << "bulk";
        QTest::newRow("accept") << "accept";
    }
    void closedMidway() {
        QFETCH(QString, action);
        const QJsonArray types{payType("t1", "1000.00", kBank), payType("t2", "2000.00", kBank)};
        // Acceptance needs both types confirmed to have an enabled button, while the two
        // confirmations need them unconfirmed to have anything to press.
        const QJsonArray checks = action == u"accept" ? QJsonArray{typeCheck("t1", "1000.00"), typeCheck("t2", "2000.00")}
                                                      : QJsonArray{};
        Card c(kFull, record("CASH_ACCEPTED", types, checks, {{"cashRequired", true}, {"cashAcceptedAt", "2026-12-19T16:00:00Z"}}));
        FakeHold gate;
        const QString path = action == u"accept" ? kShift + "/accept" : c.confirmPath("t1");
        c.s.server().on("POST", path, FakeResponse::json(record("ACCEPTED", types, checks)).held(gate));
        c.s.ui.press(action == u"accept" ? "trAccept" : action == u"bulk" ? "trCheckAll" : "trConfirm-t1");
        // The request must have reached the server before the card is deleted; otherwise nothing
        // would be running when it closes.
        QVERIFY(gate.waitForRequest());
        // From here on c.card dangles and must not be touched. The answer arrives after the owner
        // of the waiting work is gone.
        delete c.card;
        gate.release();
        // Both waits are needed before the counts are read: the first lets the late answer arrive,
        // the second lets whatever continues after it run.
        QVERIFY(allAnswered(*c.s.c().api().client()));
        QVERIFY(queuedWorkDone());
        QCOMPARE(c.changed, 0);
        // Matters for the bulk case: the run must end with the card and not go on to its second
        // type.
        QCOMPARE(c.confirms("t2").size(), 0);
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file rather than in a header.
TABRO_TEST(TillReportCardTest)
#include "till_report_card_test.moc"

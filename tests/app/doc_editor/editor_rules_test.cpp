// The editor's rules without its page: when a document may be saved, and what its creation and
// change bodies carry.
#include "test_main.h"

#include "ui/stock/document_editor_rules.h"

#include <QJsonArray>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// Builds a valid line with a fixed item, quantity and unit, so the role is the one thing a test
// can vary. The name is filled in on purpose: the creation test compares whole lines, so it fails
// if the name is sent.
StockDraftLine line(const std::optional<QString>& role = {}) {
    return {.itemId = u"i1"_s, .qty = u"2"_s, .unit = u"kg"_s, .role = role, .name = u"Мука"_s};
}

// 09:30 at a fixed offset of +5 hours is 04:30 UTC, the moment the bodies below are expected to
// carry. The explicit offset keeps the result the same on a machine in another time zone.
const QDateTime kWhen(QDate(2024, 3, 5), QTime(9, 30), QTimeZone(5 * 3600));

} // namespace

// Works on the rule functions directly: each test fills a DocumentDraft by hand and checks either
// the ready answer or the JSON body built from it, with no server or widget.
class EditorRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void whenASaveIsOffered() {
        struct Row {
            const char* name;
            DocumentDraft draft;
            bool linesOnly;
            // Handed to the rule as a plain flag. The rows set no moment in the draft, so the
            // answer rests on this and on dateIsNow.
            bool momentAhead;
            bool ready;
        };
        const QList<StockDraftLine> one{line()};
        // Neighbouring rows differ in one thing. The same write-off without a reason is refused as
        // a whole document but accepted when just its lines are saved, even with the moment ahead.
        // A processing needs both roles, and the lines-only flag does not lift that.
        const QList<Row> rows{
            {"no lines", {.type = u"RECEIPT"_s}, false, false, false},
            {"a receipt needs no reason", {.type = u"RECEIPT"_s, .lines = one}, false, false, true},
            {"a write-off without its reason", {.type = u"WRITE_OFF"_s, .lines = one}, false, false, false},
            {"a draft's lines without the reason", {.type = u"WRITE_OFF"_s, .lines = one}, true, true, true},
            {"a write-off with its reason",
             {.type = u"WRITE_OFF"_s, .reasonCode = u"SPOIL"_s, .lines = one},
             false,
             false,
             true},
            {"a transfer without its destination", {.type = u"TRANSFER"_s, .lines = one}, false, false, false},
            {"a transfer with it", {.type = u"TRANSFER"_s, .destination = u"w2"_s, .lines = one}, false, false, true},
            {"a processing of outputs only",
             {.type = u"PROCESSING"_s, .lines = {line(processingOutput)}},
             true,
             false,
             false},
            {"a processing of inputs only",
             {.type = u"PROCESSING"_s, .lines = {line(processingInput)}},
             false,
             false,
             false},
            {"a processing of both",
             {.type = u"PROCESSING"_s, .lines = {line(processingOutput), line(processingInput)}},
             false,
             false,
             true},
            {"a moment ahead", {.type = u"RECEIPT"_s, .dateIsNow = false, .lines = one}, false, true, false},
            {"now is never ahead", {.type = u"RECEIPT"_s, .dateIsNow = true, .lines = one}, false, true, true},
        };
        // The first failing row ends the test, and its name is the message that tells which one it
        // was.
        for (const Row& row : rows)
            QVERIFY2(documentDraftReady(row.draft, row.linesOnly, row.momentAhead) == row.ready, row.name);
    }

    void whatACreationCarries() {
        const QJsonArray sentLines{QJsonObject{{"itemId", "i1"}, {"qty", "2"}, {"unit", "kg"}}};
        // The moment falls on 5 March and today is 6 March, so the invoice date in the body shows
        // which of the two it came from. The supplier has spaces to trim, and the blank invoice
        // number must drop out of the body altogether.
        DocumentDraft receipt{.type = u"RECEIPT"_s,
                              .warehouseId = u"w1"_s,
                              .supplier = u" Ферма "_s,
                              .invoiceNo = u"  "_s,
                              .dateIsNow = true,
                              .when = kWhen,
                              .today = QDate(2024, 3, 6),
                              .lines = {line()}};
        // The shown name stays home; the invoice day is today while the moment is now.
        QCOMPARE(documentCreationBody(receipt), (QJsonObject{{"type", "RECEIPT"},
                                                             {"warehouseId", "w1"},
                                                             {"supplierName", "Ферма"},
                                                             {"invoiceDate", "2024-03-06"},
                                                             {"lines", sentLines}}));
        // Once the moment is no longer now, it is sent as occurredAt in UTC, and the invoice date
        // moves from 6 March to the moment's own day, 5 March.
        receipt.dateIsNow = false;
        const QJsonObject moved = documentCreationBody(receipt);
        QCOMPARE(moved.value("invoiceDate").toString(), u"2024-03-05"_s);
        QCOMPARE(moved.value("occurredAt").toString(), u"2024-03-05T04:30:00.000Z"_s);

        const DocumentDraft writeOff{.type = u"WRITE_OFF"_s,
                                     .warehouseId = u"w1"_s,
                                     .categoryShown = true,
                                     .correctionOf = u"d7"_s,
                                     .lines = {line()}};
        const QJsonObject body = documentCreationBody(writeOff);
        // No reason and the reason's own category go as null, not left out.
        QVERIFY(body.contains("reasonCode") && body.value("reasonCode").isNull());
        QVERIFY(body.contains("expenseCategoryId") && body.value("expenseCategoryId").isNull());
        QCOMPARE(body.value("correctionOfDocumentId").toString(), u"d7"_s);
        QVERIFY(!body.contains("invoiceDate"));
    }

    void aChangeSendsTheMomentOnlyWhenItMoved() {
        const DocumentDraft fix{.type = u"RECEIPT"_s, .reason = u" опечатка "_s, .when = kWhen, .lines = {line()}};
        // Reads the text as UTC, while the draft holds +5 hours. The comparison therefore has to
        // be between instants, not between written times.
        const auto at = [](const char* text) {
            return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
        };
        // 04:30 UTC and 09:30 at +5 are the same instant, so nothing has moved and the key stays
        // out.
        const QJsonObject same = documentChangeBody(fix, true, at("2024-03-05T04:30:00.000Z"));
        QVERIFY(!same.contains("occurredAt"));
        QCOMPARE(same.value("reason").toString(), u"опечатка"_s);
        // The source says 04:00 UTC and the draft 04:30 UTC. The half hour counts as a move, and
        // the draft's moment is the one sent.
        QCOMPARE(documentChangeBody(fix, true, at("2024-03-05T04:00:00.000Z")).value("occurredAt").toString(),
                 u"2024-03-05T04:30:00.000Z"_s);
        // A source moment that did not read: the moment goes.
        QVERIFY(documentChangeBody(fix, true, std::nullopt).contains("occurredAt"));
        // A fix never sends it.
        QVERIFY(!documentChangeBody(fix, false, at("2024-03-05T04:00:00.000Z")).contains("occurredAt"));
    }
};

TABRO_TEST(EditorRulesTest)
#include "editor_rules_test.moc"

// Opening debt documents and their versions read from the server's objects (full, members
// missing or of another type, numbers out of range, unknown codes kept), and the body a draft
// sends.
#include "state/common/model_reader.h"
#include "state/purchase/opening_debt_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

Obj with(Obj json, const QString& key, const QJsonValue& value) {
    if (value.isUndefined())
        json.remove(key);
    else
        json.insert(key, value);
    return json;
}

Obj fullDocument() {
    return Obj{{"id", "od1"},
               {"number", 12},
               {"asOf", "2026-01-01"},
               {"status", "POSTED"},
               {"lines", Arr{Obj{{"supplierId", "s1"}, {"supplierName", "ТОО Алма"}, {"amount", "150000.00"},
                                 {"comment", "с 2025"}},
                             Obj{{"supplierId", "s2"}, {"supplierName", "Береке"}, {"amount", "-2500.50"}}}},
               {"total", "147499.50"},
               {"postedByName", "Смагулов Даулет"},
               {"createdByName", "Иванова Айгерим"},
               {"deleted", false},
               {"reversedBy", "od2"},
               {"latestRevisionId", "od3"},
               {"revisionNo", 2},
               {"comment", "Перенос"},
               {"version", 4}};
}

OpeningDebt document(const std::function<void(OpeningDebt&)>& change = [](OpeningDebt&) {}) {
    OpeningDebt d{.id = u"od1"_s,
                  .number = 12,
                  .asOf = u"2026-01-01"_s,
                  .status = u"POSTED"_s,
                  .lines = {{.supplierId = u"s1"_s,
                             .supplierName = u"ТОО Алма"_s,
                             .amount = u"150000.00"_s,
                             .comment = u"с 2025"_s},
                            {.supplierId = u"s2"_s, .supplierName = u"Береке"_s, .amount = u"-2500.50"_s}},
                  .total = u"147499.50"_s,
                  .postedByName = u"Смагулов Даулет"_s,
                  .createdByName = u"Иванова Айгерим"_s,
                  .reversedBy = u"od2"_s,
                  .latestRevisionId = u"od3"_s,
                  .revisionNo = 2,
                  .comment = u"Перенос"_s,
                  .version = 4};
    change(d);
    return d;
}

Obj fullRevision() {
    return Obj{{"revisionNo", 2},
               {"action", "SAVE"},
               {"versionId", "od3"},
               {"createdAt", "2026-01-05T10:00:00+05:00"},
               {"actorName", "Иванова Айгерим"},
               {"reason", "Опечатка"},
               {"before", Obj{{"asOf", "2026-01-01"},
                              {"total", "100.00"},
                              {"lines", Arr{Obj{{"name", "Алма"}, {"amount", "100.00"}}}}}},
               {"after", Obj{{"asOf", "2026-01-02"}, {"total", 250}, {"lines", Arr{Obj{{"name", "Алма"}}}}}}};
}

OpeningDebtRevision revision(const std::function<void(OpeningDebtRevision&)>& change = [](OpeningDebtRevision&) {}) {
    OpeningDebtRevision r{
        .revisionNo = u"2"_s,
        .action = u"SAVE"_s,
        .versionId = u"od3"_s,
        .createdAt = u"2026-01-05T10:00:00+05:00"_s,
        .actorName = u"Иванова Айгерим"_s,
        .reason = u"Опечатка"_s,
        .before = OpeningDebtSnapshot{.asOf = u"2026-01-01"_s,
                                      .total = u"100.00"_s,
                                      .lines = {{.name = u"Алма"_s, .amount = u"100.00"_s}}},
        .after = OpeningDebtSnapshot{.asOf = u"2026-01-02"_s, .total = u"250"_s, .lines = {{.name = u"Алма"_s}}}};
    change(r);
    return r;
}
} // namespace

Q_DECLARE_METATYPE(OpeningDebt)
Q_DECLARE_METATYPE(OpeningDebtRevision)
Q_DECLARE_METATYPE(OpeningDebtDraft)

class OpeningDebtRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A failing row has no record to compare: reading it must throw.
    void documents_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<OpeningDebt>("read");
        QTest::newRow("full") << fullDocument() << false << document();
        QTest::newRow("members missing: revision 1, not deleted, no version")
            << Obj{} << false << OpeningDebt{};
        QTest::newRow("ids and number as the other form, an amount as a number, reversal set by true")
            << with(with(with(with(fullDocument(), "id", 7), "number", "12"), "reversalOf", true), "lines",
                    Arr{Obj{{"supplierId", 5}, {"amount", 150.5}}})
            << false << document([](OpeningDebt& d) {
                   d.id = u"7"_s;
                   d.reversalOf = QString();
                   d.lines = {{.supplierId = u"5"_s, .amount = u"150.5"_s}};
               });
        QTest::newRow("not reversed when false or null")
            << with(with(fullDocument(), "reversedBy", false), "reversalOf", QJsonValue::Null) << false
            << document([](OpeningDebt& d) { d.reversedBy.reset(); });
        QTest::newRow("an unknown status is kept")
            << with(fullDocument(), "status", "ARCHIVED") << false
            << document([](OpeningDebt& d) { d.status = u"ARCHIVED"_s; });
        QTest::newRow("a status that is no text") << with(fullDocument(), "status", 1) << true << OpeningDebt{};
        QTest::newRow("a version that is no number")
            << with(fullDocument(), "version", "4") << true << OpeningDebt{};
        QTest::newRow("a fraction for a revision") << with(fullDocument(), "revisionNo", 1.5) << true << OpeningDebt{};
        QTest::newRow("a version beyond 64 bits") << with(fullDocument(), "version", 1e20) << true << OpeningDebt{};
        QTest::newRow("a number beyond 64 bits") << with(fullDocument(), "number", 1e20) << true << OpeningDebt{};
        QTest::newRow("a total that is no money") << with(fullDocument(), "total", true) << true << OpeningDebt{};
        QTest::newRow("lines that are no list") << with(fullDocument(), "lines", "две") << true << OpeningDebt{};
    }
    void documents() {
        QFETCH(Obj, json);
        QFETCH(bool, fails);
        QFETCH(OpeningDebt, read);
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(ModelReadError, OpeningDebt::fromJson(json));
            return;
        }
        const OpeningDebt got = OpeningDebt::fromJson(json);
        QVERIFY(got == read);
    }

    void revisions_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<OpeningDebtRevision>("read");
        QTest::newRow("full") << fullRevision() << false << revision();
        QTest::newRow("members missing") << Obj{} << false << OpeningDebtRevision{};
        QTest::newRow("an unknown action is kept, a version id as a number")
            << with(with(fullRevision(), "action", "MERGE"), "versionId", 31) << false
            << revision([](OpeningDebtRevision& r) {
                   r.action = u"MERGE"_s;
                   r.versionId = u"31"_s;
               });
        QTest::newRow("no before: nothing to compare")
            << with(fullRevision(), "before", QJsonValue::Undefined) << false
            << revision([](OpeningDebtRevision& r) { r.before.reset(); });
        QTest::newRow("a reason that is no text") << with(fullRevision(), "reason", 5) << true << OpeningDebtRevision{};
        QTest::newRow("a revision number beyond 64 bits")
            << with(fullRevision(), "revisionNo", 1e20) << true << OpeningDebtRevision{};
    }
    void revisions() {
        QFETCH(Obj, json);
        QFETCH(bool, fails);
        QFETCH(OpeningDebtRevision, read);
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(ModelReadError, OpeningDebtRevision::fromJson(json));
            return;
        }
        QVERIFY(OpeningDebtRevision::fromJson(json) == read);
    }

    void theHistoryAnswer() {
        QCOMPARE(OpeningDebtRevision::listOf(Obj{{"items", Arr{fullRevision(), Obj{}}}}),
                 (QList<OpeningDebtRevision>{revision(), OpeningDebtRevision{}}));
        QCOMPARE(OpeningDebtRevision::listOf(Obj{}), QList<OpeningDebtRevision>{});
    }

    void draftBodies_data() {
        QTest::addColumn<OpeningDebtDraft>("draft");
        QTest::addColumn<Obj>("body");
        const QList<OpeningDebtDraftLine> lines{{.supplierId = u"s1"_s, .amount = u"150000"_s, .comment = u"с 2025"_s},
                                                {.supplierId = u"s2"_s, .amount = u"-2500.5"_s, .comment = u""_s}};
        const Arr sent{Obj{{"supplierId", "s1"}, {"amount", "150000"}, {"comment", "с 2025"}},
                       Obj{{"supplierId", "s2"}, {"amount", "-2500.5"}}};
        QTest::newRow("a draft: the day and the lines, an empty comment left out")
            << OpeningDebtDraft{.asOf = QDate(2026, 1, 2), .lines = lines}
            << Obj{{"asOf", "2026-01-02"}, {"lines", sent}};
        QTest::newRow("a revision: the document's comment and the reason")
            << OpeningDebtDraft{.asOf = QDate(2026, 1, 2), .lines = lines, .comment = u"Перенос"_s,
                                .reason = u"Опечатка"_s}
            << Obj{{"asOf", "2026-01-02"}, {"comment", "Перенос"}, {"lines", sent}, {"reason", "Опечатка"}};
        QTest::newRow("a revision without a reason, an empty comment of the document kept")
            << OpeningDebtDraft{.asOf = QDate(2026, 1, 2), .lines = lines, .comment = u""_s, .reason = u""_s}
            << Obj{{"asOf", "2026-01-02"}, {"comment", ""}, {"lines", sent}};
    }
    void draftBodies() {
        QFETCH(OpeningDebtDraft, draft);
        QFETCH(Obj, body);
        QCOMPARE(draft.body(), body);
    }
};

TABRO_TEST(OpeningDebtRecordsTest)
#include "opening_debt_records_test.moc"

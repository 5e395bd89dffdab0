// A write-off reason read from the server's object (full, numbers where texts are usual, members
// missing or of another type) and the body saving one sends.
#include "state/stock/write_off_reason_records.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
} // namespace

// QTest columns and QFETCH carry values through QVariant, so the type must be known to the
// meta-type system. The macro has to stand at global scope, outside the anonymous namespace above.
Q_DECLARE_METATYPE(WriteOffReason)

class WriteOffReasonRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reasons_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<WriteOffReason>("read");
        QTest::newRow("full") << Obj{{"id", "r1"},
                                     {"code", "SPOILAGE"},
                                     {"title", "Порча"},
                                     {"name", "Порча"},
                                     {"nameKk", "Бүліну"},
                                     {"categoryId", "c1"},
                                     {"categoryName", "Списания"},
                                     {"active", false}}
                              << WriteOffReason{.id = u"r1"_s,
                                                .code = u"SPOILAGE"_s,
                                                .title = u"Порча"_s,
                                                .name = u"Порча"_s,
                                                .nameKk = u"Бүліну"_s,
                                                .categoryId = u"c1"_s,
                                                .categoryName = u"Списания"_s,
                                                .active = false};
        // Whole numbers become their text: id 7 is read as "7" and code 12 as "12". The row after
        // it sets the limit: 1.5 is not whole and leaves id empty, and title 3 or categoryId 5 are
        // not turned into text at all.
        QTest::newRow("numbers where texts are usual")
            << Obj{{"id", 7}, {"code", 12}, {"active", true}}
            << WriteOffReason{.id = u"7"_s, .code = u"12"_s, .active = true};
        // An activity that is no truth value is none: the list marks it off, the editor starts on.
        QTest::newRow("missing, null and of other types")
            << Obj{{"id", 1.5}, {"title", 3}, {"nameKk", QJsonValue()}, {"categoryId", 5}, {"active", "true"}}
            << WriteOffReason{};
    }
    void reasons() {
        QFETCH(QJsonObject, json);
        QFETCH(WriteOffReason, read);
        QCOMPARE(WriteOffReason::fromJson(json), read);
    }

    void savedBody_data() {
        // The type streamed into a row must be exactly the column's type, which is why the rows
        // spell out std::optional<bool>(false) instead of a bare false.
        QTest::addColumn<std::optional<bool>>("active");
        QTest::addColumn<QString>("nameKk");
        QTest::addColumn<std::optional<QString>>("categoryId");
        QTest::addColumn<QJsonObject>("body");
        // The two spaces are trimmed to nothing and go out as null, as does the absent category.
        // The activity differs: its key is left out, not sent as null.
        QTest::newRow("a new reason: no activity, empty Kazakh name and no category as null")
            << std::optional<bool>() << u"  "_s << std::optional<QString>()
            << Obj{{"name", "Порча"}, {"nameKk", QJsonValue()}, {"categoryId", QJsonValue()}};
        // An optional holding false is still a set value, so "active" must appear in the body;
        // testing the value instead of its presence would lose it.
        QTest::newRow("a changed reason carries its activity")
            << std::optional<bool>(false) << u" Бүліну "_s << std::optional<QString>(u"c1"_s)
            << Obj{{"name", "Порча"}, {"nameKk", "Бүліну"}, {"categoryId", "c1"}, {"active", false}};
    }
    void savedBody() {
        QFETCH(std::optional<bool>, active);
        QFETCH(QString, nameKk);
        QFETCH(std::optional<QString>, categoryId);
        QFETCH(QJsonObject, body);
        // The name is padded with spaces in both rows while the expected body has it without them,
        // so trimming is checked each time.
        const WriteOffReasonChange change{
            .name = u" Порча "_s, .nameKk = nameKk, .categoryId = categoryId, .active = active};
        // Objects are equal only with the same keys, so a surplus "active": null would fail the
        // first row.
        QCOMPARE(change.toJson(), body);
    }
};

TABRO_TEST(WriteOffReasonRecordTest)
#include "write_off_reason_record_test.moc"

// The pivot definition: copies and their sort rule, the fields in use, the filters as they
// travel, the saved form in its order and reading it back, the exclusive fields and the labels.
#include "test_main.h"

#include "i18n/reports/reports_texts.h"
#include "i18n/reports/reports_texts_kk.h"
#include "state/reports/pivot_setup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Sets key and label and nothing else, so toJson() of such a value has exactly those two members;
// filterValue() checks that.
PivotFilterValue value(const QString& key, const QString& label) {
    return {.key = key, .label = label};
}

// The common start of the copy cases. The sort names one of the measures, and the direction is asc
// because a definition that is given none ends up with desc: a copy that lost the direction would
// show.
PivotSetupPtr sortedByRevenue() {
    return PivotSetup::make({.rows = {u"branch"_s},
                             .columns = {},
                             .measures = {u"revenue"_s, u"orders"_s},
                             .sort = u"revenue"_s,
                             .direction = u"asc"_s});
}

// Text that is not valid JSON gives an empty object here, not a failure, so a slip in a literal
// looks like a definition without its members.
QJsonObject parsed(const char* text) {
    return QJsonDocument::fromJson(text).object();
}

// What a definition holds, as one comparable text.
QString summary(const PivotSetup& s) {
    // Field and keys keep the order of filterKeys(); the labels are left out, so two definitions
    // that differ just in labels have the same summary.
    QStringList filters;
    for (const auto& [field, keys] : s.filterKeys())
        filters << field + u'=' + keys.join(u',');
    // A missing sort is written as "-", which keeps it apart from a sort by an empty name.
    return u"rows="_s + s.rows().join(u',') + u" columns="_s + s.columns().join(u',') + u" measures="_s +
           s.measures().join(u',') + u" filters="_s + filters.join(u';') + u" sort="_s +
           s.sort().value_or(u"-"_s) + u" direction="_s + s.direction();
}

} // namespace

class PivotValueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every way of making a definition, and what it holds afterwards; failures raise the
    // typed error.
    void cases_data() {
        // The column holds a function, not a finished definition, so that a reading error is
        // raised inside cases(), where it is expected, and not while the table is being built.
        QTest::addColumn<std::function<PivotSetupPtr()>>("make");
        QTest::addColumn<QString>("expected"); // empty: fails to read
        using Make = std::function<PivotSetupPtr()>;
        // The copy's measures are just orders, so revenue can no longer be sorted by and the sort
        // becomes "-". The direction is a value of its own and stays asc.
        QTest::newRow("copy without the sort measure drops the sort, keeps the direction")
            << Make([] { return sortedByRevenue()->copyWith({.measures = QStringList{u"orders"_s}}); })
            << u"rows=branch columns= measures=orders filters= sort=- direction=asc"_s;
        // An empty optional passed as the sort means "no sort", which differs from not naming the
        // sort at all, as the next row does.
        QTest::newRow("sort given as none clears it")
            << Make([] { return sortedByRevenue()->copyWith({.sort = std::optional<QString>()}); })
            << u"rows=branch columns= measures=revenue,orders filters= sort=- direction=asc"_s;
        QTest::newRow("sort omitted keeps it")
            << Make([] { return sortedByRevenue()->copyWith({.rows = QStringList{u"date"_s}}); })
            << u"rows=date columns= measures=revenue,orders filters= sort=revenue direction=asc"_s;
        // What counts is that revenue is still among the measures, not the place it has there.
        QTest::newRow("reordered measures keep the sort") << Make([] {
            return sortedByRevenue()->copyWith({.measures = QStringList{u"orders"_s, u"revenue"_s}});
        }) << u"rows=branch columns= measures=orders,revenue filters= sort=revenue direction=asc"_s;
        // Item comes before branch, which is not alphabetical, so a definition that sorted its
        // filters would fail here. Rows, columns, measures and the desc direction come from the
        // standard definition.
        QTest::newRow("filter keys in the chosen order") << Make([] {
            return PivotSetup::standard()->copyWith(
                {.filters =
                     PivotFilters{{.field = u"item"_s, .values = {value(u"d1"_s, u"Плов"_s)}},
                                  {.field = u"branch"_s,
                                   .values = {value(u"b1"_s, u"Абая"_s), value(u"b2"_s, u"Достык"_s)}}}});
        }) << u"rows=branch columns=weekday measures=revenue,orders,avgCheck filters=item=d1;branch=b1,b2 sort=- direction=desc"_s;
        // Rows, columns and measures are enough to read a definition; filters come out empty, the
        // sort unset and the direction desc.
        QTest::newRow("read without sort")
            << Make([] { return PivotSetup::of(parsed(R"({"rows":["a"],"columns":[],"measures":["x"]})")); })
            << u"rows=a columns= measures=x filters= sort=- direction=desc"_s;
        // Reading keeps a sort whose measure is not among the chosen ones, while copyWith() drops
        // it when the measures change. The absent direction is filled with desc.
        QTest::newRow("read a sort without direction, its measure not chosen") << Make([] {
            return PivotSetup::of(
                parsed(R"({"rows":["a"],"columns":["b"],"measures":["x"],"sort":{"measure":"discounts"}})"));
        }) << u"rows=a columns=b measures=x filters= sort=discounts direction=desc"_s;
        // For these two members null reads the same as absent. The three lists may be empty, but
        // they have to be there, as the next row shows.
        QTest::newRow("read sort null and filters null") << Make([] {
            return PivotSetup::of(
                parsed(R"({"rows":[],"columns":[],"measures":[],"sort":null,"filters":null})"));
        }) << u"rows= columns= measures= filters= sort=- direction=desc"_s;
        QTest::newRow("no rows") << Make([] {
            return PivotSetup::of(parsed(R"({"columns":[],"measures":[]})"));
        }) << QString();
        // A single text is not taken as a list of one.
        QTest::newRow("columns not a list")
            << Make([] { return PivotSetup::of(parsed(R"({"rows":[],"columns":"x","measures":[]})")); })
            << QString();
        // An empty array is refused too, although null is accepted: filters that are present have
        // to be an object keyed by field.
        QTest::newRow("filters an array") << Make([] {
            return PivotSetup::of(parsed(R"({"rows":[],"columns":[],"measures":[],"filters":[]})"));
        }) << QString();
        // Each field has to hold an array even when one value was chosen; a bare value object
        // fails the whole definition.
        QTest::newRow("filter values not an array") << Make([] {
            return PivotSetup::of(
                parsed(R"({"rows":[],"columns":[],"measures":[],"filters":{"branch":{"key":"b"}}})"));
        }) << QString();
        // Bare keys are not accepted as values: the entries of the array have to be objects.
        QTest::newRow("filter values not objects") << Make([] {
            return PivotSetup::of(
                parsed(R"({"rows":[],"columns":[],"measures":[],"filters":{"branch":["b1"]}})"));
        }) << QString();
        QTest::newRow("sort a number") << Make([] {
            return PivotSetup::of(parsed(R"({"rows":[],"columns":[],"measures":[],"sort":3})"));
        }) << QString();
    }
    void cases() {
        QFETCH(std::function<PivotSetupPtr()>, make);
        QFETCH(QString, expected);
        // An empty expectation can stand for failure because summary() is never empty: even a
        // definition without content starts with "rows=".
        if (expected.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(PivotSetupError, make());
            return;
        }
        QCOMPARE(summary(*make()), expected);
    }

    void usedAndCopies() {
        const PivotSetupPtr s = PivotSetup::make(
            {.rows = {u"branch"_s, u"item"_s}, .columns = {u"branch"_s}, .measures = {u"revenue"_s}});
        // Branch is both a row and a column and is counted once, and the measure revenue is not
        // among the used fields.
        QCOMPARE(s->used(), (QStringList{u"branch"_s, u"item"_s}));
        QVERIFY(PivotSetup::standard()->filterKeys().isEmpty());
        // A copy is another definition even when nothing changed: the screen tells them apart.
        const PivotSetupPtr copy = s->copyWith({});
        QVERIFY(copy != s);
        QCOMPARE(summary(*copy), summary(*s));
    }

    // The saved form of the default, its members in the fixed order, and a view read and saved
    // again keeps the members a chosen value carried.
    void savedForm() {
        // Compared as bytes because QJsonObject sorts its members by name and so cannot show the
        // order rows, columns, measures, channel, filters, sort. A channel that was not given is
        // written as null, not left out.
        QCOMPARE(PivotSetup::standard()->definitionText(),
                 QByteArray(
                     R"({"rows":["branch"],"columns":["weekday"],"measures":["revenue","orders","avgCheck"],)"
                     R"("channel":null,"filters":{},"sort":null})"));
        // The text and the object are two forms of the same content; parsed back, the text has to
        // equal definition().
        QCOMPARE(QJsonDocument::fromJson(PivotSetup::standard()->definitionText()).object(),
                 PivotSetup::standard()->definition());
        const QJsonObject saved =
            parsed(R"({"rows":["item"],"columns":[],"measures":["quantity"],"channel":"APP",)"
                   R"("filters":{"branch":[{"key":"b1","label":"Абая","color":"#f00","order":2}]},)"
                   R"("sort":{"measure":"quantity","direction":"asc"}})");
        const PivotSetupPtr read = PivotSetup::of(saved);
        // The channel is passed in again when saving; without the argument it would be null, as in
        // the default above. Comparing objects ignores the order of members, so this checks the
        // content, color and order included.
        QCOMPARE(read->definition(u"APP"_s), saved);
        // The outer members follow the fixed order, but inside a chosen value they come out sorted
        // by name: the value was read with key first and is written with color first.
        QCOMPARE(read->definitionText(u"APP"_s),
                 QByteArray(R"({"rows":["item"],"columns":[],"measures":["quantity"],"channel":"APP",)"
                            R"("filters":{"branch":[{"color":"#f00","key":"b1","label":"Абая","order":2}]},)"
                            R"("sort":{"measure":"quantity","direction":"asc"}})"));
        // Filters keep the order they were added in, in the text form too.
        const PivotSetupPtr two = PivotSetup::standard()->copyWith(
            {.filters = PivotFilters{{.field = u"zone"_s, .values = {value(u"z"_s, u"Z"_s)}},
                                     {.field = u"branch"_s, .values = {value(u"b"_s, u"B"_s)}}}});
        // The text searched for runs on into "branch", so it matches just when zone is directly
        // followed by branch.
        QVERIFY(two->definitionText().contains(R"("filters":{"zone":[{"key":"z","label":"Z"}],"branch":)"));
    }

    // A chosen value read from a saved view: key and label only as texts; the object it came in
    // is what is saved again, whatever it holds. A value chosen here saves its key and label.
    void filterValue_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("full, with members of its own")
            << QJsonObject{{"key", "b1"}, {"label", "Абая"}, {"order", 2}} << u"b1"_s << u"Абая"_s;
        // Missing members read as empty texts and raise no error, and saving does not add them:
        // the object stays empty.
        QTest::newRow("members missing") << QJsonObject{} << QString() << QString();
        // The number 12 is not turned into the text "12"; the key reads as empty, yet toJson()
        // still gives back 12 and the empty array.
        QTest::newRow("members of other types")
            << QJsonObject{{"key", 12}, {"label", QJsonArray{}}} << QString() << QString();
    }
    void filterValue() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, key);
        QFETCH(QString, label);
        const PivotFilterValue read = PivotFilterValue::fromJson(json);
        QCOMPARE(read.key, key);
        QCOMPARE(read.label, label);
        QCOMPARE(read.toJson(), json);
        QCOMPARE(value(u"d1"_s, u"Плов"_s).toJson(), (QJsonObject{{"key", "d1"}, {"label", "Плов"}}));
    }

    void exclusive_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("excluded");
        QTest::newRow("branch") << QStringList{u"branch"_s} << QStringList{};
        // The rule works in both directions: payment rules out the two discount fields, and the
        // next row has one of those ruling out payment.
        QTest::newRow("payment") << QStringList{u"payment"_s}
                                 << QStringList{u"discountKind"_s, u"discountApprover"_s};
        // Date adds nothing, and the approver does not rule out discountKind, which is on its own
        // side.
        QTest::newRow("approver and date")
            << QStringList{u"discountApprover"_s, u"date"_s} << QStringList{u"payment"_s};
        // The fields passed in are not taken out of the answer, so with both sides chosen each
        // field is named by its opposite.
        QTest::newRow("both sides") << QStringList{u"payment"_s, u"discountKind"_s}
                                    << QStringList{u"payment"_s, u"discountKind"_s, u"discountApprover"_s};
    }
    void exclusive() {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, excluded);
        QCOMPARE(pivotExclusive(fields), excluded);
    }

    void catalogues() {
        // The sizes and the two ends are fixed on purpose: a field or measure that is added,
        // removed or moved to an end has to be changed here as well.
        QCOMPARE(pivotFieldKeys().size(), 21);
        QCOMPARE(pivotFieldKeys().first(), u"date"_s);
        QCOMPARE(pivotFieldKeys().last(), u"discountApprover"_s);
        QCOMPARE(pivotMeasureKeys().size(), 12);
        QCOMPARE(pivotMeasureKind(u"share"_s), PivotMeasureKind::percent);
        QCOMPARE(pivotMeasureKind(u"orders"_s), PivotMeasureKind::count);
    }

    // Unknown keys get the fallback labels, in both languages.
    void labelFallbacks() {
        const ReportsTexts ru;
        const ReportsTextsKk kk;
        // The cast gives both list entries one pointer type; without it the list could not be
        // deduced. The calls go through the base type, so the Kazakh wording is reached by
        // overriding.
        for (const ReportsTexts* t : {&ru, static_cast<const ReportsTexts*>(&kk)}) {
            // The fallback is the label of a known key: payment for fields, till for groups and
            // margin for measures. A new key without a label would therefore appear under one of
            // these names.
            QCOMPARE(t->pivotField(u"nonsense"_s), t->pivotField(u"payment"_s));
            QCOMPARE(t->pivotGroup(u"nonsense"_s), t->pivotGroup(u"till"_s));
            QCOMPARE(t->pivotMeasure(u"nonsense"_s), t->pivotMeasure(u"margin"_s));
        }
        // The loop compares labels with each other and would also pass if they were all the same,
        // so the Russian words are spelled out once.
        QCOMPARE(ru.pivotField(u"nonsense"_s), u"Тип оплаты"_s);
        QCOMPARE(ru.pivotGroup(u"nonsense"_s), u"Касса и оплата"_s);
        QCOMPARE(ru.pivotMeasure(u"nonsense"_s), u"Маржа"_s);
        QVERIFY(kk.pivotField(u"nonsense"_s) != ru.pivotField(u"nonsense"_s));
    }
};

TABRO_TEST(PivotValueTest)
#include "pivot_value_test.moc"

// The recipe lines as the user edits them, without any widget: what a commit, an added line and
// a removal send, and how refused quantities are marked and unmarked.
#include "recipe_test_parts.h"
#include "test_main.h"
#include "ui/menu/recipe_lines.h"

#include <QTest>

using namespace recipe_tests;

namespace {

// One line for each way a net can stand to its gross: equal to it, a value of its own, and a line
// counted in pieces. The sizes checked below (3 after a commit, 2 after a removal, 4 after an
// addition) rest on these three.
RecipeLines twoLines() {
    RecipeLines lines;
    lines.take(linesOf({lineOf("same", "g", "100", "100"), lineOf("own", "g", "100", "90"),
                        lineOf("egg", "pcs", "2", "2")}));
    return lines;
}

} // namespace

class RecipeLinesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Quantities arrive with a decimal point and are shown with a comma, so "0.25" becomes "0,25".
    void typedTextsStartFromTheLines() {
        RecipeLines lines;
        lines.take(linesOf({lineOf("a", "g", "0.25", "0.2")}));
        QCOMPARE(lines.typed("a").gross, QString("0,25"));
        QCOMPARE(lines.typed("a").net, QString("0,2"));
        // The flag picks the field: true is the gross, false the net.
        lines.type("a", true, "7");
        // Taken after the typing, so the difference checked below comes from the load alone.
        const quint64 before = lines.generation();
        // A new load drops what was typed into the old one's fields.
        lines.take(linesOf({lineOf("a", "g", "0.25", "0.2")}));
        QVERIFY(lines.generation() != before);
        QCOMPARE(lines.typed("a").gross, QString("0,25"));
    }

    // Each row names one line, what is typed into it, and the quantity keys expected for it.
    void aCommitSendsTheTypedQuantities_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("net"); // "=" leaves the net as it was
        QTest::addColumn<Obj>("sent");    // empty: refused
        // The line starts at 100/100. With the gross at 120 no netQty is sent, so the old 100 does
        // not stay behind as a separate net.
        QTest::newRow("a net that followed the gross keeps following")
            << "same" << "120" << "=" << Obj{{"qty", "120"}, {"unit", "g"}};
        // Here the net was 90 against a gross of 100, so it is kept and sent as it was.
        QTest::newRow("a net of its own stays")
            << "own" << "120" << "=" << Obj{{"qty", "120"}, {"unit", "g"}, {"netQty", "90"}};
        QTest::newRow("a net typed beside a followed gross")
            << "same" << "120" << "110" << Obj{{"qty", "120"}, {"unit", "g"}, {"netQty", "110"}};
        // A net equal to the gross (95 and 95) is left out, even on a line that had its own.
        QTest::newRow("a net typed as the gross") << "own" << "95" << "95" << Obj{{"qty", "95"}, {"unit", "g"}};
        QTest::newRow("an emptied net follows the gross")
            << "own" << "120" << "" << Obj{{"qty", "120"}, {"unit", "g"}};
        QTest::newRow("pieces have no net") << "egg" << "3" << "=" << Obj{{"qty", "3"}, {"unit", "pcs"}};
        // The comma goes out as a point. The untouched net of 90 is still sent, though it is above
        // the new gross of 1.5.
        QTest::newRow("decimal comma") << "own" << "1,5" << "=" << Obj{{"qty", "1.5"}, {"unit", "g"}, {"netQty", "90"}};
        // This row and the next two expect a refusal: the gross must be there and above zero, and
        // a negative net is refused even beside a good gross.
        QTest::newRow("zero gross") << "own" << "0" << "=" << Obj{};
        QTest::newRow("empty gross") << "own" << "" << "=" << Obj{};
        QTest::newRow("refused net") << "own" << "100" << "-1" << Obj{};
    }
    void aCommitSendsTheTypedQuantities() {
        QFETCH(QString, item);
        QFETCH(QString, gross);
        QFETCH(QString, net);
        QFETCH(Obj, sent);
        RecipeLines lines = twoLines();
        lines.type(item, true, gross);
        // For "=" type() is not called for the net at all, which differs from typing an empty
        // text.
        if (net != "=")
            lines.type(item, false, net);
        // A commit returns the entire recipe's lines, not just the edited one.
        const std::optional<QList<RecipeLineInput>> inputs = lines.committed(item);
        if (sent.isEmpty()) {
            QVERIFY(!inputs);
            QVERIFY(lines.typed(item).error);
            // Typing into either field takes the mark away, once.
            QVERIFY(lines.type(item, false, "5"));
            QVERIFY(!lines.type(item, true, "5"));
            return;
        }
        QVERIFY(inputs);
        QCOMPARE(inputs->size(), 3);
        QCOMPARE(qtyKeys(entryOf(*inputs, item)), sent);
        // The other lines go back as they were.
        for (const QString other : {"same", "own", "egg"})
            if (other != item)
                QCOMPARE(entryOf(*inputs, other), entryOf(lines.inputs(), other));
        // Changing the quantities keeps the line's other members in what is sent.
        QCOMPARE(entryOf(*inputs, item).value("lossType").toString(), QString("NONE"));
    }

    // An unknown item is refused without leaving an error mark under its id.
    void aCommitOfALineNoLongerThereSendsNothing() {
        RecipeLines lines = twoLines();
        QVERIFY(!lines.committed("gone"));
        QVERIFY(!lines.typed("gone").error);
    }

    // without() works on a const object: it builds the list to send and leaves the lines as they
    // are.
    void removalSendsTheOthers() {
        const RecipeLines lines = twoLines();
        const QList<RecipeLineInput> rest = lines.without("own");
        QCOMPARE(rest.size(), 2);
        QVERIFY(entryOf(rest, "own").isEmpty());
        QCOMPARE(qtyKeys(entryOf(rest, "same")), (Obj{{"qty", "100"}, {"unit", "g"}}));
    }

    // Follows one pending line through its states: nothing picked, picked, refused, corrected,
    // sent, then a second pick.
    void anAddedLine() {
        RecipeLines lines = twoLines();
        QVERIFY(!lines.added()); // nothing picked
        lines.pick(InventoryItem::fromJson(Obj{{"id", "flour"}, {"name", "Мука"}, {"baseUnit", "g"}}));
        // Refused without a gross; only a typed gross takes the mark away.
        QVERIFY(!lines.added());
        QVERIFY(lines.pendingTyped().error);
        // The net does not clear the mark, but its text is kept: the 180 typed here goes out as
        // netQty below.
        QVERIFY(!lines.typePending(false, "180"));
        QVERIFY(lines.pendingTyped().error);
        QVERIFY(lines.typePending(true, "200"));
        const std::optional<QList<RecipeLineInput>> inputs = lines.added();
        QVERIFY(inputs);
        QCOMPARE(inputs->size(), 4);
        // The new line comes last, and the entire object is compared, so any further key would
        // fail the test.
        QCOMPARE(inputs->last().toJson(),
                 (Obj{{"itemId", "flour"}, {"qty", "200"}, {"unit", "g"}, {"netQty", "180"}}));
        // A successful added() ends the pending state, so the next item has to be picked first.
        QVERIFY(!lines.pending());
        // A net as the gross is not sent; a picked item starts with empty fields.
        lines.pick(InventoryItem::fromJson(Obj{{"id", "salt"}, {"baseUnit", "g"}}));
        // The "200" typed for the previous item must not carry over to this one.
        QCOMPARE(lines.pendingTyped().gross, QString());
        lines.typePending(true, "5");
        lines.typePending(false, "5");
        QCOMPARE(lines.added()->last().toJson(), (Obj{{"itemId", "salt"}, {"qty", "5"}, {"unit", "g"}}));
    }
};

TABRO_TEST(RecipeLinesTest)
#include "recipe_lines_test.moc"

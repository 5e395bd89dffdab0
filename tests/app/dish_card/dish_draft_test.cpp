// The dish card's form as a value, without widgets: when it differs from the product, what
// refuses a save, what a save sends, how a dirty form takes a reload and a half-done save; and
// the stops read across branches, which both the dish and the add-on card show.
#include "dish_json.h"
#include "menu_fixture.h"
#include "test_main.h"

#include "state/menu/branch_stop_records.h"
#include "ui/menu/dish_draft.h"

#include <QJsonArray>
#include <QTest>

namespace {

// The two names differ on purpose: "Плов 300 г" is the dish name plus the size label, while "Плов
// особый" does not contain its label "500 г". Only the first kind follows a rename of the dish, so
// changing either name alters what the save test proves.
QJsonObject plovJson() {
    QJsonObject p = dish({size("v1", "Плов 300 г", "300 г", true), size("v2", "Плов особый", "500 г", true)});
    p.insert("description", "С бараниной");
    return p;
}

Dish plov() {
    return Dish::fromJson(plovJson());
}

// The row applies from the start of 2026 with no end date, so it is in force at the moment
// source() sets. Amounts are decimal strings such as "3290.00", which the draft shows grouped and
// without decimals.
DishPrice priceRow(const QString& amount) {
    return DishPrice::fromJson(
        {{"id", "pr"}, {"scopeType", "NETWORK"}, {"price", amount}, {"validFrom", "2026-01-01T00:00:00Z"}});
}

// Prices are keyed by size id. The clock is fixed at noon UTC on 1 June 2026, so which price row
// applies does not depend on the day the tests run.
DishDraft::Source source() {
    return {.prices = {{"v1", {priceRow("3290.00")}}, {"v2", {priceRow("4490.00")}}},
            .now = QDateTime(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc())};
}

// Finds a row by its saved size's id and returns a pointer into d.rows, or null when there is
// none. Use the pointer at once: adding a size may move the rows. A size not saved yet is looked
// up by its row key instead.
DishSizeRow* rowOf(DishDraft& d, const QString& id) {
    for (DishSizeRow& r : d.rows)
        if (r.id() == id)
            return &r;
    return nullptr;
}

// Looks up by row key, which a new size has before the server gives it an id. A missing row
// throws, so the test stops there instead of comparing against a default-made size.
DishSizeSave sizeSent(const DishSave& s, const QString& rowKey) {
    for (const DishSizeSave& size : s.sizes)
        if (size.rowKey == rowKey)
            return size;
    throw std::runtime_error("no such size sent");
}

using Edit = std::function<void(DishDraft&)>;

} // namespace

// Both types travel through QTest data columns, which need them known to the meta-type system. The
// macro has to stand at global scope, so it comes after the unnamed namespace closes.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(DishDraft::Refusal)

class DishDraftTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void differsFromTheProduct_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("differs");
        QTest::newRow("as loaded") << Edit([](DishDraft&) {}) << false;
        // Names are compared trimmed, so " Плов " still equals "Плов".
        QTest::newRow("spaces around the name") << Edit([](DishDraft& d) { d.name = " Плов "; }) << false;
        QTest::newRow("another name") << Edit([](DishDraft& d) { d.name = "Плов узбекский"; }) << true;
        // Prices are compared as amounts, not as text: "3290" typed over the loaded "3 290" is no
        // change.
        QTest::newRow("the same price grouped")
            << Edit([](DishDraft& d) { d.rows[0].price = "3290"; }) << false;
        QTest::newRow("another price") << Edit([](DishDraft& d) { d.rows[0].price = "3 390"; }) << true;
        QTest::newRow("a Kazakh size label")
            << Edit([](DishDraft& d) { d.rows[1].labelKk = "500 г"; }) << true;
        QTest::newRow("the new mark") << Edit([](DishDraft& d) { d.newMark = true; }) << true;
        // An empty station that is set means assembly only. That is a choice in its own right,
        // unlike a reset optional, which means no place was chosen.
        QTest::newRow("assembly instead of the kitchen")
            << Edit([](DishDraft& d) { d.stationId = QString(); }) << true;
        // An added row counts as a change even before anything is typed into it.
        QTest::newRow("a new size") << Edit([](DishDraft& d) { d.addSize("k"); }) << true;
    }
    void differsFromTheProduct() {
        QFETCH(Edit, edit);
        DishDraft d = DishDraft::of(plov(), source());
        // Pins how "3290.00" is loaded, so the regrouped-price row really starts from different
        // text.
        QCOMPARE(d.rows[0].price, QStringLiteral("3 290"));
        edit(d);
        QFETCH(bool, differs);
        QCOMPARE(d.differs(plov()), differs);
    }

    // With no product to compare against, the prefilled category and a name of only spaces do not
    // count as typed. The category asked for wins over the first one in the menu, and a
    // description alone is enough to make the form dirty.
    void aNewDishDiffersOnceSomethingIsTyped() {
        DishDraft d = DishDraft::of(std::nullopt, {.categoryId = "cat2", .firstCategoryId = "cat1"});
        QCOMPARE(d.categoryId, std::optional<QString>("cat2"));
        QVERIFY(!d.differs(std::nullopt));
        d.name = "  ";
        QVERIFY(!d.differs(std::nullopt));
        d.description = "Острый";
        QVERIFY(d.differs(std::nullopt));
    }

    void refusals_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<DishDraft::Refusal>("refusal");
        QTest::newRow("complete") << Edit([](DishDraft&) {}) << DishDraft::Refusal::none;
        QTest::newRow("blank name") << Edit([](DishDraft& d) { d.name = "   "; }) << DishDraft::Refusal::name;
        QTest::newRow("no category") << Edit([](DishDraft& d) { d.categoryId.reset(); })
                                     << DishDraft::Refusal::category;
        // A size added here starts as a kitchen one, and a new kitchen size needs a place. The
        // next row turns the kitchen off and is accepted with the station still unset, so the
        // loaded sizes are not what causes the refusal.
        QTest::newRow("a new cooked size, no place") << Edit([](DishDraft& d) {
            d.stationId.reset();
            d.addSize("k");
        }) << DishDraft::Refusal::station;
        QTest::newRow("a new bought size, no place") << Edit([](DishDraft& d) {
            d.stationId.reset();
            d.addSize("k");
            d.rows.last().kitchen = false;
        }) << DishDraft::Refusal::none;
        // A typed price has to be a whole amount, so "12,5" is refused. An empty field is not a
        // bad price and passes.
        QTest::newRow("a price with decimals")
            << Edit([](DishDraft& d) { d.rows[1].price = "12,5"; }) << DishDraft::Refusal::price;
        QTest::newRow("an emptied price")
            << Edit([](DishDraft& d) { d.rows[1].price = ""; }) << DishDraft::Refusal::none;
    }
    void refusals() {
        QFETCH(Edit, edit);
        DishDraft d = DishDraft::of(plov(), source());
        edit(d);
        QFETCH(DishDraft::Refusal, refusal);
        QCOMPARE(d.refusal(), refusal);
    }

    // A rename carries over to the sizes named after the dish, not to those named otherwise; a
    // price goes only when it changed, may be set and loaded; a place change goes to kitchen sizes.
    void whatASaveSends() {
        DishDraft d = DishDraft::of(plov(), source());
        d.name = "Плов узбекский ";
        d.stationId = "st2";
        // The same text as loaded, so no price goes out for this size even though the field was
        // assigned.
        d.rows[0].price = "3 290";
        d.rows[1].price = "4 990";
        const DishSave sent = d.save(plov(), "key", {.prices = true, .recipes = true});
        // What a saved size's PATCH sends.
        const auto patchOf = [](const DishSizeSave& size) {
            // A size without an edited copy has nothing to patch and yields an empty object.
            // Otherwise the body holds just the fields that differ from the saved variant.
            return size.edited ? changedBody(*size.variant, *size.edited) : QJsonObject();
        };
        QCOMPARE(sent.name, QStringLiteral("Плов узбекский"));
        QCOMPARE(sent.sizes.size(), 2);
        // The old name "Плов 300 г" is "Плов" plus the label, so the new dish name replaces the
        // front part. The trailing space typed in the name is gone by then.
        QCOMPARE(patchOf(sent.sizes[0]),
                 (QJsonObject{{"name", "Плов узбекский 300 г"}, {"stationId", "st2"}}));
        QCOMPARE(sent.sizes[0].price, std::nullopt);
        // "Плов особый" is not built from the label, so the rename leaves it alone and the place
        // change is all that is sent.
        QCOMPARE(patchOf(sent.sizes[1]), (QJsonObject{{"stationId", "st2"}}));
        QCOMPARE(sent.sizes[1].price, std::optional<qint64>(4990));
        QCOMPARE(sent.sizes[1].typedPrice, QStringLiteral("4 990"));

        // The same changed price is held back when prices may not be set, and again below when the
        // row's price failed to load, since there is then no known amount to compare with.
        QCOMPARE(d.save(plov(), "key", {.prices = false, .recipes = true}).sizes[1].price, std::nullopt);
        d.rows[1].priceFailed = true;
        QCOMPARE(d.save(plov(), "key", {.prices = true, .recipes = true}).sizes[1].price, std::nullopt);
    }

    void newSizesSayHowTheyAreMade_data() {
        QTest::addColumn<std::optional<QString>>("station");
        QTest::addColumn<QString>("made");
        QTest::addColumn<bool>("kitchen");
        QTest::addColumn<std::optional<QString>>("stationSent");
        QTest::addColumn<bool>("assembly");
        QTest::addColumn<bool>("bundle");
        const std::optional<QString> none;
        QTest::newRow("cooked at a station") << std::optional<QString>("st1") << "cooked" << true
                                             << std::optional<QString>("st1") << false << false;
        // The empty station turns into the assembly flag, and no station id is sent.
        QTest::newRow("cooked, assembly only")
            << std::optional<QString>("") << "cooked" << true << none << true << false;
        // A station chosen for the dish is dropped for a size the kitchen does not cook; the
        // bundle row below checks the same.
        QTest::newRow("bought") << std::optional<QString>("st1") << "bought" << false << none << false
                                << false;
        QTest::newRow("a bundle") << std::optional<QString>("st1") << "bundle" << false << none << false
                                  << true;
    }
    void newSizesSayHowTheyAreMade() {
        QFETCH(std::optional<QString>, station);
        QFETCH(QString, made);
        DishDraft d = DishDraft::of(std::nullopt, {.firstCategoryId = "cat1"});
        d.name = "Лагман";
        d.stationId = station;
        d.addSize("row1");
        d.rows[0].label = " 300 г ";
        // One word in the data sets two flags: "cooked" turns the kitchen on, "bundle" sets only
        // the bundle flag, and "bought" leaves both off.
        d.rows[0].kitchen = made == u"cooked";
        d.rows[0].bundle = made == u"bundle";
        const DishSizeSave s =
            sizeSent(d.save(std::nullopt, "key", {.prices = true, .recipes = true}), "row1");
        // The label is trimmed before it is joined to the dish name: "Лагман" and " 300 г " give
        // "Лагман 300 г".
        QCOMPARE(s.name, QStringLiteral("Лагман 300 г"));
        QCOMPARE(s.sizeLabel, std::optional<QString>("300 г"));
        QFETCH(bool, kitchen);
        QCOMPARE(s.kitchen, kitchen);
        QFETCH(std::optional<QString>, stationSent);
        QCOMPARE(s.stationId, stationSent);
        QFETCH(bool, assembly);
        QCOMPARE(s.assemblyOnly, assembly);
        QFETCH(bool, bundle);
        QCOMPARE(s.bundle, bundle);
        QVERIFY(s.draftWanted);
    }

    // A dirty form after a reload keeps what was typed; what was not typed takes the reload.
    void aReloadUnderTypedFields() {
        // Three states meet here: the typed draft, the product it was loaded from, and the
        // reloaded one. A field that differs from the old product was typed and stays; a field
        // equal to it follows the reload.
        DishDraft typed = DishDraft::of(plov(), source());
        typed.name = "Плов узбекский";
        rowOf(typed, "v1")->price = "3 390";
        rowOf(typed, "v2")->open = true;
        typed.addSize("new-row");
        QJsonObject fresh = plovJson();
        fresh.insert("version", 5);
        // The name changed on both sides, so the typed one must win. The description changed only
        // in the reload and must come through.
        fresh.insert("name", "Плов домашний");
        fresh.insert("description", "С говядиной");
        DishDraft::Source after = source();
        // Only v2 gets a new price, and its row was not typed into, so it moves from "4 490" to "4
        // 990". The typed "3 390" of v1 stays.
        after.prices["v2"] = {priceRow("4990.00")};
        DishDraft d = DishDraft::retaken(typed, plov(), Dish::fromJson(fresh), after);
        QCOMPARE(d.name, QStringLiteral("Плов узбекский"));
        QCOMPARE(d.description, QStringLiteral("С говядиной"));
        QCOMPARE(rowOf(d, "v1")->price, QStringLiteral("3 390"));
        QCOMPARE(rowOf(d, "v2")->price, QStringLiteral("4 990"));
        // Whether a row is unfolded is not product data, yet it has to survive the reload, as does
        // the unsaved third row.
        QVERIFY(rowOf(d, "v2")->open);
        QCOMPARE(d.rows.size(), 3);
        QCOMPARE(d.rows.last().rowKey, QStringLiteral("new-row"));
    }

    // What a save got through before it failed stays with the rows, by their keys.
    void aHalfDoneSaveIsTaken() {
        DishDraft d = DishDraft::of(plov(), source());
        d.addSize("new-row");
        // Progress is keyed by row key, not by size id, so one map covers both saved and new
        // sizes.
        const QString first = d.rows[0].rowKey;
        rowOf(d, "v1")->price = "3 390";
        DishSaveProgress progress;
        progress.sizes[first] = {.savedPrice = QStringLiteral("3 390")};
        // The size was created but its draft was not. Taking this gives the row the id v3 while
        // its key stays "new-row".
        progress.sizes["new-row"] = {.variant = DishSize::fromJson(size("v3", "Плов 700 г", "700 г", true)),
                                     .needsDraft = true};
        d.take(progress);
        QCOMPARE(rowOf(d, "v1")->savedPrice, QStringLiteral("3 390"));
        QCOMPARE(d.rows.last().id(), QStringLiteral("v3"));
        QVERIFY(d.rows.last().needsDraft);
        // The next save patches the made size and makes its draft, never creates it again.
        const DishSizeSave again =
            sizeSent(d.save(plov(), "key", {.prices = true, .recipes = true}), "new-row");
        QVERIFY(again.variant.has_value());
        QVERIFY(again.needsDraft);
        // "3 390" still differs from the product's 3 290, but it matches the price already saved,
        // so it is not sent twice.
        QCOMPARE(sizeSent(d.save(plov(), "key", {.prices = true, .recipes = true}), first).price,
                 std::nullopt);
    }
};

class BranchStopsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each branch read once; a branch that failed is left out rather than shown as on sale.
    void readBranchByBranch() {
        MenuFixture m;
        const QList<Branch> branches = m.c().branches();
        // Branch 1 fails while branches 0 and 2 answer, so the indexes below need at least three.
        QVERIFY(branches.size() >= 3);
        const QString failing = branches[1].id;
        // Both endpoints serve this one list, so the reader has to pick out what it asked for: v9
        // and m2 belong to other items, and v1 and m1 each appear twice.
        const QJsonArray records{
            QJsonObject{{"productVariantId", "v1"}, {"status", "STOP_LIST"}},
            QJsonObject{{"productVariantId", "v1"}, {"status", "ACTIVE"}},
            QJsonObject{{"productVariantId", "v2"}, {"status", "INACTIVE"}},
            QJsonObject{{"productVariantId", "v9"}, {"status", "STOP_LIST"}},
            QJsonObject{{"modifierId", "m1"}, {"status", "STOP_LIST"}},
            QJsonObject{{"modifierId", "m1"}, {"status", "INACTIVE"}},
            QJsonObject{{"modifierId", "m2"}, {"status", "STOP_LIST"}},
        };
        for (const char* kind : {"availability", "modifier-availability"}) {
            m.server().on("GET", m.path(QStringLiteral("/restaurants/*/") + kind),
                          [failing, records](const FakeRequest& r) {
                              // The branch id is the path's second segment from the end, just
                              // before the kind.
                              if (r.path.section(u'/', -2, -2) == failing)
                                  return FakeResponse::error(500, "INTERNAL_ERROR", "boom");
                              return FakeResponse::json(QJsonObject{{"items", records}});
                          });
        }
        const BranchStops sizes = awaitTask(stopsAcrossBranches(m.c(), {.sizeIds = {"v1", "v2"}}));
        // The failing branch has no entry at all, which a caller can tell apart from a branch with
        // an empty list of stops.
        QCOMPARE(sizes.size(), branches.size() - 1);
        QVERIFY(!sizes.contains(failing));
        // Of the seven records two remain: one for v1 despite its two records, then v2, whose
        // INACTIVE also counts as a stop for a size.
        QCOMPARE(sizes.value(branches[0].id).size(), 2);
        QCOMPARE(sizes.value(branches[0].id)[1].productVariantId, QStringLiteral("v2"));
        const BranchStops addon = awaitTask(stopsAcrossBranches(m.c(), {.modifierId = "m1"}));
        QVERIFY(!addon.contains(failing));
        const QList<MenuStop> stopped = addon.value(branches[2].id);
        // m1 has a STOP_LIST and an INACTIVE record, and just the STOP_LIST one comes back.
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(stopped[0].modifierId + u'|' + stopped[0].status, QStringLiteral("m1|STOP_LIST"));
        int reads = 0;
        for (const FakeRequest& r : m.server().requests())
            reads += r.path.endsWith(u"availability") ? 1 : 0;
        // The suffix matches both endpoints. Two calls with one read per branch make 6 reads for
        // three branches; the failing branch is counted too, so a retry would break this.
        QCOMPARE(reads, 2 * int(branches.size()));
    }
};

TABRO_TEST(DishDraftTest)
TABRO_TEST(BranchStopsTest)
#include "dish_draft_test.moc"

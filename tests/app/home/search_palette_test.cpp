// The search of the home screen against the fake server: the start groups and sections, the
// server groups with their requests and rows, older answers dropped, keys, picking, pins, failed
// groups, the search key and screenshots.
#include "home_fixture.h"

#include "async/shared_task.h"
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "state/common/recent_places.h"
#include "screen_harness.h"
#include "test_main.h"
#include "theme/theme_choice.h"
#include "ui/common/controller_texts.h"
#include "ui/common/place_rules.h"
#include "ui/shell/search/search.h"
#include "ui/shell/search/search_palette.h"
#include "widgets/overlay.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

const QStringList kSearchRights{"stock.view",      "recipe.view", "po.create",         "refund.create",
                                "employee.manage", "crm.view",    "supplier.debt.view"};

// Wraps a list the way the fake server's list answers carry it, under "items". An empty list gives
// a valid answer with no records.
QJsonObject items(const QJsonArray& list) {
    return QJsonObject{{"items", list}};
}

// The sample navigation with some of its lists replaced.
QJsonObject navWith(const Home& h, const QString& key, const QJsonArray& value) {
    // Works on a copy, so the caller has to put the result back into viewSettings, and the tests
    // do so before start(). Lists under other keys stay as in the sample.
    QJsonObject nav = h.viewSettings.value(u"nav").toObject();
    nav.insert(key, value);
    return nav;
}

// The home fixture with the palette driven directly. A test first sets rights, view settings and
// server answers, then calls start(), then openPalette(), and only then types. The helpers that
// read or type go through palette() without a null check, so they need the palette on screen.
struct Finder : Home {
    // Places handed to the opener, in the order they were picked. Nothing is really opened, so a
    // test can compare the exact list and notice a second opening.
    QStringList opened;
    // Empty until openPalette() runs. Tests wait for isDone() on it to know that the palette has
    // closed and its showing has ended.
    std::optional<TabroSharedTask<void>> shown;

    // Set in the constructor so that a test can still replace the rights before start().
    Finder() { rights(kSearchRights); }
    // Opens the palette over the home screen with an opener that records what it opens.
    SearchPalette* openPalette(bool compact = false) {
        // The sections come from the running home screen, so start() has to come first.
        const QList<SearchEntry> entries = home()->_searchSections();
        shown.emplace(showBusinessSearch(
            home(), controller(), compact, [this](const QString& place) { opened.append(place); }, entries));
        (void)tabroWaitFor([this] { return palette() != nullptr; }, 3000);
        // The result of the wait above is dropped: if no palette appears within 3000 ms, this
        // returns null.
        return palette();
    }
    // Looked up on each call instead of being stored, because the palette goes away when it closes
    // and a kept pointer would dangle. Null means that none is open.
    SearchPalette* palette() const { return root->findChild<SearchPalette*>(); }
    // Replaces the whole query in one change, so the palette sees one new text and not a series of
    // letters.
    void type(const QString& text) const { palette()->field()->setText(text); }
    QStringList groupIds() const {
        QStringList ids;
        for (const SearchPalette::Group& g : palette()->groups())
            ids.append(g.id);
        return ids;
    }
    // Follows the order of rows(), so an index found in this list can be used directly in rows().
    // Several tests rely on that.
    QStringList keys() const {
        QStringList all;
        for (const SearchHit& hit : palette()->rows())
            all.append(hit.key);
        return all;
    }
    // Matches the path exactly and leaves the query string out, so requests that differ only in
    // their parameters are all returned.
    QList<FakeRequest> asked(const QString& path) const {
        QList<FakeRequest> found;
        for (const FakeRequest& r : server.requests()) {
            if (r.path == kApi + path)
                found.append(r);
        }
        return found;
    }
    // Goes to the text field, which handles the arrows and Enter for the list while the user keeps
    // typing.
    void key(int k) const { QTest::keyClick(palette()->field(), Qt::Key(k)); }
};

} // namespace

class SearchPaletteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entriesListPagesOnceAndHiddenSections() {
        Finder f;
        f.viewSettings.insert(u"nav"_qs, navWith(f, u"hidden"_qs, QJsonArray{"menu"}));
        f.start();
        const QList<SearchEntry> entries = f.home()->_searchSections();
        QStringList ids;
        for (const SearchEntry& e : entries)
            ids.append(e.id);
        QVERIFY(ids.contains(u"menu"_qs));
        QVERIFY(ids.contains(u"stock/receipts"_qs));
        QVERIFY(ids.contains(u"stock/recipes"_qs));
        QCOMPARE(ids.count(u"stock/receipts"_qs), 1);
        // removeDuplicates returns how many entries it took out, so 0 means that no id is listed
        // twice across sections and pages.
        QCOMPARE(ids.removeDuplicates(), 0);
        // Stock rights with the production module on (unlisted modules count as on) add cooking.
        QVERIFY(ids.contains(u"stock/cooking"_qs));
        for (const SearchEntry& e : entries) {
            // A page's note is the name of its section, which tells the user where the page
            // belongs.
            if (e.id == u"stock/receipts")
                QCOMPARE(e.note, std::optional<QString>(stringsOf(f.controller()).sectionName(u"stock"_qs)));
        }
        // A hidden section is still found.
        f.openPalette();
        f.type(u"меню"_qs);
        QTRY_VERIFY(f.keys().contains(u"sections-menu"_qs));
    }

    // A recent page the user's rights no longer allow is left out; its section's other pages stay.
    void recentPlacesFollowTheRights() {
        Finder f;
        f.start();
        // Both pages are recorded as visited although the rights allow only one of them, so the
        // filtering has to happen when the palette builds the group.
        f.controller().recent().visit(u"stock"_qs, u"reasons"_qs);
        f.controller().recent().visit(u"stock"_qs, u"receipts"_qs);
        f.openPalette();
        QStringList pages;
        for (const SearchPalette::Group& g : f.palette()->groups())
            if (g.id == u"recent")
                for (const SearchHit& hit : g.hits)
                    pages.append(hit.title);
        // Comparing the whole list checks two things at once: receipts is there and reasons is
        // not.
        QCOMPARE(pages, QStringList{recentPlaceLabel(stringsOf(f.controller()), {.section = u"stock"_qs,
                                                                                  .page = u"receipts"_qs})});
    }

    void startGroupsSectionsAtOnceAndTheProgressStrip() {
        Finder f;
        // The head of the answer is held back for 400 ms so that the waiting state lasts long
        // enough to be seen below.
        f.server.on("GET", kApi + "/stock-documents", FakeResponse::json(items({})).delayHead(400));
        f.start();
        f.openPalette();
        // One character is too short for a lookup: the start groups stay, and the server is not
        // asked.
        f.type(u"с"_qs);
        QVERIFY(!f.groupIds().contains(u"sections"_qs));
        QVERIFY(f.groupIds().contains(u"actions"_qs));
        QVERIFY(!f.palette()->waiting());
        f.type(u"ск"_qs);
        // Checked without waiting, as sections are matched locally and must come first at once,
        // while the lookups have only begun.
        QCOMPARE(f.groupIds().value(0), u"sections"_qs);
        QVERIFY(f.palette()->waiting());
        QTRY_VERIFY(!f.asked(u"/stock-documents"_qs).isEmpty());
        // The request has reached the server but its answer is still held back, so the strip must
        // not have stopped yet.
        QVERIFY(f.palette()->waiting());
        QTRY_VERIFY_WITH_TIMEOUT(!f.palette()->waiting(), 5000);
        // Back to one character: every lookup group goes at once.
        f.type(u"с"_qs);
        QVERIFY(!f.palette()->waiting());
        QVERIFY(!f.groupIds().contains(u"sections"_qs));
    }

    void olderAnswersAreDroppedAndLettersFold() {
        Finder f;
        FakeHold older;
        // Only the query "семе" gets the held answer. Its name "Семёнов и сын" also matches the
        // later query "семён", so a filter on the text could not hide it: the row may be missing
        // only because its answer is out of date.
        f.server.on("GET", kApi + "/suppliers", [older](const FakeRequest& r) {
            const QString q = r.query.queryItemValue(u"q"_qs, QUrl::FullyDecoded);
            if (q == u"семе")
                return FakeResponse::json(items({QJsonObject{{"id", "old"}, {"name", "Семёнов и сын"}}}))
                    .held(older);
            return FakeResponse::json(items({QJsonObject{{"id", "new"}, {"name", "Семёнова"}},
                                             QJsonObject{{"id", "e"}, {"name", "Семенова Е."}}}));
        });
        f.start();
        f.openPalette();
        f.type(u"семе"_qs);
        // The first request must have reached the server before the text changes. Otherwise it
        // might never be sent, and no late answer would arrive.
        QVERIFY(older.waitForRequest());
        f.type(u"семён"_qs);
        QTRY_VERIFY(f.keys().contains(u"suppliers-new"_qs));
        // "ё" in the query finds "е" in the name.
        QVERIFY(f.keys().contains(u"suppliers-e"_qs));
        older.release();
        // Waits until the client has dealt with the released answer. Without this the check below
        // could pass just because the old answer had not come in yet.
        QVERIFY(allAnswered(*f.controller().api().client()));
        QVERIFY(!f.keys().contains(u"suppliers-old"_qs));
    }

    // Each row gives the group, the typed text, the path and its answer, then what is expected:
    // the query strings in order, the row keys and the titles.
    void lookupsAskAndShowAsTheirKindsDo_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonArray>("answer");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("titles");
        const QJsonObject doc1{
            {"id", "d1"},         {"type", "RECEIPT"},       {"docNo", "12"},
            {"status", "POSTED"}, {"supplierName", "Арман"}, {"occurredAt", "2026-03-05T10:00:00Z"}};
        // Has no number, so its title falls back to the name of the document kind, while doc1 is
        // titled by its number as "Н-12".
        const QJsonObject doc2{{"id", "d2"}, {"type", "RECEIPT"}, {"status", "DRAFT"}};
        // The word "приход" is searched as text and also suggests the kind RECEIPT, hence two
        // requests with limits 6 and 4. Both get the same two documents here, yet each is expected
        // once, so the results are merged by id.
        QTest::newRow("documents: text and the newest of the suggested kind")
            << u"documents"_qs << u"приход"_qs << u"/stock-documents"_qs << QJsonArray{doc1, doc2}
            << QStringList{"q=приход&limit=6", "type=RECEIPT&limit=4"}
            << QStringList{"documents-d1", "documents-d2"} << QStringList{"Н-12", "Приходная накладная"};
        // The typed "701 23" is sent as it stands but compared by digits: 70123 is part of
        // 77012345678, the digits of the first phone. The second supplier has the same digits and
        // is left out for being merged, and the third has no such run.
        QTest::newRow("suppliers: merged dropped, found by phone digits")
            << u"suppliers"_qs << u"701 23"_qs << u"/suppliers"_qs
            << QJsonArray{QJsonObject{{"id", "s1"}, {"name", "Арман"}, {"phone", "+7 (701) 234-56-78"}},
                          QJsonObject{{"id", "s2"},
                                      {"name", "Старый"},
                                      {"phone", "+77012345678"},
                                      {"mergedIntoId", "s1"}},
                          QJsonObject{{"id", "s3"}, {"name", "Третий"}, {"phone", "+7 700 000 00 00"}}}
            << QStringList{"q=701 23"} << QStringList{"suppliers-s1"} << QStringList{"Арман"};
        // The phone does contain 701 and the server returned the supplier, but so few digits are
        // not matched against phones. The palette therefore filters the server's answer itself.
        QTest::newRow("suppliers: three digits find no phone")
            << u"suppliers"_qs << u"701"_qs << u"/suppliers"_qs
            << QJsonArray{QJsonObject{{"id", "s1"}, {"name", "Арман"}, {"phone", "+7 701 234 56 78"}}}
            << QStringList{"q=701"} << QStringList{} << QStringList{};
        // Four digits are enough for the tax id: 4455 stands in the middle of 990044556677.
        QTest::newRow("suppliers: by part of the tax id")
            << u"suppliers"_qs << u"4455"_qs << u"/suppliers"_qs
            << QJsonArray{QJsonObject{{"id", "s1"}, {"name", "Арман"}, {"taxId", "990044556677"}}}
            << QStringList{"q=4455"} << QStringList{"suppliers-s1"} << QStringList{"Арман"};
    }
    void lookupsAskAndShowAsTheirKindsDo() {
        QFETCH(QString, group);
        QFETCH(QString, query);
        QFETCH(QString, path);
        QFETCH(QJsonArray, answer);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, titles);
        Finder f;
        f.server.on("GET", kApi + path, FakeResponse::json(items(answer)));
        f.start();
        f.openPalette();
        f.type(query);
        // The strip starts together with the typing, so the end of waiting means that the lookups
        // for this text are done.
        QTRY_VERIFY(!f.palette()->waiting());
        QStringList queries;
        // Decoded fully so that Cyrillic letters and spaces compare with the plain text in the
        // rows.
        for (const FakeRequest& r : f.asked(path))
            queries.append(r.query.toString(QUrl::FullyDecoded));
        QCOMPARE(queries, asked);
        QStringList found;
        QStringList shownTitles;
        for (const SearchHit& hit : f.palette()->rows()) {
            // Other groups may show rows for the same text. Keys start with the group id and a
            // dash, so the prefix picks out the group under test.
            if (hit.key.startsWith(group + u'-')) {
                found.append(hit.key);
                shownTitles.append(hit.title);
            }
        }
        QCOMPARE(found, rows);
        QCOMPARE(shownTitles, titles);
        // Orders of the current branch's last 30 days, five at most.
        const QDate today = f.controller().viewToday().date();
        for (const FakeRequest& r : f.asked(u"/orders"_qs)) {
            QCOMPARE(r.query.queryItemValue(u"restaurantId"_qs), f.controller().currentBranch()->id);
            // Both ends count, so 30 days reach back 29: for 30 March the range starts on 1 March.
            QCOMPARE(r.query.queryItemValue(u"from"_qs), today.addDays(-29).toString(Qt::ISODate));
            QCOMPARE(r.query.queryItemValue(u"to"_qs), today.toString(Qt::ISODate));
            QCOMPARE(r.query.queryItemValue(u"limit"_qs), u"5"_qs);
        }
        // One typed text leads to exactly one request for employees.
        QCOMPARE(f.asked(u"/employees"_qs).size(), 1);
    }

    void documentRowsReadTheirState() {
        Finder f;
        // The time has no zone suffix, so the day shown stays 5 wherever the test runs.
        f.server.on("GET", kApi + "/stock-documents",
                    FakeResponse::json(items({QJsonObject{{"id", "d1"},
                                                          {"type", "RECEIPT"},
                                                          {"docNo", "12"},
                                                          {"status", "DRAFT"},
                                                          {"supplierName", "Арман"},
                                                          {"occurredAt", "2026-03-05T10:00:00"}}})));
        f.start();
        f.openPalette();
        f.type(u"12"_qs);
        QTRY_VERIFY(f.keys().contains(u"documents-d1"_qs));
        const SearchHit hit = f.palette()->rows().value(f.keys().indexOf(u"documents-d1"_qs));
        QCOMPARE(hit.extra, std::optional<QString>(u"Не проведена"_qs));
        // The subtitle holds the kind, the supplier and the date. The check stops after the day,
        // so the rest of the date's wording is free to change.
        QVERIFY(hit.subtitle->startsWith(u"Приходная накладная, Арман, 5"_qs));
    }

    // A recipe carries no name of its own. r1 leads through variant v1 to its dish and size, r2
    // through its output item to the item, and r3 points to an unknown variant, so it cannot be
    // named and is left out.
    void recipesAreNamedByTheirDishOrItem() {
        Finder f;
        f.server.on("GET", kApi + "/recipes",
                    FakeResponse::json(items({QJsonObject{{"id", "r1"}, {"productVariantId", "v1"}},
                                              QJsonObject{{"id", "r2"}, {"outputItemId", "i1"}},
                                              QJsonObject{{"id", "r3"}, {"productVariantId", "unknown"}}})));
        f.server.on("GET", kApi + "/products",
                    FakeResponse::json(items({QJsonObject{
                        {"id", "p1"},
                        {"name", "Плов"},
                        {"variants", QJsonArray{QJsonObject{{"id", "v1"}, {"sizeLabel", "300 г"}}}}}})));
        f.server.on("GET", kApi + "/inventory-items",
                    FakeResponse::json(items(
                        {QJsonObject{{"id", "i1"}, {"name", "Соус томатный"}, {"type", "SEMI_FINISHED"}}})));
        f.start();
        f.openPalette();
        f.type(u"техкарта"_qs);
        QTRY_VERIFY(f.keys().contains(u"recipes-r2"_qs));
        QVERIFY(!f.keys().contains(u"recipes-r3"_qs));
        const QList<SearchHit> rows = f.palette()->rows();
        const SearchHit dish = rows.value(f.keys().indexOf(u"recipes-r1"_qs));
        QCOMPARE(dish.title, u"Плов, 300 г"_qs);
        QCOMPARE(dish.subtitle, std::optional<QString>(u"Техкарта блюда"_qs));
        QCOMPARE(rows.value(f.keys().indexOf(u"recipes-r2"_qs)).subtitle,
                 std::optional<QString>(u"Техкарта ПФ"_qs));
        // The catalogue and the items are asked once per showing.
        f.type(u"техкар"_qs);
        QTRY_VERIFY(!f.palette()->waiting());
        // Two texts were searched, so the recipes were asked twice, while the lists used for
        // naming them were kept from the first search.
        QCOMPARE(f.asked(u"/products"_qs).size(), 1);
        QCOMPARE(f.asked(u"/inventory-items"_qs).size(), 1);
        QCOMPARE(f.asked(u"/recipes"_qs).size(), 2);
        // Picking the semi-finished recipe opens its page with the item in focus.
        f.palette()->field()->setFocus();
        // Ends only when the wanted row is reached, so that row has to be in the list before the
        // loop starts.
        while (f.palette()->rows().value(f.palette()->selected()).key != u"recipes-r2")
            f.key(Qt::Key_Down);
        f.key(Qt::Key_Return);
        QTRY_VERIFY(f.shown->isDone());
        QCOMPARE(f.opened, QStringList{u"stock/semis"_qs});
        // The focus names the item made by the recipe, i1, and not the recipe r2 that was picked.
        QCOMPARE(f.controller().focusRequest, std::optional(qMakePair(u"inventory_item"_qs, u"i1"_qs)));
    }

    void arrowsWrapAndTwoEntersOpenOneThing() {
        Finder f;
        f.start();
        f.openPalette();
        // A click beside the palette does not close it.
        auto* route = f.root->findChild<TabroRoute*>(u"searchPalette"_qs);
        // Stops the test here if the route is missing, as the click and isClosed() below use the
        // pointer.
        QVERIFY(route);
        QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(5, 5)); // a dismissing click closes at once
        QVERIFY(f.palette() && !route->isClosed());
        f.type(u"ск"_qs);
        const int n = int(f.palette()->rows().size());
        // With a single row, wrapping around could not be told from staying in place.
        QVERIFY(n >= 2);
        // The selection starts on row 0, so Up must land on the last row, n - 1, and Down must
        // bring it back to 0.
        f.key(Qt::Key_Up);
        QCOMPARE(f.palette()->selected(), n - 1);
        f.key(Qt::Key_Down);
        QCOMPARE(f.palette()->selected(), 0);
        // Read before Enter, because the palette may be gone afterwards.
        const QString first = f.palette()->rows().first().key;
        f.key(Qt::Key_Return);
        // The first Enter may already have closed the palette. If it is still there, the second
        // Enter must not open anything more.
        if (f.palette())
            f.key(Qt::Key_Return);
        QTRY_VERIFY(f.shown->isDone());
        // Sections come first for this text, so the key starts with "sections-". Cutting those 9
        // characters leaves the place: "sections-stock" gives "stock".
        QCOMPARE(f.opened, QStringList{first.mid(9)});
    }

    void fivePinsDisableTheStar() {
        Finder f;
        // Fills all five pins before the start, with staff among them and stock not, so both sides
        // of the limit can be checked.
        f.viewSettings.insert(
            u"nav"_qs,
            navWith(f, u"pinned"_qs, QJsonArray{"menu", "purchase", "customers", "orders", "staff"}));
        f.start();
        f.openPalette();
        f.type(u"с"_qs);
        QTRY_VERIFY(f.groupIds().contains(u"favourites"_qs));
        f.type(u"склад"_qs);
        QTRY_VERIFY(f.root->findChild<QToolButton*>(u"pin-stock"_qs));
        QToolButton* star = f.root->findChild<QToolButton*>(u"pin-stock"_qs);
        // Stock is not pinned and there is no room for a sixth, so its star is disabled and the
        // tooltip gives the reason.
        QVERIFY(!star->isEnabled());
        QCOMPARE(star->toolTip(), u"Закрепить можно не больше 5"_qs);
        f.type(u"сотрудн"_qs);
        QTRY_VERIFY(f.root->findChild<QToolButton*>(u"pin-staff"_qs));
        star = f.root->findChild<QToolButton*>(u"pin-staff"_qs);
        // The limit stops only adding: a section already pinned keeps a working star, or the user
        // could never free a place.
        QVERIFY(star->isEnabled());
        QCOMPARE(star->toolTip(), u"Убрать из избранного"_qs);
        QTest::mouseClick(star, Qt::LeftButton);
        QTRY_VERIFY(!f.controller().nav().pinned.contains(u"staff"_qs));
    }

    void aFailedGroupShowsItsLine() {
        Finder f;
        // Narrowed to one right so that suppliers is the only group left to fail and the exact
        // group list below holds.
        f.rights({"supplier.debt.view"});
        f.server.on("GET", kApi + "/suppliers", FakeResponse::json(QJsonObject(), 500));
        f.start();
        f.openPalette();
        f.type(u"zzqq"_qs);
        QTRY_VERIFY(f.root->findChild<QLabel*>(u"searchFailed-suppliers"_qs));
        // A failed lookup must not read as "nothing found", since the server never said that there
        // are no matches.
        QVERIFY(!f.root->findChild<QLabel*>(u"searchEmpty"_qs));
        QCOMPARE(f.groupIds(), QStringList{u"suppliers"_qs});
    }

    void theSearchKeyOpensOnePaletteAndAPickOpensThePlace() {
        Finder f;
        f.start();
        QTest::keyClick(f.home(), Qt::Key_K, Qt::ControlModifier);
        // Pressed again at once, before the first palette has been waited for, so the guard has to
        // work while the search is still opening.
        QTest::keyClick(f.home(), Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY(f.palette());
        QCOMPARE(f.root->findChildren<SearchPalette*>().size(), 1);
        QTest::keyClick(f.palette()->field(), Qt::Key_Escape);
        QTRY_VERIFY(!f.palette());
        // The palette's widget and the home screen's open flag are cleared separately. The next
        // key press is refused while the flag is set, so both are waited for.
        QTRY_VERIFY(!f.home()->searchOpen());
        // The Cyrillic letter on that key opens it as well.
        QKeyEvent cyrillic(QEvent::KeyPress, 0x43b, Qt::ControlModifier, u"л"_qs);
        QApplication::sendEvent(f.home(), &cyrillic);
        QTRY_VERIFY(f.palette());
        f.type(u"приходн"_qs);
        QTRY_VERIFY(f.keys().contains(u"sections-stock/receipts"_qs));
        while (f.palette()->rows().value(f.palette()->selected()).key != u"sections-stock/receipts")
            f.key(Qt::Key_Down);
        f.key(Qt::Key_Return);
        // This palette was opened by the home screen itself and not by the recording opener, so
        // the pick really opens the section's tab.
        QTRY_VERIFY(f.tabs().contains(u"stock"_qs));
        // The latest visit comes first in the recent places, and it keeps the page as well as the
        // section.
        QCOMPARE(f.controller().recent().entries().value(0).page, std::optional<QString>(u"receipts"_qs));
        // Not while a dialog is on top.
        QTRY_VERIFY(!f.home()->searchOpen());
        QTRY_VERIFY(!f.palette());
        f.home()->account();
        QTRY_VERIFY(f.find(u"accountSheet"_qs));
        QTest::keyClick(f.home(), Qt::Key_K, Qt::ControlModifier); // taken or refused at once
        QVERIFY(!f.home()->searchOpen());
        QVERIFY(!f.palette());
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, QColor(0x2f6fed));
        // Each width gets a Finder of its own, so the window size, theme choice and server state
        // do not carry over to the other picture.
        for (const bool compact : {false, true}) {
            Finder f;
            // The name starts with the typed "склад", so the picture shows a supplier found by the
            // server beside the section found locally.
            f.server.on("GET", kApi + "/suppliers",
                        FakeResponse::json(items({QJsonObject{
                            {"id", "s1"}, {"name", "Складской двор"}, {"taxId", "990044556677"}}})));
            f.start(compact ? QSize(800, 700) : QSize(1280, 720));
            // The theme is chosen through the running controller, so this comes after start(), and
            // before the palette opens so that it is built in the dark theme.
            if (dark) {
                awaitTask(f.controller().themeChoice().choose(TabroThemeMode::dark));
                QTRY_VERIFY(TabroTheme::of().isDark());
            }
            f.openPalette(compact);
            f.type(u"склад"_qs);
            QTRY_VERIFY(!f.palette()->waiting());
            QTest::qWait(150); // gallery: lets the rows settle before the picture; nothing is asserted on it
            QVERIFY(gallery.shoot(f.root.get(), compact ? u"search_compact"_qs : u"search_wide"_qs));
            QTest::keyClick(f.palette()->field(), Qt::Key_Escape);
            // The showing has to end before the Finder goes out of scope, as its opener refers to
            // that object.
            QTRY_VERIFY(f.shown->isDone());
        }
    }
};

TABRO_TEST(SearchPaletteTest)
#include "search_palette_test.moc"

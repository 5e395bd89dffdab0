// The item card inside the items tab against the stand-in server: what each save sends (the
// one create key, the patch of what creation lacks, the first package, the minimum under its
// own right and version), adopting after a partial failure, out of use and back, and leaving
// unsaved edits.
#include "app_language.h"
#include "items_helpers.h"
#include "kit_test_theme.h"
#include "menu_fixture.h"
#include "test_main.h"

#include "async/spawn.h"
#include "ui/common/leave_guard.h"
#include "ui/stock/item_card.h"
#include "ui/stock/items_tab.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"
#include "widgets/screen_parts.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Its id is part of the minimum level paths that the tests below expect, so the two have to change
// together.
const Warehouse kWarehouse = Warehouse::fromJson({{"id", "wh-abay-main"}, {"name", "Основной склад"}});

// The full set for editing an item and its minimum. onlyWhatChanged() uses just the two rights
// added here and finds the name locked but the minimum open.
QStringList allRights() {
    return menuRights() + QStringList{"stock.view", "inventory.post"};
}

// A window with the items tab in it. The helpers act on whichever card the tab shows at that
// moment, so they need a card to be open: field(), saveButton() and the rest use the pointer
// unchecked.
struct Host {
    QWidget window;
    QPointer<ItemsTab> tab;
    explicit Host(BusinessController& c, int width = 1280) {
        window.resize(width, 900);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The tab starts in this folder, and a new item inherits it: createsANewItem() expects
        // folderId "fld-dry" in the create request.
        tab = new ItemsTab(c, {.warehouse = kWarehouse, .folderId = QStringLiteral("fld-dry")}, &window);
        layout->addWidget(tab);
        window.show();
    }
    // Asked of the tab each time, because a save or another selection can replace the card. A test
    // that keeps its own pointer across a save holds it in a QPointer.
    ItemCard* card() const { return tab->card(); }
    QLineEdit* field(const QString& name) const { return card()->findChild<QLineEdit*>(name); }
    // Replaces the whole text. textEdited is then sent by hand, so that whatever reacts to a
    // user's edit, such as the dirty state, runs for certain.
    void type(const QString& name, const QString& text) const {
        QLineEdit* f = field(name);
        f->selectAll();
        f->insert(text);
        Q_EMIT f->textEdited(f->text());
    }
    void choose(const QString& select, const QString& shown) const {
        QComboBox* combo = card()->findChild<TabroSelect*>(select)->combo();
        const int index = combo->findText(shown);
        // A failed check marks the test as failed but returns from this helper alone; the test
        // goes on after the call.
        QVERIFY2(index >= 0, qPrintable(shown));
        combo->setCurrentIndex(index);
        // Setting the index from code does not emit activated(), which Qt keeps for a user's
        // choice, so it is sent here.
        Q_EMIT combo->activated(index);
    }
    QWidget* saveButton() const { return card()->findChild<TabroButton*>("saveItem")->face(); }
    // Pressed on the current card: a card just replaced may still be around until deleted.
    void save() const { QTest::mouseClick(saveButton(), Qt::LeftButton); }
    void open(const QString& id) {
        // The lambda captures nothing and takes its values as parameters. A coroutine copies its
        // parameters into its frame, while captures stay in the lambda object, which is gone after
        // this statement though select() may still be waiting, for example on the unsaved changes
        // question.
        spawn([](QPointer<ItemsTab> t, QString id) -> QCoro::Task<void> {
            auto selectCall = t->select(id);
            co_await std::move(selectCall);
        }(tab, id));
    }
};

using requestlog::writes;

// One "METHOD /path" line per write, in the order sent. The leading seven characters of the path
// are cut, so lines begin at /inventory-items or /warehouses and a whole save can be compared as
// one list.
QStringList writeLines(const FakeServer& server) {
    QStringList lines;
    for (const FakeRequest& r : writes(server))
        lines << QString::fromLatin1(r.method) + u' ' + r.path.mid(7);
    return lines;
}

} // namespace

class ItemCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before each test function and each data row. The guard is global, so
    // one left by an earlier card could otherwise hold up a later test.
    void init() { LeaveGuard::set(nullptr); }

    // A new item whose first answer was lost: the repeat carries the same key and gets the item
    // made the first time; then the patch of what creation lacks, the package in base units and
    // the minimum.
    void createsANewItem() {
        MenuFixture m(allRights());
        // The server keeps the handler, so the flag is shared by pointer: the test clears it later
        // and the handler sees the change.
        auto dropping = std::make_shared<bool>(true);
        m.server().on("POST", m.path("/inventory-items"), [stand = m.stand, dropping](const FakeRequest& r) {
            FakeResponse answer = stand->answer(r);
            return *dropping ? FakeResponse::dropped() : answer;
        });
        m.server().on("PUT", MenuFixture::path("/warehouses/wh-abay-main/min-levels/**"),
                      FakeResponse::json(QJsonObject{{"minQty", "2500"}, {"version", 1}}));
        Host h(m.c());
        QTRY_VERIFY(h.tab->loaded());
        press("newItem");
        QTRY_VERIFY(h.card() && h.card()->objectName() == u"itemCard-new");
        // Saving needs a name that is more than spaces: it stays off for the empty field and for
        // three blanks, and turns on with real text.
        QVERIFY(!h.saveButton()->isEnabled());
        h.type("itemName", "   ");
        QVERIFY(!h.saveButton()->isEnabled());
        h.type("itemName", "Сахар");
        QVERIFY(h.saveButton()->isEnabled());
        h.type("itemShelfLife", "365");
        // Entered with a decimal comma in the larger unit and sent in the base unit: 2,5 kg goes
        // out as "2500" grams, and the 25 kg bag below as "25000".
        h.type("itemMin", "2,5");
        h.choose("itemPackageUnit", "мешок");
        h.type("itemPackageQty", "25");

        h.save();
        QTRY_VERIFY(!m.server().requests("POST", m.path("/inventory-items")).isEmpty());
        // Three waits in turn: the request has arrived, the save has ended, the error is on
        // screen. The card must still be a new one, as it has no answer to learn the item's id
        // from.
        QTRY_VERIFY(!h.card()->saving());
        QTRY_VERIFY(h.card()->findChild<QLabel*>("saveError")->isVisibleTo(h.card()));
        QCOMPARE(h.card()->objectName(), QStringLiteral("itemCard-new"));
        *dropping = false;
        h.save();
        QTRY_VERIFY(!h.card()->objectName().endsWith("-new"));

        const QList<FakeRequest> posts = m.server().requests("POST", m.path("/inventory-items"));
        // At least two, not exactly two: the number of attempts during the dropped phase is left
        // open. What matters is that they all carry one key, since that is how the server knows a
        // repeat from a second item.
        QVERIFY(posts.size() >= 2);
        for (const FakeRequest& post : posts)
            QCOMPARE(post.header("Idempotency-Key"), posts[0].header("Idempotency-Key"));
        QList<FakeRequest> sent;
        for (const FakeRequest& r : writes(m.server())) {
            // Drops the creates by exact path. A patch goes to /inventory-items/ plus an id, so it
            // stays in the list.
            if (r.path != m.path("/inventory-items"))
                sent << r;
        }
        const QJsonObject create = posts.last().json().toObject();
        QCOMPARE(create.value("name"), QJsonValue("Сахар"));
        QCOMPARE(create.value("folderId"), QJsonValue("fld-dry"));
        QCOMPARE(create.value("baseUnit"), QJsonValue("g"));
        // The order counts: first the patch with the shelf life, which the create does not carry,
        // then the package, then the minimum. All three need the id that the create returned.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[0].method, QByteArray("PATCH"));
        QCOMPARE(sent[0].json().toObject(), (QJsonObject{{"shelfLifeDays", 365}}));
        // Quantities travel as strings in base units: 25 kg per bag becomes "25000", with "bag" as
        // the unit it converts from.
        QCOMPARE(sent[1].json().toObject().value("factorToBase"), QJsonValue("25000"));
        QCOMPARE(sent[1].json().toObject().value("fromUnit"), QJsonValue("bag"));
        QCOMPARE(sent[2].method, QByteArray("PUT"));
        QCOMPARE(sent[2].json().toObject(), (QJsonObject{{"minQty", "2500"}}));
        QVERIFY(!sent[2].hasHeader("If-Match")); // no level yet
    }

    // A taken code is retried under the card's one key.
    void codeRetryKeepsTheKey() {
        MenuFixture m(allRights());
        Host h(m.c());
        QTRY_VERIFY(h.tab->loaded());
        press("newItem");
        QTRY_VERIFY(h.card() && h.card()->objectName() == u"itemCard-new");
        h.type("itemName", "Сахар");
        // Set before the save, so the first create meets one code conflict and the second passes:
        // exactly two requests.
        m.codeConflicts("POST", "/inventory-items", 1);
        h.save();
        QTRY_VERIFY(!h.card()->objectName().endsWith("-new"));
        const QList<FakeRequest> posts = m.server().requests("POST", m.path("/inventory-items"));
        QCOMPARE(posts.size(), 2);
        QCOMPARE(posts[1].header("Idempotency-Key"), posts[0].header("Idempotency-Key"));
        // Two missing headers would also compare equal, so the key has to be shown to exist.
        QVERIFY(!posts[0].header("Idempotency-Key").isEmpty());
    }

    // A failure after the create: the card goes on with the created item under its key, and the
    // next save patches, never creates again.
    void adoptsAfterAPartialFailure() {
        MenuFixture m(allRights());
        Host h(m.c());
        QTRY_VERIFY(h.tab->loaded());
        press("newItem");
        QTRY_VERIFY(h.card() && h.card()->objectName() == u"itemCard-new");
        QPointer<ItemCard> card = h.card();
        h.type("itemName", "Сахар");
        h.type("itemShelfLife", "30");
        // One failure is queued, for the patch that follows the create. The create itself
        // succeeds, which leaves the item made but its shelf life unsaved.
        m.server().queue("PATCH", MenuFixture::path("/inventory-items/**"),
                         FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        h.save();
        // The card now holds the created item, yet it is the same widget with the same object
        // name, and the typed shelf life is still there. Replacing the card at this point would
        // lose what the user entered.
        QTRY_VERIFY(card->params().item.has_value());
        QCOMPARE(h.card(), card.data());
        QCOMPARE(card->objectName(), QStringLiteral("itemCard-new"));
        QCOMPARE(h.field("itemShelfLife")->text(), QStringLiteral("30"));
        QTRY_VERIFY(h.saveButton()->isEnabled());
        QVERIFY(!card->findChild<TabroButton*>("cancelChanges")->isVisible());
        // The first save's create is in the log; without clearing it, the check below for a second
        // POST would fail on the old one.
        m.server().clearLog();
        h.save();
        QTRY_VERIFY(!writes(m.server()).isEmpty());
        // Once saved, the tab may show the item in a fresh card.
        QTRY_VERIFY(!card || !card->saving());
        QCOMPARE(writes(m.server()).first().method, QByteArray("PATCH"));
        for (const FakeRequest& r : writes(m.server()))
            QVERIFY(r.method != "POST");
    }

    // The minimum met a newer version: the other fields were saved, the card reloads and says so.
    void minimumChangedElsewhere() {
        MenuFixture m(allRights());
        Host h(m.c(), 600);
        QTRY_VERIFY(h.tab->loaded());
        h.open("itm-flour");
        QTRY_VERIFY(h.card());
        QCOMPARE(h.field("itemMin")->text(), QStringLiteral("5"));
        h.type("itemName", "Мука в/с");
        h.type("itemMin", "6");
        m.staleVersion("PUT", "/warehouses/wh-abay-main/min-levels/itm-flour", 3, 4);
        h.save();
        QTRY_VERIFY(h.card()->findChild<QLabel*>("itemMinError")->isVisible());
        QCOMPARE(
            h.card()->findChild<QLabel*>("itemMinError")->text(),
            QStringLiteral("Минимум только что изменил кто-то другой, поэтому ваш не сохранён. Здесь уже "
                           "новое значение: проверьте его и измените, если нужно"));
        // The list is compared whole: the patch with the name goes first and stands, the refused
        // minimum follows, and no second PUT is sent to push the user's value over the newer one.
        const QStringList lines = writeLines(m.server());
        QCOMPARE(lines, (QStringList{"PATCH /inventory-items/itm-flour",
                                     "PUT /warehouses/wh-abay-main/min-levels/itm-flour"}));
        QCOMPARE(writes(m.server())[1].header("If-Match"), QByteArray("\"3\""));
    }

    // Unchanged fields send no patch; the minimum right alone sends only the level.
    void onlyWhatChanged() {
        MenuFixture m(QStringList{"stock.view", "inventory.post"});
        Host h(m.c(), 600);
        QTRY_VERIFY(h.tab->loaded());
        h.open("itm-milk");
        QTRY_VERIFY(h.card());
        // The name needs the menu rights, which this user lacks, while the minimum has its own.
        // The save bar stays hidden until something is actually edited.
        QVERIFY(!h.field("itemName")->isEnabled());
        QVERIFY(h.field("itemMin")->isEnabled());
        QVERIFY(!h.card()->findChild<QWidget*>("saveBar")->isVisible());
        h.type("itemMin", "1,5");
        QVERIFY(h.card()->findChild<QWidget*>("saveBar")->isVisible());
        h.save();
        QTRY_VERIFY(!writes(m.server()).isEmpty());
        QTRY_VERIFY(!h.card()->dirty());
        // A single request: no patch for the untouched fields. The 1,5 typed goes out as "1500" in
        // base units.
        QCOMPARE(writeLines(m.server()), QStringList{"PUT /warehouses/wh-abay-main/min-levels/itm-milk"});
        QCOMPARE(writes(m.server())[0].json().toObject(), (QJsonObject{{"minQty", "1500"}}));
    }

    void refusesBadInput_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // The values sit just outside the allowed range of 1 to 3650 days, so an off-by-one at
        // either end shows up.
        QTest::newRow("shelf life 0") << "itemShelfLife"
                                      << "0"
                                      << "Целое число дней от 1 до 3650";
        QTest::newRow("shelf life 3651") << "itemShelfLife"
                                         << "3651"
                                         << "Целое число дней от 1 до 3650";
        // A well-formed number that equals zero: it parses, and is refused because a minimum has
        // to be greater than zero.
        QTest::newRow("minimum 0,000") << "itemMin"
                                       << "0,000"
                                       << "Число больше нуля, например 2,5";
    }
    void refusesBadInput() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, error);
        MenuFixture m(allRights());
        Host h(m.c(), 600);
        QTRY_VERIFY(h.tab->loaded());
        h.open("itm-egg");
        QTRY_VERIFY(h.card());
        h.type(field, text);
        h.save();
        // The error label is named after its field plus "Error". Once it shows, the empty write
        // list proves that the input was refused before anything was sent.
        QTRY_COMPARE(h.card()->findChild<QLabel*>(field + "Error")->text(), error);
        QVERIFY(writes(m.server()).isEmpty());
    }

    // A new card: packaging switches the unit to pieces and the group, until a group is picked.
    void kindLeadsTheGroup() {
        MenuFixture m(allRights());
        Host h(m.c(), 600);
        QTRY_VERIFY(h.tab->loaded());
        press("newItem");
        QTRY_VERIFY(h.card() && h.card()->objectName() == u"itemCard-new");
        press("itemType-PACKAGING");
        QTRY_COMPARE(h.card()->findChild<TabroSegmented*>("itemUnit")->params().selected, QVariant("pcs"));
        QTRY_COMPARE(h.card()->findChild<TabroSelect*>("itemGroup")->combo()->currentText(),
                     QStringLiteral("Упаковка"));
        // A choice by hand ends the automatic group. Packaging had just set "Упаковка"; after this
        // pick, a change of kind must leave "Бакалея" alone.
        h.choose("itemGroup", "Бакалея");
        press("itemType-SEMI_FINISHED");
        // Waits for the new kind to take effect first. Otherwise the group could be compared
        // before the change had a chance to touch it, and the check would prove nothing.
        QTRY_COMPARE(h.card()->findChild<TabroSegmented*>("itemType")->params().selected,
                     QVariant("SEMI_FINISHED"));
        QCOMPARE(h.card()->findChild<TabroSelect*>("itemGroup")->combo()->currentText(),
                 QStringLiteral("Бакалея"));
    }

    // Out of use, with the server's warning shown before the list reloads; and back.
    void outOfUseAndBack() {
        MenuFixture m(allRights());
        m.server().on("POST", MenuFixture::path("/inventory-items/itm-egg/deactivate"),
                      FakeResponse::json(QJsonObject{{"id", "itm-egg"}, {"warning", "Есть в 2 техкартах"}}));
        Host h(m.c(), 600);
        QTRY_VERIFY(h.tab->loaded());
        h.open("itm-egg");
        QTRY_VERIFY(h.card());
        press("removeItem");
        QTRY_VERIFY(anywhere("reason"));
        auto* reason = anywhere<QLineEdit>("reason");
        QVERIFY(reason);
        reason->setText("ab"); // too short while reasons are required
        QVERIFY(!anywhere<TabroButton>("confirmReason")->face()->isEnabled());
        reason->setText("больше не закупаем");
        // setText() does not emit textEdited, so the signal is sent by hand for the dialog to take
        // the reason as typed.
        Q_EMIT reason->textEdited(reason->text());
        press("confirmReason");
        QTRY_VERIFY(anywhere("itemOffWarning"));
        // Counts the list requests so far. A reload shows as a higher number, whatever the tab
        // asked for when it opened.
        const auto lists = [&] { return m.server().requests("GET", m.path("/inventory-items")).size(); };
        const qsizetype before = lists();
        // Lets requests under way finish before counting again, so a reload already started would
        // be noticed.
        QVERIFY(m.answered());
        QCOMPARE(lists(), before); // no reload while the warning shows
        const QJsonObject body = m.server()
                                     .requests("POST", m.path("/inventory-items/itm-egg/deactivate"))
                                     .last()
                                     .json()
                                     .toObject();
        QCOMPARE(body.value("reason"), QJsonValue("больше не закупаем"));
        QWidget* dialog = anywhere("itemOffWarning");
        // Closing the warning is what releases the reload, so the count goes up only after this
        // key.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(lists() > before);
    }

    // Leaving unsaved edits for another item asks; staying keeps them.
    void asksBeforeAnotherItem() {
        MenuFixture m(allRights());
        Host h(m.c(), 600);
        QTRY_VERIFY(h.tab->loaded());
        h.open("itm-egg");
        QTRY_VERIFY(h.card());
        h.type("itemName", "Яйцо С0");
        // The edit alone sets the guard, before any attempt to leave.
        QVERIFY(LeaveGuard::current());
        // The selection starts but waits for the answer to the question, so the egg card is still
        // open behind it.
        h.open("itm-flour");
        QTRY_VERIFY(anywhere("unsavedChanges"));
        press("stayOnCard");
        QTRY_VERIFY(!anywhere("unsavedChanges"));
        QCOMPARE(h.card()->objectName(), QStringLiteral("itemCard-itm-egg"));
        QCOMPARE(h.field("itemName")->text(), QStringLiteral("Яйцо С0"));
        // Staying does not use up the question: the same move asks again. Discarding this time
        // opens the flour card and clears the guard.
        h.open("itm-flour");
        QTRY_VERIFY(anywhere<TabroButton>("discardChanges"));
        press("discardChanges");
        QTRY_COMPARE(h.card()->objectName(), QStringLiteral("itemCard-itm-flour"));
        QVERIFY(!LeaveGuard::current());
    }

    // Closed with its save in flight, the card is not touched again.
    void closedMidSave() {
        MenuFixture m(allRights());
        // On the heap so the whole window can be destroyed in the middle of the test while the
        // fixture and its server live on.
        auto h = std::make_unique<Host>(m.c(), 600);
        QTRY_VERIFY(h->tab->loaded());
        h->open("itm-egg");
        QTRY_VERIFY(h->card());
        h->type("itemName", "Яйцо С1");
        // The answer takes 200 ms, long enough for the test to see the card saving and to destroy
        // it before the answer arrives.
        m.slow("PATCH", "/inventory-items/itm-egg", QJsonObject{{"id", "itm-egg"}, {"version", 2}}, 200);
        h->save();
        QTRY_VERIFY(h->card()->saving());
        h.reset();
        // Keeps the test running until no request is left. Ending earlier would miss a late answer
        // that tried to reach the destroyed card.
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    // The sections of an item at the warehouse: stock, packages in force, lots, the last
    // movements with their signs, and its usage.
    void detailSections() {
        MenuFixture m(allRights());
        Host h(m.c(), 600);
        QTRY_VERIFY(h.tab->loaded());
        h.open("itm-milk");
        QTRY_VERIFY(h.card() && h.card()->findChild<QWidget*>("itemLastMovements"));
        const auto texts = [&](const QString& name) {
            QStringList found;
            if (QWidget* w = h.card()->findChild<QWidget*>(name)) {
                for (QLabel* label : w->findChildren<QLabel*>()) {
                    QString text = label->text();
                    // Whitespace is removed before comparing, so the checks don't depend on which
                    // kind of space separates a number from its unit.
                    text.removeIf([](QChar ch) { return ch.isSpace(); });
                    found << text;
                }
            }
            return found;
        };
        QVERIFY(texts("itemOnHand").contains(QStringLiteral("0,8л")));
        QVERIFY(h.card()->findChild<QWidget*>("noPackages"));
        // An outgoing movement is marked with the true minus sign, U+2212, not the hyphen on the
        // keyboard; an incoming one has a plus.
        QVERIFY(texts("itemLastMovements").contains(QString(QChar(0x2212)) + QStringLiteral("2,5л")));
        QVERIFY(texts("itemLastMovements").contains(QStringLiteral("+2,5л")));
        QCOMPARE(h.card()->findChild<QWidget*>("itemMovement-mv-milk-1")->findChildren<QLabel*>().size(), 2);
        QVERIFY(h.card()->findChild<QWidget*>("itemLot-lot-milk-1"));
        h.open("itm-flour");
        QTRY_VERIFY(h.card()->findChild<QWidget*>("package-bag"));
        QString bag = h.card()->findChild<QLabel*>("package-bag")->text();
        bag.removeIf([](QChar ch) { return ch.isSpace(); });
        QCOMPARE(bag, QStringLiteral("1мешок=25кг"));
        // Without a balance row: the empty stock line and no movements button.
        h.open("itm-sauce");
        QTRY_VERIFY(h.card()->findChild<QWidget*>("itemNoStock"));
        QVERIFY(!h.card()->findChild<QWidget*>("itemOpenMovements"));
    }

    // A new language and then a new theme keep the card and its sections (the same widgets) and
    // word the sections anew.
    void switchesKeepTheSections() {
        MenuFixture m(allRights());
        Host h(m.c(), 600);
        QTRY_VERIFY(h.tab->loaded());
        h.open("itm-milk");
        QTRY_VERIFY(h.card() && h.card()->findChild<QWidget*>("itemLastMovements"));
        // Loading may leave queued work and widgets marked for deletion. Both are cleared before
        // the count below, or the later comparison would differ for reasons unrelated to the
        // switch.
        QVERIFY(queuedWorkDone());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QPointer<QWidget> card = h.card();
        const QStringList keys{"itemStock", "itemOnHand", "noPackages", "itemLots", "itemLot-lot-milk-1",
                               "itemLastMovements", "itemMovement-mv-milk-1"};
        // QPointers, so a section that is deleted and built again is noticed as a null, not
        // mistaken for the old one.
        QList<QPointer<QWidget>> parts;
        for (const QString& key : keys) {
            parts << card->findChild<QWidget*>(key);
            QVERIFY2(parts.back(), qPrintable(key));
        }
        const qsizetype widgets = card->findChildren<QWidget*>().size();
        // Run after each switch. Pending deletions are carried out first, then each section has to
        // be the same widget as before. The total catches what the named sections can't: extra
        // widgets added beside them, or others lost. Its checks return from the lambda alone.
        const auto same = [&] {
            QVERIFY(queuedWorkDone());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(card && card == h.card());
            for (qsizetype i = 0; i < keys.size(); ++i)
                QVERIFY2(parts[i] && parts[i] == card->findChild<QWidget*>(keys[i]), qPrintable(keys[i]));
            QCOMPARE(card->findChildren<QWidget*>().size(), widgets);
        };
        const auto shows = [&](const QString& key, const QString& text) {
            for (const QLabel* label : card->findChild<QWidget*>(key)->findChildren<QLabel*>())
                if (label->text() == text)
                    return true;
            return false;
        };

        // The guard lives to the end of the test, so the dark theme further down is applied while
        // the texts are in Kazakh, and both are undone on leaving.
        const auto russianAgain = switchAppLanguage(QStringLiteral("kk"));
        same();
        const ItemsTexts& kk = appStrings().items();
        QVERIFY(shows(QStringLiteral("itemLots"), kk.lotsTitle()));
        QVERIFY(shows(QStringLiteral("itemLastMovements"), kk.movementsTitle()));
        QVERIFY(shows(QStringLiteral("itemOnHand"), kk.onHand()));

        const KitScope lightAgain({.theme = kitTheme(TabroBrightness::dark)});
        same();
    }

    // A package added to an existing item goes in base units.
    void addsAPackage() {
        MenuFixture m(allRights());
        Host h(m.c(), 600);
        QTRY_VERIFY(h.tab->loaded());
        h.open("itm-egg");
        QTRY_VERIFY(h.card());
        h.choose("itemPackageUnit", "коробка");
        QTRY_VERIFY(h.card()->findChild<TabroButton*>("addPackage")->isVisible());
        press("addPackage");
        // A unit without a quantity is refused on the card, with the message at the field and no
        // request sent.
        QTRY_COMPARE(h.card()->findChild<QLabel*>("itemPackageQtyError")->text(),
                     QStringLiteral("Укажите, сколько в одной фасовке, например 25"));
        QVERIFY(writes(m.server()).isEmpty());
        h.type("itemPackageQty", "30");
        press("addPackage");
        QTRY_VERIFY(!writes(m.server()).isEmpty());
        // Eggs are counted in pieces, so 30 goes out unscaled as "30", unlike the 25 kg bag that
        // becomes "25000". The package is sent by its own button, without saving the card.
        QCOMPARE(writes(m.server())[0].json().toObject(),
                 (QJsonObject{{"fromUnit", "box"}, {"factorToBase", "30"}}));
        // Once added, the package fields no longer count as unsaved edits, so leaving the card
        // would not ask about them.
        QVERIFY(!h.card()->dirty());
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        // Made before the Host, so the window is built under the look that the row asks for.
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        MenuFixture m(allRights());
        Host h(m.c());
        QTRY_VERIFY(h.tab->loaded());
        press("newItem");
        QTRY_VERIFY(h.card() && h.card()->objectName() == u"itemCard-new");
        h.type("itemName", "Сахар");
        QVERIFY(g.shoot(&h.window, QStringLiteral("item_card_new")));
    }
};

TABRO_TEST(ItemCardTest)
#include "item_card_test.moc"

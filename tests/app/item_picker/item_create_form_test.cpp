// The quick create form against the stand-in server: what it sends for each choice, the item
// made earlier under the same key, and a press repeated after a lost answer.
#include "kit_test_theme.h"
#include "menu_fixture.h"
#include "screen_harness.h"
#include "test_main.h"

#include "ui/stock/item_create_form.h"
#include "ui/stock/item_picker.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include "state/menu/menu_api.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Puts the form in a shown window and records what it reports. The window is a member and is built
// after the ScreenHarness base, so the base's constructor may keep the address but must not use
// the widget yet.
struct FormHost : ScreenHarness {
    QWidget window;
    // The window owns the form as its child; this pointer only watches it and turns null if the
    // form is deleted.
    QPointer<ItemCreateForm> form;
    QList<InventoryItem> created;
    int cancels = 0;

    // Both callbacks are replaced here, so a test reads the outcome from created and cancels;
    // setting its own in params has no effect.
    FormHost(BusinessController& c, ItemCreateFormParams params = {})
        : ScreenHarness(&window) {
        window.resize(560, 1100);
        auto* layout = new QVBoxLayout(&window);
        params.onCreated = [this](const InventoryItem& item) { created << item; };
        params.onCancel = [this] { ++cancels; };
        // DAIRY is offered by default so that a test can pick a group different from the ones the
        // kinds set.
        if (params.groups.isEmpty())
            params.groups = {QString(), QStringLiteral("DAIRY")};
        form = new ItemCreateForm(c, std::move(params), &window);
        layout->addWidget(form);
        layout->addStretch();
        window.show();
    }
    // The field may already hold the name given in params, so it is emptied first; otherwise the
    // typed text would be added to it.
    void name(const QString& text) const {
        auto* field = find<QLineEdit>("itemName");
        field->clear();
        typeInto(field, text);
    }
    // Finds the entry by its shown text, not by its code. A failed QVERIFY2 returns from this
    // helper only, and the calling test goes on.
    void choose(const QString& select, const QString& shown) const {
        QComboBox* combo = find<TabroSelect>(select)->combo();
        const int index = combo->findText(shown);
        QVERIFY2(index >= 0, qPrintable(shown));
        combo->setCurrentIndex(index);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so it is emitted by hand to count as one.
        Q_EMIT combo->activated(index);
    }
    void size(const QString& text) const {
        auto* field = find<QLineEdit>("packageSize");
        field->clear();
        typeInto(field, text);
    }
};

using requestlog::writes;

} // namespace

class ItemCreateFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kindSetsUnitAndGroupUntilTheUserChoseOne() {
        // The fixture is declared before the host in each test, so the form is destroyed before
        // the controller it was given.
        MenuFixture m;
        FormHost h(m.c(), {.name = QStringLiteral("Пакет")});
        QCOMPARE(h.form->group(), QStringLiteral("GROCERY"));
        h.press("itemKind-PACKAGING");
        QCOMPARE(h.form->kind(), QStringLiteral("PACKAGING"));
        QCOMPARE(h.form->baseUnit(), QStringLiteral("pcs"));
        QCOMPARE(h.form->group(), QStringLiteral("PACKAGING"));
        h.press("itemKind-SEMI_FINISHED");
        QCOMPARE(h.form->baseUnit(), QStringLiteral("pcs")); // other kinds leave the unit
        QCOMPARE(h.form->group(), QStringLiteral("SEMI"));
        // The host's group without a listed name reads as words.
        h.choose("itemGroup", QStringLiteral("Dairy"));
        // After the explicit choice a change of kind no longer moves the group: it stays DAIRY.
        h.press("itemKind-CONSUMABLE");
        QCOMPARE(h.form->group(), QStringLiteral("DAIRY"));
    }

    // Only a valid size is sent, as a decimal with a point; nothing at all without a name.
    void checksBeforeSending_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("nameError");
        QTest::addColumn<bool>("sizeError");
        // A name of spaces only counts as no name. Without a package the empty size is no error.
        QTest::newRow("no name") << "   "
                                 << "" << true << false;
        QTest::newRow("empty size") << "Мука"
                                    << "" << false << true;
        QTest::newRow("zero with decimals") << "Мука"
                                            << "0,000" << false << true;
        // One digit past the limit makes the whole size invalid; it is not rounded to 1.
        QTest::newRow("seven decimals") << "Мука"
                                        << "1,0000001" << false << true;
        QTest::newRow("both") << ""
                              << "0" << true << true;
    }
    void checksBeforeSending() {
        QFETCH(QString, name);
        QFETCH(QString, size);
        QFETCH(bool, nameError);
        QFETCH(bool, sizeError);
        MenuFixture m;
        FormHost h(m.c());
        h.name(name);
        // A package is chosen only in the rows about sizes, since the size is asked for only with
        // one. The "empty size" row has no text to type, so its expected error is what brings it
        // in here.
        if (!size.isEmpty() || sizeError) {
            h.choose("itemPackage", QStringLiteral("коробка"));
            h.size(size);
        }
        h.press("createAndUse");
        // Both flags are compared in each row, so an error that should stay hidden is checked too,
        // and the "both" row proves that the first error does not stop the second check.
        QCOMPARE(h.shows("itemNameError"), nameError);
        QCOMPARE(h.shows("packageSizeError"), sizeError);
        if (nameError)
            QCOMPARE(h.find<QLabel>("itemNameError")->text(), QStringLiteral("Введите название позиции"));
        if (sizeError)
            QCOMPARE(h.find<QLabel>("packageSizeError")->text(),
                     QStringLiteral("Укажите, сколько в одной упаковке, например 5000"));
        QVERIFY(writes(m.server()).isEmpty());
        // Typing clears the shown error.
        if (nameError) {
            typeInto(h.find<QLineEdit>("itemName"), QStringLiteral("x"));
            QVERIFY(!h.shows("itemNameError"));
        }
    }

    void packageSizeSentAsADecimal() {
        MenuFixture m;
        FormHost h(m.c(), {.name = QStringLiteral("Сахар")});
        h.choose("itemPackage", QStringLiteral("коробка"));
        // The label joins the chosen package with the base unit, here grams.
        QCOMPARE(h.find<QLabel>("packageSizeLabel")->text(), QStringLiteral("коробка: сколько г"));
        // The grouping space is dropped and the comma becomes a point, so "5 000,5" is sent as the
        // text "5000.5".
        h.size(QStringLiteral("5 000,5"));
        h.press("createAndUse");
        // Answers arrive through the event loop, so the QTRY macros keep it running until the
        // condition holds or the time is up.
        QTRY_COMPARE(h.created.size(), 1);
        const QList<FakeRequest> sent = writes(m.server());
        // The server's item has the typed name and group: no change request.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].path, m.path("/inventory-items"));
        // The conversion's path contains the id from the create's answer, so the create has to
        // finish first.
        const QString id = h.created.front().id;
        QCOMPARE(sent[1].path, m.path("/inventory-items/" + id + "/conversions"));
        QCOMPARE(sent[1].json().toObject(), (QJsonObject{{"fromUnit", "box"}, {"factorToBase", "5000.5"}}));
    }

    // The key made an item before, with another kind and unit: they are shown as fixed and the
    // next press reports that item.
    void itemMadeEarlierFixesKindAndUnit() {
        MenuFixture m;
        // The answer is an ordinary success; only the type and unit in its body, CONSUMABLE and
        // pcs, tell that the item is not the one the form asked for.
        m.server().queue("POST", m.path("/inventory-items"),
                         FakeResponse::json(QJsonObject{{"id", "i-old"},
                                                        {"version", 3},
                                                        {"name", "Соль"},
                                                        {"type", "CONSUMABLE"},
                                                        {"baseUnit", "pcs"},
                                                        {"category", "GROCERY"}},
                                            201));
        FormHost h(m.c(), {.name = QStringLiteral("Соль")});
        h.press("createAndUse");
        QTRY_VERIFY(h.shows("itemMadeNote"));
        // The note may appear while the save is still ending, so the second press waits until the
        // form is idle.
        QTRY_VERIFY(!h.form->busy());
        // The found item is not reported at once: the user first sees how it differs and confirms
        // with another press.
        QVERIFY(h.created.isEmpty());
        QVERIFY(!h.shows("itemKinds"));
        QCOMPARE(h.find<QLabel>("itemKindFixed")->text(), QStringLiteral("Расходные материалы"));
        QCOMPARE(h.find<QLabel>("itemUnitFixed")->text(), QStringLiteral("Штуки"));
        QCOMPARE(h.form->kind(), QStringLiteral("CONSUMABLE"));
        h.press("createAndUse");
        QTRY_COMPARE(h.created.size(), 1);
        QCOMPARE(h.created.front().id, QStringLiteral("i-old"));
        // Name and group agree with the item: neither a second create nor a change request.
        QCOMPARE(writes(m.server()).size(), 1);
    }

    // A failed step is shown and nothing reported; the next press goes on from that step.
    void nextPressContinuesFromTheFailedStep() {
        MenuFixture m;
        // The barcode is not part of the create but goes in a PATCH after it, which gives this
        // save a second step that can fail.
        FormHost h(m.c(), {.name = QString(), .barcode = QStringLiteral("4600000000017")});
        h.name(QStringLiteral("Кинза"));
        // The id is not known before the create, hence the wildcard. One error is queued, so only
        // the first PATCH fails.
        m.server().queue("PATCH", m.path("/inventory-items/*"),
                         FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        h.press("createAndUse");
        QTRY_COMPARE(writes(m.server()).size(), 2);
        QTRY_VERIFY(!h.form->busy());
        QVERIFY(h.created.isEmpty());
        // The form remembers the made item after the failure; without that the next press would
        // create it again.
        QVERIFY(h.form->made());
        h.press("createAndUse");
        QTRY_COMPARE(h.created.size(), 1);
        const QList<FakeRequest> sent = writes(m.server());
        // The three are the create, the failed PATCH and its repeat.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[2].method, QByteArray("PATCH"));
        QCOMPARE(sent[2].json().toObject(), (QJsonObject{{"barcode", "4600000000017"}}));
        QCOMPARE(h.created.front().barcode.value_or(QString()), QStringLiteral("4600000000017"));
    }

    // The server made the item but its answer was lost: the next press sends the same key and
    // gets the same item, not a second one.
    void sameKeyAfterADroppedAnswer() {
        MenuFixture m;
        // The flag is shared because the handler outlives this statement and must see the later
        // change to false.
        auto dropping = std::make_shared<bool>(true);
        m.server().on("POST", m.path("/inventory-items"), [stand = m.stand, dropping](const FakeRequest& r) {
            // The stand answers before the drop is decided, so the item really exists on the
            // server although the form never hears of it.
            FakeResponse answer = stand->answer(r);
            return *dropping ? FakeResponse::dropped() : answer;
        });
        FormHost h(m.c(), {.name = QStringLiteral("Перец")});
        h.press("createAndUse");
        QTRY_VERIFY(!h.form->busy());
        QVERIFY(h.created.isEmpty());
        *dropping = false;
        h.press("createAndUse");
        QTRY_COMPARE(h.created.size(), 1);
        const QList<FakeRequest> posts = m.server().requests("POST", m.path("/inventory-items"));
        // The count is a lower bound, so a resend within one press is accepted too; what matters
        // is that each request carries the first one's key.
        QVERIFY(posts.size() >= 2);
        for (const FakeRequest& post : posts)
            QCOMPARE(post.header("Idempotency-Key"), posts[0].header("Idempotency-Key"));
        int peppers = 0;
        // The list is asked from the stand directly, so it shows what the server holds, whatever
        // the form believes.
        const FakeResponse list =
            m.stand->answer(FakeRequest{.method = "GET", .path = m.path("/inventory-items")});
        for (const QJsonValue& v : QJsonDocument::fromJson(list.body).object().value("items").toArray())
            peppers += v.toObject().value("name").toString() == u"Перец";
        QCOMPARE(peppers, 1);
    }

    // Closed while its create is on the way: nothing is touched when the answer comes.
    void closedMidSave() {
        MenuFixture m;
        FakeHold create = m.held("POST", "/inventory-items", QJsonObject{{"id", "i-x"}, {"type", "RAW"}, {"baseUnit", "g"}});
        // Held by pointer so that the test can destroy the window and form in the middle of the
        // save.
        auto h = std::make_unique<FormHost>(m.c(), ItemCreateFormParams{.name = QStringLiteral("Тмин")});
        h->press("createAndUse");
        // The request must have reached the server before the form goes, or there would be no
        // pending answer to test.
        QVERIFY(create.waitForRequest());
        QCOMPARE(m.server().requests("POST", m.path("/inventory-items")).size(), 1);
        // Destroys the window with its form, and also the created list that the callbacks write
        // to, so a late report would touch freed memory.
        h.reset();
        create.release(); // to a form that is gone
        QVERIFY(m.answered());
    }
};

TABRO_TEST(ItemCreateFormTest)
#include "item_create_form_test.moc"

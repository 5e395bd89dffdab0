// The payment types step of onboarding over the fake server: who may list, create and edit,
// the cards' facts, the edit dialog's fields and rule, and the bodies it sends.
#include "kit_test_theme.h"
#include "test_main.h"
#include "till_fixture.h"

#include "ui/common/page_loading.h"

#include <QComboBox>
#include <QTest>

// The tests drive the tab through its own widgets over canned replies, then compare labels,
// choices and the request bodies the fake server recorded. TypesPage sets up the routes, opens the
// tab and lends the helpers for clicking cards, picking options and typing. A page test waits for
// the first read before it touches a card, because cards and dialog choices are built from the
// replies. The sample lists are shared by all page tests, so expected texts and ids trace back to
// them. The bodies and startingValues slots open no page and check PaymentTypeDraft by itself.
Q_DECLARE_METATYPE(PaymentTypeDraft)

namespace {
// Used both to set up the routes and to count requests, so the two cannot drift apart.
const QString kTypes = kApi + u"/payment-types"_s;
const QString kCategories = kApi + u"/management-categories"_s;
const QString kAccounts = kApi + u"/financial-accounts"_s;

// Builds one type as the server would send it. Inserting an existing key replaces its value, so
// the extra members win over the defaults: t-glovo passes active=false and ends up switched off.
Obj type(const QString& id, const QString& name, const QString& kind, const Obj& extra = {}) {
    Obj out{{"id", id}, {"name", name}, {"kind", kind}, {"active", true}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

// Each entry stands for a case. t-staff points at category c-old and t-kaspi at account a-gone,
// neither of which is in the lists below, so the dialog must offer a choice those lists lack.
// t-kaspi also has no accountName. loadFailures expects five cards, so a new entry changes that
// number too.
Arr sampleTypes() {
    return Arr{
        type(u"t-cash"_s, u"Наличные"_s, u"CASH"_s, Obj{{"system", true}, {"combinable", true}}),
        type(u"t-staff"_s, u"Питание"_s, u"NO_REVENUE"_s,
             Obj{{"categoryId", "c-old"}, {"categoryName", "Дегустации"}, {"orderLimit", "15000.00"}}),
        type(u"t-site"_s, u"Сайт"_s, u"ONLINE"_s,
             Obj{{"accountId", "a-bank"}, {"accountName", "Расчётный"}, {"combinable", false}}),
        type(u"t-glovo"_s, u"Glovo"_s, u"AGGREGATOR"_s, Obj{{"active", false}}),
        type(u"t-kaspi"_s, u"Kaspi"_s, u"CARD"_s, Obj{{"receiptName", "KASPI QR"}, {"accountId", "a-gone"}})};
}

// Of these five only c-staff and c-home may be offered: c-rev and c-eq are ruled out by their
// kind, c-ads because it is switched off.
Arr sampleCategories() {
    return Arr{Obj{{"id", "c-rev"}, {"name", "Выручка"}, {"kind", "REVENUE"}},
               Obj{{"id", "c-staff"}, {"name", "Питание персонала"}, {"kind", "WRITE_OFF"}},
               Obj{{"id", "c-ads"}, {"name", "Реклама"}, {"kind", "MARKETING"}, {"active", false}},
               Obj{{"id", "c-eq"}, {"name", "Оборудование"}, {"kind", "CAPEX"}},
               Obj{{"id", "c-home"}, {"name", "Хозтовары"}, {"kind", "OTHER_OPEX"}}};
}

// For an online or card type only a-bank passes: a-old is closed, a-branch belongs to restaurant
// r1, and the other two are of another type. An aggregator type is offered a-agg instead.
Arr sampleAccounts() {
    return Arr{
        Obj{{"id", "a-bank"}, {"name", "Расчётный"}, {"type", "BANK"}, {"status", "ACTIVE"}},
        Obj{{"id", "a-old"}, {"name", "Старый"}, {"type", "BANK"}, {"status", "CLOSED"}},
        Obj{{"id", "a-branch"},
            {"name", "Банк филиала"},
            {"type", "BANK"},
            {"status", "ACTIVE"},
            {"restaurantId", "r1"}},
        Obj{{"id", "a-agg"},
            {"name", "Агрегаторы в пути"},
            {"type", "AGGREGATOR_CLEARING"},
            {"status", "ACTIVE"}},
        Obj{{"id", "a-debts"}, {"name", "Долги"}, {"type", "EMPLOYEE_RECEIVABLE"}, {"status", "ACTIVE"}}};
}

// An opened tab with its fake server. The helpers find widgets by object name, so renaming one in
// the tab or the dialog breaks them here. By default a failed check inside a helper leaves only
// the helper, and the calling test runs on to its next line.
struct TypesPage {
    PageFixture x;
    PaymentTypesTab* tab = nullptr;

    // manages: the network right "network.settings".
    explicit TypesPage(bool manages, const std::function<void(FakeServer&)>& routes = {},
                       const QStringList& rights = {u"payment.create"_s})
        : x(rights, [&](FakeServer& s) {
              QJsonObject me = sampleMe();
              // The same rights go to the fixture and into the profile reply, so both describe one
              // user.
              me.insert("permissions", QJsonArray::fromStringList(rights));
              if (manages)
                  me.insert("networkPermissions", Arr{"network.settings"});
              s.on("GET", kApi + u"/me"_s, FakeResponse::json(me));
              s.on("GET", kTypes, FakeResponse::json(items(sampleTypes())));
              s.on("GET", kCategories, FakeResponse::json(items(sampleCategories())));
              s.on("GET", kAccounts, FakeResponse::json(items(sampleAccounts())));
              s.on("POST", kTypes, FakeResponse::json(Obj{{"id", "t-new"}}, 201));
              s.on("PATCH", kTypes + u"/*"_s, FakeResponse::json(Obj{}));
              // Runs after the default routes, so a test can put its own answer in place of one of
              // them, as categoriesFailing does for the categories.
              if (routes)
                  routes(s);
          }) {
        tab = x.open<PaymentTypesTab>(1000);
    }
    // Waits until the types have a value, then until no request is outstanding, so categories and
    // accounts have been answered as well. It would time out after a failed first read;
    // loadFailures therefore waits for the error and retries before calling it.
    void loaded() const {
        QTRY_VERIFY(tab->types().has_value());
        QVERIFY(allAnswered(*x.f->controller->api().client()));
    }
    // Every card has a label of this name, so the search starts from the card and not from the
    // page. The card must exist; a card without the label gives an empty text.
    QString facts(const QString& id) const {
        auto* label = x.find(u"paymentType-"_s + id)->findChild<QLabel*>(u"paymentTypeFacts"_s);
        return label ? label->text() : QString();
    }
    // Clicks near the card's left edge at half its height and waits for the dialog. Suits only a
    // user who may edit, since for others the dialog does not come.
    void open(const QString& id) const {
        QWidget* card = x.find(u"paymentType-"_s + id);
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, card->height() / 2));
        QTRY_VERIFY(dialogOpen());
    }
    // Looked up afresh at each call, so it can be polled while the dialog opens or closes.
    bool dialogOpen() const { return x.find(u"formDialog"_s) != nullptr; }
    void openNew() const {
        QVERIFY(x.press(u"newPaymentType"_s));
        QTRY_VERIFY(dialogOpen());
    }
    TabroSelect* select(const QString& key) const { return x.find<TabroSelect>(key); }
    // The labels of a choice, in order.
    QStringList options(const QString& key) const {
        // Read from the combo itself, so the entry for the default account counts as an option
        // too.
        QStringList out;
        QComboBox* combo = select(key)->combo();
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
    // Picks as a user would. Qt emits activated only for a choice made by the user, not for
    // setCurrentIndex, so it is emitted by hand; otherwise code listening to that signal would
    // miss the pick. An unknown label gives index -1 and fails with the label as message.
    void pick(const QString& key, const QString& label) const {
        QComboBox* combo = select(key)->combo();
        const int index = combo->findText(label);
        QVERIFY2(index >= 0, qPrintable(label));
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    // Visibility is asked relative to the dialog, so it tells whether the field is hidden within
    // the form whatever the state of the window. A field that was never created counts as not
    // shown, just like a hidden one.
    bool shows(const QString& key) const {
        QWidget* w = x.find(key);
        return w && w->isVisibleTo(x.find(u"formDialog"_s));
    }
    // Searches the dialog only, and gives null when it is closed or has no such field.
    QLineEdit* field(const QString& key) const {
        QWidget* dialog = x.find(u"formDialog"_s);
        return dialog ? dialog->findChild<QLineEdit*>(key) : nullptr;
    }
    // Replaces the old text by key presses, so the field's own formatting takes part: "2500,5"
    // comes out grouped. An empty text just clears the field.
    void type(const QString& key, const QString& text) const {
        QLineEdit* edit = field(key);
        QVERIFY2(edit, qPrintable(key));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeInto(edit, text);
    }
    // The button has no action while the form's rule is not met, and that is what is read here.
    // The dialog must be open, as the button is used without a null check.
    bool canSave() const { return x.find<TabroButton>(u"savePaymentType"_s)->params().action != nullptr; }
    // The closing of the dialog is the sign that the save went through; the tests read the sent
    // body straight after it.
    void save() const {
        QVERIFY(canSave());
        x.press(u"savePaymentType"_s);
        QTRY_VERIFY(!dialogOpen());
    }
};
} // namespace

// Each page test builds its own TypesPage, so no server state or open dialog carries over from one
// slot to the next.
class PaymentTypesTabTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The user may list the types but lacks the network right: the cards are there, while creating
    // and editing are not.
    void cardsWithoutTheRight() {
        TypesPage p(false);
        p.loaded();
        QVERIFY(!p.x.find<TabroButton>(u"newPaymentType"_s)->isVisible());
        // Switched-off types have to be asked for, otherwise t-glovo would have no card to carry
        // its badge.
        QCOMPARE(p.x.f->server.requests("GET", kTypes).first().query.queryItemValue(u"includeInactive"_s),
                 u"true"_s);
        // The kind that repeats the name is left out.
        QCOMPARE(p.facts(u"t-cash"_s), u"системный"_s);
        // The category's name comes from the type itself, as c-old is not among the categories.
        // The limit "15000.00" is shown without its zero cents, and the no-break spaces keep the
        // amount and its sign on one line.
        QCOMPARE(p.facts(u"t-staff"_s), u"Без выручки · статья «Дегустации» · лимит 15\u00a0000\u00a0₸"_s);
        // Only combinable=false adds the last fact; t-cash is combinable and says nothing about
        // it.
        QCOMPARE(p.facts(u"t-site"_s), u"Онлайн · счёт «Расчётный» · только весь заказ"_s);
        QCOMPARE(p.x.find(u"paymentType-t-cash"_s)->findChild<StatusBadge*>()->label()->text(),
                 u"на кассе"_s);
        QCOMPARE(p.x.find(u"paymentType-t-glovo"_s)->findChild<StatusBadge*>()->label()->text(),
                 u"отключён"_s);
        QWidget* card = p.x.find(u"paymentType-t-cash"_s);
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, card->height() / 2));
        // Lets queued work run first. Checked right after the click, a missing dialog would prove
        // nothing, since it may open a moment later.
        QVERIFY(queuedWorkDone());
        QVERIFY(!p.dialogOpen());
    }

    // A new theme re-colours the cards where they stand: the same cards, the focused one keeps
    // the focus, and the words take the new inks.
    void aThemeSwitchKeepsTheCards() {
        // Starts from light explicitly, so the later change to dark is a real one whatever the
        // default is.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        TypesPage p(true);
        p.loaded();
        // A QPointer turns null when its widget is destroyed, so the check after the switch also
        // catches a card that was rebuilt.
        const QPointer<QWidget> card = p.x.find(u"paymentType-t-staff"_s);
        QVERIFY(card);
        // A widget has the focus only in the active window, so the window is activated before the
        // focus is set.
        p.x.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.x.window.get()));
        card->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(card->hasFocus());
        // Compares the widgets' addresses in order, so one replaced, added or moved child fails
        // the test, not just a new card.
        const QList<QWidget*> before = p.tab->findChildren<QWidget*>();

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QCoreApplication::processEvents();
        QCOMPARE(p.tab->findChildren<QWidget*>(), before);
        QVERIFY(card && card->hasFocus());
        const TabroTheme& dark = TabroTheme::of(p.tab);
        QVERIFY(dark.isDark());
        // The colour a label really paints with, from its palette. rgb() leaves the alpha out, so
        // only red, green and blue are compared.
        const auto ink = [](const QWidget* label) { return label->palette().color(QPalette::WindowText).rgb(); };
        QCOMPARE(ink(card->findChild<QLabel*>(u"paymentTypeTitle"_s)), dark.neutrals.text.rgb());
        QCOMPARE(ink(card->findChild<QLabel*>(u"paymentTypeFacts"_s)), dark.neutrals.muted.rgb());
        QCOMPARE(ink(p.x.find<QLabel>(u"paymentTypesIntro"_s)), dark.neutrals.muted.rgb());
        // The label for the empty list exists beside the cards as well, and it has to follow the
        // theme too.
        QCOMPARE(ink(p.x.find<QLabel>(u"noPaymentTypes"_s)), dark.neutrals.muted.rgb());
    }

    // With no rights at all the types still get a value, an empty list, so loaded() passes
    // although no request for them was made.
    void withoutListingRightNothingIsAsked() {
        TypesPage p(false, {}, {});
        p.loaded();
        QVERIFY(p.x.find(u"noPaymentTypes"_s)->isVisible());
        QCOMPARE(p.x.find<QLabel>(u"noPaymentTypes"_s)->text(), u"Типов оплат нет"_s);
        QCOMPARE(p.x.f->server.count("GET", kTypes), 0);
    }

    void newTypeStartsWithoutRevenue() {
        TypesPage p(true);
        p.loaded();
        QVERIFY(p.x.press(u"newPaymentType"_s));
        QTRY_VERIFY(p.dialogOpen());
        QCOMPARE(p.select(u"paymentTypeKind"_s)->shownText(), u"Без выручки"_s);
        // Online and aggregator types are not offered for creation, though existing ones can be
        // edited.
        QCOMPARE(p.options(u"paymentTypeKind"_s), (QStringList{u"Наличные"_s, u"Карта или терминал"_s,
                                                               u"Без выручки"_s, u"В счёт зарплаты"_s}));
        QVERIFY(!p.shows(u"paymentTypeTerminal"_s) && !p.shows(u"paymentTypeCombinable"_s));
        QVERIFY(!p.shows(u"paymentTypeAccount"_s) && !p.shows(u"paymentTypeActive"_s));
        // Active expense categories only.
        QCOMPARE(p.options(u"paymentTypeCategory"_s), (QStringList{u"Питание персонала"_s, u"Хозтовары"_s}));
        // Without revenue, both a name and a category are needed: the name alone leaves the button
        // off, and the category turns it on.
        QVERIFY(!p.canSave());
        p.type(u"paymentTypeName"_s, u"Дегустация"_s);
        QVERIFY(!p.canSave());
        p.pick(u"paymentTypeCategory"_s, u"Хозтовары"_s);
        QVERIFY(p.canSave());
        // The limit may be left empty, but zero is refused.
        p.type(u"paymentTypeLimit"_s, u"0"_s);
        QVERIFY(!p.canSave());
        // One amount in three forms: typed "2500,5", shown grouped by thousands, sent as "2500.50"
        // with a point and two decimals.
        p.type(u"paymentTypeLimit"_s, u"2500,5"_s);
        QCOMPARE(p.field(u"paymentTypeLimit"_s)->text(), u"2 500,5"_s);
        QVERIFY(p.canSave());
        p.save();
        QTRY_COMPARE(p.x.message(), u"Тип оплаты создан"_s);
        // The whole body is compared, so it also proves what is left out: an empty receipt name,
        // and combinable, which this kind does not have.
        QCOMPARE(p.x.bodies("POST", u"/payment-types"_s), QList<Obj>{(Obj{{"name", "Дегустация"},
                                                                          {"kind", "NO_REVENUE"},
                                                                          {"categoryId", "c-home"},
                                                                          {"orderLimit", "2500.50"}})});
        // The second read follows the save. It starts on its own time after the dialog closes,
        // hence the waiting compare.
        QTRY_COMPARE(p.x.f->server.count("GET", kTypes), 2);
        QTRY_COMPARE(p.x.f->server.count("GET", kCategories), 2);
    }

    void switchingToCard() {
        TypesPage p(true);
        p.loaded();
        QVERIFY(p.x.press(u"newPaymentType"_s));
        QTRY_VERIFY(p.dialogOpen());
        // Picked before the kind changes, so that the body below can show that a hidden category
        // is not sent.
        p.pick(u"paymentTypeCategory"_s, u"Хозтовары"_s);
        p.pick(u"paymentTypeKind"_s, u"Карта или терминал"_s);
        QVERIFY(!p.shows(u"paymentTypeCategory"_s) && !p.shows(u"paymentTypeLimit"_s));
        QVERIFY(p.shows(u"paymentTypeTerminal"_s));
        // A card type starts with this terminal already chosen, so there is no empty state to
        // handle.
        QCOMPARE(p.select(u"paymentTypeTerminal"_s)->shownText(), u"Другой банк"_s);
        QVERIFY(p.shows(u"paymentTypeAccount"_s) && p.shows(u"paymentTypeCombinable"_s));
        // The network's active bank accounts, none of a branch.
        QCOMPARE(p.options(u"paymentTypeAccount"_s), (QStringList{u"По умолчанию"_s, u"Расчётный"_s}));
        QCOMPARE(p.x.find<QLabel>(u"paymentTypeKindHint"_s)->text(),
                 u"Гость платит на терминале, кассир отмечает оплату одной кнопкой"_s);
        p.type(u"paymentTypeName"_s, u"Halyk"_s);
        p.pick(u"paymentTypeTerminal"_s, u"Halyk"_s);
        p.pick(u"paymentTypeAccount"_s, u"Расчётный"_s);
        p.save();
        // The labels turn into codes, Halyk into HALYK and the account into its id. No categoryId
        // is sent despite the earlier pick.
        QCOMPARE(p.x.bodies("POST", u"/payment-types"_s), QList<Obj>{(Obj{{"name", "Halyk"},
                                                                          {"kind", "CARD"},
                                                                          {"terminal", "HALYK"},
                                                                          {"accountId", "a-bank"},
                                                                          {"combinable", true}})});
    }

    // A limit typed while the type was without revenue is hidden with the kind's change: it no
    // longer holds the save back, nor is it sent.
    void hiddenLimitDoesNotHoldTheSaveBack() {
        TypesPage p(true);
        p.loaded();
        p.openNew();
        // Zero would block the save of a type without revenue, so a save that works below shows
        // that the check follows the kind.
        p.type(u"paymentTypeLimit"_s, u"0"_s);
        p.pick(u"paymentTypeKind"_s, u"Наличные"_s);
        QVERIFY(!p.shows(u"paymentTypeLimit"_s));
        p.type(u"paymentTypeName"_s, u"Касса"_s);
        // Works with no category picked: cash does not need one.
        p.save();
        QCOMPARE(p.x.bodies("POST", u"/payment-types"_s),
                 QList<Obj>{(Obj{{"name", "Касса"}, {"kind", "CASH"}, {"combinable", true}})});
    }

    // t-staff's category c-old is not in the list, so the dialog adds it after the active ones,
    // marked as switched off. Without that entry, opening and saving the type would lose its
    // category.
    void switchedOffCategoryStaysChoosable() {
        TypesPage p(true);
        p.loaded();
        p.open(u"t-staff"_s);
        QCOMPARE(p.x.find<QLabel>(u"paymentTypeKindIs"_s)->text(), u"Вид: Без выручки"_s);
        // The kind is fixed once the type exists: a plain label takes the place of the choice.
        QVERIFY(!p.x.find(u"paymentTypeKind"_s));
        QCOMPARE(p.options(u"paymentTypeCategory"_s),
                 (QStringList{u"Питание персонала"_s, u"Хозтовары"_s, u"Дегустации (отключена)"_s}));
        QCOMPARE(p.select(u"paymentTypeCategory"_s)->shownText(), u"Дегустации (отключена)"_s);
        QCOMPARE(p.field(u"paymentTypeLimit"_s)->text(), u"15 000"_s);
        QVERIFY(p.shows(u"paymentTypeActive"_s));
        // Clearing the limit is allowed and means no limit, unlike typing zero.
        p.type(u"paymentTypeLimit"_s, QString());
        QVERIFY(p.canSave());
        p.save();
        QTRY_COMPARE(p.x.message(), u"Тип оплаты сохранён"_s);
        // An update sends null for an emptied limit, where a create leaves the member out; null
        // tells the server to clear it. The kind is not sent at all.
        QCOMPARE(p.x.bodies("PATCH", u"/payment-types/t-staff"_s),
                 QList<Obj>{(Obj{{"name", "Питание"},
                                 {"receiptName", QJsonValue::Null},
                                 {"active", true},
                                 {"categoryId", "c-old"},
                                 {"orderLimit", QJsonValue::Null}})});
    }

    void onlineAndAggregatorOfferTheirAccounts() {
        TypesPage p(true);
        p.loaded();
        p.open(u"t-site"_s);
        // The closed account and the branch's one are left out.
        QCOMPARE(p.options(u"paymentTypeAccount"_s), (QStringList{u"По умолчанию"_s, u"Расчётный"_s}));
        QCOMPARE(p.select(u"paymentTypeAccount"_s)->shownText(), u"Расчётный"_s);
        QVERIFY(p.x.press(u"formCancel"_s));
        QTRY_VERIFY(!p.dialogOpen());
        p.open(u"t-glovo"_s);
        // The same account list gives other options here, because the kind decides which account
        // type fits.
        QCOMPARE(p.options(u"paymentTypeAccount"_s),
                 (QStringList{u"По умолчанию"_s, u"Агрегаторы в пути"_s}));
        QCOMPARE(p.select(u"paymentTypeAccount"_s)->shownText(), u"По умолчанию"_s);
        // Saved without a change, to show what an untouched form sends.
        p.save();
        // The default account goes out as null. combinable is true because the sample does not
        // have the member and a missing one reads as true, while active=false is kept.
        QCOMPARE(p.x.bodies("PATCH", u"/payment-types/t-glovo"_s),
                 QList<Obj>{(Obj{{"name", "Glovo"},
                                 {"receiptName", QJsonValue::Null},
                                 {"active", false},
                                 {"combinable", true},
                                 {"accountId", QJsonValue::Null}})});
    }

    // Emptying the receipt name clears it; the type's closed account is kept under its name.
    void emptiedReceiptNameIsCleared() {
        TypesPage p(true);
        p.loaded();
        p.open(u"t-kaspi"_s);
        QCOMPARE(p.field(u"paymentTypeReceipt"_s)->text(), u"KASPI QR"_s);
        // a-gone is not among the accounts and the type brings no name for it, so the extra entry
        // gets a general label. It stays chosen, and its id is sent back below.
        QCOMPARE(p.options(u"paymentTypeAccount"_s),
                 (QStringList{u"По умолчанию"_s, u"Расчётный"_s, u"Счёт"_s}));
        p.type(u"paymentTypeReceipt"_s, QString());
        p.save();
        // value(0) gives an empty object when nothing was sent. A missing member is not equal to
        // null, so the compares below would then fail.
        const Obj body = p.x.bodies("PATCH", u"/payment-types/t-kaspi"_s).value(0);
        QCOMPARE(body.value("receiptName"), QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value("accountId"), QJsonValue(u"a-gone"_s));
    }

    // Categories and accounts serve only the dialog, so their failure stays silent and the cards
    // can still be used.
    void categoriesFailing() {
        TypesPage p(true, [](FakeServer& s) {
            s.on("GET", kCategories, FakeResponse::error(500, u"BOOM"_s, u"Сломалось"_s));
        });
        p.loaded();
        QCOMPARE(p.x.message(), QString());
        // The accounts are empty too, although their own request is answered normally: both lists
        // are dropped when one of them fails.
        QVERIFY(p.tab->categories().isEmpty() && p.tab->accounts().isEmpty());
        p.open(u"t-staff"_s);
        // With nothing loaded, the type's own category is still offered, so it is not lost on
        // saving.
        QCOMPARE(p.options(u"paymentTypeCategory"_s), QStringList{u"Дегустации (отключена)"_s});
        QVERIFY(p.x.press(u"formCancel"_s));
        QTRY_VERIFY(!p.dialogOpen());
        p.open(u"t-site"_s);
        QVERIFY(!p.shows(u"paymentTypeAccount"_s));
        p.save();
        // No account choice offered: the type's account is left as it is.
        QVERIFY(!p.x.bodies("PATCH", u"/payment-types/t-site"_s).value(0).contains("accountId"));
    }

    // The first read failing shows in the loading frame with a retry; a later one only says so
    // and keeps the cards.
    void loadFailures() {
        // A queued reply is used up by one request; the next one gets the normal route, which is
        // how the retry succeeds.
        TypesPage p(true, [](FakeServer& s) {
            s.queue("GET", kTypes, FakeResponse::error(500, u"BOOM"_s, u"Сломалось"_s));
        });
        QTRY_VERIFY(p.x.find<PageLoading>()->error());
        // No value at all, as opposed to the empty list of a user without the listing right.
        QVERIFY(!p.tab->types());
        p.x.find<PageLoading>()->retry();
        p.loaded();
        QVERIFY(p.x.find(u"paymentType-t-cash"_s));
        // Queued once the first load is done, so the reload after the save is the request that
        // hits it.
        p.x.f->server.queue("GET", kTypes, FakeResponse::error(500, u"BOOM"_s, u"Сломалось"_s));
        p.open(u"t-cash"_s);
        p.save();
        // Waits, as the save itself works and the error comes only with the read after it.
        QTRY_COMPARE(p.x.message(), u"Сломалось"_s);
        QCOMPARE(p.tab->types()->size(), 5);
        QVERIFY(p.x.find(u"paymentType-t-cash"_s)->isVisible());
    }

    // The tab is closed while the categories reply is still held back. The hold is declared before
    // the page, so it outlives the page whose server refers to it.
    void closedMidLoad() {
        FakeHold hold;
        TypesPage p(true, [&](FakeServer& s) {
            s.on("GET", kCategories, FakeResponse::json(items(sampleCategories())).held(hold));
        });
        QVERIFY(closedWhileHeld(p.tab, hold));
    }

    // Each row is a draft with the body expected for creating and for updating. withAccount goes
    // to the update only.
    void bodies_data() {
        // A column of this type works only because of the metatype declaration at the top.
        QTest::addColumn<PaymentTypeDraft>("form");
        QTest::addColumn<bool>("withAccount");
        QTest::addColumn<Obj>("created");
        QTest::addColumn<Obj>("updated");
        // The draft has a terminal although the kind is cash, and neither body carries it. Spaces
        // around both names are trimmed.
        QTest::newRow("cash, trimmed, receipt name")
            << PaymentTypeDraft{.kind = u"CASH"_s,
                                .terminal = u"CARD"_s,
                                .name = u" Касса "_s,
                                .receiptName = u" Нал "_s,
                                .combinable = false}
            << false
            << Obj{{"name", "Касса"}, {"receiptName", "Нал"}, {"kind", "CASH"}, {"combinable", false}}
            << Obj{{"name", "Касса"}, {"receiptName", "Нал"}, {"combinable", false}, {"active", true}};
        // The terminal is part of creating only; the update leaves it out together with the kind.
        // The account is in both.
        QTest::newRow("card with terminal and account") << PaymentTypeDraft{.kind = u"CARD"_s,
                                                                            .terminal = u"KASPI"_s,
                                                                            .name = u"Kaspi"_s,
                                                                            .accountId = u"a1"_s}
                                                        << true
                                                        << Obj{{"name", "Kaspi"},
                                                               {"kind", "CARD"},
                                                               {"terminal", "KASPI"},
                                                               {"accountId", "a1"},
                                                               {"combinable", true}}
                                                        << Obj{{"name", "Kaspi"},
                                                               {"receiptName", QJsonValue::Null},
                                                               {"combinable", true},
                                                               {"active", true},
                                                               {"accountId", "a1"}};
        // "1 000" as shown in the field becomes "1000.00". active=false appears in the update
        // alone, so a create does not pass it on.
        QTest::newRow("without revenue, limit")
            << PaymentTypeDraft{.kind = u"NO_REVENUE"_s,
                                .terminal = u"CARD"_s,
                                .name = u"Обед"_s,
                                .limit = u"1 000"_s,
                                .categoryId = u"c1"_s,
                                .active = false}
            << false
            << Obj{{"name", "Обед"}, {"kind", "NO_REVENUE"}, {"categoryId", "c1"}, {"orderLimit", "1000.00"}}
            << Obj{{"name", "Обед"},
                   {"receiptName", QJsonValue::Null},
                   {"categoryId", "c1"},
                   {"orderLimit", "1000.00"},
                   {"active", false}};
        // With no account chosen, the create leaves the member out and the update sends null.
        QTest::newRow("payroll, default account")
            << PaymentTypeDraft{.kind = u"PAYROLL"_s, .terminal = u"CARD"_s, .name = u"Долг"_s} << true
            << Obj{{"name", "Долг"}, {"kind", "PAYROLL"}, {"combinable", true}}
            << Obj{{"name", "Долг"},
                   {"receiptName", QJsonValue::Null},
                   {"combinable", true},
                   {"active", true},
                   {"accountId", QJsonValue::Null}};
    }
    void bodies() {
        QFETCH(PaymentTypeDraft, form);
        QFETCH(bool, withAccount);
        QFETCH(Obj, created);
        QFETCH(Obj, updated);
        QCOMPARE(form.body({}), created);
        QCOMPARE(form.body({.update = true, .withAccount = withAccount}), updated);
    }

    // The values a dialog opens with: for a new type, for one without a kind, and for one with its
    // flags off.
    void startingValues() {
        const PaymentTypeDraft fresh = PaymentTypeDraft::of(std::nullopt, u"NO_REVENUE"_s);
        QCOMPARE(fresh.kind, u"NO_REVENUE"_s);
        QCOMPARE(fresh.terminal, u"CARD"_s);
        QVERIFY(fresh.combinable && fresh.active && !fresh.categoryId && !fresh.accountId);
        // The kind is missing in this object, so the given fallback is used. The limit is turned
        // into field form: "1234.50" gets grouping and a comma, and loses its last zero.
        const PaymentTypeDraft kindless = PaymentTypeDraft::of(
            PaymentType::fromJson(Obj{{"id", "x"}, {"name", "X"}, {"orderLimit", "1234.50"}}),
            u"NO_REVENUE"_s);
        QCOMPARE(kindless.kind, u"NO_REVENUE"_s);
        QCOMPARE(kindless.limit, u"1 234,5"_s);
        // The flags are true unless the server says otherwise, so false has to be read from the
        // type and not overwritten by the default.
        const PaymentTypeDraft off = PaymentTypeDraft::of(
            PaymentType::fromJson(Obj{{"kind", "CARD"}, {"combinable", false}, {"active", false}}),
            u"NO_REVENUE"_s);
        QVERIFY(!off.combinable && !off.active);
    }
};

TABRO_TEST(PaymentTypesTabTest)
#include "payment_types_tab_test.moc"

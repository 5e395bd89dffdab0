// The menu's cards through a switch of language and then of theme: every widget of the card
// stays, what was typed and the focus with it, and the card takes the theme's colours.
#include "app_language.h"
#include "card_host.h"
#include "kept_widgets.h"
#include "kit_test_theme.h"
#include "menu_maps.h"
#include "test_main.h"

#include "i18n/common/strings.h"
#include "ui/menu/category_card.h"
#include "ui/menu/checks_card.h"
#include "ui/menu/group_card.h"

#include <QApplication>
#include <QLabel>

namespace {

// Ids and orders are set by the caller, while version 1 and active are fixed, so the category card
// opens as a visible record.
QJsonObject category(const QString& id, const QString& name, int order) {
    return {{"id", id}, {"name", name}, {"sortOrder", order}, {"version", 1}, {"active", true}};
}

// The ids matter to the test: cA and g1 are looked up by name, and cA holds two dishes so that its
// card has order rows, d1 among them. cB has no dishes.
MenuData snapshot() {
    return menuDataOf(MenuMaps{
        .categories = {category("cA", "Супы", 10), category("cB", "Горячее", 20)},
        .products = {QJsonObject{{"id", "d1"}, {"name", "Борщ"}, {"categoryId", "cA"},
                                 {"variants", QJsonArray{QJsonObject{{"id", "v1"}, {"active", true}}}}},
                     QJsonObject{{"id", "d2"}, {"name", "Солянка"}, {"categoryId", "cA"},
                                 {"variants", QJsonArray{QJsonObject{{"id", "v2"}, {"active", true}}}}}},
        .groups = {QJsonObject{{"id", "g1"}, {"name", "Соусы"}, {"minSelect", 0}, {"version", 3}, {"active", true}}},
        .modifiers = {QJsonObject{{"id", "m1"}, {"groupId", "g1"}, {"name", "Сырный"}, {"active", true},
                                  {"priceDelta", "150"}, {"kind", "ADD"}}}});
}

// One flag is enough: the colour check needs a single chefFlagHeading label to look at.
QList<RecipeReviewFlag> flags() {
    return {RecipeReviewFlag::fromJson(
        QJsonObject{{"id", "f1"}, {"targetName", "Бульон"}, {"message", "Проверьте потери"}, {"lineSequence", 2}})};
}

} // namespace

// A single data-driven test: build one card, type into it, record its widgets, switch the
// language, switch the theme, and check after each switch that nothing was lost.
class CardsSwitchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aSwitchKeepsTheCard_data() {
        QTest::addColumn<QString>("card");
        // The field typed into, none for a card without one.
        QTest::addColumn<QString>("field");
        // The first column picks the card in the test body. A name the body does not compare for
        // falls to the last branch and gets the checks card, so a new row needs a branch there
        // too.
        QTest::newRow("category") << "category" << "categoryName";
        QTest::newRow("new category") << "newCategory" << "categoryName";
        QTest::newRow("add-on group") << "group" << "addonGroupName";
        QTest::newRow("chef's checks") << "checks" << "";
    }
    void aSwitchKeepsTheCard() {
        QFETCH(QString, card);
        QFETCH(QString, field);
        // Declared before the fixture and the host, so it is destroyed last and the theme outlives
        // the card.
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        MenuFixture m;
        CardHost h;
        const MenuData data = snapshot();
        if (card == u"category")
            h.show(new CategoryCard(m.c(), data, data.category("cA"), h.calls(), "card-category-cA"));
        else if (card == u"newCategory")
            h.show(new CategoryCard(m.c(), data, std::nullopt, h.calls(), "card-category-new"));
        else if (card == u"group")
            h.show(new GroupCard(m.c(), data, data.group("g1"), h.calls(), "card-group-g1"));
        else
            h.show(new ChecksCard(m.c(), "Бульон", flags(), h.calls(), "card-checks-x"));
        // A widget has keyboard focus only in an active window, so the focus checks below depend
        // on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        // Stays null for the checks card, which skips the text and focus checks. It also turns
        // null if the field is deleted.
        QPointer<QLineEdit> typed;
        if (!field.isEmpty()) {
            h.type(field, "Ночное");
            typed = h.find<QLineEdit>(field);
            typed->setFocus(Qt::OtherFocusReason);
            QTRY_VERIFY(typed->hasFocus());
        }
        // Work still queued from building and typing has to run before the widgets are recorded,
        // or its changes would be blamed on the switch.
        QVERIFY(queuedWorkDone());
        const KeptWidgets kept(&h.window);
        m.server().clearLog();

        const auto back = switchAppLanguage(QStringLiteral("kk"));
        QVERIFY(queuedWorkDone());
        // Checked after each switch with its own prefix, so that a failure tells which of the two
        // lost the widget. The record is taken once, so the second check covers both.
        QVERIFY2(kept.gone().isEmpty(), qPrintable(QStringLiteral("language: ") + kept.gone().join(u", ")));
        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        QVERIFY2(kept.gone().isEmpty(), qPrintable(QStringLiteral("theme: ") + kept.gone().join(u", ")));
        if (typed) {
            QCOMPARE(typed->text(), QStringLiteral("Ночное"));
            QVERIFY(typed->hasFocus());
            // The field's caption, which also names it, in the new language.
            const MenuTexts& kk = stringsFor(QStringLiteral("kk")).menu();
            // Both category cards share one caption and the group card has its own, hence the
            // choice by row.
            QCOMPARE(typed->accessibleName(), card == u"group" ? kk.groupNameLabel() : kk.nameLabel());
        }
        // The flags' texts and the order rows take the theme's ink where they stand.
        const QRgb ink = TabroTheme::of(&h.window).neutrals.text.rgb();
        // The ink is read from the window after the theme was applied, so a label that kept its
        // earlier colour fails. rgb() leaves out the alpha.
        if (card == u"checks")
            QCOMPARE(h.find<QLabel>("chefFlagHeading")->palette().color(QPalette::WindowText).rgb(), ink);
        // Limited to the saved category, since order-d1 comes from the dishes of cA and a new
        // category has none.
        if (card == u"category")
            QCOMPARE(h.find("order-d1")->findChild<QLabel*>("orderName")->palette().color(QPalette::WindowText).rgb(),
                     ink);
        // The log was cleared before the switches, so this covers reads as well as writes: neither
        // switch may fetch or save anything.
        QVERIFY(m.server().requests().isEmpty());
    }
};

TABRO_TEST(CardsSwitchTest)
#include "cards_switch_test.moc"

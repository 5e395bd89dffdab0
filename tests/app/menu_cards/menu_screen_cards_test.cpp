// The menu screen with its cards over the stand-in's sample menu: a reload while a card is dirty
// keeps the card, its typed text, and saves against the reloaded version.
#include "card_host.h"
#include "test_main.h"

#include "async/spawn.h"
#include "state/menu/menu_api.h"
#include "ui/common/page.h"
#include "ui/menu/category_card.h"
#include "ui/menu/dish_card.h"
#include "ui/menu/menu_screen.h"
#include "ui/menu/order_section.h"

namespace {

MenuCategory soups(BusinessController& c) {
    for (const MenuCategory& category : awaitTask(MenuApi(c).menuCategoryList()))
        if (category.id == u"cat-soups")
            return category;
    return {};
}

} // namespace

class MenuScreenCardsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reloadWhileDirtyKeepsTheCard() {
        MenuFixture m(MenuFixture::Sample{});
        QWidget window;
        window.resize(1400, 900);
        new PageScope(&window, PageScopeData{.title = QStringLiteral("Меню"), .wide = true});
        auto* layout = new QVBoxLayout(&window);
        auto* screen = new MenuScreen(m.c(), &window);
        layout->addWidget(screen);
        window.show();
        QTRY_VERIFY(screen->data().has_value());
        spawn(screen->select(MenuPick{.kind = MenuKind::category, .id = QStringLiteral("cat-soups")}));
        QTRY_VERIFY(window.findChild<CategoryCard*>("card-category-cat-soups"));
        QPointer<CategoryCard> card = window.findChild<CategoryCard*>("card-category-cat-soups");
        auto* name = window.findChild<QLineEdit*>("categoryName");
        name->selectAll();
        typeInto(name, QStringLiteral("Первые блюда"));
        QTRY_VERIFY(screen->dirty());

        // Someone else changed the category meanwhile; the menu reloads.
        const MenuCategory before = soups(m.c());
        MenuCategory edited = before;
        edited.nameKk = QStringLiteral("Сорпа");
        awaitTask(MenuApi(m.c()).updateCategory(before, edited));
        awaitTask(screen->reload());
        QCOMPARE(window.findChild<CategoryCard*>("card-category-cat-soups"), card.data());
        QCOMPARE(name->text(), QStringLiteral("Первые блюда"));
        // The field left untouched shows the other change, and the save does not undo it.
        QCOMPARE(window.findChild<QLineEdit*>("categoryNameKk")->text(), QStringLiteral("Сорпа"));
        QCOMPARE(card->record()->version, *before.version + 1);

        m.server().clearLog();
        QTest::mouseClick(window.findChild<TabroButton*>("saveCategory")->face(), Qt::LeftButton);
        QTRY_VERIFY(!screen->dirty());
        const QList<FakeRequest> sent = requestlog::writes(m.server());
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].header("If-Match"), "\"" + QByteArray::number(*before.version + 1) + "\"");
        QCOMPARE(sent[0].json().toObject(), (QJsonObject{{"name", "Первые блюда"}}));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);

        // The dishes' new order goes to the stand-in, which takes it.
        QTRY_VERIFY(window.findChild<QWidget*>("orderDown-p-borsch"));
        m.server().clearLog();
        window.findChild<QAbstractButton*>("orderDown-p-borsch")->click();
        QTRY_COMPARE(m.server().requests("POST", m.path("/menu-categories/cat-soups/product-order")).size(),
                     1);
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        QTRY_VERIFY(!window.findChild<OrderSection*>("productOrder-cat-soups")->busy());
        // Its answer reads as the call expects (a list), so the move is not shown as failed.
        const FakeRequest orderSent =
            m.server().requests("POST", m.path("/menu-categories/cat-soups/product-order")).front();
        const FakeResponse answer = m.stand->answer(orderSent);
        QCOMPARE(answer.status, 200);
        QVERIFY(QJsonDocument::fromJson(answer.body).object().value("items").isArray());
        QVERIFY(!window.findChild<QWidget*>("messageText"));
    }

    // A dish the branch does not sell by itself says why in its card's notice as the list's mark
    // does: out of schedule is the dish's own time, which the size rows do not carry.
    void autoStopNoticeSaysWhatTheListSays() {
        MenuFixture m(MenuFixture::Sample{});
        QWidget window;
        window.resize(1400, 900);
        new PageScope(&window, PageScopeData{.title = QStringLiteral("Меню"), .wide = true});
        auto* layout = new QVBoxLayout(&window);
        auto* screen = new MenuScreen(m.c(), &window);
        layout->addWidget(screen);
        window.show();
        QTRY_VERIFY(screen->data().has_value() && screen->summary().has_value());
        for (const auto& [id, title] : {std::pair{u"p-beshbarmak"_qs, u"Нет продукта"_qs},
                                        std::pair{u"p-lunch"_qs, u"Вне расписания"_qs},
                                        std::pair{u"p-cola"_qs, u"Не продаётся"_qs}}) {
            spawn(screen->select(MenuPick{.kind = MenuKind::dish, .id = id}));
            QTRY_VERIFY2(window.findChild<DishCard*>(u"card-dish-"_qs + id), qPrintable(id));
            auto* card = window.findChild<DishCard*>(u"card-dish-"_qs + id);
            QTRY_VERIFY2(card->findChild<QWidget*>(u"autoStop"_qs), qPrintable(id));
            QStringList texts;
            for (const QLabel* label : card->findChild<QWidget*>(u"autoStop"_qs)->findChildren<QLabel*>())
                texts << label->text();
            QVERIFY2(texts.contains(title), qPrintable(id + u": "_qs + texts.join(u" | ")));
        }
    }

    // The dish's where-sold summary changing (a channel or a stop elsewhere) while its card has
    // unsaved edits keeps the card and what was typed; a clean card is made again with the panel.
    void summaryChangeKeepsAnEditedDishCard() {
        MenuFixture m(MenuFixture::Sample{});
        QWidget window;
        window.resize(1400, 900);
        new PageScope(&window, PageScopeData{.title = QStringLiteral("Меню"), .wide = true});
        auto* layout = new QVBoxLayout(&window);
        auto* screen = new MenuScreen(m.c(), &window);
        layout->addWidget(screen);
        window.show();
        QTRY_VERIFY(screen->data().has_value() && screen->summary().has_value());
        spawn(screen->select(MenuPick{.kind = MenuKind::dish, .id = QStringLiteral("p-borsch")}));
        QTRY_VERIFY(window.findChild<DishCard*>());
        QPointer<DishCard> card = window.findChild<DishCard*>();
        const auto changedSummary = [&] {
            MenuSummary summary = *screen->summary();
            for (MenuSummaryEntry& entry : summary.items) {
                if (entry.id == u"p-borsch") {
                    QJsonObject changed = entry.raw;
                    changed.insert("changedElsewhere", changed.value("changedElsewhere").toInt() + 1);
                    entry = MenuSummaryEntry::fromJson(changed);
                }
            }
            return summary;
        };

        auto* name = card->findChild<QLineEdit*>("productName");
        const QString saved = name->text();
        name->selectAll();
        typeInto(name, QStringLiteral("Борщ домашний"));
        QTRY_VERIFY(screen->dirty());
        screen->publishScope(MenuScopeSnapshot::of(changedSummary(), screen->prices()));
        QCoreApplication::processEvents();
        QVERIFY(card && card->isVisible());
        QCOMPARE(name->text(), QStringLiteral("Борщ домашний"));
        QVERIFY(screen->dirty());

        // Clean again, the next change brings a fresh card.
        name->selectAll();
        typeInto(name, saved);
        QTRY_VERIFY(!screen->dirty());
        screen->publishScope(MenuScopeSnapshot::of(changedSummary(), screen->prices()));
        QTRY_VERIFY(!card || !card->isVisible());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }
};

TABRO_TEST(MenuScreenCardsTest)
#include "menu_screen_cards_test.moc"

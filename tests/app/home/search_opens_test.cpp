// The home screen's search over the stand-in's sample data: a found record of every kind, picked
// with the keys, opens its own screen (a document, a supplier's operations, an order, a guest's
// card as a page; an item, a dish, a recipe's dish or semi-finished item and an employee in
// their section's card), reads that record from the server and never shows the no-rights page.
#include "home_fixture.h"

#include "test_main.h"
#include "ui/common/no_rights_page.h"
#include "ui/crm/customer_360_screen.h"
#include "ui/menu/dish_card.h"
#include "ui/orders/order_card_dialog.h"
#include "ui/shell/search/search_palette.h"
#include "ui/staff/employee_card.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/item_card.h"
#include "ui/suppliers/supplier_operations_screen.h"

#include <QApplication>
#include <QLineEdit>

namespace {

const QStringList kRights{"stock.view",      "recipe.view", "menu.view",         "order.view", "refund.create",
                          "employee.manage", "crm.view",    "supplier.debt.view", "po.create"};

template <typename T> bool shownAnywhere() {
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<T*>(w) && w->isVisible())
            return true;
    return false;
}

using Shown = bool (*)();

} // namespace

class SearchOpensTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyKindOpensItsScreen_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("section");
        QTest::addColumn<void*>("shown");
        const auto as = [](Shown s) { return reinterpret_cast<void*>(s); };
        QTest::newRow("document") << u"Прокисло"_qs << u"documents-doc-wo-draft"_qs
                                  << u"/stock-documents/doc-wo-draft"_qs << QString() << as(&shownAnywhere<DocumentScreen>);
        QTest::newRow("supplier") << u"Алма"_qs << u"suppliers-sup-almafood"_qs
                                  << u"/supplier-debts/sup-almafood/operations"_qs << QString()
                                  << as(&shownAnywhere<SupplierOperationsScreen>);
        QTest::newRow("order") << u"3130"_qs << u"orders-ord-a130"_qs << u"/orders/ord-a130"_qs << QString()
                               << as(&shownAnywhere<OrderCardDialog>);
        QTest::newRow("guest") << u"Данияр"_qs << u"guests-g-daniyar"_qs << u"/crm/customers/g-daniyar"_qs
                               << QString() << as(&shownAnywhere<Customer360Screen>);
        QTest::newRow("item") << u"Мука"_qs << u"items-itm-flour"_qs << QString() << u"stock"_qs
                              << as(&shownAnywhere<ItemCard>);
        QTest::newRow("dish") << u"Борщ"_qs << u"dishes-p-borsch"_qs << QString() << u"menu"_qs
                              << as(&shownAnywhere<DishCard>);
        QTest::newRow("recipe") << u"borsch"_qs << u"recipes-rc-borsch-300"_qs << QString() << u"menu"_qs
                                << as(&shownAnywhere<DishCard>);
        QTest::newRow("semi-finished item's recipe")
            << u"Бульон"_qs << u"recipes-rc-broth"_qs << QString() << u"stock"_qs << as(&shownAnywhere<ItemCard>);
        QTest::newRow("employee") << u"Аружан"_qs << u"staff-e-aruzhan"_qs << QString() << u"staff"_qs
                                  << as(&shownAnywhere<EmployeeCard>);
    }
    void everyKindOpensItsScreen() {
        QFETCH(QString, query);
        QFETCH(QString, key);
        QFETCH(QString, read);
        QFETCH(QString, section);
        QFETCH(void*, shown);
        Home h;
        h.rights(kRights);
        // The sample orders are dated around the stand-in's now, which the last 30 days of the
        // branch's calendar may leave out near midnight: the lookup gets the order itself.
        const QJsonArray orders = sampleFile(u"orders.json"_qs).value(u"items").toArray();
        h.server.on("GET", kApi + "/orders", FakeResponse::json(QJsonObject{{"items", QJsonArray{orders.first()}}}));
        h.start();
        QTest::keyClick(h.home(), Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY(h.root->findChild<SearchPalette*>());
        SearchPalette* palette = h.root->findChild<SearchPalette*>();
        palette->field()->setText(query);
        const auto at = [&] {
            const QList<SearchHit> rows = palette->rows();
            for (int i = 0; i < rows.size(); ++i)
                if (rows[i].key == key)
                    return i;
            return -1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!palette->waiting() && at() >= 0, kTabroTestWaitMs);
        while (palette->selected() != at())
            QTest::keyClick(palette->field(), Qt::Key_Down);
        const int reads = read.isEmpty() ? 0 : h.server.count("GET", kApi + read);
        QTest::keyClick(palette->field(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(reinterpret_cast<Shown>(shown)(), kTabroTestWaitMs);
        QVERIFY(h.answered());
        if (!read.isEmpty())
            QCOMPARE(h.server.count("GET", kApi + read), reads + 1);
        if (!section.isEmpty())
            QVERIFY(h.tabs().contains(section));
        QVERIFY(!shownAnywhere<NoRightsPage>());
    }
};

TABRO_TEST(SearchOpensTest)
#include "search_opens_test.moc"

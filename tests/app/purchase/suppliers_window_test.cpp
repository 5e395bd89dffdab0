// The suppliers window: opened from the receipt card's link (for those who may list suppliers),
// built again from its kind as after a restart, and titled in the language of the moment.
#include "../receipts/receipt_fixture.h"
#include "app_language.h"
#include "test_main.h"
#include "ui/common/area_registry.h"
#include "ui/purchase/suppliers_tab.h"
#include "ui/purchase/suppliers_window.h"
#include "widgets/overlay.h"

#include <QTest>

using namespace Qt::StringLiterals;

class SuppliersWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theReceiptCardOpensIt() {
        ReceiptHost h;
        h.server().on("GET", u"/api/v1/suppliers"_s, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        h.open();
        QVERIFY(h.find<TabroButton>(u"openSuppliers"_s));
        pressControl(h.find<TabroButton>(u"openSuppliers"_s));
        // Without a window area the window stands as a page of its own, with its own bar.
        QTRY_VERIFY(visibleNamed(u"window:SUPPLIERS"_s));
        QWidget* page = visibleNamed(u"suppliersWindow"_s);
        QVERIFY(page);
        QVERIFY(page->findChild<SuppliersTab*>());
        QVERIFY(page->findChild<QWidget*>(u"closeWindow"_s));
        auto* title = page->findChild<QLabel*>(u"suppliersWindowTitle"_s);
        QVERIFY(title);
        QCOMPARE(title->text(), u"Поставщики"_s);
        {
            const auto kazakh = switchAppLanguage(u"kk"_s);
            QTRY_COMPARE(title->text(), u"Жеткізушілер"_s);
        }
        TabroRoute::of(page)->dismiss();
    }

    void noLinkWithoutAListingRight() {
        ReceiptHost h({u"stock.view"_s, u"supplier.manage"_s});
        h.open();
        QVERIFY(!h.find<QWidget>(u"openSuppliers"_s));
    }

    void itIsBuiltAgainFromItsKind() {
        ReceiptHost h;
        const WindowKinds kinds = windowKinds(h.c());
        QVERIFY(kinds.contains(u"SUPPLIERS"_s));
        // The stored reference is not needed.
        const WindowSpec made = kinds.value(u"SUPPLIERS"_s)(WindowRef::ofSaved(QJsonObject{{"anything", 1}}));
        QCOMPARE(made.kind, u"SUPPLIERS"_s);
        QVERIFY(made.ref.isEmpty());
        QCOMPARE(made.heightShare, std::optional<double>(0.85));
        QCOMPARE(made.title, u"Поставщики"_s);
        QWidget window;
        std::unique_ptr<QWidget> page(made.page(&window));
        QVERIFY(page->findChild<SuppliersTab*>());
        QCOMPARE(made.liveTitle(&window), std::optional<QString>(u"Поставщики"_s));
        const auto kazakh = switchAppLanguage(u"kk"_s);
        QCOMPARE(made.liveTitle(&window), std::optional<QString>(u"Жеткізушілер"_s));
    }
};

TABRO_TEST(SuppliersWindowTest)
#include "suppliers_window_test.moc"

// Screenshots of the supplier pages' shared controls, light and dark: money lines and cells,
// toolbar buttons, and the supplier picker over the stand-in's suppliers
// (build/<preset>/screenshots/suppliers_*.png).
#include "../purchase/purchase_fixture.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/suppliers/supplier_common.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/painted_list.h"

#include <QFile>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

class SupplierGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controls_data() { Gallery::rows(); }
    void controls() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        auto f = purchaseFixture();
        QFile file(tabroSourceDir() + u"/tools/devserver/data/suppliers.json"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        f->server.on("GET", kBase + "/suppliers",
                     FakeResponse::json(QJsonDocument::fromJson(file.readAll()).object()));

        QWidget window;
        window.resize(1024, 640);
        MessageArea::host(&window);
        auto* column = new QVBoxLayout(&window);
        auto* bar = new QHBoxLayout;
        bar->addWidget(barButton(u"b1"_s, u"01.03.2025"_s, TabroIcon::named(u"calendar_today"), [] {}));
        bar->addWidget(barButton(u"b2"_s, u"Печать"_s, TabroIcon::named(u"print"), [] {}));
        bar->addWidget(barButton(u"b3"_s, u"Excel"_s, TabroIcon::named(u"download"), {}));
        bar->addStretch(1);
        column->addLayout(bar);
        column->addWidget(new SumLine(u"Долг на начало"_s, SupplierMoney(u"1234567.50"_s)));
        column->addWidget(new SumLine(u"Аванс"_s, SupplierMoney(u"-1500.50"_s)));
        column->addWidget(new SumLine(u"Сальдо на конец"_s, SupplierMoney(u"-0.00"_s), true));
        auto* narrow = new SumCell(SupplierMoney(u"987654321.00"_s), true);
        narrow->setFixedWidth(70);
        column->addWidget(narrow, 0, Qt::AlignRight);
        column->addStretch(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(gallery.shoot(&window, u"suppliers_controls"_s));

        auto pickCall = pickSupplier(&window, *f->controller, u"sup-old"_s);
        SupplierPicker* picker = nullptr;
        QVERIFY(tabroWaitFor([&] { return (picker = window.findChild<SupplierPicker*>()) != nullptr; }));
        QTRY_VERIFY(picker->shown().has_value());
        QVERIFY(allAnswered(*f->controller->api().client()));
        QVERIFY(gallery.shoot(&window, u"suppliers_picker"_s));
        TabroOverlay::find(&window)->routes().last()->dismiss();
        QVERIFY(!awaitTask(std::move(pickCall)).has_value());
    }
};

TABRO_TEST(SupplierGalleryTest)
#include "supplier_gallery_test.moc"

// Screenshots of the production page, light and dark (build/<preset>/screenshots/production_*.png):
// the board wide and narrow, the output dialog, the journal, a batch card and the waste view.
#include "kit_test_theme.h"
#include "production_fixture.h"
#include "test_main.h"

class ProductionGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shots_data() { Gallery::rows(); }
    void shots() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        ProductionPage p(kCook, true,
                         {boardLine("p1", "2500", "OK",
                                    {{"name", "Тесто для мантов"},
                                     {"last", QJsonObject{{"at", "2025-03-10T04:00:00Z"}, {"byName", "Айгерим"}}}}),
                          boardLine("p2", "0", "OK", {{"name", "Бульон говяжий"}, {"baseUnit", "ml"}}),
                          boardLine("p3", "700", "NOT_APPROVED",
                                    {{"name", "Соус фирменный"}, {"recipeMessage", "Техкарта ждёт утверждения"},
                                     {"byproducts", QJsonArray{}}})});
        p.x.window->resize(1200, 800);
        p.open();
        QVERIFY(gallery.shoot(p.x.window.get(), u"production_board_wide"_s));

        p.x.click(u"make-p1"_s);
        QTRY_VERIFY(p.x.find(u"formDialog"_s));
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(gallery.shoot(p.x.window.get(), u"production_output"_s));
        p.x.click(u"formCancel"_s);
        QTRY_VERIFY(!p.x.find(u"formDialog"_s));

        p.tab->setView(ProductionTab::View::journal);
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(gallery.shoot(p.x.window.get(), u"production_journal"_s));
        awaitTask(p.tab->openBatchCard(p.tab->batches()->at(0)));
        QTRY_VERIFY(p.x.find(u"batch-b1-false"_s));
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(gallery.shoot(p.x.window.get(), u"production_batch"_s));

        p.tab->setView(ProductionTab::View::waste);
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(gallery.shoot(p.x.window.get(), u"production_waste"_s));

        p.tab->setView(ProductionTab::View::board);
        p.x.window->resize(420, 900);
        QTRY_VERIFY(!p.tab->wide());
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(gallery.shoot(p.x.window.get(), u"production_board_narrow"_s));
        p.tab->setView(ProductionTab::View::waste);
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(gallery.shoot(p.x.window.get(), u"production_waste_narrow"_s));
    }
};

TABRO_TEST(ProductionGalleryTest)
#include "production_gallery_test.moc"

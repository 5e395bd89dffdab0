// The suppliers tab with a supplier's sheet open over it and a price being changed, and the new
// supplier form, wide and at the smallest window, light and dark, Russian and Kazakh, checked
// for what a reviewer looks for in a screenshot; the pictures go to the build folder's
// screenshots/ as suppliers_<size>_<theme>_<language>.png.
#include "app_language.h"
#include "catalogue_fixture.h"
#include "kit_test_theme.h"
#include "layout_check.h"
#include "test_main.h"
#include "i18n/tabro_language.h"
#include "theme/theme_choice.h"
#include "ui/purchase/supplier_sheet.h"
#include "ui/purchase/suppliers_tab.h"
#include "widgets/overlay.h"

using namespace Qt::StringLiterals;
using namespace catalogue;

// Each data row builds a fresh window and photographs three states in turn: the list, a supplier's
// sheet with the price editor open, and the new supplier form. Layout faults from all three are
// gathered and judged once at the end, so a fault in the first picture does not keep the later
// ones from being taken.
class SupplierGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shots_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("language");
        for (const QSize size : {QSize(1600, 1000), QSize(1024, 640)})
            for (const bool dark : {false, true})
                for (const QString& language : {u"ru"_s, u"kk"_s})
                    QTest::addRow("%dx%d %s %s", size.width(), size.height(), dark ? "dark" : "light",
                                  qPrintable(language))
                        << size << dark << language;
    }
    void shots() {
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        QFETCH(QString, language);
        const KitScope kit({.theme = kitTheme(dark ? TabroBrightness::dark : TabroBrightness::light, BrandPalette::tabro()),
                            .reducedMotion = true,
                            .language = language});
        const auto texts = switchAppLanguage(language);
        CatalogueWindow w(kAllPurchaseRights, size);
        const Obj second{{"id", "s2"}, {"name", "Сүт жолы"}, {"phone", "+77771112233"}, {"leadTimeDays", 1}};
        const Obj third{{"id", "s3"}, {"name", "ТОО «Арман Продукт» — овощи, фрукты и зелень круглый год"},
                        {"whatsapp", "+77015556677"}, {"minOrderAmount", "120000.00"}};
        // The answers are registered before the tab exists, so its first request already meets
        // them.
        w.f->server.on("GET", kBase + "/suppliers", FakeResponse::json(Obj{{"items", Arr{supplierJson(), second, third}}}));
        serveCatalogue(w.f->server, Arr{pricedPosition(), unpricedPosition()},
                       Arr{journalEntry("j1", "12.30", "12.45", "SUPPLIER_RAISED", "Поставщик поднял цену: с марта"),
                           journalEntry("j2", QJsonValue::Null, "12.30")});
        auto* tab = new SuppliersTab(*w.f->controller);
        w.show(tab);
        QTRY_VERIFY(tab->suppliers().has_value());
        // The wide dark Kazakh row gives "wide_dark_kk", and its sheet picture becomes
        // suppliers_sheet_wide_dark_kk.png.
        const QString tag = u"%1_%2_%3"_s.arg(size.width() == 1600 ? u"wide"_s : u"narrow"_s,
                                              dark ? u"dark"_s : u"light"_s, language);
        QStringList faults;
        // A failing QVERIFY in here returns from the lambda alone: the row is marked failed, but
        // shots() goes on to its next step.
        const auto look = [&](const QString& name) {
            // An answer or a deletion can set off more work, hence several turns. Objects given to
            // deleteLater() are removed by hand here, or a widget on its way out could still be
            // checked and pictured.
            for (int turn = 0; turn < 3; ++turn) {
                QVERIFY(allAnswered(*w.f->controller->api().client()));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            // A focused field may draw a blinking cursor, which would make pictures of the same
            // state differ.
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
            for (const LayoutFault& fault : layoutFaults(&w.window))
                faults << name + u": "_s + describeFaults({fault});
            w.window.grab().save(screenshotPath(u"suppliers_%1_%2.png"_s.arg(name, tag)));
        };
        look(u"tab"_s);
        QVERIFY(pressRow(tab->list(), u"supplier-s1"_s));
        QTRY_VERIFY(visibleNamed(u"supplierSheet-s1"_s));
        QWidget* sheet = visibleNamed(u"supplierSheet"_s);
        // The sheet is on screen before its positions are; the price button pressed next needs the
        // loaded rows.
        QTRY_VERIFY(sheet && sheet->findChild<PositionRows*>(u"supplierItems"_s)->count() == 2);
        QVERIFY(pressPart(sheet->findChild<PositionRows*>(u"supplierItems"_s), u"changePrice-p1"_s));
        ScreenHarness(sheet).press(u"priceReason-OTHER"_s);
        look(u"sheet"_s);
        // The sheet has to be gone before the form opens, or it would still be there in the form's
        // picture.
        TabroRoute::of(sheet)->dismiss();
        QTRY_VERIFY(!visibleNamed(u"supplierSheet"_s));
        w.press(u"newSupplier"_s);
        QTRY_VERIFY(visibleNamed(u"newSupplierSheet"_s));
        look(u"new"_s);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }
};

TABRO_TEST(SupplierGalleryTest)
#include "supplier_gallery_test.moc"

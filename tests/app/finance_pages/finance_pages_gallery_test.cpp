// Screenshots of the categories and cash operation types pages over the stand-in server's own
// samples, wide and narrow, light and dark, with the edit dialog of a small purchase
// (build/<preset>/screenshots/finance_categories_*.png, finance_cash_types_*.png).
#include "pages_fixture.h"
#include "test_main.h"
#include "ui/finance/settings/cash_type_changes.h"
#include "ui/finance/settings/cash_types_screen.h"
#include "ui/finance/settings/categories_screen.h"
#include "widgets/table.h"

#include <QFile>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {
// Reads one sample into an object, the name being a path relative to the data folder. QVERIFY
// returns without a value, which a function with a result cannot do, so it sits in a lambda: a
// file that won't open fails the test, yet the code runs on and gives an empty object.
QJsonObject sample(const QString& name) {
    QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/")) + name);
    [&] { QVERIFY(file.open(QIODevice::ReadOnly)); }();
    return QJsonDocument::fromJson(file.readAll()).object();
}

void samples(FakeServer& s) {
    s.on("GET", kApi + u"/management-categories"_s, FakeResponse::json(sample(u"management-categories.json"_s)));
    s.on("GET", kApi + u"/cash-operation-types"_s, FakeResponse::json(sample(u"cash-operation-types.json"_s)));
    s.on("GET", kApi + u"/cash-operation-types/category-changes"_s,
         FakeResponse::json(sample(u"cash-operation-types/category-changes.json"_s)));
    s.on("GET", kApi + u"/financial-accounts"_s, FakeResponse::json(sample(u"financial-accounts.json"_s)));
}

const QStringList kRights{u"budget.manage"_s, u"finance.transaction.create"_s};
} // namespace

class FinancePagesGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void categories_data() { Gallery::rows(); }
    void categories() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // Each width gets its own fixture, so a picture never carries over presses or an open
        // dialog from the one before.
        for (const int width : {1280, 640}) {
            PageFixture x(kRights, samples);
            auto* screen = x.open<CategoriesScreen>(width);
            // The categories arrive after the page opens; a shot taken sooner would show the page
            // without them.
            QTRY_VERIFY(screen->categories().has_value());
            pressControl(x.find(u"categoriesShowOff"_s));
            QVERIFY(gallery.shoot(x.window.get(), width > 1000 ? u"finance_categories_wide"_s
                                                               : u"finance_categories_narrow"_s));
        }
    }

    void cashTypes_data() { Gallery::rows(); }
    void cashTypes() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1280, 800}) {
            PageFixture x(kRights, samples);
            auto* screen = x.open<CashTypesScreen>(width);
            // open() leaves the window 800 high; this keeps the width and raises the height to
            // 1000 for the picture.
            x.window->resize(width, 1000);
            // Accounts and category changes come from separate requests, so both are awaited
            // before the shot.
            QTRY_VERIFY(!screen->accounts().isEmpty());
            QTRY_VERIFY(x.find<CashTypeChanges>()->data().has_value());
            QVERIFY(gallery.shoot(x.window.get(), width > 1000 ? u"finance_cash_types_wide"_s
                                                               : u"finance_cash_types_narrow"_s));
            // The dialog is taken at 1280 only, and after the page's own picture, which it would
            // otherwise cover.
            if (width > 1000) {
                auto* table = x.find<TabroTable>(u"cashTypesTable"_s);
                // The click position counts from the viewport's corner, so the viewport gets the
                // click, not the table around it.
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->lineRect(1).center());
                QTRY_VERIFY(x.find(u"cashTypeName"_s));
                QVERIFY(gallery.shoot(x.window.get(), u"finance_cash_type_dialog"_s));
            }
        }
    }
};

TABRO_TEST(FinancePagesGalleryTest)
#include "finance_pages_gallery_test.moc"

// Screenshots of the stand-in server's March statement, wide as a table and narrow as cards,
// light and dark (build/<preset>/screenshots/statement_*.png).
#include "kit_test_theme.h"
#include "statements_fixture.h"
#include "test_main.h"

#include <QFile>
#include <QJsonDocument>

using namespace st;

namespace {
// Searches the development server's statement list for the id bst-march. An unreadable file,
// broken JSON or an absent id all end in the same empty object, which pages() reports through its
// isEmpty check before any window is built.
QJsonObject sample() {
    QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/bank-statements.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue& each : QJsonDocument::fromJson(file.readAll()).object().value("items").toArray())
        if (each["id"].toString() == u"bst-march"_s)
            return each.toObject();
    return {};
}
} // namespace

class StatementsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor(0x1f, 0x7a, 0x5c));
        const QJsonObject shown = sample();
        QVERIFY(!shown.isEmpty());
        {
            // The inner blocks end each page before the next one is built, so the three layouts
            // never share a window. At 1280 the lines stand in a table; at 600 they become cards.
            StatementPage page({kCreate}, 1280, shown);
            page.window->resize(1280, 1100);
            QTRY_VERIFY(page.screen->showsTable());
            QVERIFY(gallery.shoot(page.window.get(), u"statement_wide"_s));
            QCOMPARE(page.openView(u"bsl-m3"_s).size(), 6);
            QVERIFY(gallery.shoot(page.window.get(), u"statement_line"_s));
        }
        {
            Page page({kCreate});
            // Only the id and the open count change, so the second card repeats the March period
            // but has no lines left to sort out.
            QJsonObject feb = shown;
            feb.insert("id", "feb");
            feb.insert("open", 0);
            page.server().on("GET", listPath(), items({shown, feb}));
            auto* list = new StatementsScreen(page.c(), MoneyAccount::fromJson(bank()), page.window.get());
            page.layout->addWidget(list);
            page.showAt(1000, 700);
            QTRY_VERIFY(list->statements().has_value());
            QTRY_VERIFY(page.shows(u"statement-feb"_s));
            QVERIFY(gallery.shoot(page.window.get(), u"statements_list"_s));
        }
        {
            StatementPage page({kCreate}, 600, shown);
            page.window->resize(600, 1400);
            // cards() may still be null while the layout settles, so each retry tests the pointer
            // before asking whether it is visible.
            QTRY_VERIFY(page.screen->cards() && page.screen->cards()->isVisible());
            QVERIFY(gallery.shoot(page.window.get(), u"statement_narrow"_s));
        }
    }
};

TABRO_TEST(StatementsGalleryTest)

#include "statements_gallery_test.moc"

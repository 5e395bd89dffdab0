// Screenshots of the register's quick entry with a supplier's invoices, wide and narrow, of a
// line's menu and of the selection bar, light and dark (build/<preset>/screenshots/register_quick_*.png).
#include "kit_test_theme.h"
#include "quick_fixture.h"
#include "test_main.h"
#include "widgets/overlay.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace quick;

namespace {

// Renders the register with its quick entry on a fake server and saves screenshots for each theme
// row. Every page gets the lines built here through routes(), then fillForm() and toBottom() bring
// it into the state to be shot. The wide page is reused for three pictures in turn, so its steps
// depend on their order; the narrow one starts afresh. The lines cover an expense, a supplier
// payment and an income, with the flags that the selection and the menu need.
QJsonArray sample() {
    const QJsonObject rent{{"entityId", "c1"}, {"name", "Комиссии банка"}};
    const QJsonObject supplier{{"entityType", "SUPPLIER"}, {"entityId", "sup1"}, {"name", "Алма Фуд"}};
    return {entry(u"e1"_s, {{"classifiable", true}, {"reversible", true}, {"category", rent}, {"amount", "-1450.00"},
                            {"comment", "Обслуживание счёта"}}),
            entry(u"e2"_s, {{"kind", "SUPPLIER"}, {"reversible", true}, {"counterparty", supplier},
                            {"amount", "-184500.00"}, {"balanceAfter", "815500.00"}, {"comment", "Оплата накладных"}}),
            entry(u"e3"_s, {{"kind", "INCOME"}, {"classifiable", true}, {"reversible", true}, {"amount", "15000.00"},
                            {"balanceAfter", "830500.00"}, {"category", rent}})};
}

void routes(FakeServer& s) {
    s.on("GET", registerPath(), FakeResponse::json(answer(sample())));
}

// The page with a supplier picked, an amount typed and the oldest invoice closed.
void fillForm(QuickPage& page) {
    QVERIFY(page.loaded());
    QVERIFY(page.sidesLoaded());
    QVERIFY(page.pick(u"sup1"_s));
    // The amount comes before the tick, because a tick takes its share from it. 60 is more than
    // the debt on o1, so part of it stays as an advance.
    page.fill(u"quickOut"_s, u"60"_s);
    page.fill(u"quickComment"_s, u"Оплата за неделю"_s);
    page.invoice(u"o1"_s)->click();
}

void toBottom(QuickPage& page) {
    auto* scroll = page.find<QScrollArea>(u"accountRegister"_s);
    // Pending layout work has to run first; otherwise maximum() would still describe the page
    // before the form grew.
    QCoreApplication::processEvents();
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
}

} // namespace

class RegisterQuickGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor(0x1f, 0x7a, 0x5c));
        {
            QuickPage page(kAll, 1280, routes);
            page.window->resize(1280, 860);
            fillForm(page);
            toBottom(page);
            QVERIFY(gallery.shoot(page.window.get(), u"register_quick_wide"_s));

            RegisterList* table = page.screen->table();
            // The keys are those of the table rows; mid(5) cuts off the line- prefix, so line-e1
            // gives the entry id e1.
            for (const QString& key : {u"line-e1"_s, u"line-e3"_s})
                page.screen->_check(*page.screen->entryById(key.mid(5)));
            QTRY_VERIFY(page.shows(u"registerSelection"_s));
            auto* scroll = page.find<QScrollArea>(u"accountRegister"_s);
            // Undoes toBottom(), so that the selection is shot from the top of the page.
            scroll->verticalScrollBar()->setValue(0);
            QVERIFY(gallery.shoot(page.window.get(), u"register_selection"_s));

            QApplication::setActiveWindow(page.window.get());
            const QPoint at = table->mapToGlobal(table->rowRect(table->rowOf(u"line-e1"_s)).center());
            page.screen->_menu(*page.screen->entryById(u"e1"_s), at);
            QWidget* entry = nullptr;
            QTRY_VERIFY((entry = visibleNamed(u"menu-open"_s)));
            // The menu is a window of its own, so it is reached through its entry; a shot of the
            // page's window would not contain it.
            QVERIFY(gallery.shoot(entry->window(), u"register_menu"_s));
        }
        {
            QuickPage page(kAll, 600, routes);
            page.window->resize(600, 1400);
            fillForm(page);
            // At this width cards replace the table. The switch changes the height of the page, so
            // it has to finish before scrolling down.
            QTRY_VERIFY(page.shows(u"registerCards"_s));
            toBottom(page);
            QVERIFY(gallery.shoot(page.window.get(), u"register_quick_narrow"_s));
        }
    }
};

TABRO_TEST(RegisterQuickGalleryTest)

#include "register_quick_gallery_test.moc"

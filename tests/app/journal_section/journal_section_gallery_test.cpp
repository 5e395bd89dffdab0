// Screenshots of the journal section over the stand-in server's sample journal: the feed and the
// filter sheet, wide and narrow, light and dark, and the foot of the feed as the screen keeps it
// after a further page (build/<preset>/screenshots/journal_feed_*.png).
#include "../journal/journal_fixture.h"
#include "kit_test_theme.h"
#include "state/reports/report_filter.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/journal/journal_screen.h"
#include "ui/common/report_export.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using namespace jr;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Sample {
    Signed s{{"journal.finance.view", "journal.orders.view", "journal.till.view"}};
    std::shared_ptr<DevServer> stand = std::make_shared<DevServer>(standInData());
    Sample() {
        const FakeHandler fromStand = [stand = stand](const FakeRequest& request) {
            return stand->answer(request);
        };
        for (const char* path : {"/journal", "/journal/**"})
            s.server().on("GET", b + QString::fromLatin1(path), fromStand);
        // The stand-in dates its journal back from today and answers the period asked: the
        // feed asks for the weeks that hold it.
        const QDate today = QDateTime::currentDateTimeUtc().date();
        setReportPeriod(s.c(), today.addDays(-40), today.addDays(1));
    }
};

} // namespace

class JournalSectionGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void feed_data() { Gallery::rows(); }
    void feed() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const auto& [size, name] : {std::pair{QSize(1280, 800), u"journal_feed_wide"_qs},
                                         std::pair{QSize(480, 860), u"journal_feed_narrow"_qs}}) {
            Sample sample;
            auto* section = sample.s.show(new JournalSection(sample.s.c()), size);
            QTRY_VERIFY(section->feed() && !section->feed()->loading());
            // The stand-in pages its several hundred entries by cursor.
            QCOMPARE(section->feed()->items().size(), 50);
            QVERIFY(section->feed()->cursor());
            QVERIFY(sample.s.ui.find(size.width() > 900 ? u"journalTable"_s : u"journalTiles"_s));
            section->feed()->_set(section->feed()->filters().copy({.errorsOnly = true}));
            QTRY_VERIFY(!section->feed()->loading());
            QVERIFY(allAnswered(*sample.s.c().api().client()));
            QVERIFY(gallery.shoot(sample.s.window.get(), name));

            // The stand-in hands out its spreadsheet as it is.
            QByteArray saved;
            const FileSaver before = excelSaver();
            excelSaver() = [&saved](SaveFile file) -> QCoro::Task<std::optional<QString>> {
                saved = file.bytes;
                co_return file.name;
            };
            section->feed()->_excel();
            QTRY_VERIFY(saved.startsWith("PK"));
            excelSaver() = before;

            section->feed()->_openFilters();
            QTRY_VERIFY(sample.s.ui.find(u"filterApply"_s));
            QVERIFY(gallery.shoot(sample.s.window.get(), QString(name).replace(u"feed"_s, u"filters"_s)));
        }
    }

    // Scrolled to the foot, "Показать ещё" pressed: the window as the screen holds it (its kept
    // paint, not painted afresh), the panel's foot drawn under the new rows only.
    void feedTakingAPage_data() { Gallery::rows(); }
    void feedTakingAPage() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // Wide: narrower windows show the section's list of tabs first.
        for (const auto& [size, name] : {std::pair{QSize(1280, 800), u"journal_feed_more_wide"_qs}}) {
            Sample sample;
            auto* section = sample.s.show(new JournalSection(sample.s.c()), size);
            QWidget* window = sample.s.window.get();
            QTRY_VERIFY(section->feed() && !section->feed()->loading());
            // The feed's page, or the section's frame around it, scrolls.
            QScrollBar* bar = nullptr;
            QTRY_VERIFY([&] {
                for (QScrollArea* area : window->findChildren<QScrollArea*>())
                    if (area->isVisible() && area->verticalScrollBar()->maximum() > 0)
                        bar = area->verticalScrollBar();
                return bar != nullptr;
            }());
            bar->setValue(bar->maximum());
            QVERIFY(queuedWorkDone()); // the foot painted before the press
            sample.s.ui.press(u"journalMore"_s);
            QTRY_COMPARE(section->feed()->items().size(), 100);
            QVERIFY(allAnswered(*sample.s.c().api().client()));
            QVERIFY(queuedWorkDone()); // the page's paint flushed
            QVERIFY(window->screen()->grabWindow(window->winId()).save(gallery.path(name)));
        }
    }
};

TABRO_TEST(JournalSectionGalleryTest)
#include "journal_section_gallery_test.moc"

// The reconciliation page as the program shows it over the stand-in's sample days, at the window
// sizes it is used at: its header and cards keep the page's padding from the window's edge, the
// recent days stand on one line rather than in a narrow column beside the controls, and nothing
// is cut (build/<preset>/screenshots/reconciliation_fit_<width>.png).
#include "../home/home_fixture.h"

#include "layout_check.h"
#include "test_main.h"
#include "ui/finance/accounts/reconciliation_screen.h"

class ReconciliationFitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fitsTheWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1600x1000") << QSize(1600, 1000);
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("1024x640") << QSize(1024, 640);
    }
    void fitsTheWindow() {
        QFETCH(QSize, size);
        const ProgramHooksRestored restored;
        Home h;
        h.start(size);
        awaitTask(h.home()->open(u"money/reconciliation"_qs));
        ReconciliationScreen* page = nullptr;
        QTRY_VERIFY((page = shownIn<ReconciliationScreen>(h.root.get())));
        QTRY_VERIFY(page->shown().has_value() && page->accountSummaries().has_value() && !page->busy());
        h.settle();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        h.root->grab().save(screenshotPath(u"reconciliation_fit_%1.png"_qs.arg(size.width())));

        // The rightmost parts of the header and of the cards stop short of the window's edge.
        for (const QString& key : {u"closeReconciliation"_qs, u"recAccounts"_qs}) {
            QWidget* w = shownIn<QWidget>(h.root.get(), key);
            QVERIFY2(w, qPrintable(key));
            const int end = w->mapTo(h.root.get(), QPoint(w->width(), 0)).x();
            QVERIFY2(end <= size.width() - 16, qPrintable(u"%1 ends at %2"_qs.arg(key).arg(end)));
        }
        QList<int> tops;
        for (QWidget* chip : page->findChildren<QWidget*>())
            if (chip->objectName().startsWith(u"rec-rc-") && chip->isVisible())
                tops << chip->mapTo(page, QPoint()).y();
        QVERIFY(tops.size() >= 5);
        QCOMPARE(tops.count(tops.first()), tops.size());

        const QList<LayoutFault> faults = layoutFaults(h.root.get());
        QVERIFY2(faults.isEmpty(), qPrintable(describeFaults(faults)));
        h.settle();
    }
};

TABRO_TEST(ReconciliationFitTest)
#include "reconciliation_fit_test.moc"

// Every section's page of the signed-in program over the stand-in's sample data, at the three
// window sizes the program is used at, light and dark, Russian and Kazakh, checked for what a
// reviewer looks for in a screenshot (support/layout_check.h). The 1600x1000 pictures go to the
// build folder's screenshots/ as pages_<section>_<theme>_<language>.png.
#include "../home/home_fixture.h"

#include "kit_test_theme.h"
#include "layout_check.h"
#include "test_main.h"
#include "i18n/tabro_language.h"
#include "theme/theme_choice.h"

namespace {

// Pending events done and every answer in, so the page shows what it loaded.
void settled(Home& h) {
    for (int turn = 0; turn < 3; ++turn) {
        h.settle();
        QCoreApplication::processEvents();
        // Widgets replaced by a rebuild go now, as they do once the program's loop turns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The rows of one window size: light and dark, Russian and Kazakh.
void looks() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("language");
    for (const bool dark : {false, true})
        for (const QString& language : {u"ru"_qs, u"kk"_qs})
            QTest::addRow("%s %s", dark ? "dark" : "light", qPrintable(language)) << dark << language;
}

// Opens every section of the navigation in turn, one tab at a time, and checks each page.
void everyPage(QSize size) {
    QFETCH(bool, dark);
    QFETCH(QString, language);
    const KitScope kit({.reducedMotion = true});
    Home h;
    h.start(size);
    if (dark)
        awaitTask(h.controller().themeChoice().choose(TabroThemeMode::dark));
    awaitTask(h.controller().language().choose(language));
    const bool shots = size.width() == 1600;
    QStringList faults;
    for (const QString& section : h.treeRows()) {
        awaitTask(h.home()->open(section));
        settled(h);
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        for (const LayoutFault& f : layoutFaults(h.root.get()))
            faults << section + u": "_qs + describeFaults({f});
        if (shots)
            h.root->grab().save(screenshotPath(
                u"pages_%1_%2_%3.png"_qs.arg(section, dark ? u"dark"_qs : u"light"_qs, language)));
        // One page at a time: the tab strip stays as short as a user's.
        for (const QString& tab : QStringList(h.tabs()))
            if (tab != u"today")
                awaitTask(h.home()->closeTab(tab));
    }
    for (const QString& fault : faults)
        qWarning().noquote() << fault;  // the failure message alone would be cut short
    QVERIFY2(faults.isEmpty(), qPrintable(u"%1 faults, each above"_qs.arg(faults.size())));
}

} // namespace

// One function per window size, so each keeps within a test function's time under the
// sanitizers on a busy machine.
class PagesGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void smallest_data() { looks(); }
    void smallest() { everyPage({1024, 640}); }
    void usual_data() { looks(); }
    void usual() { everyPage({1280, 720}); }
    void large_data() { looks(); }
    void large() { everyPage({1600, 1000}); }
};

TABRO_TEST(PagesGalleryTest)
#include "pages_gallery_test.moc"

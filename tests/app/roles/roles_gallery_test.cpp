// The roles page of the signed-in program over the stand-in's sample roles, at the smallest and
// the large window, light and dark, Russian and Kazakh: the list with the first role, a new
// role, and a role with holders on shift, checked for what a reviewer looks for in a screenshot
// (support/layout_check.h). The pictures go to the build folder's screenshots/ as roles_*.png.
#include "../home/home_fixture.h"

#include "kit_test_theme.h"
#include "layout_check.h"
#include "test_main.h"
#include "theme/theme_choice.h"
#include "ui/roles/role_rights.h"
#include "ui/roles/roles_screen.h"

using namespace Qt::StringLiterals;

namespace {

void settled(Home& h) {
    for (int turn = 0; turn < 3; ++turn) {
        h.settle();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

class RolesGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void looks_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("language");
        for (const QSize size : {QSize(1024, 640), QSize(1600, 1000)})
            for (const bool dark : {false, true})
                for (const QString& language : {u"ru"_s, u"kk"_s})
                    QTest::addRow("%dx%d %s %s", size.width(), size.height(), dark ? "dark" : "light",
                                  qPrintable(language))
                        << size << dark << language;
    }
    void looks() {
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        QFETCH(QString, language);
        const KitScope kit({.reducedMotion = true});
        Home h;
        h.start(size);
        if (dark)
            awaitTask(h.controller().themeChoice().choose(TabroThemeMode::dark));
        awaitTask(h.controller().language().choose(language));
        h.controller().tabRequest = u"roles"_s;
        awaitTask(h.home()->open(u"settings"_s));
        settled(h);
        auto* page = h.root->findChild<RolesScreen*>();
        QVERIFY(page);
        QTRY_VERIFY(page->loaded() && !page->catalogue().isEmpty());
        const bool wide = size.width() >= 1280;
        const QString name = u"roles_%1_%2_%3.png"_s.arg(wide ? u"wide"_s : u"narrow"_s,
                                                             dark ? u"dark"_s : u"light"_s, language);
        QStringList faults;
        const auto shoot = [&](const QString& what) {
            settled(h);
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
            for (const LayoutFault& f : layoutFaults(h.root.get()))
                faults << what + u": "_s + describeFaults({f});
            h.root->grab().save(screenshotPath(what + u'_' + name));
        };
        // A ready-made role with holders on shift, its groups opened.
        spawn(page->select(u"role-cashier"_s), u"gallery"_s);
        QTRY_VERIFY(page->card() && page->card()->extrasLoaded());
        for (const QString& group : {u"openGroup-TILL"_s, u"openGroup-ORDERS"_s}) {
            RightRows* rows = page->card()->rightRows();
            QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(group).center());
        }
        QVERIFY(page->card()->openGroups().contains(u"TILL"_s));
        shoot(u"ready"_s);
        // A new role.
        spawn(page->select(std::nullopt, true), u"gallery"_s);
        QTRY_VERIFY(page->card() && page->creating());
        shoot(u"new"_s);
        for (const QString& fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(u"%1 faults, each above"_s.arg(faults.size())));
    }
};

TABRO_TEST(RolesGalleryTest)
#include "roles_gallery_test.moc"

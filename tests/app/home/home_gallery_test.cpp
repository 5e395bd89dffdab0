// Screenshots of the home screen, light and dark: the classic layout at two widths, the phone
// layout, the account sheet and the wide navigation editor.
#include "home_fixture.h"

#include "kit_test_theme.h"
#include "test_main.h"
#include "theme/theme_choice.h"

namespace {

// Takes the picture of a home screen the caller has already brought to the wanted state, and
// switches it to dark first when the gallery row asks for it.
void shootHome(const Gallery& gallery, Home& h, const QString& name) {
    if (gallery.dark()) {
        awaitTask(h.controller().themeChoice().choose(TabroThemeMode::dark));
        // The choice is made through the controller, so the shot waits until the theme in use has
        // really changed.
        QTRY_VERIFY(TabroTheme::of().isDark());
    }
    // Waits for the waiting count to arrive, so that the picture does not depend on how fast it
    // loads.
    QTRY_VERIFY(h.controller().waitingCount() > 0);
    QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
    QVERIFY(gallery.shoot(h.root.get(), name));
}

} // namespace

// Each test runs once per row of its _data slot, and the row's "dark" value picks the theme.
class HomeGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void classic_data() { Gallery::rows(); }
    void classic() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, QColor(0x2f6fed));
        // Every size starts a program of its own, and the width in the name, home_classic_1280 or
        // home_classic_1600, keeps the two shots apart.
        for (const QSize size : {QSize(1280, 720), QSize(1600, 900)}) {
            Home h;
            h.start(size);
            awaitTask(h.home()->open(u"stock"_qs));
            awaitTask(h.home()->open(u"branch"_qs));
            QTRY_VERIFY(h.find(u"classicTab-branch"_qs));
            shootHome(gallery, h, u"home_classic_%1"_qs.arg(size.width()));
        }
    }

    void phone_data() { Gallery::rows(); }
    void phone() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, QColor(0x2f6fed));
        Home h;
        // 800 is below the 900 at which start() expects the classic tree, so it waits for the
        // phone layout's sections instead.
        h.start(QSize(800, 700));
        shootHome(gallery, h, u"home_phone_800"_qs);
    }

    void accountSheet_data() { Gallery::rows(); }
    void accountSheet() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, QColor(0x2f6fed));
        Home h;
        h.start();
        h.home()->account();
        QTRY_VERIFY(h.find(u"accountSheet"_qs));
        shootHome(gallery, h, u"home_account_sheet"_qs);
    }

    void wideEditor_data() { Gallery::rows(); }
    void wideEditor() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, QColor(0x2f6fed));
        Home h;
        h.start();
        h.home()->setEditing(true);
        QTRY_VERIFY(h.find(u"navEditStrip"_qs));
        shootHome(gallery, h, u"home_nav_editor"_qs);
    }
};

TABRO_TEST(HomeGalleryTest)
#include "home_gallery_test.moc"

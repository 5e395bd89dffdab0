// Screenshots of the first-run wizard, every step wide and one narrow, the brand style tab and
// the place templates, in light and dark.
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "setup_fixture.h"
#include "state/common/onboarding_api.h"
#include "test_main.h"
#include "ui/entry/onboarding_screen.h"
#include "ui/settings/brand_style_tab.h"
#include "ui/settings/place_template_panel.h"

#include <QFile>
#include <QJsonDocument>

namespace {
// Reads a sample by its path under the first-run folder. A file that can't be opened or parsed
// comes out as an empty object and stops nothing here, so a wrong path shows only in the pictures.
QJsonValue sample(const QString& name) {
    QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/first-run/")) + name);
    (void)file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Call it after the fixture has signed in and before the screen is made, so that the screen's
// first reads already meet these answers. The star in the hours path lets one answer serve any
// branch.
void sampleAnswers(FakeServer& server) {
    server.on("GET", kApi + "/onboarding/templates", FakeResponse::json(sample("onboarding/templates.json")));
    server.on("GET", kApi + "/network-theme", FakeResponse::json(sample("network-theme.json")));
    server.on("GET", kApi + "/production-stations", FakeResponse::json(sample("production-stations.json")));
    server.on("GET", kApi + "/site-documents", FakeResponse::json(sample("site-documents.json")));
    server.on("GET", kApi + "/devices", FakeResponse::json(sample("devices.json")));
    server.on("GET", kApi + "/restaurants/*/hours",
              FakeResponse::json(
                  QJsonObject{{"week", QJsonArray{QJsonObject{{"weekday", 1}, {"opensAt", "10:00"}}}}}));
}

// Only the step differs between records, so the wizard opens on the step asked for with the same
// network and counts. Employees stay at 0 while payment types and products are above it, which
// gives the pictures both empty and filled parts.
Onboarding recordAt(const QString& step) {
    return Onboarding::fromJson(
        QJsonObject{{"due", true},
                    {"step", step},
                    {"template", "PIZZA_DELIVERY"},
                    {"network", QJsonObject{{"name", "Зоризезо"}, {"timezone", "Asia/Almaty"}}},
                    {"counts", QJsonObject{{"paymentTypes", 2}, {"products", 48}, {"employees", 0}}},
                    {"guestCodeChannels", QJsonArray{"SMS"}}});
}
} // namespace

// Each test runs once per row of the gallery, which sets light or dark, and fails only if a wait
// runs out or a shot can't be taken.
class SetupGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }
    void cleanupTestCase() { kitTestTheme(); }

    void wizardSteps_data() { Gallery::rows(); }
    void wizardSteps() {
        QFETCH(bool, dark);
        Gallery g(dark, QColor("#187256"));
        // Each step gets its own fixture, so no window, server answer or record is carried from
        // one picture to the next. The step's id ends the picture's name, which keeps the names
        // apart.
        for (const QString& step : OnboardingScreen::stepIds()) {
            SetupFixture f;
            sampleAnswers(f.server);
            // The record is set before the screen is built, since the screen is given only the
            // controller and has to find its step there.
            f.c().setOnboarding(recordAt(step));
            f.window->resize(1280, 800);
            f.window->setAutoFillBackground(true);
            f.show(new OnboardingScreen(f.c()));
            QTest::qWait(400); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
            QVERIFY(g.shoot(f.window.get(), QStringLiteral("onboarding_") + step));
        }
    }

    void wizardNarrow_data() { Gallery::rows(); }
    void wizardNarrow() {
        QFETCH(bool, dark);
        Gallery g(dark, QColor("#187256"));
        SetupFixture f;
        sampleAnswers(f.server);
        f.c().setOnboarding(recordAt("staff"));
        f.window->resize(520, 860);
        f.window->setAutoFillBackground(true);
        f.show(new OnboardingScreen(f.c()));
        QTest::qWait(300); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(g.shoot(f.window.get(), QStringLiteral("onboarding_narrow")));
    }

    void brandStyle_data() { Gallery::rows(); }
    void brandStyle() {
        QFETCH(bool, dark);
        Gallery g(dark, QColor("#187256"));
        SetupFixture f;
        sampleAnswers(f.server);
        f.window->resize(1180, 900);
        f.window->setAutoFillBackground(true);
        auto* tab = f.show(new BrandStyleTab(f.c()));
        // The theme comes from the fake server after the tab is shown; the colour is typed only
        // once it is there.
        QTRY_VERIFY(tab->networkTheme());
        f.type("brandColor", "#8C8C8C");
        QTest::qWait(200); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(g.shoot(f.window.get(), QStringLiteral("brand_style")));
    }

    void placeTemplates_data() { Gallery::rows(); }
    void placeTemplates() {
        QFETCH(bool, dark);
        Gallery g(dark, QColor("#187256"));
        SetupFixture f;
        sampleAnswers(f.server);
        f.window->resize(900, 900);
        f.window->setAutoFillBackground(true);
        auto* panel = f.show(new PlaceTemplatePanel(f.c()));
        // Without this wait the picture could be taken before the templates have arrived.
        QTRY_VERIFY(panel->templates());
        QTest::qWait(200); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(g.shoot(f.window.get(), QStringLiteral("place_templates")));
    }
};

// A class with Q_OBJECT declared in a .cpp file needs the moc output included at the end of that
// same file, or its meta-object is not defined at link time.
TABRO_TEST(SetupGalleryTest)
#include "setup_gallery_test.moc"

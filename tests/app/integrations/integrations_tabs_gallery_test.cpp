// Pictures of the mapping, orders, problems, hub and own-site tabs over the stand-in's sample data: light
// and dark, wide and at the narrowest window, Russian and Kazakh.
#include "integrations_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/integrations/external_orders_tab.h"
#include "ui/integrations/integration_problems_tab.h"
#include "ui/integrations/integration_words.h"
#include "ui/integrations/mapping_tab.h"
#include "ui/integrations/partner_sites_tab.h"

#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

class IntegrationsTabsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gallery_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("language");
        // The number picks the tab in gallery() and its word in the picture's name: 0 mapping, 1
        // orders, 2 problems, 3 hub, 4 own site. A row is called, for example, "3 dark 1024 kk".
        for (int tab = 0; tab < 5; ++tab)
            for (const bool dark : {false, true})
                for (const int width : {1600, 1024})
                    for (const QString& language : {u"ru"_s, u"kk"_s})
                        QTest::addRow("%d %s %d %s", tab, dark ? "dark" : "light", width, qPrintable(language))
                            << tab << dark << width << language;
    }
    void gallery() {
        QFETCH(int, tab);
        QFETCH(bool, dark);
        QFETCH(int, width);
        QFETCH(QString, language);
        // This list is shared by the whole process, so entries left by the previous row are
        // dropped first.
        knownIntegrations().clear();
        const Gallery gallery(dark, QColor(u"#2563EB"_s));
        setAppStrings(stringsFor(language));
        const DevServer dev(standInData());
        auto f = std::make_unique<ControllerFixture>(language);
        f->server.on("GET", kBase + "/me", FakeResponse::json(meWith(kAllIntegrationRights)));
        // The lambda holds dev by reference, which works because dev is declared before the
        // fixture and so outlives it.
        f->server.setFallback([&dev](const FakeRequest& request) { return dev.answer(request); });
        awaitTask(f->signIn());
        // Declared after the fixture, so the window and the tab in it go before the controller the
        // tab was given.
        QWidget window;
        window.resize(width, width > 1200 ? 1000 : 640);
        window.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        // The casts give the branches one common type, as the conditional operator cannot join
        // pointers to unrelated tab classes. Hub and own site share PartnerSitesTab, told apart by
        // the flag, true for tab 3.
        QWidget* shown = tab == 0   ? static_cast<QWidget*>(new MappingTab(*f->controller))
                         : tab == 1 ? static_cast<QWidget*>(new ExternalOrdersTab(*f->controller))
                         : tab == 2 ? static_cast<QWidget*>(new IntegrationProblemsTab(*f->controller))
                                    : static_cast<QWidget*>(new PartnerSitesTab(*f->controller, tab == 3));
        column->addWidget(shown);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(allAnswered(*f->controller->api().client()));
        const QStringList names{u"mapping"_s, u"orders"_s, u"problems"_s, u"hub"_s, u"own_site"_s};
        QVERIFY(gallery.shoot(&window, u"integrations_"_s + names[tab] + u'_' + QString::number(width) + u'_' + language));
        setAppStrings(stringsFor(u"ru"_s));
    }
};

TABRO_TEST(IntegrationsTabsGalleryTest)
#include "integrations_tabs_gallery_test.moc"

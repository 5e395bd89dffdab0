// The five pages over the stand-in server's own sample data, as `make run` shows them.
#include "../state/controller_fixture.h"
#include "await_task.h"
#include "screen_harness.h"
#include "stand_in_routes.h"
#include "test_main.h"

#include "i18n/common/strings.h"
#include "ui/receipts/receipt_settings_tab.h"
#include "ui/settings/network_settings.h"
#include "ui/settings/site_documents_screen.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Signs in against a server that answers from sample data, gathers the network settings contents
// into a map by page id, and builds five pages from it in turn. Each page is put into a shown
// window, waited on until its data has arrived, compared with the counts in the sample data and
// deleted before the next one is built. Routes come before the sign-in, because signing in already
// needs answers.
class StandInPagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fivePages() {
        ControllerFixture f(u"ru"_s);
        routeToStandIn(f.server, {.methods = {"GET", "POST", "PUT", "PATCH", "DELETE"}});
        awaitTask(f.signIn());
        setAppStrings(stringsFor(u"ru"_s));
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        window.resize(1000, 800);
        window.show();
        QMap<QString, ContentsItem> pages;
        for (const ContentsGroup& group : networkSettingsContents(&window, *f.controller))
            for (const ContentsItem& item : group.items)
                pages.insert(item.id, item);
        // QMap::value gives a default-made item for an absent id, so presence is settled before
        // page() is called on one. The id doubles as the failure message.
        for (const char* id : {"till", "site", "siteOffer", "siteStaffPolicy", "siteContacts"})
            QVERIFY2(pages.contains(QLatin1String(id)), id);

        // The second number is how many versions the sample data holds for that document.
        for (const auto& [id, count] : {std::pair{"site", 3}, std::pair{"siteOffer", 1}, std::pair{"siteStaffPolicy", 1}}) {
            auto* page = qobject_cast<DocumentTab*>(pages.value(QLatin1String(id)).page());
            QVERIFY(page);
            layout->addWidget(page);
            QTRY_VERIFY(page->versions());
            QCOMPARE(page->versions()->size(), count);
            delete page;
        }
        auto* contacts = qobject_cast<ContactsTab*>(pages.value(u"siteContacts"_s).page());
        QVERIFY(contacts);
        layout->addWidget(contacts);
        QTRY_VERIFY(contacts->contacts());
        QCOMPARE(contacts->contacts()->restaurants.size(), 3);
        delete contacts;

        auto* till = qobject_cast<ReceiptSettingsTab*>(pages.value(u"till"_s).page());
        QVERIFY(till);
        layout->addWidget(till);
        QTRY_VERIFY(till->companySettings());
        QCOMPARE(till->cancelReasons()->size(), 5);
        QCOMPARE(till->deliveryReasons().size(), 3);
        QCOMPARE(till->stations().size(), 3);
        QVERIFY(till->siteContacts());
        QTRY_VERIFY(till->preview());
        (void)allAnswered(*f.controller->api().client());
        // Deleted after the wait for open requests, whose result is dropped and so cannot fail the
        // test.
        delete till;
    }
};

TABRO_TEST(StandInPagesTest)
#include "stand_in_pages_test.moc"

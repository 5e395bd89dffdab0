// The loyalty section: its tabs by rights and the loyalty flag, reached through the shell's
// section "promo", and the tabs following a change of the flag while the open tab stays.
#include "loyalty_fixture.h"
#include "test_main.h"
#include "ui/common/section_tabs.h"
#include "ui/loyalty/loyalty_screen.h"
#include "ui/shell/workplace.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Gets the promo page as the shell offers it, by searching the controller's sections and calling
// the matching entry's page factory, then checks the LoyaltyScreen it returns. Both tests sign in
// through loyaltyFixture, so the rights and the flag reach the screen from the signed-in user's
// data. One compares the tab labels for several combinations; the other flips the loyalty module
// on the live controller and follows keys, index and page pointers. A null page means the section
// is not offered at all. The page is declared after the fixture, so it is destroyed before the
// controller it uses.
std::unique_ptr<QWidget> promoPage(BusinessController& c) {
    for (const BusinessSection& each : businessSections(c))
        if (each.id == u"promo"_s)
            return std::unique_ptr<QWidget>(each.page());
    return nullptr;
}
} // namespace

class LoyaltyScreenTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    void tabsByRightsAndFlag_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("campaigns alone") << QStringList{"campaign.manage"} << true
                                         << QStringList{"Кампании", "Тексты сообщений"};
        QTest::newRow("loyalty, flag off") << QStringList{"loyalty.manage"} << false
                                           << QStringList{"Акции", "Промокоды"};
        QTest::newRow("loyalty, flag on") << QStringList{"loyalty.manage"} << true
                                          << QStringList{"Программа", "Акции", "Промокоды"};
        QTest::newRow("both, flag on") << QStringList{"loyalty.manage", "campaign.manage"} << true
                                       << QStringList{"Программа", "Акции", "Промокоды", "Кампании",
                                                      "Тексты сообщений"};
        // Neither of these rights opens a tab, so the empty list stands for a section that is not
        // offered, not for a screen without tabs.
        QTest::newRow("neither: no section") << QStringList{"loyalty.adjust", "campaign.send"} << true
                                             << QStringList{};
    }
    void tabsByRightsAndFlag() {
        QFETCH(QStringList, rights);
        QFETCH(bool, flag);
        QFETCH(QStringList, tabs);
        auto f = loyaltyFixture(rights, flag);
        const std::unique_ptr<QWidget> page = promoPage(*f->controller);
        if (tabs.isEmpty()) {
            QVERIFY(!page);
            return;
        }
        auto* screen = qobject_cast<LoyaltyScreen*>(page.get());
        QVERIFY(screen);
        QCOMPARE(screen->tabs()->labels(), tabs);
        QCOMPARE(screen->tabs()->current(), 0);
        page->resize(1100, 700);
        page->show();
        QTRY_VERIFY(screen->findChild<QWidget*>(u"loyaltyTabs"_s));
    }

    void switchingTheModuleOnPutsTheProgramFirstAndKeepsTheOpenTab() {
        auto f = loyaltyFixture({"loyalty.manage", "campaign.manage"}, false);
        const std::unique_ptr<QWidget> page = promoPage(*f->controller);
        auto* screen = qobject_cast<LoyaltyScreen*>(page.get());
        QVERIFY(screen);
        page->resize(1100, 700);
        page->show();
        QCOMPARE(screen->keys(), (QStringList{"promotions", "promoCodes", "campaigns", "templates"}));
        // With the flag off the campaigns are at index 2; the pointer is kept to tell the same
        // page from a rebuilt one.
        QWidget* campaigns = screen->tabs()->pageAt(2);
        SectionTabs::show(screen->tabs(), 2);
        QTRY_COMPARE(screen->tabs()->current(), 2);
        f->controller->moduleChanged(u"loyalty"_s, true);
        // Compared right after the call without waiting, so the tabs have to follow the flag
        // synchronously.
        QCOMPARE(screen->keys(), (QStringList{"program", "promotions", "promoCodes", "campaigns", "templates"}));
        QCOMPARE(screen->tabs()->labels().first(), u"Программа"_s);
        // Still on the campaigns, on the very page it had.
        QCOMPARE(screen->tabs()->current(), 3);
        QCOMPARE(screen->tabs()->pageAt(3), campaigns);
        // Switching off removes the program tab in front, so the same campaigns page moves back
        // from index 3 to 2.
        f->controller->moduleChanged(u"loyalty"_s, false);
        QCOMPARE(screen->keys().first(), u"promotions"_s);
        QCOMPARE(screen->tabs()->pageAt(2), campaigns);
    }
};

TABRO_TEST(LoyaltyScreenTest)
#include "loyalty_screen_test.moc"

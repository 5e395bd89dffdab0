// Screenshots, light and dark, of the account menu's dialogs and sheets and of the settings
// pages they lead to, over the stand-in server's sample data.
#include "../home/home_fixture.h"

#include "async/spawn.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "theme/theme_choice.h"
#include "ui/settings/phone_qr_sheet.h"

namespace {

const QColor kBrand(0x2f6fed);

void darken(const Gallery& gallery, Home& h) {
    if (!gallery.dark())
        return;
    awaitTask(h.controller().themeChoice().choose(TabroThemeMode::dark));
    QTRY_VERIFY(TabroTheme::of().isDark());
}

// Settles what the page loads, then shoots the whole window.
void shoot(const Gallery& gallery, Home& h, const QString& shown, const QString& name) {
    QTRY_VERIFY2(h.find(shown), qPrintable(shown));
    h.settle();
    QTest::qWait(100); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
    QVERIFY(gallery.shoot(h.root.get(), name));
}

// The sample user, allowed to set up their notifications too.
void subscriber(Home& h) {
    QStringList rights;
    for (const QJsonValue& r : sampleFile(QStringLiteral("me.json")).value(u"permissions").toArray())
        rights.append(r.toString());
    QStringList network;
    for (const QJsonValue& r : sampleFile(QStringLiteral("me.json")).value(u"networkPermissions").toArray())
        network.append(r.toString());
    rights.append(QStringLiteral("notification.subscribe"));
    h.rights(rights, network);
}

} // namespace

class AccountGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The dialogs and sheets of the account menu.
    void accountMenu_data() { Gallery::rows(); }
    void accountMenu() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, kBrand);
        const struct {
            QString row;
            QString shown;
            QString name;
        } entries[] = {{u"changePassword"_qs, u"changePasswordDialog"_qs, u"account_password"_qs},
                       {u"tillPin"_qs, u"pinPassword"_qs, u"account_till_pin"_qs},
                       {u"openOnPhone"_qs, u"phoneQr"_qs, u"account_phone_code"_qs}};
        for (const auto& entry : entries) {
            Home h;
            h.start();
            darken(gallery, h);
            h.home()->account();
            h.click(entry.row);
            shoot(gallery, h, entry.shown, entry.name);
        }
    }

    // The phone code on a narrow window: the bottom sheet with the code above the texts.
    void phoneCodeNarrow_data() { Gallery::rows(); }
    void phoneCodeNarrow() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, kBrand);
        Home h;
        h.start(QSize(480, 820));
        darken(gallery, h);
        spawn(showPhoneQr(h.home(), h.controller()), u"phone code"_qs);
        shoot(gallery, h, u"phoneQr"_qs, u"account_phone_code_narrow"_qs);
    }

    void bellPanel_data() { Gallery::rows(); }
    void bellPanel() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, kBrand);
        Home h;
        subscriber(h);
        h.start();
        darken(gallery, h);
        h.click(u"bell"_qs);
        shoot(gallery, h, u"notificationSettings"_qs, u"notifications_panel"_qs);
    }

    // The settings section's contents and the pages of this area.
    void settingsPages_data() { Gallery::rows(); }
    void settingsPages() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, kBrand);
        const struct {
            QString place;
            QString shown;
            QString name;
        } pages[] = {{u"settings"_qs, u"networkSettingsScreen"_qs, u"settings_contents"_qs},
                     {u"settings/branches"_qs, u"branchesSummary"_qs, u"settings_branches"_qs},
                     {u"settings/modules"_qs, u"modulesScreen"_qs, u"settings_modules"_qs},
                     {u"settings/apps"_qs, u"appConnect"_qs, u"settings_apps"_qs},
                     {u"settings/notifications"_qs, u"notificationsInbox"_qs, u"settings_notifications"_qs}};
        for (const auto& page : pages) {
            Home h;
            subscriber(h);
            h.start(QSize(1440, 900));
            darken(gallery, h);
            awaitTask(h.home()->open(page.place));
            shoot(gallery, h, page.shown, page.name);
        }
    }
};

TABRO_TEST(AccountGalleryTest)
#include "account_gallery_test.moc"

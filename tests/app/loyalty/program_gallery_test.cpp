// Screenshots of the bonus program tab with its content 1040 and 1039 wide, with edits and
// errors, and the new-rule dialog empty and filled, light and dark, Russian and Kazakh
// (build/<preset>/screenshots/program_*.png).
#include "app_language.h"
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "loyalty_fixture.h"
#include "test_main.h"
#include "ui/loyalty/program_tab.h"

#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Feeds the program tab fixed settings and two cashback rules, walks it through its states and
// saves a picture of each. One run of the test keeps a single window for the whole path: the
// loaded page at two widths, the form after a refused save, then the rule dialog empty and filled.
// The steps build on each other, since the errors need the typed values and the dialog opens over
// the edited form. Waits and drained queues stand between an action and its picture, so that a
// shot does not catch a half-updated layout.
QJsonObject gallerySettings() {
    const auto tier = [](const QString& name, int minimum, const QString& percent, int guests) {
        return QJsonObject{
            {"name", name}, {"minOrders", minimum}, {"cashbackPercent", percent}, {"guests", guests}};
    };
    return QJsonObject{{"current", QJsonObject{{"versionNo", 3},
                                               {"createdAt", "2026-11-01T09:00:00Z"},
                                               {"lifetimeDays", 365},
                                               {"spendMaxPercent", "30.00"},
                                               {"welcomePoints", "500.00"},
                                               {"reviewPoints", "100.00"},
                                               {"expiryReminderDays", 7},
                                               {"tierWindowDays", 90},
                                               {"earnWithSpend", true},
                                               {"spendWithPromotions", false},
                                               {"earnOnAggregators", false},
                                               {"tiers", QJsonArray{tier(u"Серебро"_s, 0, u"3.00"_s, 812),
                                                                    tier(u"Золото"_s, 5, u"5.00"_s, 214),
                                                                    tier(u"Платина"_s, 12, u"7.50"_s, 41)}},
                                               {"tiersComputedOn", "2026-12-30"},
                                               {"guestsWithoutTier", 1523}}}};
}

// One rule of each kind: r1 gives a percent with no minimum and an empty channel list, r2 a fixed
// amount from 3000.00 on two channels. The value a rule does not use is an explicit null.
QJsonObject galleryRules() {
    return QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "r1"},
                                                        {"code", "BASE_5"},
                                                        {"name", "Базовый кешбэк"},
                                                        {"percent", "5"},
                                                        {"fixedAmount", QJsonValue()},
                                                        {"minAmount", QJsonValue()},
                                                        {"channels", QJsonArray{}},
                                                        {"versionNo", 2},
                                                        {"effectiveFrom", "2026-10-01"}},
                                            QJsonObject{{"id", "r2"},
                                                        {"code", "SITE_FIXED"},
                                                        {"name", "Заказ на сайте"},
                                                        {"percent", QJsonValue()},
                                                        {"fixedAmount", "150.00"},
                                                        {"minAmount", "3000.00"},
                                                        {"channels", QJsonArray{"WEB", "APP"}},
                                                        {"versionNo", 1},
                                                        {"effectiveFrom", "2026-11-15"}}}}};
}

} // namespace

class ProgramGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void program_data() {
        // Kazakh is drawn in the light theme alone; the dark theme has its Russian row.
        themeLanguageRows({{false, "ru"}, {true, "ru"}, {false, "kk"}});
    }
    void program() {
        QFETCH(bool, dark);
        QFETCH(QString, language);
        // The gallery and the zone are declared before the fixture and the window, so they are
        // destroyed after both.
        Gallery gallery(dark, QColor("#1F6FEB"));
        FixedBranchZone zone;
        auto f = loyaltyFixture({"loyalty.manage"});
        awaitTask(f->controller->language().choose(language));
        // Kept in a named local so that it lives until the test ends and not just for this
        // statement.
        const auto russianAfter = appTextsIn(language);
        // Kazakh pictures get a suffix, as in program_errors_kk, so they do not overwrite the
        // Russian ones of the same name.
        const QString kk = language == u"kk" ? u"_kk"_s : QString();
        // Both answers are set before the tab is built, because the test never asks for a load:
        // the tab fetches them by itself.
        f->server.on("GET", kCrmBase + u"/loyalty/settings"_s, FakeResponse::json(gallerySettings()));
        f->server.on("GET", kCrmBase + u"/loyalty/cashback-rules"_s, FakeResponse::json(galleryRules()));
        QWidget window;
        window.resize(1100, 1300);
        auto* layout = new QVBoxLayout(&window);
        // Without margins the tab is exactly as wide as the window, which the width comparison
        // after the resize relies on.
        layout->setContentsMargins(0, 0, 0, 0);
        auto* tab = new ProgramTab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ScreenHarness h(&window);
        QTRY_VERIFY(tab->settings().has_value());
        // The page on either side of its wide class, where the cards stand side by side.
        for (const int page : {kWideWidthFrom, kWideWidthFrom - 1}) {
            window.resize(page, window.height());
            QTRY_COMPARE(tab->width(), page);
            // Work queued by the resize has to run first, or the picture could show the cards
            // still in their former places.
            QVERIFY(queuedWorkDone());
            QVERIFY(gallery.shoot(&window, u"program_"_s + QString::number(page) + kk));
        }
        // Edits and the errors after a first save.
        h.type(u"spendMaxPercent"_s, u"120"_s);
        // The three tiers of the settings hold indexes 0 to 2, so the added row is tierName-3.
        h.press(u"addTier"_s);
        QTRY_VERIFY(h.find(u"tierName-3"_s));
        h.type(u"settingsComment"_s, u"аб"_s);
        h.press(u"saveSettingsButton"_s);
        // A share of 120 is over 100 and a two-letter comment is too short, so this press draws
        // errors instead of saving a version.
        QTRY_VERIFY(h.shows(u"settingsCommentError"_s));
        QVERIFY(queuedWorkDone());
        QVERIFY(gallery.shoot(&window, u"program_errors"_s + kk));

        h.press(u"newRule"_s);
        QTRY_VERIFY(visibleNamed(u"ruleCode"_s));
        // The dialog is a window of its own, so the picture is taken of the window that holds
        // formDialog and not of the page.
        QVERIFY(gallery.shoot(visibleNamed(u"formDialog"_s)->window(), u"program_rule_empty"_s + kk));
        h.type(u"ruleCode"_s, u"WEEKEND_7"_s);
        h.type(u"ruleName"_s, u"Выходные"_s);
        h.press(u"ruleKind-amount"_s);
        h.type(u"ruleValue"_s, u"200"_s);
        h.type(u"ruleMinAmount"_s, u"5 000"_s);
        h.press(u"ruleChannel-APP"_s);
        h.press(u"ruleChannel-WEB"_s);
        // An enabled save shows that the dialog accepts the values, including the minimum typed
        // with a space in it.
        QTRY_VERIFY(h.enabled(u"saveRule"_s));
        QVERIFY(gallery.shoot(visibleNamed(u"formDialog"_s)->window(), u"program_rule_filled"_s + kk));
        // Cancelled and waited for, so the dialog is gone before the window under it is destroyed.
        h.press(u"formCancel"_s);
        QTRY_VERIFY(!visibleNamed(u"ruleCode"_s));
    }
};

TABRO_TEST(ProgramGalleryTest)
#include "program_gallery_test.moc"

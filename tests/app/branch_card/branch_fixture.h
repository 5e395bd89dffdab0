/*
 * Builds the sample answers of branch r2 and puts the branch section on top of them in a real
 * window. The CardPage constructor registers the answers, signs the user in and sets the Russian
 * texts; open() then creates the section, which starts its reads. An answer meant for the first
 * load must therefore be set between the two. After that a test acts through the harness and looks
 * at the result from both ends, the widgets and the requests the server has logged.
 */
#pragma once
// The branch card of branch r2 over the fake server: a signed-in user with the rights the test
// gives (a network administrator when asked, in onboarding or not), the card's three answers,
// and the branch section in a window of its own.

#include "../state/controller_fixture.h"
#include "await_task.h"
#include "i18n/common/strings.h"
#include "page_message.h"
#include "screen_harness.h"
#include "state/common/business_controller.h"
#include "ui/branch/branch_screen.h"
#include "ui/branch/branch_section.h"
#include "ui/common/page.h"
#include "widgets/controls.h"
#include "widgets/painted_list.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

inline const QString kSettingsPath = u"/api/v1/restaurants/r2/settings"_s;
inline const QString kErtPath = u"/api/v1/restaurants/r2/ert-settings"_s;
inline const QString kNormsPath = u"/api/v1/ert/norms"_s;
inline const QStringList kBothRights{u"device.manage"_s, u"ert.manage"_s};

// Amounts come in two forms, numbers and strings with two decimals, so the card has to read both.
// The function returns a fresh object each time, which tests alter freely.
inline QJsonObject fullSettings() {
    return QJsonObject{{"kitchenMode", "KDS"},
                       {"cashSlipPrint", true},
                       {"tillVarianceThreshold", 1500.5},
                       {"cashLimit", "150000.00"},
                       {"cashLimitMinutes", 45},
                       {"tillFloat", "20000.50"},
                       {"separateAssembly", true},
                       {"dayCloseTime", "04:00"},
                       {"onlineOrdersCutoffMinutes", 30},
                       {"courierCashCutoffTime", "22:30"},
                       {"redeliveryWindowMinutes", 40}};
}

// One value has a fraction, 7.5, and the rest are whole, so both ways of showing a number are
// covered.
inline QJsonObject ertJson() {
    return QJsonObject{{"packingBufferMinutes", 3},  {"pickupBufferMinutes", 5},
                       {"deliveryMinutes", 35},      {"safetyBufferMinutes", 10},
                       {"problemDelayMinutes", 7.5}, {"lateToleranceMinutes", 10}};
}

inline QJsonObject normJson(const QString& variant, const QString& station, const QJsonObject& extra) {
    QJsonObject norm{{"productVariantId", variant}, {"stationId", station}};
    // The extra keys go in last, so one that repeats an id would replace it.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        norm.insert(it.key(), it.value());
    return norm;
}

// Only the first norm has branch and network minutes; the third has no station name and a source
// the card does not know.
inline QJsonArray normsJson() {
    return QJsonArray{
        normJson("v1", "st-hot",
                 {{"variantName", "Борщ 300 г"},
                  {"stationName", "Горячий цех"},
                  {"source", "BRANCH_NORM"},
                  {"effectiveMinutes", 6.5},
                  {"branchMinutes", 6.5},
                  {"networkMinutes", 7}}),
        normJson("v2", "st-bar",
                 {{"variantName", "Латте"},
                  {"stationName", "Бар"},
                  {"source", "HISTORY"},
                  {"effectiveMinutes", 2}}),
        normJson("v3", "st-x", {{"variantName", "Лимонад"}, {"source", "SUPPLIER"}, {"effectiveMinutes", 1}}),
    };
}

// Left at its defaults, this is a user with both rights who is neither an administrator nor in
// onboarding; a test names just what differs.
struct CardWho {
    QStringList rights = kBothRights;
    bool admin = false;
    bool onboarding = false;
};

struct CardPage : ScreenHarness {
    // Members are destroyed in reverse order, so the controller and server declared here outlive
    // the window and the widgets that use them.
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>(u"ru"_s);
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Becomes null by itself when the section is deleted, whether by the window or by a test.
    QPointer<BranchSection> section;

    explicit CardPage(const CardWho& who = {}, const QJsonObject& settings = fullSettings()) {
        setRoot(window.get());
        // Rights and permissions are part of the signed-in user, so this answer has to stand
        // before signIn().
        f->server.on("GET", u"/api/v1/me"_s,
                     FakeResponse::json(sampleMeWith(
                         who.rights, {{"networkPermissions",
                                       who.admin ? QJsonArray{"network.settings"} : QJsonArray{}}})));
        f->server.on("GET", u"/api/v1/onboarding"_s,
                     FakeResponse::json(QJsonObject{{"due", who.onboarding}}));
        f->server.on("GET", kSettingsPath, FakeResponse::json(settings));
        f->server.on("GET", kErtPath, FakeResponse::json(ertJson()));
        f->server.on("GET", kNormsPath, FakeResponse::json(QJsonObject{{"items", normsJson()}}));
        f->server.on("PATCH", kSettingsPath, FakeResponse::json(QJsonObject{}));
        // The kitchen blocks' own reads.
        const QJsonObject none{{"items", QJsonArray{}}};
        f->server.on("GET", u"/api/v1/kds/stations"_s, FakeResponse::json(none));
        f->server.on("GET", u"/api/v1/printers"_s, FakeResponse::json(none));
        f->server.on("GET", u"/api/v1/restaurants/r2/kds-voice"_s,
                     FakeResponse::json(QJsonObject{{"enabled", false}}));
        f->server.on("GET", u"/api/v1/restaurants/r2/kitchen-phone"_s, FakeResponse::json(none));
        awaitTask(f->signIn());
        // Set before any card widget is made, so that the widgets take the Russian texts the tests
        // compare with.
        setAppStrings(stringsFor(u"ru"_s));
        new QVBoxLayout(window.get());
        window->layout()->setContentsMargins(0, 0, 0, 0);
    }
    // Lets requests still under way finish while the window exists, then drops the window ahead of
    // the controller. The result is ignored, as the test is already over.
    ~CardPage() {
        (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    BusinessController& c() { return *f->controller; }
    FakeServer& server() { return f->server; }
    // Null before open() and after the section is deleted.
    BranchScreen* card() const { return section ? section->card() : nullptr; }

    // The section in the window; waits for the card's first fill unless told not to.
    void open(int width = 1100, bool waitLoaded = true) {
        window->resize(width, 900);
        // Made before the section, which sits in the same window. From 900 pixels on the page
        // counts as wide.
        new PageScope(window.get(), PageScopeData{.title = u"Филиал"_s, .wide = width >= 900});
        section = new BranchSection(c(), window.get());
        window->layout()->addWidget(section);
        window->show();
        // A failed check in a helper returns from the helper only; the test is marked as failed
        // but goes on.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        if (waitLoaded)
            QTRY_VERIFY(card()->settings().has_value());
    }
    // Waits for the next fill of the card.
    void reloaded(int before) const {
        // The count has to be taken before the action that reloads. The norms are the last read of
        // a load, so once it grows, waiting for the open answers lets the fill finish.
        QTRY_VERIFY(server().count("GET", kNormsPath) > before);
        QVERIFY(allAnswered(*f->controller->api().client()));
    }
    const FakeServer& server() const { return f->server; }

    QString message() const { return messageText(window.get()); }
    // Bodies of the settings saves in the order they were sent.
    QList<QJsonObject> patches() const {
        return requestlog::bodies(f->server.requests("PATCH", kSettingsPath));
    }
    // The title of the reason dialog on show, or empty.
    static QString reasonTitle() {
        // Searches the widgets of the whole application, so the dialog is found wherever it is
        // parented. The frame is known by its field named "reason", which sets it apart from the
        // norm dialog.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* frame = qobject_cast<TabroDialogFrame*>(w);
                frame && frame->isVisible() && frame->findChild<QLineEdit*>(u"reason"_s))
                return frame->titleLabel()->text();
        return {};
    }
    // Answers the reason dialog with a reason.
    static void giveReason(const QString& reason = u"по решению управляющего"_s) {
        // Waits for the dialog first and for its closing last, so a caller can go straight on to
        // the request it causes.
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        auto* field = qobject_cast<QLineEdit*>(visibleNamed(u"reason"_s));
        QVERIFY(field);
        field->setText(reason);
        QTRY_VERIFY(visibleNamed(u"confirmReason"_s));
        pressControl(visibleNamed(u"confirmReason"_s));
        QTRY_VERIFY(!visibleNamed(u"reason"_s));
    }
    const TabroRowList* norms() const { return find<TabroRowList>(u"norms"_s); }
};

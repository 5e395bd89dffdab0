#pragma once
// The new-branch page over the fake server: a signed-in network administrator whose current
// branch is r2 (Достык, Алматы), the cities Алматы, Астана and Костанай (no branch in the last),
// the copy previews of r1, r2 and r3, and the page in a window of its own with its done answer.

#include "../state/controller_fixture.h"
#include "await_task.h"
#include "i18n/common/strings.h"
#include "page_message.h"
#include "screen_harness.h"
#include "state/common/business_controller.h"
#include "ui/branch/new_branch_page.h"
#include "ui/common/page.h"
#include "widgets/controls.h"

#include <QCheckBox>
#include <QCompleter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

inline const QString kCopyPath = u"/api/v1/restaurants/copy"_s;
inline const QString kHintsPath = u"/api/v1/geo/suggest"_s;
inline const QString kBranchesPath = u"/api/v1/restaurants"_s;
inline QString previewPath(const QString& branch) {
    return u"/api/v1/restaurants/"_s + branch + u"/copy-preview"_s;
}

inline QJsonObject person(const QString& employee, const QString& user, const QString& name,
                          const QStringList& roles) {
    QJsonObject p{{"name", name}, {"roles", QJsonArray::fromStringList(roles)}};
    if (!employee.isEmpty())
        p.insert("employeeId", employee);
    if (!user.isEmpty())
        p.insert("userId", user);
    return p;
}

// r2's preview: both ids, a user id only, an employee id only without roles.
inline QJsonObject currentPreview() {
    return QJsonObject{
        {"counts", QJsonObject{{"dishes", 21},
                               {"warehouses", 3},
                               {"stations", 11},
                               {"paymentTypes", 4},
                               {"screens", 5},
                               {"recipes", 2},
                               {"hours", true}}},
        {"people", QJsonArray{person("e1", "u1", "Айгерим", {"CASHIER", "NETWORK_MANAGER"}),
                              person({}, "u2", "Тимур", {"COOK"}), person("e3", {}, "Дана", {})}}};
}

inline QJsonObject onePersonPreview(const QString& name, int dishes) {
    return QJsonObject{{"counts", QJsonObject{{"dishes", dishes}, {"warehouses", 1}, {"paymentTypes", 1}}},
                       {"people", QJsonArray{person("e-" + name, {}, name, {})}}};
}

struct PageUnderTest : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<NewBranchPage> page;
    // What the page told its section: none until it did; then the branch id or none.
    std::optional<std::optional<QString>> done;

    explicit PageUnderTest(const QString& language = u"ru"_s)
        : f(std::make_unique<ControllerFixture>(language)) {
        setRoot(window.get());
        QJsonObject me = sampleMe();
        me.insert("language", language);
        me.insert("permissions", QJsonArray{"device.manage", "ert.manage"});
        me.insert("networkPermissions", QJsonArray{"network.settings"});
        server().on("GET", u"/api/v1/me"_s, FakeResponse::json(me));
        server().on("GET", u"/api/v1/onboarding"_s, FakeResponse::json(QJsonObject{{"due", false}}));
        awaitTask(f->signIn());
        server().on("GET", u"/api/v1/cities"_s,
                    FakeResponse::json(
                        QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "c1"}, {"name", "Алматы"}},
                                                         QJsonObject{{"id", "c2"}, {"name", "Астана"}},
                                                         QJsonObject{{"id", "c3"}, {"name", "Костанай"}}}}}));
        server().on("GET", previewPath(u"r2"_s), FakeResponse::json(currentPreview()));
        server().on("GET", previewPath(u"r1"_s), FakeResponse::json(onePersonPreview(u"Абай"_s, 5)));
        server().on("GET", previewPath(u"r3"_s), FakeResponse::json(onePersonPreview(u"Ербол"_s, 7)));
        server().on("GET", kHintsPath, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        server().on("POST", kCopyPath, FakeResponse::json(QJsonObject{{"id", "r9"}, {"name", "Новый"}}, 201));
        setAppStrings(stringsFor(language));
        new QVBoxLayout(window.get());
        window->layout()->setContentsMargins(0, 0, 0, 0);
    }
    ~PageUnderTest() {
        (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    BusinessController& c() { return *f->controller; }
    FakeServer& server() { return f->server; }
    const FakeServer& server() const { return f->server; }

    // The page in the window; waits for the current branch's preview unless told not to.
    // A navigation column of the given width stands at the page's left; without a scope the page
    // stands in no section's frame.
    void open(int width = 1200, bool waitPreview = true, int height = 900, int navigation = 0, bool scoped = true) {
        window->resize(width, height);
        window->layout()->setContentsMargins(navigation, 0, 0, 0);
        if (scoped)
            new PageScope(window.get(), PageScopeData{.title = u"Филиал"_s, .wide = width >= 900});
        page = new NewBranchPage(
            c(), [this](std::optional<QString> id) { done = id; }, window.get());
        window->layout()->addWidget(page);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        if (waitPreview)
            QTRY_VERIFY(page->state().preview.has_value());
    }

    QString message() const { return messageText(window.get()); }
    QList<QJsonObject> bodies() const { return requestlog::bodies(server().requests("POST", kCopyPath)); }
    QCheckBox* box(const QString& name) const { return find<QCheckBox>(name); }
    // Chooses in the copy source drop-down as the user does: by the shown name.
    void chooseSource(const QString& label) const {
        auto* select = need<TabroSelect>(u"copySource"_s);
        QVERIFY(select);
        const int index = select->combo()->findText(label);
        QVERIFY2(index >= 0, qPrintable(label));
        select->combo()->setCurrentIndex(index);
        Q_EMIT select->combo()->activated(index);
    }
    // The texts the field's completion offers now.
    QStringList offered(const QString& field) const {
        QStringList texts;
        QAbstractItemModel* model = need<QLineEdit>(field)->completer()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data().toString();
        return texts;
    }
    // Picks the completion's row as a click in its list does.
    void pick(const QString& field, int row) const {
        QCompleter* completer = need<QLineEdit>(field)->completer();
        const QModelIndex index = completer->model()->index(row, 0);
        Q_EMIT completer->activated(index.data().toString());
        Q_EMIT completer->activated(index);
    }
    // Fills the two required fields.
    void fill(const QString& name = u"Новый"_s, const QString& city = u"Алматы"_s) const {
        type(u"branchName"_s, name);
        type(u"branchCity"_s, city);
    }
    // Presses Create and waits until its request has been answered.
    void create() const {
        const int before = server().count("POST", kCopyPath);
        press(u"newBranchCreate"_s);
        QTRY_VERIFY(server().count("POST", kCopyPath) > before);
        QVERIFY(allAnswered(*f->controller->api().client()));
    }
};

/*
 * Builds a real tab or builder screen over a fake server, so a test can drive it and check what
 * was sent. Each window struct sets its routes, clears the request log, creates the screen and
 * shows it, so the log then holds only the screen's own requests and whatever the test causes. The
 * free helpers act on drop-downs by label and on painted rows by key, and report failure as false.
 * The builder's window also finds condition rows by their place on the page and parses the
 * definitions sent for counting. Wait for the tab to load before reading it; the builder's
 * constructor already waits for its choices.
 */
#pragma once
// The segments tab and the segment builder in a window over the fake server, with the helpers
// that drive their drop-downs and read what was sent.

#include "../crm/crm_fixture.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "ui/crm/segment_builder_screen.h"
#include "ui/crm/segments_tab.h"
#include "widgets/controls.h"
#include "widgets/painted_list.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

// The tab reads its lists from this path with GET and the builder saves to it with POST, so counts
// must name the method.
inline const QString kSegments = kCrmBase + QStringLiteral("/crm/segments");
inline const QString kAudiences = kCrmBase + QStringLiteral("/crm/audiences");
inline const QString kPreview = kCrmBase + QStringLiteral("/crm/segments/preview");
inline const QString kCategories = kCrmBase + QStringLiteral("/menu-categories");
inline const QString kCities = kCrmBase + QStringLiteral("/cities");

// LOST has a size of zero and s2 has no size at all, so tests can tell "nobody" from "not known".
inline QJsonObject sampleSegments() {
    return QJsonObject{
        {"metricsAsOf", "2026-03-05T10:00:00Z"},
        {"system",
         QJsonArray{QJsonObject{{"code", "NEW"}, {"name", "Новые"}, {"size", 42}, {"rule", "Первый заказ"}},
                    QJsonObject{{"code", "LOST"},
                                {"name", "Потерянные"},
                                {"size", 0},
                                {"rule", "Нет заказа больше 90 дней"}}}},
        {"items", QJsonArray{QJsonObject{{"id", "s1"}, {"name", "Утренние"}, {"size", 64}},
                             QJsonObject{{"id", "s2"}, {"name", "Без размера"}}}}};
}

// Only a1 names a channel; a2 leaves the key out, which is how an audience without a message
// looks.
inline QJsonArray sampleAudiences() {
    return QJsonArray{QJsonObject{{"id", "a1"},
                                  {"name", "Весна"},
                                  {"createdAt", "2026-03-01T10:00:00Z"},
                                  {"treatmentCount", 90},
                                  {"controlCount", 10},
                                  {"channel", "SMS"}},
                      QJsonObject{{"id", "a2"},
                                  {"name", "Обзвон"},
                                  {"createdAt", "2026-03-02T10:00:00Z"},
                                  {"treatmentCount", 15},
                                  {"controlCount", 2}}};
}

// Picks an entry of a kit drop-down by its label, as the user does.
inline bool choose(TabroSelect* select, const QString& label) {
    // A missing drop-down and an unknown label both give false, so wrap the call in QVERIFY or the
    // test runs on with the old choice.
    if (!select)
        return false;
    QComboBox* combo = select->combo();
    const int index = combo->findText(label);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by hand
    // for code that listens to it.
    Q_EMIT combo->activated(index);
    return true;
}
// A field of the builder by its code.
inline QString fieldLabel(const QString& code) {
    return appStrings().crm().condition(code);
}

// Presses a painted row by its key.
inline bool pressRow(TabroRowList* list, const QString& key) {
    // A null list is treated like an unknown key: index -1, then false.
    const int index = list ? list->indexOf(key) : -1;
    if (index < 0)
        return false;
    // Painted rows are not widgets of their own, so the click goes to the list at the centre of
    // the row's rectangle.
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(index).center());
    return true;
}

// The base is built before the members, so it gets the address of a window that is not constructed
// yet. The fixture is declared before the window and therefore outlives it and the widgets in it.
struct SegmentsWindow : ScreenHarness {
    FixedBranchZone zone;
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<SegmentsTab> tab;

    explicit SegmentsWindow(const QStringList& rights, QJsonObject segments = sampleSegments(),
                            QJsonArray audiences = sampleAudiences(), int width = 1280)
        : ScreenHarness(&window) {
        f = crmFixture(rights);
        f->server.on("GET", kSegments, FakeResponse::json(segments));
        f->server.on("GET", kAudiences, FakeResponse::json(QJsonObject{{"items", audiences}}));
        f->server.on("GET", kCrmBase + "/crm/customers", FakeResponse::json(crmGuests({crmGuest("g1")}, 1)));
        // Cleared after the routes are set and before the tab exists, so the first load counts as
        // exactly one GET of each list.
        f->server.clearLog();
        window.resize(width, 800);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        tab = new SegmentsTab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // The tab works on the fixture's controller, so it goes first. If a test has already deleted
    // it, the QPointer is null and this delete does nothing.
    ~SegmentsWindow() { delete tab; }
    void waitLoaded() const {
        // The first wait needs segments that were really read; the second lets the rest of the
        // load finish, audiences included.
        QTRY_VERIFY(tab->segments());
        QTRY_VERIFY(!tab->loading());
    }
};

// The answers for cities and categories are parameters because the constructor already loads them;
// a route changed afterwards would come too late for that load.
struct BuilderWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<SegmentBuilderScreen> screen;

    explicit BuilderWindow(FakeResponse cities = FakeResponse::json(QJsonObject{
                               {"items", QJsonArray{QJsonObject{{"id", "c-ala"}, {"name", "Алматы"}},
                                                    QJsonObject{{"id", "c-ast"}, {"name", "Астана"}}}}}),
                           FakeResponse categories = FakeResponse::json(QJsonObject{
                               {"items", QJsonArray{QJsonObject{{"id", "k1"}, {"name", "Десерты"}}}}}),
                           int width = 1280)
        : ScreenHarness(&window) {
        f = crmFixture({"crm.view", "crm.manage"});
        f->server.on("GET", kCities, std::move(cities));
        f->server.on("GET", kCategories, std::move(categories));
        // The count of 37 is larger than the two guests in the sample, and the second guest has no
        // name, only a phone.
        f->server.on("POST", kPreview,
                     FakeResponse::json(QJsonObject{
                         {"size", 37},
                         {"sample", QJsonArray{QJsonObject{{"name", "Айгерим"}, {"phone", "+77015550101"}},
                                               QJsonObject{{"phone", "+77015550199"}}}}}));
        f->server.on("POST", kSegments, FakeResponse::json(QJsonObject{{"id", "s9"}}));
        f->server.clearLog();
        window.resize(width, 800);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new SegmentBuilderScreen(*f->controller, &window);
        layout->addWidget(screen);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Without this wait a test could open a drop-down before the cities and categories are
        // there.
        QTRY_VERIFY(screen->choicesLoaded());
    }
    ~BuilderWindow() { delete screen; }

    // The condition rows in the order shown, the nested ones after their group's place.
    QList<CondRow*> rows() const {
        // findChildren follows the widget tree, not the page, and also returns hidden rows, so the
        // rows are filtered and then sorted by height.
        QList<CondRow*> out;
        for (CondRow* row : screen->findChildren<CondRow*>())
            if (row->isVisibleTo(screen))
                out << row;
        // Nested rows have another parent than top-level ones, so each y is mapped to the screen
        // before the two are compared.
        std::sort(out.begin(), out.end(), [this](CondRow* a, CondRow* b) {
            return a->mapTo(screen, QPoint()).y() < b->mapTo(screen, QPoint()).y();
        });
        return out;
    }
    // An index past the end gives null; a negative one is not checked for, so pass zero or more.
    CondRow* row(int index) const {
        const QList<CondRow*> all = rows();
        return index < all.size() ? all[index] : nullptr;
    }
    static TabroSelect* select(QWidget* row, const QString& name) {
        return row->findChild<TabroSelect*>(name);
    }
    // The comparator drop-down has no key: the one unnamed select of the row.
    static TabroSelect* comparator(QWidget* row) {
        // Relies on every other select in the row having an object name; the first one without a
        // name is returned.
        for (TabroSelect* s : row->findChildren<TabroSelect*>())
            if (s->objectName().isEmpty())
                return s;
        return nullptr;
    }
    static QLineEdit* value(QWidget* row) { return row->findChild<QLineEdit*>(QStringLiteral("condValue")); }
    static QLineEdit* upper(QWidget* row) { return row->findChild<QLineEdit*>(QStringLiteral("condUpper")); }
    static void typeIn(QLineEdit* field, const QString& text) {
        // The old text is selected and deleted first, so the field ends up with the new text
        // alone. The field must not be null.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        typeInto(field, text);
    }
    // The definitions sent to the count, parsed.
    QList<QJsonObject> previews() const {
        // One entry per counting request. A body without a definition adds an empty object instead
        // of being skipped, so the size still equals the number of requests.
        QList<QJsonObject> out;
        for (const FakeRequest& r : f->server.requests("POST", kPreview))
            out << r.json().toObject().value("definition").toObject();
        return out;
    }
};

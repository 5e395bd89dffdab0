#pragma once
// The integration calls and screens over a signed-in central state against the fake server: the
// user holds the rights a test names (by default every integration right), the current branch is
// "r1" in a zone fixed six hours ahead of UTC.

#include "../state/controller_fixture.h"
#include "await_task.h"
#include "kit_test_theme.h"
#include "ui/integrations/card_list.h"
#include "widgets/controls.h"
#include "i18n/common/strings.h"
#include "widgets/kit_control.h"
#include "ui/common/chosen_branch_zone.h"

#include "screen_harness.h"
#include "widgets/painted_list.h"

#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

inline const QString kBase = QStringLiteral("/api/v1");

inline const QStringList kAllIntegrationRights{"integration.view", "integration.manage", "order.accept",
                                               "order.cancel"};

inline QJsonObject meWith(const QStringList& rights, const QString& companyId = QStringLiteral("co1")) {
    QJsonObject me = sampleMe();
    me.insert("permissions", QJsonArray::fromStringList(rights));
    QJsonObject user = me.value("user").toObject();
    user.insert("companyId", companyId);
    me.insert("user", user);
    return me;
}

inline std::unique_ptr<ControllerFixture> integrationsFixture(const QStringList& rights = kAllIntegrationRights) {
    // Times read in the chosen branch's zone, fixed here.
    chosenBranchZone() = [] { return std::optional<QString>(QStringLiteral("UTC+06:00")); };
    auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    f->server.on("GET", kBase + "/me", FakeResponse::json(meWith(rights)));
    f->server.on("GET", kBase + "/restaurants",
                 FakeResponse::json(QJsonObject{{"items", QJsonArray{branchJson("r1", "Абая", "c1", "UTC+06:00")}}}));
    awaitTask(f->signIn());
    return f;
}

// Presses a part of a painted card by its key, where it stands.
inline bool pressCardPart(TabroPaintedList* list, const QString& key) {
    if (!list || !tabroWaitFor([&] { return list->part(key).has_value(); }, 5000))
        return false;
    QTest::mouseClick(list, Qt::LeftButton, {}, list->part(key)->box.center());
    return true;
}

// One tab of the section in a window, signed in with the rights given; open() shows it and by
// default waits for every answer (not while a test holds one).
template <typename T> struct TabWindow {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<T> tab;
    ScreenHarness h;

    explicit TabWindow(const QStringList& rights, int width = 1280) : f(integrationsFixture(rights)) {
        window->resize(width, 900);
        h.setRoot(window.get());
    }
    void open(bool settle = true) {
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        tab = new T(*f->controller);
        column->addWidget(tab);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        if (settle)
            QVERIFY(allAnswered(*f->controller->api().client()));
    }
    QString message() const {
        auto* label = qobject_cast<QLabel*>(visibleNamed(QStringLiteral("messageText")));
        return label ? label->text() : QString();
    }
};

// The language chosen as the user chooses it: the choice kept, what reloads in it answered.
inline void chooseLanguage(ControllerFixture& f, const QString& code) {
    setAppStrings(stringsFor(code));
    awaitTask(f.controller->language().choose(code));
    tabroAnnounceLanguage();
    QVERIFY(allAnswered(*f.controller->api().client()));
}

// The widgets shown under root that a change destroyed, by class and name: every widget is
// held before the change and looked for after it.
inline QStringList goneOver(QWidget* root, const std::function<void()>& change) {
    std::vector<std::pair<QPointer<QWidget>, QString>> held;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->isVisible())
            held.emplace_back(w, QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName());
    change();
    QStringList gone;
    for (const auto& [widget, name] : held)
        if (!widget)
            gone << name;
    return gone;
}

// A list tab's status chips are made once: a change of language re-words them in place and the
// chip the user reached keeps the focus; a change of theme re-colours the painted cards, whose
// inks were taken when they were set. The tab shows a card whose first line is in the text ink.
template <typename T> void chipsKeptOverSwitches(TabWindow<T>& t, const KitScope& kit, const QString& chipKey) {
    auto* chip = t.h.template find<TabroFilterChip>(chipKey);
    QVERIFY(chip);
    chip->setFocus();
    const QString label = chip->params().label;
    const auto back = qScopeGuard([&t] { chooseLanguage(*t.f, QStringLiteral("ru")); });

    QCOMPARE(goneOver(t.tab, [&t] { chooseLanguage(*t.f, QStringLiteral("kk")); }), QStringList());
    QCOMPARE(t.window->focusWidget(), chip);
    QVERIFY(chip->params().label != label);

    QCOMPARE(goneOver(t.tab, [&kit] { kit.apply({.theme = kitTheme(TabroBrightness::dark)}); }), QStringList());
    QCOMPARE(t.window->focusWidget(), chip);
    QCOMPARE(t.tab->list()->card(0).lines[0].color, std::optional<QColor>(TabroTheme::of(t.tab).neutrals.text));
}

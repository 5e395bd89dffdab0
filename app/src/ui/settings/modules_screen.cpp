/*
 * Fetches the network's rules, keeps those of the MODULES section and shows them as rows with an
 * icon, a state chip and a switch. What the page shows comes from two pieces of state: the kept
 * rules and the key of the module being switched. The handlers change that state and then rebuild
 * the whole page instead of touching single widgets. A click on a switch goes through an optional
 * confirmation, the request and the stored answer, with a rebuild after each change so that the
 * rows match the state again.
 */
#include "ui/settings/modules_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/settings/network_rules_api.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_style.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/retext.h"
#include "ui/common/stack_page.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/tabro_spinner.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

// Takes the part after the last dot, so "a.b.hall" gives "hall"; a key without a dot comes back
// whole. The result picks the icon, ends the widgets' object names and is what the controller is
// told after a switch.
QString moduleName(const QString& key) {
    return key.section(u'.', -1);
}

namespace {

TabroIcon moduleIcon(const QString& name) {
    if (name == u"hall")
        return TabroIcon::named(u"table_restaurant");
    if (name == u"kiosk")
        return TabroIcon::named(u"touch_app");
    if (name == u"aggregators")
        return TabroIcon::named(u"hub");
    if (name == u"own_delivery")
        return TabroIcon::named(u"delivery_dining");
    if (name == u"production")
        return TabroIcon::named(u"blender");
    if (name == u"payroll")
        return TabroIcon::named(u"payments");
    if (name == u"analytics")
        return TabroIcon::named(u"insights");
    if (name == u"loyalty")
        return TabroIcon::named(u"loyalty");
    // A module this list doesn't know still gets a row, with this general icon.
    return TabroIcon::named(u"extension");
}

} // namespace

// The loading page goes into the stack first and so is the current one until the first rebuild
// with rules. The load starts last because its result is drawn into the stack.
ModulesScreen::ModulesScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("modulesPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);
    _loading = new PageLoading(this);
    _stack->addWidget(_loading);
    _load();
}

void ModulesScreen::_load() {
    calls().run(QStringLiteral("modules"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto rulesCall = guard(this, [c] { return NetworkRulesApi(*c).networkRules(); });
        const auto rules = co_await ticket.step(rulesCall);
        // Without an answer the stored rules stay as they were and nothing is redrawn.
        if (!rules)
            co_return;
        QList<NetworkRule> modules;
        for (const NetworkRule& rule : rules->rules)
            if (rule.section == u"MODULES")
                modules.append(rule);
        _modules = modules;
        _rebuild();
    });
}

// Switches one module on or off. The task captures the rule by value: the reference belongs to the
// closure of the clicked checkbox, and the rebuilds below replace that row while the task is still
// running.
void ModulesScreen::_switch(const NetworkRule& module, bool value) {
    if (_busy)
        return;
    calls().run(
        QStringLiteral("switch"), [this, module, value](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = &controller();
            const SettingsTexts& t = Strings::of(this).settings();
            const QString title = module.title;
            const QString key = module.key;
            // Only switching off asks first; switching on goes straight to the request.
            if (!value) {
                auto askCall = confirmKeyed(this, QStringLiteral("moduleOff"), t.moduleOffTitle(title),
                                            t.moduleOffText(), t.keep(), t.switchOff(),
                                            QStringLiteral("moduleOffConfirm"));
                const bool yes = co_await ticket.step(askCall);
                if (!yes) {
                    // The checkbox has already flipped itself on the click. Drawing the row again
                    // from the unchanged rules puts it back.
                    _rebuild();
                    co_return;
                }
            }
            // Set before the rebuild, so that this row is drawn with a spinner and the other
            // switches are disabled while the request runs.
            _busy = key;
            _rebuild();
            auto setCall =
                guard(this, [c, key, value] { return NetworkRulesApi(*c).setNetworkRule({.rule = key, .value = value}); });
            const auto answer = co_await ticket.step(setCall);
            // Cleared on success and failure alike, and before the last rebuild, which would
            // otherwise draw the spinner again.
            _busy.reset();
            if (answer && _modules) {
                // The answer replaces the entire rule, so its text and rights are refreshed along
                // with the value. After a failed request the old rule stays, and the rebuild below
                // shows the old state.
                for (NetworkRule& m : *_modules)
                    if (m.key == key)
                        m = *answer;
                c->moduleChanged(moduleName(key), value);
                showInfo(this, t.moduleSwitched(title, value));
            }
            _rebuild();
        });
}

// Builds a new page from the stored rules and swaps it in for the previous one; before the rules
// have arrived it shows the loading page instead.
void ModulesScreen::_rebuild() {
    if (!_modules) {
        _stack->setCurrentWidget(_loading);
        return;
    }
    const SettingsTexts& t = Strings::of(this).settings();
    const TabroTheme& theme = this->theme();
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("modulesScreen"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    body->setMaximumWidth(960);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(16);
    QLabel* intro = tabroMakeLabel(body, t.modulesIntro());
    tabroStyleLabel(intro, 14, 400, theme.neutrals.muted);
    // The intro sets its own text on a language change, without a rebuild of the page.
    retextOnLanguage(intro, [intro] { intro->setText(Strings::of(intro).settings().modulesIntro()); });
    column->addWidget(intro);
    auto* rows = new QWidget;
    auto* list = new QVBoxLayout(rows);
    list->setContentsMargins(0, 0, 0, 0);
    bool ownerOnly = false;
    for (const NetworkRule& m : *_modules) {
        const QString key = m.key;
        const QString name = moduleName(key);
        // A rule without a value counts as off.
        const bool on = m.value && m.value->toBool();
        const bool soon = m.comingSoon;
        const bool canChange = m.canChange;
        // One module that the user may not change is enough to bring up the note below the list.
        ownerOnly = ownerOnly || !canChange;
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("module-") + name);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 10, 0, 10);
        line->setSpacing(12);
        auto* mark = new QLabel(row);
        mark->setObjectName(QStringLiteral("moduleIcon-") + name);
        mark->setFixedSize(40, 40);
        mark->setAlignment(Qt::AlignCenter);
        tabroSetBox(mark, {.fill = on ? theme.status(TabroStatus::success).background : theme.neutrals.background,
                           .radius = 12});
        const QColor ink = on ? theme.status(TabroStatus::success).foreground : theme.neutrals.muted;
        // Drawn at the screen's pixel ratio to stay sharp: at a ratio of 2 the 22-point icon has
        // 44 pixels a side.
        mark->setPixmap(moduleIcon(name).toIcon(ink).pixmap(QSize(22, 22), devicePixelRatioF()));
        line->addWidget(mark, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        auto* head = new QHBoxLayout;
        QLabel* title = tabroMakeLabel(row, m.title, false);
        tabroStyleLabel(title, 15, 600, theme.neutrals.text);
        head->addWidget(title);
        // "Soon" outranks the state: a coming module whose value is true still gets the info chip,
        // though its icon is coloured as on.
        auto* chip = new TabroChip(soon ? t.soon() : t.moduleState(on),
                                   soon ? TabroStatus::info
                                   : on ? TabroStatus::success
                                        : TabroStatus::neutral);
        chip->setObjectName(QStringLiteral("moduleState-") + name);
        head->addWidget(chip);
        head->addStretch(1);
        texts->addLayout(head);
        QLabel* hint = tabroMakeLabel(row, m.hint);
        tabroStyleLabel(hint, 13, 400, theme.neutrals.muted);
        texts->addWidget(hint);
        line->addLayout(texts, 1);
        // An empty _busy equals no key, so without a running request every row gets its checkbox.
        if (_busy == key) {
            line->addWidget(new TabroSpinner(20, row));
        } else {
            auto* toggle = new QCheckBox(row);
            toggle->setObjectName(QStringLiteral("moduleSwitch-") + name);
            toggle->setChecked(on);
            toggle->setEnabled(canChange && !soon && !_busy);
            // Listens to clicked, which setChecked doesn't emit, so only the user's action starts
            // a switch. The rule is copied into the closure, as the list it comes from can be
            // replaced or altered later.
            connect(toggle, &QCheckBox::clicked, this, [this, m](bool value) { _switch(m, value); });
            line->addWidget(toggle);
        }
        list->addWidget(row);
    }
    column->addWidget(new TabroPanel({.title = QString(), .child = rows}));
    if (ownerOnly) {
        QLabel* note = tabroMakeLabel(body, t.modulesOwnerOnly());
        note->setObjectName(QStringLiteral("modulesOwnerOnly"));
        retextOnLanguage(note, [note] { note->setText(Strings::of(note).settings().modulesOwnerOnly()); });
        tabroStyleLabel(note, 13, 400, theme.neutrals.muted);
        column->addWidget(note);
    }
    // Takes up the spare height, so that the rows stay together at the top of a tall window.
    column->addStretch(1);
    scroll->setWidget(body);
    replaceStackPage(_stack, _page, scroll);
}

#include "moc_modules_screen.cpp"

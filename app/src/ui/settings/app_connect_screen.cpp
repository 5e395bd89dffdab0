/*
 * Shows a hint and, for each app with a store link, its name and buttons. One call loads the
 * links, and _rebuild turns _failed and _connect into one of three pages: a failure with a retry
 * button, a spinner or the content. The new page takes the old one's place in _stack. Both members
 * must be up to date before _rebuild runs, as the choice rests on them alone. The texts follow the
 * language by themselves, so a new language needs no rebuild here.
 */
#include "ui/settings/app_connect_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/retext.h"
#include "ui/common/stack_page.h"
#include "ui/common/wrap_layout.h"
#include "ui/settings/store_links.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A label whose words follow the language.
QLabel* wordsLabel(QWidget* parent, const std::function<QString(const SettingsTexts&)>& words) {
    // The first words come from the parent's language, later ones from the label's own. The
    // callback outlives this call, so it holds a copy of words, and whatever words captures must
    // live as long.
    QLabel* label = tabroMakeLabel(parent, words(Strings::of(parent).settings()));
    retextOnLanguage(label, [label, words] { label->setText(words(Strings::of(label).settings())); });
    return label;
}

// One app's name and its store buttons; none when the app has no link.
QWidget* appLinks(const StoreApp& app, const TabroTheme& theme) {
    // Made without a parent; the layout the caller adds it to gives it one.
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("storeLinks-") + app.app);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    // Copies the app's code, because the label may ask for its text long after the reference to
    // app has gone.
    QLabel* name = wordsLabel(row, [code = app.app](const SettingsTexts& t) { return t.storeAppName(code); });
    // A fixed width lets the buttons of all rows start in the same column.
    name->setFixedWidth(150);
    tabroStyleLabel(name, 15, 600, theme.neutrals.text);
    line->addWidget(name, 0, Qt::AlignVCenter);
    auto* buttons = new QWidget(row);
    auto* wrap = new WrapLayout(buttons, 8, true);
    // Captures by reference, which holds because it is used only within this function. A missing
    // link adds nothing: an app with only an Android link gets the Google Play button alone.
    const auto add = [&](const std::optional<QString>& link, const QString& label) {
        if (link)
            wrap->addWidget(storeLinkButton(label, *link, StoreLinkMark::openNew,
                                            QStringLiteral("storeLink-") + app.app + u'-' + label));
    };
    // Store names are written out here and do not change with the language; the label also ends
    // the button's key.
    add(app.ios, QStringLiteral("App Store"));
    add(app.android, QStringLiteral("Google Play"));
    line->addWidget(buttons, 1);
    return row;
}

} // namespace

AppConnectScreen::AppConnectScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("appConnectPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);
    _rebuild();
    _load();
}

void AppConnectScreen::_load() {
    // Reset before the rebuild, so a retry swaps the failure page for the spinner: _failed is
    // false and the failed load left _connect empty.
    _failed = false;
    _rebuild();
    calls().run(QStringLiteral("links"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto linksCall = guard(this, [c] { return AppConnectApi(*c).loadAppConnect(); });
        auto links = co_await ticket.step(linksCall);
        // Taken before the result is moved away on the next line. A failure empties _connect as
        // well, so no earlier links remain beside it.
        _failed = !links;
        _connect = std::move(links);
        _rebuild();
    });
}

void AppConnectScreen::_rebuild() {
    const Strings& s = Strings::of(this);
    const SettingsTexts& t = s.settings();
    const TabroTheme& theme = this->theme();
    QWidget* page = nullptr;
    // Asked first, because a failed load also leaves _connect empty and would otherwise look like
    // one still running.
    if (_failed) {
        page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->addStretch(1);
        QLabel* text = wordsLabel(page, [](const SettingsTexts& w) { return w.linksLoadFailed(); });
        text->setObjectName(QStringLiteral("appConnectFailed"));
        text->setAlignment(Qt::AlignCenter);
        tabroStyleLabel(text, 15, 400, theme.neutrals.text);
        column->addWidget(text);
        column->addSpacing(12);
        // The button is the screen's own: it goes with it.
        auto* retry = new TabroButton({.label = s.common().retry(),
                                       .action = [this] { _load(); },
                                       .kind = TabroButtonKind::secondary,
                                       .key = QStringLiteral("appConnectRetry")});
        // The label given at creation is a plain string, so it has to be set again when the
        // language changes.
        retextOnLanguage(retry, [retry] { retry->setLabel(Strings::of(retry).common().retry()); });
        column->addWidget(retry, 0, Qt::AlignHCenter);
        column->addStretch(1);
    } else if (!_connect) {
        page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->addWidget(new TabroSpinner(36, page), 0, Qt::AlignCenter);
    } else {
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("appConnect"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(pagePadding(this));
        auto* inside = new QWidget;
        auto* lines = new QVBoxLayout(inside);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(12);
        QLabel* hint = wordsLabel(inside, [](const SettingsTexts& w) { return w.appConnectHint(); });
        hint->setObjectName(QStringLiteral("appConnectHint"));
        tabroStyleLabel(hint, 17, 600, theme.neutrals.text);
        lines->addWidget(hint);
        QLabel* install = wordsLabel(inside, [](const SettingsTexts& w) { return w.installAppText(); });
        tabroStyleLabel(install, 15, 400, theme.neutrals.muted);
        lines->addWidget(install);
        // An app with neither link is left out, as its row would be a name with no buttons.
        for (const StoreApp& app : _connect->apps)
            if (app.ios || app.android)
                lines->addWidget(appLinks(app, theme));
        auto* panel = new TabroPanel({.title = t.howToConnect(), .child = inside});
        // The panel's title was passed as finished text, so it needs its own update, unlike the
        // labels made by wordsLabel.
        retextOnLanguage(panel, [panel] { panel->setTitle(Strings::of(panel).settings().howToConnect()); });
        panel->setMaximumWidth(720);
        column->addWidget(panel); // at the left: a widget narrower than its cell keeps to its start
        column->addStretch(1);
        scroll->setWidget(body);
        // The scroll area is the outermost widget of this page, so it is what goes into the stack.
        page = scroll;
    }
    // By now each branch has set page, so exactly one new page is handed over for the one held in
    // _page.
    replaceStackPage(_stack, _page, page);
}

#include "moc_app_connect_screen.cpp"

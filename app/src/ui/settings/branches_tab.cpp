/*
 * Merges up to three server answers into branch rows and draws them as a table or, when narrow, as
 * a card of list rows. reload() stores what the reads brought and calls _rebuild(), which puts a
 * fresh body into the scroll area; rows(), summary() and managed() compute from the stored fields
 * at each call. A row button hands a copy of its row to _act(), which awaits a dialog and, after a
 * change, shows a message and reloads. A language change does not rebuild: it runs the closures
 * that the last _rebuild() collected. Until the first load has ended, the body is a spinner.
 */
#include "ui/settings/branches_tab.h"

#include "api/core_api.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "theme/tabro_style.h"
#include "ui/common/contents.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/retext.h"
#include "ui/settings/branch_dialogs.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/tabro_spinner.h"

#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

namespace {

enum class BranchMark { edit, clock };

// A read of the page that fails quietly: none.
template <typename T> QCoro::Task<std::optional<T>> quietly(QCoro::Task<T> call) {
    // The await stands inside the try, so a failure of the call ends here as an empty optional.
    // When T is itself an optional, as for the branch list, the result is nested: the outer level
    // says whether the read worked, the inner one is the answer.
    try {
        co_return co_await std::move(call);
    } catch (...) {
        co_return std::nullopt;
    }
}

// A read the user may not make.
QCoro::Task<std::optional<SiteContacts>> noRead() {
    // Has the same task type as quietly() over the contacts read, so both arms of the choice in
    // reload() fit one variable. It finishes without a request.
    co_return std::nullopt;
}

// The row actions' marks.
TabroIcon branchMark(BranchMark mark) {
    return mark == BranchMark::edit ? TabroIcon::named(u"edit") : TabroIcon::named(u"schedule");
}

// A contact's text; an empty one says nothing.
std::optional<QString> given(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(text);
}
bool missing(const std::optional<QString>& text) {
    // Blank text counts as missing too: an address of two spaces is worded and coloured like no
    // address at all.
    return !text || text->trimmed().isEmpty();
}
} // namespace

BranchesTab::BranchesTab(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("branchesTabPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea(this);
    _scroll->setObjectName(QStringLiteral("branchesTab"));
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(_scroll);
    // _loaded is still false here, so this draws the spinner; the reload started next replaces it.
    _rebuild();
    spawn(reload(), QStringLiteral("branches"));
}

// The task ends only after the page is redrawn, which lets _act() await it before it goes on to
// the program's own list.
QCoro::Task<void> BranchesTab::reload() {
    return calls().runAwaited(QStringLiteral("load"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Each request fails quietly; the page shows what it got.
        auto contactsCall = RightsTable::allowsAction(*c, QStringLiteral("siteContacts/edit"))
                                ? quietly(SiteDocumentsApi::siteContacts(*c))
                                : noRead();
        // The calls are all made before the first co_await below. QCoro tasks start running when
        // called, so the requests overlap instead of waiting for one another.
        auto branchesCall = quietly(settingsBranchList(*c));
        auto citiesCall = quietly(settingsCities(*c));
        // A failed read overwrites the earlier contacts with none; old values are not kept beside
        // new ones.
        _contacts = co_await ticket.step(contactsCall);
        const auto branches = co_await ticket.step(branchesCall);
        const std::optional<QList<City>> cities = co_await ticket.step(citiesCall);
        // Flattens the nested optional: a failed read and an answer without a list both become
        // none. rows() then falls back to the controller's branches and managed() turns false.
        _items = branches.value_or(std::nullopt);
        // Cleared even when the city read failed, so a row's city can then come only from its
        // contacts.
        _cityNames.clear();
        if (cities)
            for (const City& city : *cities)
                _cityNames.insert(city.id, city.name);
        // Must be set before _rebuild(), which stops at the spinner while it is false.
        _loaded = true;
        _rebuild();
    });
}

// Joins the branch list with the site contacts by branch id. What the contacts say wins and the
// list fills the gaps: with cityId naming "Riga" and an empty contact city the row shows "Riga",
// with a contact city "Jurmala" it shows "Jurmala". The hours are worded here in the current
// language, so a language change needs a new call.
QList<BranchRow> BranchesTab::rows() const {
    const SettingsTexts& t = Strings::of(this).settings();
    // Keyed by branch id; if two entries name the same branch, the later one replaces the earlier.
    QMap<QString, SiteBranchContacts> byBranch;
    if (_contacts)
        for (const SiteBranchContacts& entry : _contacts->restaurants)
            byBranch.insert(entry.restaurantId, entry);
    QList<BranchListEntry> items;
    if (_items) {
        items = *_items;
    } else {
        // Only id, name and city are filled in from the controller's branches. managed() is false
        // in this state, so such rows get no action buttons.
        for (const Branch& b : controller().branches())
            items.append({.id = b.id, .name = b.name, .cityId = b.cityId});
    }
    QList<BranchRow> rows;
    for (const BranchListEntry& item : items) {
        BranchRow row;
        row.id = item.id;
        row.name = item.name;
        row.active = item.active;
        // An id that is not among the loaded cities leaves the city empty instead of showing the
        // bare id.
        if (item.cityId && _cityNames.contains(*item.cityId))
            row.city = _cityNames.value(*item.cityId);
        // QMap::value() gives a default-made entry for a branch without contacts. Its texts are
        // empty, given() turns them into none, and the list's own values stand.
        const SiteBranchContacts contact = byBranch.value(row.id);
        if (const auto city = given(contact.cityName))
            row.city = city;
        row.address = given(contact.address);
        if (!row.address)
            row.address = item.address;
        const auto opens = given(contact.opensAt);
        const auto closes = given(contact.closesAt);
        // Both ends are needed: an opening time of "10:00" with no closing time still reads as
        // hours not given.
        row.hours = opens && closes ? t.hoursFromTo(*opens, *closes) : t.hoursNotGiven();
        row.closedAt = item.closedAt;
        row.closedReason = item.closedReason;
        row.timezone = item.timezone;
        rows.append(row);
    }
    return rows;
}

// Cities are counted by their shown name, so branches in "Riga", "Riga" and one without a city
// give one city and three branches. With no city known that part is left out.
QString BranchesTab::summary() const {
    const QList<BranchRow> shown = rows();
    QSet<QString> cities;
    for (const BranchRow& row : shown)
        if (row.city)
            cities.insert(*row.city);
    const SettingsTexts& t = Strings::of(this).settings();
    QStringList parts;
    if (!cities.isEmpty())
        parts.append(t.cities(int(cities.size())));
    parts.append(t.branches(int(shown.size())));
    parts.append(t.guestsSeeAddress());
    return parts.join(QStringLiteral(" · "));
}

// The right alone is not enough: the server's branch list must have arrived as well. An empty list
// still counts as arrived.
bool BranchesTab::managed() const {
    return controller().onNetwork(QStringLiteral("network.settings")) && _items.has_value();
}

void BranchesTab::widthChanged(WidthClass) {
    // _rebuild() destroys the present body, so it is queued to run after the current resize
    // handling. With this as the context object, the call is dropped if the page goes first.
    // Before the load nothing is needed, since _rebuild() reads the width itself.
    if (wideWidth() != _wide && _loaded)
        QMetaObject::invokeMethod(
            this, [this] { _rebuild(); }, Qt::QueuedConnection);
}

// Builds a complete new body from the stored fields and swaps it in at the end. Whatever a widget
// of the old body held is lost, so lasting state belongs in the page's fields.
void BranchesTab::_rebuild() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(12);
    if (!_loaded) {
        column->addWidget(new TabroSpinner(36, body), 1, Qt::AlignCenter);
        _scroll->setWidget(body);
        return;
    }
    // Remembers which layout was drawn; widthChanged() compares against it and rebuilds only when
    // the layout would differ.
    _wide = wideWidth();
    const SettingsTexts& t = Strings::of(this).settings();
    const BranchesTexts& b = Strings::of(this).branches();
    const TabroTheme& theme = this->theme();
    BusinessController& c = controller();
    // Each part says how it takes the words of a new language; the body stays.
    using ById = QHash<QString, BranchRow>;
    // Shared because the closures outlive this function: the handler registered at the end keeps
    // the list. They hold bare pointers to widgets of this body and may run only while it exists,
    // so that handler is registered on the body.
    auto retexts = std::make_shared<std::vector<std::function<void(const ById&)>>>();
    const auto retext = [&retexts](std::function<void(const ById&)> f) { retexts->push_back(std::move(f)); };
    QLabel* summaryLabel = tabroMakeLabel(body, summary());
    summaryLabel->setObjectName(QStringLiteral("branchesSummary"));
    retext([this, summaryLabel](const ById&) { summaryLabel->setText(summary()); });
    tabroStyleLabel(summaryLabel, 13, 400, theme.neutrals.muted);
    column->addWidget(summaryLabel);
    if (_contacts && !_contacts->phone.isEmpty()) {
        QLabel* phone = tabroMakeLabel(body, t.networkPhone(_contacts->phone));
        phone->setObjectName(QStringLiteral("networkPhone"));
        retext([this, phone, number = _contacts->phone](const ById&) {
            phone->setText(Strings::of(this).settings().networkPhone(number));
        });
        column->addWidget(phone);
    }

    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(8);
    const bool onboardingDue = c.onboarding() && c.onboarding()->due;
    BusinessController* controller = &c;
    // Three conditions: the user's right, no onboarding due, and a handler that can open places.
    // The handler is tested again at the press, because it may have been cleared since the button
    // was drawn.
    if (RightsTable::allowsAction(c, QStringLiteral("settingsBranch/new")) && !onboardingDue && c.openPlace) {
        TabroButtonParams p{.label = b.newBranch(),
                            .kind = TabroButtonKind::secondary,
                            .compact = true,
                            .key = QStringLiteral("settingsNewBranch")};
        p.action = [controller] {
            controller->askNewBranch();
            if (controller->openPlace)
                controller->openPlace(QStringLiteral("branch"), false);
        };
        auto* button = new TabroButton(p);
        retext([this, button](const ById&) { button->setLabel(Strings::of(this).branches().newBranch()); });
        buttonRow->addWidget(button);
    }
    if (RightsTable::allowsAction(c, QStringLiteral("siteContacts/edit"))) {
        TabroButtonParams p{.label = Strings::of(this).sites().contacts(),
                            .kind = TabroButtonKind::secondary,
                            .compact = true,
                            .key = QStringLiteral("editContacts")};
        // The button is the page's own: it goes with it.
        p.action = [this] { SectionContents::open(this, QStringLiteral("siteContacts")); };
        auto* button = new TabroButton(p);
        retext([this, button](const ById&) { button->setLabel(Strings::of(this).sites().contacts()); });
        buttonRow->addWidget(button);
    }
    // A stretch in front pushes the buttons to the right edge of the table's panel; a stretch at
    // the end keeps them on the left in the narrow layout.
    if (_wide)
        buttonRow->insertStretch(0, 1);
    else
        buttonRow->addStretch(1);

    // Read once, so that column widths, marker spans and the presence of the action cells agree
    // within one body.
    const bool manage = managed();
    // Returns a group without a parent; the layout the caller adds it to adopts it.
    const auto actions = [&](const BranchRow& row) -> QWidget* {
        auto* group = new QWidget;
        auto* line = new QHBoxLayout(group);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(4);
        line->addStretch(1);
        // Rename and time zone are buttons of their mark alone, named by their words; the status
        // change is a compact outlined button. A new language sets their words only.
        const auto button = [&](const QString& key, QString (BranchesTexts::*words)() const, const QString& action,
                                std::optional<BranchMark> mark) {
            const QString label = (Strings::of(this).branches().*words)();
            // The press action captures the row by value, because the list it comes from is a
            // local of _rebuild() and is gone by the time of a press.
            auto* b = new TabroButton({.label = mark ? QString() : label,
                                       .action = [this, row, action] { _act(row, action); },
                                       .glyph = mark ? branchMark(*mark) : TabroIcon(),
                                       .kind = mark ? TabroButtonKind::text : TabroButtonKind::secondary,
                                       .compact = true,
                                       .key = key + u'-' + row.id,
                                       .tooltip = label},
                                      group);
            // The wording is kept as a member pointer, not as a string, so the closure can ask the
            // current language again. For a button with a mark only the tooltip changes and the
            // label stays empty.
            retext([this, b, words, text = !mark](const ById&) {
                TabroButtonParams now = b->params();
                now.tooltip = (Strings::of(this).branches().*words)();
                if (text)
                    now.label = now.tooltip;
                b->setParams(std::move(now));
            });
            line->addWidget(b);
        };
        if (row.active)
            button(QStringLiteral("renameBranch"), &BranchesTexts::rename, QStringLiteral("rename"), BranchMark::edit);
        // Offered only when the server named a zone, so the dialog opened by _act() has a current
        // one to start from.
        if (row.active && row.timezone)
            button(QStringLiteral("branchTimezone"), &BranchesTexts::timezone, QStringLiteral("zone"),
                   BranchMark::clock);
        if (row.active)
            button(QStringLiteral("closeBranch"), &BranchesTexts::closeAction, QStringLiteral("close"), std::nullopt);
        else
            button(QStringLiteral("reopenBranch"), &BranchesTexts::reopenBranch, QStringLiteral("reopen"),
                   std::nullopt);
        return group;
    };
    const auto status = [&](const BranchRow& row) {
        // Copies the flag instead of referring to the row, since the closure runs long after the
        // row is gone.
        const auto words = [this, active = row.active] {
            return active ? Strings::of(this).settings().works() : Strings::of(this).branches().closedChip();
        };
        auto* chip = new TabroChip(words(), row.active ? TabroStatus::success : TabroStatus::neutral);
        retext([chip, words](const ById&) { chip->setText(words()); });
        return chip;
    };

    const QList<BranchRow> shown = rows();
    if (_wide) {
        auto* table = new QWidget;
        table->setObjectName(QStringLiteral("branchesTable"));
        auto* grid = new QGridLayout(table);
        grid->setHorizontalSpacing(12);
        // The order here is the column order 0 to 4. The closure below builds the same list again
        // and picks by index, so a changed column must be changed in both.
        const QStringList heads{t.city(), t.branchLabel(), t.address(), t.hoursColumn(),
                                t.status()};
        for (int i = 0; i < heads.size(); ++i) {
            QLabel* head = tabroMakeLabel(table, heads[i], false);
            tabroStyleLabel(head, 13, 600, theme.neutrals.muted);
            grid->addWidget(head, 0, i);
            retext([this, head, i](const ById&) {
                const SettingsTexts& now = Strings::of(this).settings();
                head->setText(QStringList{now.city(), now.branchLabel(), now.address(), now.hoursColumn(),
                                          now.status()}[i]);
            });
        }
        // The address column gets twice the share of the others. The status column gets 10 beside
        // action cells and 8 without them; the action column has no share and relies on its fixed
        // width.
        for (int i = 0; i < 5; ++i)
            grid->setColumnStretch(i, i == 2 ? 20 : (i == 4 && !manage ? 8 : 10));
        // Row 0 holds the heads. Each branch then takes two grid rows, a marker and its cells: the
        // first uses 1 and 2, the second 3 and 4.
        int r = 1;
        for (const BranchRow& row : shown) {
            // The row's cells carry the row's key, so a test or reader finds the row's parts.
            auto* marker = new QWidget(table);
            marker->setObjectName(QStringLiteral("branchRow-") + row.id);
            marker->setFixedHeight(1);
            grid->addWidget(marker, r, 0, 1, manage ? 6 : 5);
            ++r;
            QLabel* city = tabroMakeLabel(table, row.city.value_or(QString()));
            tabroStyleLabel(city, 14, 600, theme.neutrals.text);
            grid->addWidget(city, r, 0);
            grid->addWidget(tabroMakeLabel(table, row.name), r, 1);
            QLabel* address = tabroMakeLabel(table, missing(row.address) ? t.noAddress() : *row.address);
            address->setObjectName(QStringLiteral("branchAddress-") + row.id);
            if (missing(row.address))
                tabroStyleLabel(address, 14, 600, theme.status(TabroStatus::attention).foreground);
            grid->addWidget(address, r, 2);
            QLabel* hours = tabroMakeLabel(table, row.hours);
            // Looks the row up by id in freshly computed rows and leaves the cells alone if it is
            // no longer there. The address label is touched only when it shows the no-address
            // words; a real address has no translation.
            retext([this, address, hours, id = row.id](const ById& now) {
                const auto found = now.constFind(id);
                if (found == now.cend())
                    return;
                hours->setText(found->hours);
                if (missing(found->address))
                    address->setText(Strings::of(this).settings().noAddress());
            });
            // Comparing worded texts works because rows() and t used the same language in this
            // pass.
            if (row.hours == t.hoursNotGiven())
                tabroStyleLabel(hours, 14, 400, theme.neutrals.muted);
            grid->addWidget(hours, r, 3);
            grid->addWidget(status(row), r, 4, Qt::AlignLeft);
            if (manage) {
                QWidget* group = actions(row);
                // One width for each group, whether it holds one button for a closed branch or up
                // to three for an open one.
                group->setFixedWidth(200 * 2);
                grid->addWidget(group, r, 5);
            }
            ++r;
        }
        // The button row was made without a parent. Exactly one of the two layouts takes it: here
        // the panel, below the column.
        auto* panel = new TabroPanel({.title = t.citiesAndBranches(), .trailing = buttons, .child = table});
        retext([this, panel](const ById&) { panel->setTitle(Strings::of(this).settings().citiesAndBranches()); });
        column->addWidget(panel);
    } else {
        column->addWidget(buttons);
        auto* card = new QWidget;
        auto* list = new QVBoxLayout(card);
        list->setContentsMargins(0, 0, 0, 0);
        // A missing address takes the place of the hours: a branch in Riga without an address
        // reads "Riga" followed by the no-address words in lower case, and its hours are not
        // shown.
        const auto subtitleOf = [this](const BranchRow& row) {
            QStringList subtitle;
            if (row.city)
                subtitle.append(*row.city);
            subtitle.append(missing(row.address) ? Strings::of(this).settings().noAddress().toLower() : row.hours);
            return subtitle.join(QStringLiteral(" · "));
        };
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const BranchRow& row = shown[i];
            auto* item = new TabroListRow(
                {.title = row.name,
                 .subtitle = subtitleOf(row),
                 .tone = missing(row.address) ? std::optional(TabroStatus::attention) : std::nullopt,
                 .trailing = status(row),
                 .last = i == shown.size() - 1});
            item->setObjectName(QStringLiteral("branchRow-") + row.id);
            retext([item, subtitleOf, id = row.id](const ById& now) {
                if (const auto found = now.constFind(id); found != now.cend())
                    item->setTexts(found->name, subtitleOf(*found));
            });
            list->addWidget(item);
            if (manage)
                list->addWidget(actions(row));
        }
        column->addWidget(card);
    }
    column->addStretch(1);
    // rows() is computed once per language change, indexed by id, and the same map goes to each
    // closure.
    retextOnLanguage(body, [this, retexts] {
        ById byId;
        for (const BranchRow& row : rows())
            byId.insert(row.id, row);
        for (const auto& f : *retexts)
            f(byId);
    });
    // QScrollArea deletes its previous widget here and takes ownership of the new one, so pointers
    // into the old body are dead from this line on.
    _scroll->setWidget(body);
}

// The action names are those given to the buttons in _rebuild(). Whatever is not close, reopen or
// rename falls through to the time zone, so a new action needs its own branch before the last
// else.
void BranchesTab::_act(const BranchRow& row, const QString& action) {
    calls().run(QStringLiteral("act"), [this, row, action](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const Strings& s = Strings::of(this);
        const BranchesTexts& b = s.branches();
        std::optional<QString> message;
        if (action == u"close") {
            auto dialogCall = closeBranchDialog(this, *c, row.id, row.name);
            if (co_await ticket.step(dialogCall))
                message = b.closed(row.name);
        } else if (action == u"reopen") {
            auto dialogCall = reopenBranchDialog(this, *c, row.closedAt, row.id, row.name, row.closedReason);
            if (co_await ticket.step(dialogCall))
                message = b.reopened(row.name);
        } else if (action == u"rename") {
            auto dialogCall = renameBranchDialog(this, *c, row.id, row.name);
            if (const std::optional<QString> name = co_await ticket.step(dialogCall))
                message = b.renamed(*name);
        } else {
            // A change recorded before: the page and the program's list show the zone the server holds.
            const TabroOwnerWatch self(this);
            // Handed to the dialog, which may call it when the page is already gone. The page is
            // reloaded only while it lives; the reload of the program's list is attempted either
            // way, and its failure is swallowed.
            const PageRefresh refresh = [self, c]() -> QCoro::Task<void> {
                if (self.lives()) {
                    auto pageCall = self->reload();
                    co_await self.through(pageCall);
                }
                try {
                    auto branchesCall = c->reloadBranches();
                    co_await self.through(branchesCall);
                } catch (...) {
                    // The program's list follows on its next read.
                }
            };
            auto dialogCall =
                branchTimezoneDialog(this, *c, row.timezone.value_or(QString()), row.id, row.name, refresh);
            if (const std::optional<QString> zone = co_await ticket.step(dialogCall))
                message = b.timezoneChanged(row.name, s.branches().zoneName(*zone));
        }
        // No message means the dialog ended without a change, so nothing is announced or read
        // again.
        if (!message)
            co_return;
        showInfo(this, *message);
        // The change is made: the program's list follows it even when the page goes meanwhile.
        auto reloadCall = reload();
        co_await ticket.through(reloadCall);
        try {
            auto branchesCall = c->reloadBranches();
            co_await ticket.through(branchesCall);
        } catch (...) {
            // The page already shows the new state; the program's list follows on its next read.
        }
    });
}

#include "moc_branches_tab.cpp"

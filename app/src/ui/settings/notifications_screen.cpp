/*
 * Loads the user's notification settings and received notifications, lets the settings be edited
 * in place, and sends the edited set back. _load ends in _take, which copies the server's settings
 * into a working set of members; switches and chips change only that working set, through _change,
 * and subscription turns it into what _save sends. _settings keeps the last answer for names and
 * availability. The page is never patched: _rebuild draws a new one from the members after a
 * change. The two quiet-hours fields are the exception, since they outlive the pages.
 */
#include "ui/settings/notifications_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/guests/guest_care_api.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/stack_page.h"
#include "ui/common/wrap_layout.h"
#include "ui/settings/notifications.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The settings, then the inbox: the screen shows once both came.
QCoro::Task<QPair<NotificationSettings, NotificationInbox>> settingsAndInbox(BusinessController* c) {
    // The inbox is asked for only after the settings have come, so the two calls never overlap and
    // the pair is returned only when both are complete.
    auto settingsCall = GuestCareApi(*c).notificationSettings();
    const NotificationSettings settings = co_await std::move(settingsCall);
    auto inboxCall = GuestCareApi(*c).notifications();
    const NotificationInbox inbox = co_await std::move(inboxCall);
    co_return QPair<NotificationSettings, NotificationInbox>(settings, inbox);
}

// A QSet has no fixed order, so the codes are sorted to make equal sets give equal lists: a set
// holding "b" and "a" comes out as "a", "b".
QStringList sortedCodes(const QSet<QString>& set) {
    QStringList list(set.begin(), set.end());
    std::sort(list.begin(), list.end());
    return list;
}

// A filter chip that says whether it is chosen.
QWidget* chip(const QString& key, const QString& text, bool selected, std::function<void(bool)> toggled,
              QWidget* parent) {
    return new TabroFilterChip(
        {.label = text, .selected = selected, .onChanged = std::move(toggled), .key = key}, parent);
}
} // namespace

// Builds only what outlasts the pages: the stack, the loading page and the two quiet-hours fields.
// The rest is drawn by _rebuild once data is there, so the first _load comes last, when all of
// these exist.
NotificationsScreen::NotificationsScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("notificationsScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);
    _loading = new PageLoading(this);
    _stack->addWidget(_loading);
    // Made without a parent on purpose. _settingsCard puts the fields into the current page while
    // quiet hours are on, and _rebuild takes them out again.
    _quietFrom = new QLineEdit;
    _quietFrom->setObjectName(QStringLiteral("quietFrom"));
    _quietTo = new QLineEdit;
    _quietTo->setObjectName(QStringLiteral("quietTo"));
    for (QLineEdit* field : {_quietFrom, _quietTo}) {
        // textEdited comes only from the user's typing, not from setText, so filling the fields in
        // _take does not count as a change. The redraw can run directly here, unlike in _change,
        // because the sending field is detached from the old page before that page is replaced.
        connect(field, &QLineEdit::textEdited, this, [this] {
            _timeError.reset();
            _changed = true;
            _saveError.reset();
            _rebuild();
        });
    }
    new ReloadOnLanguage(this, controller.language(), [this] { _load(); });
    _load();
}

// The whole text must match, with no spaces around it, so callers trim first. "23:59" and "07:30"
// pass; "24:00", "7:30" and "07:60" do not.
bool NotificationsScreen::validTime(const QString& text) {
    static const QRegularExpression time(
        QRegularExpression::anchoredPattern(QStringLiteral("([01][0-9]|2[0-3]):[0-5][0-9]")));
    return time.match(text).hasMatch();
}

// Fetches both parts and replaces the working set, unsaved edits included. When the guarded call
// yields nothing, the members stay as they were: after a first load that means the loading page
// stays, later the current page does.
void NotificationsScreen::_load() {
    calls().run(QStringLiteral("settings"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto loadCall = guard(this, [c] { return settingsAndInbox(c); });
        const auto loaded = co_await ticket.step(loadCall);
        if (!loaded)
            co_return;
        // Set before _take, because _take ends in _rebuild, which shows the loading page as long
        // as either part is missing.
        _inbox = loaded->second;
        _take(loaded->first);
    });
}

// Makes a server answer the new starting point for edits. Used after a load and after a save, so
// the page then shows what the server returned and not what was typed.
void NotificationsScreen::_take(const NotificationSettings& settings) {
    _settings = settings;
    _kinds.clear();
    for (const NotificationSettings::Kind& kind : settings.kinds)
        if (kind.on)
            _kinds.insert(kind.kind);
    _channels.clear();
    for (const NotificationSettings::Channel& channel : settings.channels)
        if (channel.selected)
            _channels.insert(channel.channel);
    // No value means all branches; a list names the chosen ones. The branch chips and subscription
    // keep to the same meaning.
    _branches = settings.restaurantIds;
    // Quiet hours count as on when a start time is present. With none, the fields still get 23:00
    // and 08:00, so switching quiet hours on begins with a pair that passes validTime.
    _quietOn = settings.quietFrom.has_value();
    _quietFrom->setText(settings.quietFrom.value_or(QStringLiteral("23:00")));
    _quietTo->setText(settings.quietTo.value_or(QStringLiteral("08:00")));
    // Cleared before the redraw, so that the new save bar comes without a save action and without
    // the unsaved hint.
    _changed = false;
    _rebuild();
}

// The edit runs at once, so subscription already reflects it while the redraw is still queued. An
// old save error is dropped because it spoke of a different set of values.
void NotificationsScreen::_change(const std::function<void()>& edit) {
    edit();
    _changed = true;
    _saveError.reset();
    // Redrawn after the signal that asked for it has ended: the sender goes with the old page.
    QMetaObject::invokeMethod(
        this, [this] { _rebuild(); }, Qt::QueuedConnection);
}

// Reads the working set, not _settings. With quiet hours off both times are left out, though the
// fields keep their text, so switching back on brings the typed times back. The times are trimmed
// just as _save trims them for its check.
NotificationSubscription NotificationsScreen::subscription() const {
    return {.kinds = sortedCodes(_kinds),
            .channels = sortedCodes(_channels),
            .restaurantIds = _branches,
            .quietFrom = _quietOn ? std::optional(_quietFrom->text().trimmed()) : std::nullopt,
            .quietTo = _quietOn ? std::optional(_quietTo->text().trimmed()) : std::nullopt};
}

// Checks the times, marks the save as running and sends a copy of the working set. A success goes
// through _take; a failure only redraws, so the user's edits stay and can be sent again.
void NotificationsScreen::_save() {
    // The redraw below takes the save action off the bar; this stops a second call that arrives in
    // spite of that.
    if (_saving)
        return;
    // The times are checked only while quiet hours are on, since they are not sent otherwise.
    // Nothing has been marked as saving yet, so returning here leaves the bar usable.
    if (_quietOn && (!validTime(_quietFrom->text().trimmed()) || !validTime(_quietTo->text().trimmed()))) {
        _timeError = Strings::of(this).alerts().quietFormat();
        _rebuild();
        return;
    }
    _saving = true;
    _timeError.reset();
    // Redrawn with _saving set, which gives the save bar an empty action until the answer comes.
    _rebuild();
    // Taken before the call starts and captured by value, so what is sent is fixed at this moment
    // whatever is edited while waiting.
    const NotificationSubscription sent = subscription();
    calls().run(QStringLiteral("save"), [this, sent](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Only stores the error; the _rebuild in the failure branch below is what puts it on the
        // save bar.
        ErrorSetter setError = [this](std::optional<QString> error) { _saveError = std::move(error); };
        auto saveCall = saveGuard(
            this, [c, sent] { return GuestCareApi(*c).saveNotificationSettings(sent); }, setError);
        const auto saved = co_await ticket.step(saveCall);
        // Reset before either branch, because both redraw the save bar and would otherwise leave
        // it without an action.
        _saving = false;
        if (saved) {
            _take(*saved);
            showInfo(this, Strings::of(this).alerts().saved());
        } else {
            _rebuild();
        }
    });
}

// The answer is a complete inbox and replaces the old one, so the rows and the button follow from
// it. The controller gets the same unread count, which keeps the number it holds in step with this
// page. Without an answer neither changes.
void NotificationsScreen::_readAll() {
    calls().run(QStringLiteral("readAll"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto readCall = guard(this, [c] { return GuestCareApi(*c).readNotifications(); });
        const auto answer = co_await ticket.step(readCall);
        if (!answer)
            co_return;
        _inbox = *answer;
        c->setUnreadCount(answer->unread);
        _rebuild();
    });
}

// _wide holds the layout last drawn, so a resize that stays on the same side of the limit costs no
// redraw. Before both parts have loaded there is no page to lay out anew.
void NotificationsScreen::widthChanged(WidthClass) {
    const bool wide = wideWidth();
    if (wide != _wide && _settings && _inbox)
        QMetaObject::invokeMethod(
            this, [this] { _rebuild(); }, Qt::QueuedConnection);
}

// Draws a complete new page from the members and puts it in place of the old one. The quiet fields
// must be detached first: a widget deletes its children, so they would go with the old page and
// leave _quietFrom and _quietTo dangling.
void NotificationsScreen::_rebuild() {
    if (!_settings || !_inbox) {
        _stack->setCurrentWidget(_loading);
        return;
    }
    // Remembered for widthChanged, which compares against the layout really drawn.
    _wide = wideWidth();
    // The quiet fields live on across rebuilds, so typed text and focus stay.
    _quietFrom->setParent(nullptr);
    _quietTo->setParent(nullptr);
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    // Wide: inbox and settings side by side, each with its own scroll area, so one can be scrolled
    // while the other stays put.
    if (_wide) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(pagePadding(this));
        row->setSpacing(16);
        auto* inboxScroll = new QScrollArea;
        inboxScroll->setWidgetResizable(true);
        inboxScroll->setFrameShape(QFrame::NoFrame);
        inboxScroll->setWidget(_inboxCard());
        row->addWidget(inboxScroll, 1);
        auto* settingsScroll = new QScrollArea;
        settingsScroll->setWidgetResizable(true);
        settingsScroll->setFrameShape(QFrame::NoFrame);
        // The settings keep this width and the inbox, the only item with a stretch, takes the
        // rest: of 1200 px inside the margins it gets 1200 - 480 - 16 = 704.
        settingsScroll->setFixedWidth(480);
        settingsScroll->setWidget(_settingsCard());
        row->addWidget(settingsScroll, 0, Qt::AlignTop);
        outer->addLayout(row);
    } else {
        // Narrow: both cards share one scroll area, settings first. The stretch at the end keeps
        // them at the top when the page is taller than they are.
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* column = new QWidget;
        auto* columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(pagePadding(this));
        columnLayout->setSpacing(16);
        columnLayout->addWidget(_settingsCard());
        columnLayout->addWidget(_inboxCard());
        columnLayout->addStretch(1);
        scroll->setWidget(column);
        outer->addWidget(scroll);
    }
    replaceStackPage(_stack, _page, page);
}

// Combines two sources: names, descriptions and availability come from _settings, while the on or
// off state comes from the working set. Call it only when _settings has a value, as _rebuild makes
// sure.
QWidget* NotificationsScreen::_settingsCard() {
    const AlertsTexts& a = Strings::of(this).alerts();
    const TabroTheme& t = theme();
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("notificationSettingsCard"));
    auto* column = new QVBoxLayout(card);
    column->setSpacing(16);
    QLabel* heading = tabroMakeLabel(card, a.whatAndWhere(), false);
    tabroStyleLabel(heading, 20, 600, t.neutrals.text);
    column->addWidget(heading);
    const auto section = [&](const QString& title, std::optional<QString> note, QWidget* body) {
        column->addWidget(new CardSection({.title = title, .body = body, .note = std::move(note)}, card));
    };

    auto* kinds = new QWidget;
    auto* kindColumn = new QVBoxLayout(kinds);
    kindColumn->setContentsMargins(0, 0, 0, 0);
    for (const NotificationSettings::Kind& kind : _settings->kinds) {
        // Copied, because the handler below captures the code and runs long after this loop has
        // ended.
        const QString code = kind.kind;
        const bool important = kind.important;
        const QString& description = kind.description;
        // An important kind is drawn as on and gets no handler, so it cannot be switched off here.
        // That is display only: _kinds is left as _take filled it.
        TabroSwitchRowParams p{.title = kind.name,
                               .note =
                                   description.isEmpty() ? std::nullopt : std::optional<QString>(description),
                               .value = important || _kinds.contains(code)};
        if (!important)
            p.onChanged = [this, code](bool on) {
                // The casts give both branches the type void; insert returns an iterator and
                // remove a bool, which the conditional could not combine.
                _change([this, code, on] { on ? (void)_kinds.insert(code) : (void)_kinds.remove(code); });
            };
        auto* line = new QWidget;
        auto* lineRow = new QHBoxLayout(line);
        lineRow->setContentsMargins(0, 0, 0, 0);
        auto* row = new TabroSwitchRow(p);
        row->setObjectName(QStringLiteral("kind-") + code);
        lineRow->addWidget(row, 1);
        if (important) {
            auto* always = new TabroChip(a.always(), TabroStatus::attention);
            always->setObjectName(QStringLiteral("kindAlways-") + code);
            // Inserted at position 0, so the chip stands before the switch row although that was
            // added first.
            lineRow->insertWidget(0, always);
        }
        kindColumn->addWidget(line);
    }
    section(a.kinds(), a.kindsHint(), kinds);

    auto* channels = new QWidget;
    auto* channelColumn = new QVBoxLayout(channels);
    channelColumn->setContentsMargins(0, 0, 0, 0);
    for (const NotificationSettings::Channel& channel : _settings->channels) {
        const QString code = channel.channel;
        const bool available = channel.available;
        const QString hint = a.channelHint(code);
        const bool on = _channels.contains(code);
        // Without onChanged a row is fixed. With "a" and "b" chosen both rows can be switched;
        // after "b" goes off, the redraw finds one code left and fixes the row of "a" until
        // another is chosen.
        TabroSwitchRowParams p{.title = channel.name, .note = available ? hint : channel.note, .value = on};
        // The last channel stays: without one nothing would arrive.
        if (available && !(on && _channels.size() == 1))
            p.onChanged = [this, code](bool turnOn) {
                _change([this, code, turnOn] {
                    turnOn ? (void)_channels.insert(code) : (void)_channels.remove(code);
                });
            };
        auto* row = new TabroSwitchRow(p);
        row->setObjectName(QStringLiteral("channel-") + code);
        channelColumn->addWidget(row);
    }
    section(a.where(), std::nullopt, channels);

    auto* branches = new QWidget;
    // A network's branches do not fit one line of the settings column: the chips wrap.
    auto* chips = new WrapLayout(branches, 8);
    // Chosen while no list is set. The new state is ignored, so tapping the chip when it is
    // already chosen leaves all branches in force.
    chips->addWidget(chip(
        QStringLiteral("allBranches"), a.allBranches(), !_branches,
        [this](bool) { _change([this] { _branches.reset(); }); }, branches));
    const QList<NotificationSettings::Branch>& restaurants = _settings->restaurants;
    for (const NotificationSettings::Branch& branch : restaurants) {
        const QString id = branch.id;
        const qsizetype all = restaurants.size();
        chips->addWidget(chip(
            QStringLiteral("branch-") + id, branch.name, _branches && _branches->contains(id),
            [this, id, all](bool on) {
                // Of three branches A, B and C with no list set, choosing A gives a list of A, and
                // adding B gives A, B. Adding C reaches the full count, so the list is dropped and
                // all branches apply again. Taking away the last one does the same, so the chips
                // never leave an empty list behind.
                _change([this, id, all, on] {
                    QStringList chosen = _branches.value_or(QStringList());
                    // Removed first in both cases, so that switching a branch on twice cannot list
                    // it twice.
                    chosen.removeAll(id);
                    if (on)
                        chosen.append(id);
                    if (chosen.isEmpty() || chosen.size() == all)
                        _branches.reset();
                    else
                        _branches = chosen;
                });
            },
            branches));
    }
    section(a.branchesLabel(), a.branchesHint(), branches);

    auto* quiet = new QWidget;
    auto* quietColumn = new QVBoxLayout(quiet);
    quietColumn->setContentsMargins(0, 0, 0, 0);
    quietColumn->setSpacing(8);
    auto* quietOn = new TabroSwitchRow({.title = a.quiet(), .value = _quietOn, .onChanged = [this](bool on) {
                                            _change([this, on] { _quietOn = on; });
                                        }});
    quietOn->setObjectName(QStringLiteral("quietOn"));
    quietColumn->addWidget(quietOn);
    if (_quietOn) {
        // Wraps a long-lived field in a fresh box with caption, format hint and, if given, an
        // error. Adding it to the layout makes it part of the new page.
        const auto field = [&](const QString& label, QLineEdit* edit, const std::optional<QString>& error) {
            auto* box = new QWidget;
            auto* boxColumn = new QVBoxLayout(box);
            boxColumn->setContentsMargins(0, 0, 0, 0);
            boxColumn->setSpacing(4);
            QLabel* caption = tabroMakeLabel(box, label, false);
            tabroStyleLabel(caption, 13, 500, t.neutrals.muted);
            boxColumn->addWidget(caption);
            boxColumn->addWidget(edit);
            // Changing a widget's parent hides it, so the field has to be shown again after each
            // redraw.
            edit->show();
            QLabel* hint = tabroMakeLabel(box, a.quietFormat());
            tabroStyleLabel(hint, 12, 400, t.neutrals.muted);
            boxColumn->addWidget(hint);
            if (error) {
                QLabel* errorLabel = tabroMakeLabel(box, *error);
                errorLabel->setObjectName(QStringLiteral("quietTimeError"));
                tabroStyleLabel(errorLabel, 13, 500, t.status(TabroStatus::problem).foreground);
                boxColumn->addWidget(errorLabel);
            }
            return box;
        };
        // There is one error for both times. It is passed to the first field only, so it appears
        // once even when the second time is the wrong one.
        quietColumn->addWidget(new FieldGrid(
            {field(a.quietFrom(), _quietFrom, _timeError), field(a.quietTo(), _quietTo, std::nullopt)}, 160));
    }
    section(a.quiet(), a.quietHint(), quiet);

    // The save action exists only while there are changes and no save is running; otherwise the
    // bar gets an empty function.
    auto* bar = new SaveBar({.saveText = &AlertsTexts::save,
                             .onSave = _changed && !_saving ? std::function<void()>([this] { _save(); })
                                                            : std::function<void()>(),
                             .saveKey = QStringLiteral("saveSubscription"),
                             .hint = _changed ? a.unsaved() : QString(),
                             .error = _saveError});
    bar->setObjectName(QStringLiteral("saveSubscription"));
    column->addWidget(bar);
    return card;
}

// Draws the rows from _inbox, which must have a value. An empty inbox gets a line of text in place
// of the list.
QWidget* NotificationsScreen::_inboxCard() {
    const AlertsTexts& a = Strings::of(this).alerts();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QList<Notification>& items = _inbox->items;
    if (items.isEmpty()) {
        QLabel* empty = tabroMakeLabel(body, a.empty());
        empty->setObjectName(QStringLiteral("noNotifications"));
        tabroStyleLabel(empty, 14, 400, theme().neutrals.muted);
        column->addWidget(empty);
    }
    BusinessController* c = &controller();
    if (!items.isEmpty())
        column->addWidget(new NotificationList(
            items,
            [this, c](const Notification& n) {
                // openPlace may be unset; a function that does nothing stands in, so
                // openNotification gets something it can call either way.
                PlaceOpen open =
                    c->openPlace ? PlaceOpen(c->openPlace) : PlaceOpen([](const QString&, bool) {});
                // The notification is captured by value, since the list it came from can be
                // replaced while the call waits.
                calls().run(QStringLiteral("open"),
                            [this, c, n, open](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                auto openCall = openNotification(this, *c, n, open);
                                co_await ticket.step(openCall);
                                // Both parts are loaded again after opening, so the rows and the
                                // unread number come from the server.
                                _load();
                            });
            },
            body));
    // Rows keep their height when the card is taller than its rows.
    column->addStretch(1);
    QWidget* readAll = nullptr;
    // Offered only when something is unread; otherwise the panel gets a null trailing widget.
    if (_inbox->unread >= 1) {
        readAll = new TabroButton({.label = a.readAll(),
                                   .action = [this] { _readAll(); },
                                   .kind = TabroButtonKind::text,
                                   .compact = true,
                                   .key = QStringLiteral("readAll")});
    }
    auto* panel = new TabroPanel({.title = a.received(), .trailing = readAll, .child = body});
    panel->setObjectName(QStringLiteral("notificationsInbox"));
    return panel;
}

#include "moc_notifications_screen.cpp"

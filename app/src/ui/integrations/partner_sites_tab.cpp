/*
 * Shows the connections of own sites or of hubs, one card each, and runs the dialogs and calls
 * that create a connection, issue or revoke its keys and pause it. A card only calls back into the
 * tab; after a successful change the tab runs reload(), which replaces _list and lets _build()
 * match records to cards by id. Matched cards are kept, so unsaved input in them survives. New
 * secrets and keys go through showOnce(), over the tab or, if that has gone, over its window. One
 * hub flag picks both the wording and the API base.
 */
#include "ui/integrations/partner_sites_tab.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/sites/sites_texts.h"
#include "i18n/tabro_strings.h"
#include "native/tabro_clipboard.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

// Here and in the methods below the flag alone chooses between the hub's wording and the site's,
// so callers need no branch of their own. A new text needs both variants.
QString ConnectionTexts::note() const {
    return _hub ? _t.hubNote() : _t.partnerSitesNote();
}
QString ConnectionTexts::newButton() const {
    return _hub ? _t.hubConnect() : _t.connectSite();
}
QString ConnectionTexts::empty() const {
    return _hub ? _t.hubEmpty() : _t.noPartnerSites();
}
QString ConnectionTexts::acceptSwitch() const {
    return _hub ? _t.hubAccept() : _t.acceptFromSite();
}
QString ConnectionTexts::noKeys() const {
    return _hub ? _t.hubNoKeys() : _t.noKeys();
}
// Only the live key has wording of its own for a hub; issue() uses one shared text for a test key.
QString ConnectionTexts::liveKeyText() const {
    return _hub ? _t.hubLiveKeyOnce() : _t.liveKeyOnce();
}
// Used for the first secret of a new connection and for a rotated one alike.
QString ConnectionTexts::secretFor() const {
    return _hub ? _t.hubSecretFor() : _t.webhookSecretRotated();
}
QString ConnectionTexts::revokeNote() const {
    return _hub ? _t.hubRevokeNote() : _t.revokeNote();
}
QString ConnectionTexts::nameHint() const {
    return _hub ? _t.hubNameHint() : _t.siteNameHint();
}
QString ConnectionTexts::notificationsTitle() const {
    return _hub ? _t.hubNotifications() : _t.notifications();
}
QString ConnectionTexts::notificationsText() const {
    return _hub ? _t.hubNotificationsNote() : _t.notificationsNote();
}
QString ConnectionTexts::urlLabel() const {
    return _hub ? _t.hubAddress() : _t.webhookAddress();
}
QString ConnectionTexts::checkOk() const {
    return _hub ? _t.hubCheckAccepted() : _t.checkAccepted();
}
QString ConnectionTexts::checkFailed() const {
    return _hub ? _t.hubCheckRefused() : _t.checkRefused();
}
QString ConnectionTexts::requestsTitle() const {
    return _hub ? _t.hubLastRequests() : _t.lastRequests();
}
QString ConnectionTexts::noRequests() const {
    return _hub ? _t.hubSilent() : _t.siteSilent();
}
QString ConnectionTexts::rotateText() const {
    return _hub ? _t.hubRotateNote() : _t.newSecretNote();
}

namespace {

// Escape would close the page: the value could then never be copied again.
class KeepOpen : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true keeps the key press from reaching the watched route, and accepting it stops
    // it from travelling on to a parent. Other keys and events pass through untouched.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return false;
    }
};

// The dialog's content: its texts follow the language of the dialog's own context.
class OnceBody : public TabroControl {
public:
    // The title is kept as a function because the frame that shows it is made only after this
    // body; setFrame() binds it then. The value goes into the label and into the copy button's
    // action.
    OnceBody(TabroRoute* route, const QString& name, SitesText body, SitesText title, const QString& value)
        : _titleText(std::move(title)) {
        // showOnce() derives the dialog's greatest width from this number.
        setFixedWidth(520);
        BoundTexts& texts = boundTexts(this);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        QLabel* bodyLabel = inkedLabel(this, {}, 14, 400, LabelInk::muted);
        texts.text(bodyLabel, [body = std::move(body)](const Strings& s) { return body(s.sites()); });
        column->addWidget(bodyLabel);
        QLabel* valueLabel = tabroMakeLabel(nullptr, value);
        inkLabel(valueLabel, 16, 600, LabelInk::text);
        valueLabel->setObjectName(name + QStringLiteral("-value"));
        // Selection by mouse and keyboard gives a second way to take the value besides the copy
        // button.
        valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        column->addWidget(new TabroPanel({.child = valueLabel, .padding = QMargins(12, 10, 12, 10)}, this));

        // Made without a parent: the caller has to hand it to the dialog's frame, which places it
        // below the body.
        footer = new QWidget;
        auto* row = new QHBoxLayout(footer);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        auto* copy = new TabroButton({.action =
                                          [route, value] {
                                              // The clipboard is written first and without a
                                              // condition; only the message needs a route that is
                                              // still open to appear on.
                                              TabroClipboard::write(value);
                                              if (!route->isClosed())
                                                  showInfo(route, Strings::of(route).sites().keyCopied());
                                          },
                                      .glyph = TabroIcon::named(u"content_copy"),
                                      .kind = TabroButtonKind::text,
                                      .compact = true,
                                      .key = name + QStringLiteral("-copy")},
                                     footer);
        texts.text(copy, &SitesTexts::copyKey);
        auto* done = new TabroButton({.action =
                                          [route] {
                                              // A second press while the dialog is closing finds
                                              // the route closed and does nothing.
                                              if (!route->isClosed())
                                                  route->pop(true);
                                          },
                                      .compact = true,
                                      .key = name + QStringLiteral("-done")},
                                     footer);
        texts.text(done, &TabroStrings::done);
        row->addWidget(copy);
        row->addWidget(done);
    }

    void setFrame(TabroDialogFrame* frame) {
        // Bound through the body, so the title changes language together with the body text and
        // the buttons.
        boundTexts(this).text(frame->titleLabel(), [title = _titleText](const Strings& s) { return title(s.sites()); });
    }

    QWidget* footer;

private:
    SitesText _titleText;
};

} // namespace

// The name, texts and value are taken by value because a coroutine goes on after its caller's
// expression has ended. The context is only a pointer, so it is put under watch before the wait.
QCoro::Task<void> showOnce(QWidget* context, QString name, SitesText body, SitesText title, QString value) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute::Params params;
    params.kind = TabroRoute::Kind::dialog;
    // The body's fixed 520 plus 48 gives 568. A change to the body's width has to be made here
    // too.
    params.maxWidth = 520 + 48;
    params.barrier = TabroTheme::of().scrim();
    params.barrierLabel = title(Strings::of(context).sites());
    // Shown once: a stray click or key must not lose it.
    params.barrierDismisses = false;
    // The builder captures by reference and reads value, so it has to run before value is cleared
    // below.
    TabroRoute* route = TabroRoute::open(context, params, [&](TabroRoute* r) {
        auto* content = new OnceBody(r, name, body, title, value);
        auto* frame = new TabroDialogFrame(
            {.title = title(Strings::of(context).sites()), .content = content, .footer = content->footer});
        content->setFrame(frame);
        return frame;
    });
    // With no route there is no dialog to wait for, and the task ends at once.
    if (!route)
        co_return;
    route->setObjectName(name);
    // The filter is a child of the route and goes with it.
    route->installEventFilter(new KeepOpen(route));
    // The caller's copy goes now; the dialog holds the only one.
    value.clear();
    // Waits until the dialog closes, so a caller that awaits this task resumes only after the
    // value has been dismissed.
    auto closedCall = TabroRoute::result(route);
    co_await page.step(closedCall);
}

// ---- the tab ----------------------------------------------------------------------------------

#include "state/common/business_controller.h"
#include "ui/common/ask_reason.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/value_texts.h"
#include "ui/integrations/hub_connection_settings.h"
#include "ui/integrations/partner_site_activity.h"
#include "ui/integrations/tab_page.h"
#include "widgets/components.h"
#include "widgets/screen_parts.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QResizeEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

// One key for every read of the list, whoever starts it: the first load, a refresh, a change of
// language or a finished change.
const QString kLoad = u"load"_s;

QVBoxLayout* column(QWidget* w, int spacing) {
    return integrations::columnOf(w, spacing);
}

// A key's text beside its revoke button from 520 wide, under it on a narrower row.
class KeyRow : public QWidget {
public:
    // An empty revoke function means the row has no button. The labels start empty and are filled
    // by the binding at the end.
    KeyRow(const PartnerKey& key, BoundTexts& texts, std::function<void()> revoke) {
        setObjectName(u"partnerKey-"_s + key.id);
        _layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        _layout->setContentsMargins(0, 4, 0, 4);
        _layout->setSpacing(8);
        auto* text = new QWidget(this);
        auto* lines = column(text, 2);
        auto* head = new QHBoxLayout;
        head->setSpacing(8);
        QLabel* mode = inkedLabel(text, {}, 14, QFont::DemiBold, LabelInk::text);
        head->addWidget(mode);
        // The tone depends on the key's state alone and not on the language, so it is set once
        // while the chip's word is bound below.
        auto* chip = new TabroChip({}, partnerKeyLine(key, Strings::of(this).sites()).tone, text);
        head->addWidget(chip);
        head->addStretch(1);
        lines->addLayout(head);
        QLabel* starts = inkedLabel(text, {}, 12, QFont::Normal, LabelInk::muted);
        lines->addWidget(starts);
        QLabel* status = inkedLabel(text, {}, 12, QFont::Normal, LabelInk::muted, u"partnerKeyStatus-"_s + key.id);
        status->setWordWrap(true);
        lines->addWidget(status);
        _layout->addWidget(text, 1);
        if (revoke) {
            _button = new TabroButton({.action = std::move(revoke),
                                       .kind = TabroButtonKind::secondary,
                                       .compact = true,
                                       .key = u"revoke-"_s + key.id},
                                      this);
            texts.text(_button, [](const Strings& s) { return s.sites().revoke(); });
            _layout->addWidget(_button, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
        // One binding fills all four labels from a single PartnerKeyLine, so mode, state and dates
        // are in the same language. The key is captured by value, as the record it came from may
        // be replaced.
        texts.bind(this, [key, mode, chip, starts, status](const Strings& s) {
            const PartnerKeyLine line = partnerKeyLine(key, s.sites());
            mode->setText(line.mode);
            chip->setText(line.state);
            starts->setText(line.starts);
            status->setText(line.status);
        });
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // Uses the width at which the request rows change their form: at 519 the button goes under
        // the text, at 520 beside it.
        const bool wide = event->size().width() >= PartnerRequestRows::kWide;
        _layout->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }

private:
    QBoxLayout* _layout;
    TabroButton* _button = nullptr;
};

} // namespace

// Only REVOKED and EXPIRED have status texts of their own; any other state gets the text with the
// end date and last use. The success tone and the right to revoke go to ACTIVE alone, so an
// unfamiliar state is neutral and has no revoke button.
PartnerKeyLine partnerKeyLine(const PartnerKey& key, const SitesTexts& t) {
    // A key that was not used yet gets the words for no requests. The text enters only the status
    // of a key that is neither revoked nor expired.
    const QString lastUse = key.lastUsedAt ? t.lastRequest(dmy(QVariant(*key.lastUsedAt))) : t.noRequests();
    // A missing date becomes an empty string, so the status line is still made.
    const auto day = [](const std::optional<QString>& at) { return at ? dmy(QVariant(*at)) : QString(); };
    QString status;
    if (key.state == u"REVOKED")
        status = t.revokedOn(day(key.revokedAt));
    else if (key.state == u"EXPIRED")
        status = t.expiredOn(day(key.expiresAt));
    else
        status = t.validUntil(day(key.expiresAt), lastUse);
    return {.mode = t.keyMode(key.mode.value_or(QString())),
            .state = t.keyState(key.state),
            .tone = key.state == u"ACTIVE" ? TabroStatus::success : TabroStatus::neutral,
            .starts = t.keyStarts(key.prefix),
            .status = status,
            .revocable = key.state == u"ACTIVE"};
}

// Gives the trimmed name and the id of the sandbox branch, or nothing when the dialog was
// cancelled. No call to the server is made here; create() does that.
QCoro::Task<std::optional<std::pair<QString, QString>>> newConnectionDialog(QWidget* context, BusinessController& controller,
                                                                            bool hub) {
    const SitesTexts& t = Strings::of(context).sites();
    struct State {
        QString name;
        std::optional<QString> branch;
    };
    // Shared by the dialog's body, its validity check and this coroutine, which reads the final
    // values after the dialog has closed.
    const auto state = std::make_shared<State>();
    state->name = hub ? QString() : t.defaultSiteName();
    // The current branch is offered first, else the first in the list. With no branches the choice
    // stays unset, and the validity check below holds the dialog back.
    const QList<Branch> branches = controller.branches();
    if (const std::optional<Branch>& current = controller.currentBranch())
        state->branch = current->id;
    else if (!branches.isEmpty())
        state->branch = branches.first().id;
    const ConnectionTexts words(t, hub);
    auto dialogCall = formDialog(
        context,
        FormDialogParams{
            .actionLabel = t.connect(),
            .actionKey = u"createPartnerSite"_s,
            .title = words.newButton(),
            .body = [state, branches, &t, words](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                const TabroTheme& theme = TabroTheme::of(dialog);
                auto* nameBox = new QWidget;
                auto* nameColumn = column(nameBox, 4);
                nameColumn->addWidget(tabroPlainLabel(t.name(), 13, 500, theme.neutrals.muted));
                auto* name = new QLineEdit(state->name);
                name->setObjectName(u"partnerSiteName"_s);
                name->setPlaceholderText(words.nameHint());
                name->setAccessibleName(t.name());
                // textEdited fires for the user's typing only, so setting the text from code would
                // not reach the state. The change is made inside edit, as for the branch below.
                QObject::connect(name, &QLineEdit::textEdited, name,
                                 [state, edit](const QString& text) { edit([&] { state->name = text; }); });
                nameColumn->addWidget(name);
                TabroSelectParams params{.value = state->branch ? std::optional<QVariant>(*state->branch) : std::nullopt,
                                         .label = t.sandboxBranch()};
                for (const Branch& b : branches)
                    params.options.push_back({b.id, b.name});
                params.onChanged = [state, edit](const QVariant& value) { edit([&] { state->branch = value.toString(); }); };
                auto* branch = new TabroSelect(params);
                branch->setObjectName(u"partnerSandbox"_s);
                return {nameBox, branch, tabroPlainLabel(t.sandboxNote(), 12, 400, theme.neutrals.muted)};
            },
            .valid = [state] { return !state->name.trimmed().isEmpty() && state->branch && !state->branch->isEmpty(); }});
    const TabroOwnerWatch<QWidget> page(context);
    const bool done = co_await page.step(dialogCall);
    if (!done)
        co_return std::nullopt;
    // The validity check demanded a name that is not blank and a branch that is set, so the branch
    // can be read here without another test.
    co_return std::pair(state->name.trimmed(), *state->branch);
}

// Gives the chosen number of days, or nothing on cancel. The mode is taken by value because the
// coroutine outlives the call that started it.
QCoro::Task<std::optional<int>> keyTermDialog(QWidget* context, QString mode) {
    const SitesTexts& t = Strings::of(context).sites();
    // The starting term has to be one of the segments below, or none of them would be shown as
    // chosen.
    const auto days = std::make_shared<int>(365);
    auto dialogCall = formDialog(
        context, FormDialogParams{.actionLabel = t.issue(),
                                  .actionKey = u"issueKey"_s,
                                  .title = t.newKeyTitle(mode),
                                  .body = [days, &t](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                                      const TabroTheme& theme = TabroTheme::of(dialog);
                                      std::vector<TabroSegment> terms;
                                      // Each number is at once the segment's value, the argument
                                      // of its label and part of its key, so 90 gives "term-90"
                                      // and comes back as 90 days.
                                      for (int term : {90, 180, 365})
                                          terms.push_back({.value = term,
                                                           .label = t.keyTerm(term),
                                                           .key = u"term-"_s + QString::number(term)});
                                      auto* choice = new TabroSegmented(
                                          {.segments = terms,
                                           .selected = *days,
                                           .onChanged = [days, edit](const QVariant& value) {
                                               edit([&] { *days = value.toInt(); });
                                           }});
                                      choice->setObjectName(u"keyTerm"_s);
                                      return {tabroPlainLabel(t.keyLasts(), 13, 500, theme.neutrals.muted), choice,
                                              tabroPlainLabel(t.keyRenew(), 12, 400, theme.neutrals.muted)};
                                  }});
    const TabroOwnerWatch<QWidget> page(context);
    const bool done = co_await page.step(dialogCall);
    if (!done)
        co_return std::nullopt;
    co_return *days;
}

// One connection's card: its head and keys made again for every new record, the hub block and
// the activity section kept, so that they hold their state over the tab's reloads.
class PartnerSiteCard : public QWidget {
public:
    // The parameter is moved into _record first, so everything below reads _record. The plain tab
    // pointer in the reload callbacks relies on the tab deleting its cards.
    PartnerSiteCard(PartnerSitesTab* tab, BusinessController& c, bool hub, bool manage, PartnerConnection record)
        : _tab(tab), _hub(hub), _manage(manage), _record(std::move(record)) {
        // Built without a parent and handed to the panel at the end, which takes it as its child.
        auto* inner = new QWidget;
        auto* body = column(inner, 10);
        _head = new QWidget(inner);
        column(_head, 8);
        body->addWidget(_head);
        if (hub) {
            // Made here once and not in _fill(), so a reload doesn't discard what the user has
            // entered in it. Later records reach it through setRecord().
            _hubBlock = new HubConnectionSettings(c, _record, [tab] { return tab->reload(); }, inner);
            _hubBlock->setObjectName(u"hubSettings-"_s + _record.id);
            body->addWidget(_hubBlock);
            body->addWidget(new TabroDivider(Qt::Horizontal, inner));
        }
        _keys = new QWidget(inner);
        column(_keys, 4);
        body->addWidget(_keys);
        body->addWidget(new TabroDivider(Qt::Horizontal, inner));
        _activity = new PartnerSiteActivity(c, hub, _record, [tab] { return tab->reload(); }, inner);
        body->addWidget(_activity);
        auto* outer = column(this, 0);
        auto* panel = new TabroPanel({.child = inner}, this);
        outer->addWidget(panel);
        setObjectName(u"partnerSite-"_s + _record.id);
        // Comes last because it fills _head and _keys through the layouts they were given above.
        _fill();
    }
    void setRecord(PartnerConnection record) {
        // A reload that brings the same record (a change of language reads the list again)
        // keeps the card as it stands: its texts are bound and re-word themselves.
        if (record == _record)
            return;
        _record = std::move(record);
        // Only a hub's card has this block; for a site the pointer stays null.
        if (_hubBlock)
            _hubBlock->setRecord(_record);
        _activity->setRecord(_record);
        _fill();
    }
    // The switch shows the stored status again (a change was refused); the rest stays.
    void showStored() {
        // The title is taken from the label as it stands, so it stays in the present language. The
        // handler is the one _fill() stored. A reader who may not manage has no switch, and the
        // pointer is null.
        if (_toggle)
            _toggle->setParams({.title = _toggle->titleLabel()->text(), .value = _record.accepting(), .onChanged = _accept});
    }

private:
    // Made for each record; the texts are bound, so a change of language re-words them in place.
    void _fill() {
        // Empties the head and the keys and builds them from _record. It may run any number of
        // times, as the two holder widgets and their layouts stay.
        BoundTexts& texts = boundTexts(this);
        const bool hubWords = _hub;
        const QString id = _record.id;
        // Direct children only: deleting a widget deletes all below it, and a list that reached
        // deeper would then hold pointers to widgets already gone.
        for (QWidget* old : _head->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            delete old;
        for (QWidget* old : _keys->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            delete old;
        QLayout* head = _head->layout();
        auto* top = new QWidget(_head);
        auto* line = new QHBoxLayout(top);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(10);
        QLabel* name = inkedLabel(top, {}, 18, QFont::Bold, LabelInk::text, u"partnerSiteName-"_s + id);
        // The connection's name is data and not a translated text, so it is set once and not
        // bound.
        name->setText(_record.name);
        line->addWidget(name);
        auto* chip = new TabroChip({}, _record.accepting() ? TabroStatus::success : TabroStatus::neutral, top);
        chip->setObjectName(u"partnerSiteState-"_s + id);
        texts.text(chip, [accepting = _record.accepting()](const Strings& s) {
            return accepting ? s.sites().acceptsOrders() : s.sites().notAccepting();
        });
        line->addWidget(chip);
        line->addStretch(1);
        head->addWidget(top);
        QLabel* sandbox = inkedLabel(_head, {}, 12, QFont::Normal, LabelInk::muted, u"partnerSandbox-"_s + id);
        texts.text(sandbox, [name = _record.sandboxRestaurantName.value_or(QString())](const Strings& s) {
            return s.sites().sandbox(name);
        });
        head->addWidget(sandbox);
        if (_manage) {
            // The handlers hold a guarded pointer, so a press that arrives after the tab has gone
            // does nothing.
            const QPointer<PartnerSitesTab> tab(_tab);
            // Kept in a field because showStored() has to pass the same handler again when it
            // resets the switch.
            _accept = [tab, id](bool on) {
                if (tab)
                    tab->setAccepting(id, on);
            };
            auto* toggle = new TabroSwitchRow({.title = ConnectionTexts(Strings::of(this).sites(), hubWords).acceptSwitch(),
                                               .value = _record.accepting(),
                                               .onChanged = _accept},
                                              _head);
            _toggle = toggle;
            toggle->setObjectName(u"partnerActive-"_s + id);
            // The title given at construction is only the first wording; the binding on the label
            // takes it over for later languages.
            texts.text(toggle->titleLabel(), [hubWords](const Strings& s) {
                return ConnectionTexts(s.sites(), hubWords).acceptSwitch();
            });
            head->addWidget(toggle);
        }
        head->addWidget(new TabroDivider(Qt::Horizontal, _head));

        QLayout* keys = _keys->layout();
        QLabel* heading = inkedLabel(_keys, {}, 15, QFont::DemiBold, LabelInk::text);
        texts.text(heading, [](const Strings& s) { return s.sites().keys(); });
        keys->addWidget(heading);
        if (_record.keys.isEmpty()) {
            QLabel* none = inkedLabel(_keys, {}, 13, QFont::Normal, LabelInk::muted, u"partnerNoKeys-"_s + id);
            texts.text(none, [hubWords](const Strings& s) { return ConnectionTexts(s.sites(), hubWords).noKeys(); });
            none->setWordWrap(true);
            keys->addWidget(none);
        }
        for (const PartnerKey& key : _record.keys) {
            std::function<void()> revoke;
            // For other keys, and for users who may not manage, the function stays empty, which is
            // how KeyRow knows to leave out the button.
            if (_manage && key.state == u"ACTIVE") {
                const QPointer<PartnerSitesTab> tab(_tab);
                const QString keyId = key.id;
                revoke = [tab, id, keyId] {
                    if (tab)
                        tab->revoke(id, keyId);
                };
            }
            keys->addWidget(new KeyRow(key, texts, std::move(revoke)));
        }
        if (_manage) {
            auto* buttons = new QWidget(_keys);
            auto* row = new QHBoxLayout(buttons);
            row->setContentsMargins(0, 4, 0, 0);
            row->setSpacing(8);
            const QPointer<PartnerSitesTab> tab(_tab);
            // The mode is captured by copy in the action because the loop variable refers into a
            // temporary list that ends with the loop.
            for (const QString& mode : {u"TEST"_s, u"LIVE"_s}) {
                auto* issue = new TabroButton({.action =
                                                   [tab, id, mode] {
                                                       if (tab)
                                                           tab->issue(id, mode);
                                                   },
                                               .kind = TabroButtonKind::secondary,
                                               .compact = true,
                                               .key = (mode == u"LIVE" ? u"issueLive-"_s : u"issueTest-"_s) + id},
                                              buttons);
                texts.text(issue, [live = mode == u"LIVE"](const Strings& s) {
                    return live ? s.sites().issueLive() : s.sites().issueTest();
                });
                row->addWidget(issue);
            }
            row->addStretch(1);
            keys->addWidget(buttons);
        }
    }

    PartnerSitesTab* _tab;
    bool _hub;
    bool _manage;
    PartnerConnection _record;
    QWidget* _head;
    QWidget* _keys;
    HubConnectionSettings* _hubBlock = nullptr;
    PartnerSiteActivity* _activity = nullptr;
    // Guarded because _fill() deletes the old switch together with the rest of the head.
    QPointer<TabroSwitchRow> _toggle;
    std::function<void(bool)> _accept;
};

PartnerSitesTab::PartnerSitesTab(BusinessController& controller, bool hub, QWidget* parent)
    : AppScreen(controller, parent), _hub(hub), _manage(IntegrationsApi::canManageIntegrations(controller)) {
    setObjectName(hub ? u"hubTab"_s : u"ownSiteTab"_s);
    auto* page = new QWidget;
    auto* outer = column(page, 0);
    // At most 880 wide, centred: the spare width goes to both sides.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(page);
    content->setMaximumWidth(880);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The middle outweighs the sides 1000 to 1, so it takes nearly all the width until its maximum
    // stops it. In a page 1200 wide the content gets 880 and the other 320 is split into 160 on
    // each side.
    row->addStretch(1);
    row->addWidget(content, 1000);
    row->addStretch(1);
    outer->addLayout(row);
    auto* body = column(content, 12);
    BoundTexts& texts = boundTexts(this);
    QLabel* note = inkedLabel(content, {}, 14, QFont::Normal, LabelInk::text, u"partnerSitesNote"_s);
    note->setWordWrap(true);
    texts.text(note, [hub](const Strings& s) { return ConnectionTexts(s.sites(), hub).note(); });
    body->addWidget(note);
    // Without the right to manage the button is not made at all; the cards get the same flag and
    // leave out their switch and key buttons.
    if (_manage) {
        auto* newButton = new TabroButton({.action = [this] { create(); },
                                .glyph = TabroIcon::named(u"add"),
                                .kind = TabroButtonKind::secondary,
                                .key = u"newPartnerSite"_s},
                               content);
        texts.text(newButton, [hub](const Strings& s) { return ConnectionTexts(s.sites(), hub).newButton(); });
        body->addWidget(newButton, 0, Qt::AlignLeft);
    }
    _progress = integrations::loadingLine(u"partnerSitesLoading"_s);
    body->addWidget(_progress);
    _empty = inkedLabel(content, {}, 14, QFont::Normal, LabelInk::muted, u"noPartnerSites"_s);
    texts.text(_empty, [hub](const Strings& s) { return ConnectionTexts(s.sites(), hub).empty(); });
    body->addWidget(_empty);
    auto* cards = new QWidget(content);
    _cardsColumn = column(cards, 12);
    body->addWidget(cards);
    outer->addStretch(1);
    integrations::scrollingTab(this, page, u"partnerSitesList"_s, [this] { _load(); });
    // The list is read again after a change of language. Records that come back unchanged leave
    // their cards as they are.
    new ReloadOnLanguage(this, controller.language(), [this] { _load(); });
    // Before the first answer this only shows the loading line and hides the text for an empty
    // list.
    _build();
    _load();
}

QString PartnerSitesTab::_base() const {
    return _hub ? IntegrationsApi::hubBase : IntegrationsApi::partnerBase;
}

// Starts a read without waiting for it. A QCoro task begins running when it is called, and letting
// go of the returned object does not stop it.
void PartnerSitesTab::_load() {
    auto loadCall = reload();
    Q_UNUSED(loadCall);
}

// Returned as a task so that the flows below, and the cards' own blocks, can wait until the new
// list is on screen.
QCoro::Task<void> PartnerSitesTab::reload() {
    // Loads may overlap: the newest answer replaces the list.
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString base = _base();
        // The lambda holds copies of the controller pointer and the base, so it doesn't depend on
        // the tab's fields while the call runs.
        auto listCall = guard(this, [c, base] { return IntegrationsApi(*c).partnerConnections(base); });
        std::optional<QList<PartnerConnection>> list = co_await ticket.step(listCall);
        // A failed read leaves _list and the cards as they were.
        if (!list)
            co_return;
        _list = std::move(*list);
        _build();
    });
}

// Gives a copy, so the caller can keep the record across waits although a reload may replace _list
// in the meantime. Nothing is returned before the first load or for an unknown id.
std::optional<PartnerConnection> PartnerSitesTab::_find(const QString& id) const {
    if (_list)
        for (const PartnerConnection& c : *_list)
            if (c.id == id)
                return c;
    return std::nullopt;
}

// Brings the cards in line with _list: known ids keep their card, new ids get one, and cards whose
// id has gone are deleted.
void PartnerSitesTab::_build() {
    _progress->setVisible(!_list);
    _empty->setVisible(_list && _list->isEmpty());
    if (!_list)
        return;
    QHash<QString, PartnerSiteCard*> kept;
    for (const PartnerConnection& record : *_list) {
        // take() also removes the entry, so what is left in _cards after the loop is what the list
        // no longer holds. With cards A and B and a new list of B and C, B is reused, C is made
        // and A is left over to be deleted.
        PartnerSiteCard* card = _cards.take(record.id);
        if (card)
            card->setRecord(record);
        else
            card = new PartnerSiteCard(this, controller(), _hub, _manage, record);
        // Taking each card out and adding it at the end puts the column into the list's order,
        // even when a kept card has changed its place.
        _cardsColumn->removeWidget(card);
        _cardsColumn->addWidget(card);
        kept.insert(record.id, card);
    }
    for (PartnerSiteCard* gone : std::as_const(_cards))
        delete gone;
    // Has to follow the deletion, which still needs the old entries.
    _cards = kept;
}

// Works from its arguments alone, since the tab may have gone by the time it runs. The tab is the
// dialog's parent only while its flow is still the newest; otherwise the window is.
QCoro::Task<void> PartnerSitesTab::_showOnce(TabroCallTicket& ticket, QPointer<QWidget> tab, QPointer<QWidget> window,
                                             QString name, SitesText body, SitesText title, QString value) {
    QWidget* over = ticket.newest() && tab ? tab.data() : window.data();
    // With the window gone as well there is nowhere left to show the value.
    if (!over)
        co_return;
    auto onceCall = showOnce(over, std::move(name), std::move(body), std::move(title), std::move(value));
    co_await ticket.through(onceCall);
}

void PartnerSitesTab::create() {
    calls().run(u"create"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto askCall = newConnectionDialog(this, controller(), _hub);
        // Cancelling ends the flow before anything has been sent.
        const std::optional<std::pair<QString, QString>> asked = co_await ticket.step(askCall);
        if (!asked)
            co_return;
        // What is needed after the server's answer is copied or guarded here, because the tab's
        // own fields may not be read then unless ticket.newest() is true.
        BusinessController* c = &controller();
        const QString base = _base();
        const bool hub = _hub;
        const QPointer<QWidget> tab(this);
        const QPointer<QWidget> window(this->window());
        // The secret comes once: it is shown whatever became of the tab meanwhile.
        auto createCall = IntegrationsApi(*c).createPartnerConnection(asked->first, asked->second, base);
        std::optional<NewPartnerConnection> made;
        try {
            made = co_await ticket.through(createCall);
        } catch (const TabroFlowEnded&) {
            // Passed on first, so that the end of the flow isn't mistaken for a failed call by the
            // catch-all.
            throw;
        } catch (...) {
            // The message needs a living tab to appear on; without one the failure ends the flow
            // silently.
            if (ticket.newest())
                showError(this, std::current_exception());
            co_return;
        }
        // The list is read before the dialog opens, so the new card already stands behind it.
        // _showOnce() checks the tab again, as it may go during this read.
        if (ticket.newest()) {
            auto reloadCall = reload();
            co_await ticket.through(reloadCall);
        }
        // The connection exists either way; with no secret in the answer there is just no dialog
        // to open.
        if (!made->webhookSecret)
            co_return;
        auto onceCall = _showOnce(
            ticket, tab, window, u"webhookSecretOnce"_s, [hub](const SitesTexts& s) { return ConnectionTexts(s, hub).secretFor(); },
            [](const SitesTexts& s) { return s.webhookSecretTitle(); }, *made->webhookSecret);
        co_await ticket.through(onceCall);
    });
}

// The call key is the same for all cards and both modes, so a later issue replaces an earlier one
// as the newest. The earlier flow still shows the key it was given, over the window.
void PartnerSitesTab::issue(const QString& connectionId, const QString& mode) {
    calls().run(u"issue"_s, [this, connectionId, mode](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto termCall = keyTermDialog(this, mode);
        // No term chosen means the dialog was cancelled, and no key is requested.
        const std::optional<int> days = co_await ticket.step(termCall);
        if (!days)
            co_return;
        BusinessController* c = &controller();
        const QString base = _base();
        const bool hub = _hub;
        const QPointer<QWidget> tab(this);
        const QPointer<QWidget> window(this->window());
        // The key comes once: it is shown whatever became of the tab meanwhile.
        auto issueCall = IntegrationsApi(*c).issuePartnerKey(connectionId, mode, *days, base);
        std::optional<QString> key;
        try {
            key = co_await ticket.through(issueCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            if (ticket.newest())
                showError(this, std::current_exception());
            co_return;
        }
        // As in create(), the card gets its new row before the dialog covers the tab. A flow that
        // is no longer the newest skips this and goes straight to showing the key.
        if (ticket.newest()) {
            auto reloadCall = reload();
            co_await ticket.through(reloadCall);
        }
        // Picks the body text only: a live key has hub or site wording, a test key one text for
        // both. The dialog's title comes from the mode itself.
        const bool live = mode == u"LIVE";
        auto onceCall = _showOnce(
            ticket, tab, window, u"keyOnce"_s,
            [hub, live](const SitesTexts& s) { return live ? ConnectionTexts(s, hub).liveKeyText() : s.testKeyOnce(); },
            [mode](const SitesTexts& s) { return s.keyMode(mode); }, *key);
        co_await ticket.through(onceCall);
    });
}

// Asks for a reason before the call and sends it along; a cancelled dialog leaves the key as it
// is.
void PartnerSitesTab::revoke(const QString& connectionId, const QString& keyId) {
    const std::optional<PartnerConnection> record = _find(connectionId);
    if (!record)
        return;
    QString prefix;
    // Looked up before the flow starts, while the record is at hand; the prefix tells the user in
    // the dialog's title which key is meant. If the key isn't in the record, it stays empty.
    for (const PartnerKey& k : record->keys)
        if (k.id == keyId)
            prefix = k.prefix;
    calls().run(u"revoke"_s, [this, connectionId, keyId, prefix](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SitesTexts& t = Strings::of(this).sites();
        auto reasonCall = askReason(this, {.title = t.revokeTitle(prefix), .note = ConnectionTexts(t, _hub).revokeNote()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        const QString base = _base();
        const QString why = *reason;
        auto revokeCall = guard(this, [c, connectionId, keyId, why, base] {
            return IntegrationsApi(*c).revokePartnerKey(connectionId, keyId, why, base);
        });
        const bool done = co_await ticket.step(revokeCall);
        if (!done)
            co_return;
        // Said as soon as the server has confirmed, without waiting for the list. The reload then
        // remakes the key's row in its new state, with no revoke button.
        showInfo(this, Strings::of(this).sites().keyRevoked());
        auto reloadCall = reload();
        co_await ticket.step(reloadCall);
    });
}

// The switch has already moved when this is called, so a refused change has to be undone on the
// card, while an accepted one is confirmed by the reload.
void PartnerSitesTab::setAccepting(const QString& connectionId, bool on) {
    const std::optional<PartnerConnection> record = _find(connectionId);
    if (!record)
        return;
    // The connection's id is part of the key, so switching two cards one after the other runs two
    // separate calls. A second press on the same card replaces the first.
    calls().run(u"pause-"_s + connectionId, [this, record, on](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString base = _base();
        const PartnerConnection r = *record;
        // Only the status is filled in: on gives "ACTIVE", off gives "PAUSED".
        const PartnerConnectionChange change{.status = on ? u"ACTIVE"_s : u"PAUSED"_s};
        auto updateCall = guard(this, [c, r, change, base] { return IntegrationsApi(*c).updatePartnerConnection(r, change, base); });
        const bool done = co_await ticket.step(updateCall);
        if (!done) {
            // The switch shows the stored status again.
            if (PartnerSiteCard* card = _cards.value(r.id))
                card->showStored();
            co_return;
        }
        // The changed record makes the card fill its head again, so the chip and the switch both
        // show the status the server now holds.
        auto reloadCall = reload();
        co_await ticket.step(reloadCall);
    });
}

#include "moc_partner_sites_tab.cpp"

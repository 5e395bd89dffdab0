/*
 * Edits the lowest food score at which guests are invited to review on maps, with the map card
 * links of the network and of its branches. _load reads the settings and _fillFrom puts them into
 * the widgets; save collects them through _body, sends them whole and hands the answer to
 * _fillFrom again, so the page ends up showing what the server returned. _settings stays none
 * until the first answer, and save does nothing before that. apply brings the score choice, the
 * error line and the save button up to date and runs after edits, fills and each change of the
 * running calls.
 */
#include "ui/ratings/review_invite_tab.h"

#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/guests/guest_care_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
// Keys of the two calls; the second is also what save and apply ask about to see whether a save is
// running.
const QString kLoad = u"inviteSettings"_s;
const QString kSave = u"inviteSave"_s;

} // namespace

// Blank or whitespace-only text becomes none, meaning no link, rather than an empty string; other
// text loses its outer blanks before it is checked and sent.
std::optional<QString> inviteLink(const QString& typed) {
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// None passes, so a link can be removed by emptying its field. Otherwise the text must parse
// strictly and have a web scheme and a host: an address typed without its scheme is refused, and
// so is a scheme with nothing after it.
bool inviteLinkValid(const std::optional<QString>& link) {
    if (!link)
        return true;
    const QUrl url(*link, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") && !url.host().isEmpty();
}

ReviewInviteTab::ReviewInviteTab(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"reviewInviteTab"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);
    // Page 0 of the stack, shown until _fillFrom switches to page 1, the form added at the end.
    // The order of the two addWidget calls matters, as the switch goes by index.
    _loading = new PageLoading(this);
    _stack->addWidget(_loading);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"reviewInvitePage"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QWidget;
    auto* centre = new QHBoxLayout(outer);
    centre->setContentsMargins(pagePadding(this));
    auto* body = new QWidget(outer);
    body->setMaximumWidth(760);
    centre->addWidget(body, 1, Qt::AlignTop);
    centre->addStretch(0);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(0);

    BoundTexts& texts = boundTexts(this);
    column->addWidget(texts.text(_styles.make(body, 22, QFont::DemiBold, TabroLabelStyles::Tone::text, u"reviewInviteTitle"_s),
                                 &SettingsTexts::mapReviews));
    column->addSpacing(8);
    column->addWidget(texts.text(_styles.make(body, 14, QFont::Normal, TabroLabelStyles::Tone::muted, u"reviewInviteIntro"_s),
                                 &SettingsTexts::mapReviewsIntro));
    column->addSpacing(20);

    auto* whenBox = new QWidget(body);
    auto* whenColumn = new QVBoxLayout(whenBox);
    whenColumn->setContentsMargins(0, 0, 0, 0);
    whenColumn->setSpacing(8);
    whenColumn->addWidget(
        texts.text(_styles.make(whenBox, 13, QFont::Medium, TabroLabelStyles::Tone::muted), &SettingsTexts::foodScore));
    // Has no segments yet; apply supplies them with the labels of the current language.
    _score = new TabroSegmented({}, whenBox);
    _score->setObjectName(u"inviteMinFood"_s);
    whenColumn->addWidget(_score, 0, Qt::AlignLeft);
    column->addWidget(texts.text(new TabroPanel({.title = u" "_s, .child = whenBox}, body), &SettingsTexts::whenToInvite));
    column->addSpacing(16);

    auto* networkBox = new QWidget(body);
    auto* networkColumn = new QVBoxLayout(networkBox);
    networkColumn->setContentsMargins(0, 0, 0, 0);
    networkColumn->setSpacing(0);
    networkColumn->addWidget(texts.text(_styles.make(networkBox, 13, QFont::Normal, TabroLabelStyles::Tone::muted),
                                        &SettingsTexts::forBranchesWithoutLink));
    networkColumn->addSpacing(12);
    // These fields are made before _error exists. Their edit handler reaches it through this and
    // runs only when the user types, by which time the constructor is done.
    _networkGis = _linkField(u"inviteGis"_s);
    networkColumn->addWidget(texts.text(new LabeledField(u" "_s, _networkGis, networkBox), &SettingsTexts::gisCard));
    networkColumn->addSpacing(14);
    _networkGoogle = _linkField(u"inviteGoogle"_s);
    networkColumn->addWidget(texts.text(new LabeledField(u" "_s, _networkGoogle, networkBox), &SettingsTexts::googleCard));
    column->addWidget(texts.text(new TabroPanel({.title = u" "_s, .child = networkBox}, body), &SettingsTexts::networkLinks));
    column->addSpacing(16);

    auto* branchBox = new QWidget(body);
    // Left empty here: the branches are known only from the answer, and _fillFrom lays out their
    // blocks in this column.
    _branchColumn = new QVBoxLayout(branchBox);
    _branchColumn->setContentsMargins(0, 0, 0, 0);
    _branchColumn->setSpacing(0);
    column->addWidget(texts.text(new TabroPanel({.title = u" "_s, .child = branchBox}, body), &SettingsTexts::branchLinks));

    _error = _styles.make(body, 13, QFont::Normal, TabroLabelStyles::Tone::problem, u"inviteError"_s);
    column->addSpacing(12);
    column->addWidget(_error);
    // Decided once, when the page is built: without the right there is no save button and _save
    // stays null, which apply checks, and a line saying who may edit takes its place.
    if (_canManage()) {
        column->addSpacing(4);
        _save = texts.text(new TabroButton({.kind = TabroButtonKind::main, .key = u"inviteSave"_s}, body), &TabroStrings::save);
        column->addWidget(_save, 0, Qt::AlignRight);
    } else {
        column->addWidget(texts.text(_styles.make(body, 13, QFont::Normal, TabroLabelStyles::Tone::muted, u"inviteViewOnly"_s),
                                     &SettingsTexts::ownerAndMarketing));
    }
    column->addStretch(1);
    // Set after the layouts are in place, as QScrollArea requires; the scroll area owns the widget
    // from here on.
    scroll->setWidget(outer);
    _stack->addWidget(scroll);

    // Connected before _load, so the start and the end of each call reach apply; this is how the
    // save button learns that a save began or finished.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    retranslate();
    restyle();
    apply();
    _load();
}

// Asked anew at each use: for the fields as they are made, in apply and again in save.
bool ReviewInviteTab::_canManage() const {
    return RightsTable::allowsAction(controller(), u"reviewInvite/manage"_s);
}

QLineEdit* ReviewInviteTab::_linkField(const QString& key) {
    auto* field = new QLineEdit;
    field->setObjectName(key);
    field->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    // Without the right the links can be read but not edited.
    field->setEnabled(_canManage());
    boundTexts(this).placeholder(field, &SettingsTexts::cardLink);
    // textEdited comes from typing and not from setText, so filling the fields from an answer does
    // not run this. The first edit after a refusal takes the message away; the links are checked
    // again at the next save.
    connect(field, &QLineEdit::textEdited, this, [this] { _error->clear(), apply(); });
    return field;
}

void ReviewInviteTab::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto settingsCall = guard(this, [c] { return GuestCareApi(*c).reviewInviteSettings(); });
        const std::optional<ReviewInviteSettings> settings = co_await ticket.step(settingsCall);
        // Without an answer the form is not shown and _settings stays none, so nothing can be
        // saved over settings that were never read.
        if (!settings)
            co_return;
        _fillFrom(*settings);
    });
}

// Used for the first load and after a save. Blocks of branches still listed are reused with their
// widgets, so only their texts change. With A, B and C on the page and an answer of C, A, D, the
// blocks of C and A are kept, D gets a new one and B is deleted.
void ReviewInviteTab::_fillFrom(const ReviewInviteSettings& settings) {
    _settings = settings;
    _minFood = settings.minFood;
    _networkGis->setText(settings.gisUrl.value_or(QString()));
    _networkGoogle->setText(settings.googleUrl.value_or(QString()));
    // The branches the answer lists, in its order; a branch it no longer lists leaves the page
    // and is not sent again.
    std::vector<Pair> kept;
    for (const ReviewInviteBranch& branch : settings.branches) {
        auto found = std::find_if(_branches.begin(), _branches.end(),
                                  [&](const Pair& pair) { return pair.restaurantId == branch.restaurantId; });
        Pair pair;
        if (found != _branches.end()) {
            // Pair holds pointers, so the copy refers to the same widgets. Erasing the old entry
            // leaves in _branches just those the answer did not list, and these are deleted below.
            pair = *found;
            _branches.erase(found);
        } else {
            pair.restaurantId = branch.restaurantId;
            pair.block = new QWidget;
            // The branch's id in the object names tells apart the blocks and fields of different
            // branches.
            pair.block->setObjectName(u"inviteBranch-"_s + branch.restaurantId);
            auto* lines = new QVBoxLayout(pair.block);
            lines->setContentsMargins(0, 0, 0, 0);
            lines->setSpacing(0);
            // Not in the kept styles: a branch's block goes when an answer no longer lists it.
            pair.heading = tabroMakeLabel(pair.block, QString());
            pair.heading->setTextFormat(Qt::PlainText);
            inkLabel(pair.heading, 15, QFont::DemiBold, LabelInk::text);
            lines->addWidget(pair.heading);
            lines->addSpacing(8);
            pair.gis = _linkField(u"inviteGis-"_s + branch.restaurantId);
            lines->addWidget(boundTexts(this).text(new LabeledField(QString(), pair.gis, pair.block), &SettingsTexts::gisCard));
            lines->addSpacing(14);
            pair.google = _linkField(u"inviteGoogle-"_s + branch.restaurantId);
            lines->addWidget(
                boundTexts(this).text(new LabeledField(QString(), pair.google, pair.block), &SettingsTexts::googleCard));
        }
        // Set for reused blocks as well, since the name, the city or the links may differ from the
        // previous answer.
        pair.heading->setText(branch.name + u" · "_s + branch.cityName);
        pair.gis->setText(branch.gisUrl.value_or(QString()));
        pair.google->setText(branch.googleUrl.value_or(QString()));
        kept.push_back(pair);
    }
    // Deleting the block takes its heading and both fields with it, as they are its children.
    for (const Pair& gone : _branches)
        delete gone.block;
    _branches = std::move(kept);
    // Deleting a taken layout item does not delete the widget it held, so the kept blocks live on
    // and are added again below in the answer's order.
    while (_branchColumn->count() > 0)
        delete _branchColumn->takeAt(0);
    for (size_t i = 0; i < _branches.size(); ++i) {
        if (i > 0) {
            _branchColumn->addSpacing(16);
            _branchColumn->addWidget(new TabroDivider(Qt::Horizontal));
            _branchColumn->addSpacing(16);
        }
        _branchColumn->addWidget(_branches[i].block);
    }
    _stack->setCurrentIndex(1);
    apply();
}

// Collects the form into settings to send, or gives none when a link is refused. Each field is
// read before deciding, so the focus goes to the first wrong one in page order: the network's two
// links, then each branch's two.
std::optional<ReviewInviteSettings> ReviewInviteTab::_body() {
    QList<QLineEdit*> wrong;
    const auto link = [&](QLineEdit* field) {
        const std::optional<QString> value = inviteLink(field->text());
        if (!inviteLinkValid(value))
            wrong.append(field);
        return value;
    };
    // Members in braces are evaluated from left to right, which makes the order of the wrong
    // fields follow the page.
    ReviewInviteSettings body{.minFood = _minFood, .gisUrl = link(_networkGis), .googleUrl = link(_networkGoogle)};
    // A branch is sent with its id and links alone; its name and city are for display and come
    // from the answer.
    for (const Pair& pair : _branches)
        body.branches.append(
            ReviewInviteBranch{.restaurantId = pair.restaurantId, .gisUrl = link(pair.gis), .googleUrl = link(pair.google)});
    if (!wrong.isEmpty()) {
        _error->setText(Strings::of(this).settings().linkNotValid());
        wrong.first()->setFocus();
        // Makes the error line visible, since setting its text does not.
        apply();
        return std::nullopt;
    }
    return body;
}

void ReviewInviteTab::save() {
    // The button is not the only barrier: the right, a first answer and no save under way are
    // checked here too.
    if (!_canManage() || !_settings || calls().busy(kSave))
        return;
    const std::optional<ReviewInviteSettings> body = _body();
    if (!body)
        return;
    // The call keeps its own copy of the settings, so typing while it runs does not change what is
    // sent.
    calls().run(kSave, [this, body = *body](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto saveCall = guard(this, [c, body] { return GuestCareApi(*c).saveReviewInviteSettings(body); });
        const std::optional<ReviewInviteSettings> saved = co_await ticket.step(saveCall);
        // After a failed save the fields keep what was typed, so the user can try again.
        if (!saved)
            co_return;
        _fillFrom(*saved);
        showInfo(this, Strings::of(this).settings().saved());
    });
}

void ReviewInviteTab::retranslate() {
    // A shown refusal of the links is worded again; the rest is bound where it is made.
    if (!_error->text().isEmpty())
        _error->setText(Strings::of(this).settings().linkNotValid());
    apply();
}

void ReviewInviteTab::restyle() {
    _styles.restyle(theme());
}

void ReviewInviteTab::apply() {
    const SettingsTexts& s = Strings::of(this).settings();
    const bool manage = _canManage();
    // The stored value is the lowest score that invites: 5 for five alone, 4 for four and five.
    // Params are set whole each time, which also renews the labels after a change of language.
    _score->setParams({.segments = {{.value = 5, .label = s.onlyFive(), .key = u"inviteMinFood-5"_s},
                                    {.value = 4, .label = s.fourAndFive(), .key = u"inviteMinFood-4"_s}},
                       .selected = _minFood,
                       .onChanged = [this, manage](const QVariant& value) {
                           // Without the right a tap changes nothing and _minFood keeps the value
                           // from the answer.
                           if (!manage)
                               return;
                           // Kept on the page until save sends it; apply then marks the new
                           // choice.
                           _minFood = value.toInt();
                           apply();
                       }});
    _error->setVisible(!_error->text().isEmpty());
    // While a save runs the button has an empty action; the calls' changed signal brings apply
    // back here to restore it.
    if (_save)
        _save->setAction(calls().busy(kSave) ? std::function<void()>() : std::function<void()>([this] { save(); }));
}

#include "moc_review_invite_tab.cpp"

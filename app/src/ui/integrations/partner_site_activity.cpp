/*
 * Builds the webhook and request-log section of a connection card and runs its calls. The
 * constructor makes the widgets once; after that _apply() pushes the present state into them, and
 * _fillRows() turns the last answer into painted rows. The coroutines run under keyed calls,
 * change _requests, _testing or _lastTest after their awaits and then call _apply() again. Saving
 * an address and issuing a secret end with the owner's _reload, which hands a changed record back
 * through setRecord().
 */
#include "ui/integrations/partner_site_activity.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/integrations/integration_words.h"
#include "ui/integrations/partner_sites_tab.h"
#include "ui/integrations/tab_page.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each kind of call has a key of its own, so a newer read of the log replaces an older read
// without touching a save, a test or a new secret under way.
const QString kRequests = u"requests"_s;
const QString kSave = u"save"_s;
const QString kTest = u"test"_s;
const QString kSecret = u"secret"_s;
// Both numbers are used by measureRow() and by paintRow(); the two must go on deriving the same
// geometry from them.
constexpr int kPad = 10;
constexpr int kTimeColumn = 120;

// Made on first use rather than at static initialisation, and held by a pointer that is not
// deleted, so no font is destroyed while the process exits. Measuring and painting share the one
// object.
const QFont& timeFont() {
    static const QFont* font = new QFont(tabroKitFont(13));
    return *font;
}
const QFont& textFont() {
    static const QFont* font = new QFont(tabroKitFont(14, 500));
    return *font;
}
const QFont& metaFont() {
    static const QFont* font = new QFont(tabroKitFont(12));
    return *font;
}

} // namespace

bool webhookAddressOk(const QString& typed) {
    const QString text = typed.trimmed();
    // Must come before the parse: an empty QUrl is not valid, so the empty address that turns
    // notifications off would be refused below.
    if (text.isEmpty())
        return true;
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty();
}

// Resolves every text in the given language up front, so painting a row needs no lookups. A
// request without a time gets an empty string, and a missing key kind is passed on as an empty
// one.
PartnerRequestRow partnerRequestRow(const PartnerRequest& request, const SitesTexts& t) {
    PartnerRequestRow row{.key = u"request-"_s + request.id,
                          .id = request.id,
                          .time = request.at ? integrations::dmyHm(request.at, t) : QString(),
                          .ok = request.ok,
                          .chip = request.ok ? t.requestDone() : t.requestError(),
                          .text = request.text,
                          .meta = t.requestMeta(request.keyKind.value_or(QString()), request.durationMs)};
    // Joins the texts the row paints, so that a change in one of them also changes the key
    // measureKey() gives for the row's height.
    row.measure = row.time + u'|' + row.chip + u'|' + row.text + u'|' + row.meta;
    return row;
}

// ---- the rows

PartnerRequestRows::PartnerRequestRows(QWidget* parent) : TabroKeyedRows([](const QString&) {}, parent) {}

// Works out the height that paintRow() will fill, with the same fonts, gaps and widths. A change
// to one method must be made in the other, or texts are cut off or leave a gap.
int PartnerRequestRows::measureRow(int row, int width) const {
    const PartnerRequestRow& r = _rows[size_t(row)];
    const QSize chip = TabroChip::chipSize(r.chip);
    const bool wide = width >= kWide;
    // With a chip 80 wide, a row of 600 leaves the text 600 - 20 - 120 - 80 - 16 = 364, while a
    // narrow row of 400 leaves 400 - 20 = 380. The lower bound of 1 keeps the wrapping width
    // positive on a very narrow row.
    const int inner = wide ? std::max(1, width - 2 * kPad - kTimeColumn - chip.width() - 16) : std::max(1, width - 2 * kPad);
    const int lines = tabroWrappedHeight(textFont(), inner, r.text) + 2 + tabroWrappedHeight(metaFont(), inner, r.meta);
    // In the wide form the time, the texts and the chip stand side by side, so the tallest of them
    // sets the height.
    if (wide)
        return kPad + std::max({lines, chip.height(), QFontMetrics(timeFont()).height()}) + kPad;
    // In the narrow form the time and the chip share a first line, and the texts start 4 below the
    // taller of the two.
    return kPad + std::max(chip.height(), QFontMetrics(timeFont()).height()) + 4 + lines + kPad;
}

QString PartnerRequestRows::measureKey(int row) const {
    return _rows[size_t(row)].measure;
}

void PartnerRequestRows::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState&) {
    const TabroTheme& t = theme();
    const PartnerRequestRow& r = _rows[size_t(index)];
    const QSize chip = TabroChip::chipSize(r.chip);
    const StatusColors tone = t.status(r.ok ? TabroStatus::success : TabroStatus::problem);
    const bool wide = box.width() >= kWide;
    const int left = box.left() + kPad;
    int y = box.top() + kPad;
    const int timeH = QFontMetrics(timeFont()).height();
    p.save();
    int inner = 0;
    int textLeft = left;
    if (wide) {
        p.setPen(t.neutrals.muted);
        tabroPaintLine(p, QRectF(left, y, kTimeColumn - 8, timeH), timeFont(), r.time);
        // QRect::right() is the last column inside the box, hence the + 1. For a box from 0 with
        // width 600 and a chip of 80 the left edge is 599 + 1 - 10 - 80 = 510, so the chip ends at
        // 590, one padding from the edge.
        TabroChip::paintChip(p, QRectF(box.right() + 1 - kPad - chip.width(), y, chip.width(), chip.height()), r.chip, tone);
        textLeft = left + kTimeColumn;
        inner = std::max(1, box.width() - 2 * kPad - kTimeColumn - chip.width() - 16);
    } else {
        p.setPen(t.neutrals.muted);
        const int timeW = QFontMetrics(timeFont()).horizontalAdvance(r.time);
        tabroPaintLine(p, QRectF(left, y, timeW + 2, timeH), timeFont(), r.time);
        TabroChip::paintChip(p, QRectF(left + timeW + 8, y, chip.width(), chip.height()), r.chip, tone);
        // Moves the texts under the first line by the same step that measureRow() adds for the
        // narrow form.
        y += std::max(chip.height(), timeH) + 4;
        inner = std::max(1, box.width() - 2 * kPad);
    }
    const int textH = tabroWrappedHeight(textFont(), inner, r.text);
    p.setPen(t.neutrals.text);
    tabroPaintText(p, QRect(textLeft, y, inner, textH), textFont(), r.text);
    const int metaH = tabroWrappedHeight(metaFont(), inner, r.meta);
    p.setPen(t.neutrals.muted);
    tabroPaintText(p, QRect(textLeft, y + textH + 2, inner, metaH), metaFont(), r.meta);
    // The last row gets no rule, as there is nothing below to divide it from.
    if (index + 1 < count())
        tabroPaintRule(p, box.left(), box.right() + 1, box.bottom(), t.neutrals.divider);
    p.restore();
}

// The chip's word carries the outcome here, because its colour can't be spoken.
QString PartnerRequestRows::spokenRow(int row) const {
    const PartnerRequestRow& r = _rows[size_t(row)];
    return tabroSpokenRow({r.time, r.chip, r.text, r.meta});
}

// ---- the section

PartnerSiteActivity::PartnerSiteActivity(BusinessController& controller, bool hub, PartnerConnection record,
                                         Reload reload, QWidget* parent)
    : AppScreen(controller, parent), _hub(hub), _record(std::move(record)), _reload(std::move(reload)),
      _manage(IntegrationsApi::canManageIntegrations(controller)) {
    // The parameter was moved from in the initialiser list; from here on only _record holds the
    // connection's data.
    setObjectName(u"partnerActivity-"_s + _record.id);
    const QString id = _record.id;
    BoundTexts& texts = boundTexts(this);
    // Turns a ConnectionTexts method into a function of Strings, so a bound label asks for its
    // words again in each language. The flag is captured by value because the binding outlives the
    // constructor.
    const auto words = [hub](auto text) {
        return [hub, text](const Strings& s) { return (ConnectionTexts(s.sites(), hub).*text)(); };
    };
    auto* column = integrations::columnOf(this, 8);
    QLabel* title = inkedLabel(this, {}, 15, QFont::DemiBold, LabelInk::text);
    texts.text(title, words(&ConnectionTexts::notificationsTitle));
    column->addWidget(title);
    QLabel* text = inkedLabel(this, {}, 12, QFont::Normal, LabelInk::muted);
    text->setWordWrap(true);
    texts.text(text, words(&ConnectionTexts::notificationsText));
    column->addWidget(text);
    // The right to manage decides which widgets exist: the field, its error and the three buttons
    // on this side, only _urlText on the other. Code that uses them has to test _manage or the
    // pointer first.
    if (_manage) {
        QLabel* urlLabel = inkedLabel(this, {}, 13, QFont::Medium, LabelInk::muted);
        texts.text(urlLabel, words(&ConnectionTexts::urlLabel));
        column->addWidget(urlLabel);
        _url = new QLineEdit(_record.webhookUrl.value_or(QString()), this);
        texts.bind(_url, [this, urlLabel = words(&ConnectionTexts::urlLabel)](const Strings& s) {
            _url->setAccessibleName(urlLabel(s));
        });
        _url->setObjectName(u"webhookUrl-"_s + id);
        _url->setMaximumWidth(560);
        _url->setInputMethodHints(Qt::ImhUrlCharactersOnly);
        _url->setPlaceholderText(hub ? u"https://hub.example.kz/ovelka/webhook"_s : u"https://shop.example.kz/api/ovelka/webhook"_s);
        // Typing changes what canSave() and canTest() answer, so the buttons are set again on each
        // change. textChanged also fires for setText(), which setRecord() relies on. The error
        // label is made just below, before anything can edit the field.
        connect(_url, &QLineEdit::textChanged, this, [this] {
            _urlError->hide();
            _apply();
        });
        column->addWidget(_url);
        _urlError = inkedLabel(this, {}, 12, QFont::Normal, LabelInk::problem, u"webhookUrlError-"_s + id);
        texts.text(_urlError, &SitesTexts::webhookHttpsOnly);
        _urlError->hide();
        column->addWidget(_urlError);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        _save = new TabroButton({.kind = TabroButtonKind::secondary, .compact = true, .key = u"saveWebhook-"_s + id}, this);
        _testButton = new TabroButton(
            {.glyph = TabroIcon::named(u"send"), .kind = TabroButtonKind::secondary, .compact = true, .key = u"testWebhook-"_s + id},
            this);
        _rotate = new TabroButton({.kind = TabroButtonKind::secondary, .compact = true, .key = u"rotateSecret-"_s + id}, this);
        texts.text(_save, &SitesTexts::saveAddress);
        texts.text(_testButton, &SitesTexts::testNotifications);
        texts.text(_rotate, &SitesTexts::newSecret);
        buttons->addWidget(_save);
        buttons->addWidget(_testButton);
        buttons->addWidget(_rotate);
        buttons->addStretch(1);
        column->addLayout(buttons);
    } else {
        _urlText = inkedLabel(this, {}, 14, QFont::Normal, LabelInk::text, u"webhookUrlText-"_s + id);
        _urlText->setWordWrap(true);
        column->addWidget(_urlText);
    }
    // A fixed place for the test's outcome, so that _apply() can remove and add the notice without
    // working out its position in the section's column.
    _noticeBox = integrations::columnOf(new QWidget(this), 0);
    column->addWidget(_noticeBox->parentWidget());
    column->addWidget(new TabroDivider(Qt::Horizontal, this));
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    QLabel* requestsTitle = inkedLabel(this, {}, 15, QFont::DemiBold, LabelInk::text);
    texts.text(requestsTitle, words(&ConnectionTexts::requestsTitle));
    head->addWidget(requestsTitle, 1);
    _all = new TabroFilterChip({.key = u"requests-all-"_s + id}, this);
    _errors = new TabroFilterChip({.key = u"requests-errors-"_s + id}, this);
    head->addWidget(_all);
    head->addWidget(_errors);
    column->addLayout(head);
    _progress = integrations::loadingLine(u"requestsLoading-"_s + id);
    column->addWidget(_progress);
    _none = inkedLabel(this, {}, 13, QFont::Normal, LabelInk::muted, u"requestsNone-"_s + id);
    column->addWidget(_none);
    _rows = new PartnerRequestRows(this);
    _rows->setObjectName(u"requests-"_s + id);
    column->addWidget(_rows);
    // Runs before the first read so that the chips have their labels, the buttons their actions,
    // and the loading line is visible while _requests is still unset.
    _apply();
    _loadRequests();
}

QString PartnerSiteActivity::_base() const {
    return _hub ? IntegrationsApi::hubBase : IntegrationsApi::partnerBase;
}

QString PartnerSiteActivity::_saved() const {
    return _record.webhookUrl.value_or(QString());
}

// Without the field, for a reader who may not manage, this equals the saved address, so nothing
// counts as changed.
QString PartnerSiteActivity::_typed() const {
    return _url ? _url->text().trimmed() : _saved();
}

bool PartnerSiteActivity::canSave() const {
    return _manage && _typed() != _saved();
}

// The test call sends the connection's id and no address, so it is offered only while the field
// shows the stored address. An unsaved edit, an empty address or a test under way withholds it.
bool PartnerSiteActivity::canTest() const {
    return _manage && !_saved().isEmpty() && !_testing && _typed() == _saved();
}

void PartnerSiteActivity::setRecord(PartnerConnection record) {
    // Has to be compared before _record is replaced, since _saved() reads _record. When the
    // address is the same, a half-typed edit in the field survives the reload.
    const bool moved = record.webhookUrl.value_or(QString()) != _saved();
    _record = std::move(record);
    if (moved && _url)
        _url->setText(_saved());
    _apply();
}

// _requests is left as it is: _apply() marks the chosen chip at once, and the read then brings the
// matching rows. Pressing the chip that is already chosen reads the log again.
void PartnerSiteActivity::chooseFilter(bool errorsOnly) {
    _errorsOnly = errorsOnly;
    _apply();
    _loadRequests();
}

void PartnerSiteActivity::_loadRequests() {
    // Of overlapping reads the newest wins; the rows of the previous filter stay until it comes.
    calls().run(kRequests, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The id, base and filter are copied before the wait, so the request keeps the values it
        // was started with even if the record or the filter changes meanwhile.
        const QString id = _record.id;
        const QString base = _base();
        const bool errors = _errorsOnly;
        auto readCall = guard(this, [c, id, base, errors] { return IntegrationsApi(*c).partnerRequests(id, base, errors); });
        std::optional<QList<PartnerRequest>> answer = co_await ticket.step(readCall);
        if (!answer)
            co_return;
        _requests = std::move(*answer);
        _fillRows();
        _apply();
    });
}

void PartnerSiteActivity::_saveUrl() {
    // The same text is checked, sent and used to pick the message, whatever is typed into the
    // field while the call runs.
    const QString typed = _typed();
    if (!webhookAddressOk(typed)) {
        _urlError->show();
        return;
    }
    calls().run(kSave, [this, typed](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const PartnerConnection record = _record;
        const QString base = _base();
        // An empty field goes as an empty optional, not as an empty string.
        PartnerConnectionChange change{.webhookUrl = typed.isEmpty() ? std::optional<QString>() : std::optional(typed)};
        auto saveCall = guard(this, [c, record, change, base] { return IntegrationsApi(*c).updatePartnerConnection(record, change, base); });
        const bool saved = co_await ticket.step(saveCall);
        if (!saved)
            co_return;
        const SitesTexts& t = Strings::of(this).sites();
        showInfo(this, typed.isEmpty() ? t.notificationsOff() : t.addressSaved());
        auto reloadCall = _reload();
        co_await ticket.step(reloadCall);
    });
}

void PartnerSiteActivity::_test() {
    // Asked again here because the state may have changed since _apply() gave the button its
    // action.
    if (!canTest())
        return;
    // Set and applied before the call starts, so canTest() is false and the button loses its
    // action until the answer comes.
    _testing = true;
    _apply();
    calls().run(kTest, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _record.id;
        const QString base = _base();
        auto testCall = guard(this, [c, id, base] { return IntegrationsApi(*c).testPartnerWebhook(id, base); });
        const std::optional<WebhookTest> result = co_await ticket.step(testCall);
        // Cleared before the result is looked at, so that a failed call gives the button back too.
        // _lastTest then keeps the earlier outcome.
        _testing = false;
        if (result)
            _lastTest = *result;
        _apply();
    });
}

void PartnerSiteActivity::_secret() {
    calls().run(kSecret, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SitesTexts& t = Strings::of(this).sites();
        const ConnectionTexts words(t, _hub);
        auto askCall = confirmKeyed(this, u"newSecretDialog"_s, t.newSecretTitle(), words.rotateText(),
                                    TabroStrings::of(this).cancel(), t.issue(), u"confirmSecret"_s);
        if (!co_await ticket.step(askCall))
            co_return;
        BusinessController* c = &controller();
        const QString id = _record.id;
        const QString base = _base();
        const bool hub = _hub;
        // The copies above and this pointer are all that may be used after the server's answer
        // until ticket.newest() confirms that the section still stands. The window is the fallback
        // parent for the dialog.
        const QPointer<QWidget> window(this->window());
        // The old secret stops working once the server answers: the new one is shown whatever
        // became of the section meanwhile.
        auto rotateCall = IntegrationsApi(*c).rotatePartnerWebhookSecret(id, base);
        std::optional<QString> secret;
        try {
            secret = co_await ticket.through(rotateCall);
        } catch (const TabroFlowEnded&) {
            // A flow that has ended is not an error to show, so it is passed on before the
            // catch-all below can take it.
            throw;
        } catch (...) {
            if (ticket.newest())
                showError(this, std::current_exception());
            co_return;
        }
        QWidget* over = window.data();
        if (ticket.newest()) {
            over = this;
            auto reloadCall = _reload();
            co_await ticket.through(reloadCall);
            // The section may have gone during the reload as well, so the choice of parent is made
            // a second time.
            if (!ticket.newest())
                over = window.data();
        }
        if (!over)
            co_return;
        auto onceCall = showOnce(
            over, u"webhookSecretOnce"_s, [hub](const SitesTexts& s) { return ConnectionTexts(s, hub).secretFor(); },
            [](const SitesTexts& s) { return s.webhookSecretTitle(); }, *secret);
        co_await ticket.through(onceCall);
    });
}

void PartnerSiteActivity::_fillRows() {
    // Before the first answer there is nothing to word; retranslate() may come that early.
    if (!_requests)
        return;
    const SitesTexts& t = Strings::of(this).sites();
    std::vector<PartnerRequestRow> rows;
    rows.reserve(size_t(_requests->size()));
    for (const PartnerRequest& request : *_requests)
        rows.push_back(partnerRequestRow(request, t));
    _rows->setRows(std::move(rows));
}

// Derives the widgets purely from the fields, so it can be called after a change of any of them
// and as often as needed, including on each keystroke.
void PartnerSiteActivity::_apply() {
    const SitesTexts& t = Strings::of(this).sites();
    const ConnectionTexts words(t, _hub);
    if (_manage) {
        // An empty function leaves the button with nothing to run; that is how a forbidden save or
        // test is withheld.
        _save->setAction(canSave() ? std::function<void()>([this] { _saveUrl(); }) : std::function<void()>());
        _testButton->setAction(canTest() ? std::function<void()>([this] { _test(); }) : std::function<void()>());
        _rotate->setAction([this] { _secret(); });
    } else {
        _urlText->setText(_saved().isEmpty() ? t.noAddress() : _saved());
    }
    // The outcome's notice is made once per outcome; its title follows the language in place.
    if (_lastTest != _noticeOf) {
        // Remembered so that later runs of this method leave the notice alone until the outcome
        // differs. Deleting the old widget also takes it out of its layout.
        _noticeOf = _lastTest;
        delete _notice;
        _notice = nullptr;
        if (_lastTest) {
            const bool ok = _lastTest->ok;
            _notice = new TabroNotice({.tone = ok ? TabroStatus::success : TabroStatus::problem,
                                       .title = ok ? words.checkOk() : words.checkFailed(),
                                       .text = _lastTest->text,
                                       .icon = ok ? TabroIcon::named(u"check_circle") : TabroIcon::named(u"error"),
                                       .key = u"webhookCheck-"_s + _record.id});
            boundTexts(this).bind(_notice, [notice = _notice, ok, hub = _hub](const Strings& s) {
                const ConnectionTexts again(s.sites(), hub);
                notice->setTexts(ok ? again.checkOk() : again.checkFailed());
            });
            _noticeBox->addWidget(_notice);
        }
    }
    _all->setParams({.label = t.allFilter(),
                     .selected = !_errorsOnly,
                     .onChanged = [this](bool) { chooseFilter(false); },
                     .key = u"requests-all-"_s + _record.id});
    _errors->setParams({.label = t.errorsOnly(),
                        .selected = _errorsOnly,
                        .onChanged = [this](bool) { chooseFilter(true); },
                        .key = u"requests-errors-"_s + _record.id});
    // Shown only until the first answer. Of the loading line, the line for no requests and the
    // rows, exactly one is visible: unset, empty and filled _requests choose between them.
    _progress->setVisible(!_requests);
    const bool empty = _requests && _requests->isEmpty();
    _none->setVisible(empty);
    _none->setText(_errorsOnly ? t.noErrors() : words.noRequests());
    _rows->setVisible(_requests && !empty);
}

// The painted rows, the filter chips and the line for no requests take their words when set.
void PartnerSiteActivity::retranslate() {
    _fillRows();
    _apply();
}

#include "moc_partner_site_activity.cpp"

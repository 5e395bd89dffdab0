/*
 * Loads one guest's card for a chosen window of days and builds the page for it: identity,
 * figures, notes, wallet, habits, orders, consents, tasks and archive. _load keeps the answer in
 * _answer and _draw makes the whole content again from it, while texts are bound to the language
 * and so survive a language change without a redraw. Edits go through _change, which sends one
 * request, reports the outcome and reloads after a success, so a switch or a date moves when the
 * new answer is drawn. The notes and the wallet are the exception to rebuilding: they are moved
 * from the old content to the new one. Customer360Screen puts this view under a title bar in a
 * scrolling page.
 */
#include "ui/crm/customer_360_screen.h"

#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/record_changes.h"
#include "state/common/rights_table.h"
#include "state/guests/guest_care_api.h"
#include "state/guests/loyalty_api.h"
#include "theme/tabro_style.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/wrap_layout.h"
#include "ui/crm/crm_labels.h"
#include "ui/crm/crm_task_dialog.h"
#include "ui/crm/guest_card_parts.h"
#include "ui/crm/guest_notes_section.h"
#include "ui/finance/list_dialog.h"
#include "ui/loyalty/wallet_section.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

// Returns the stored function by reference, so that a caller can put another clock in its place;
// birthDateIso takes the present moment from it.
std::function<QDateTime()>& crmNow() {
    static std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    return clock;
}

// "1990-05-07T00:00:00Z" is cut to its first ten characters and becomes "07.05.1990". A text that
// does not split into three parts comes back unchanged.
QString birthDateText(const QString& iso) {
    const QStringList parts = iso.left(10).split(u'-');
    if (parts.size() != 3)
        return iso;
    return parts[2] + u'.' + parts[1] + u'.' + parts[0];
}

// The reverse of birthDateText for typed input: " 07.05.1990 " gives "1990-05-07". An empty result
// means the text is not an acceptable birth date, and the dialog uses that for both its error and
// its save button.
std::optional<QString> birthDateIso(const QString& input) {
    // Compiled once. The anchored pattern must cover the entire text; otherwise a valid date
    // inside "107.05.19901" would be accepted.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(u"(\\d{2})\\.(\\d{2})\\.(\\d{4})"_s));
    const QRegularExpressionMatch match = form.match(input.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int day = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int year = match.captured(3).toInt();
    const QDate date(year, month, day);
    // The pattern lets "31.02.2000" through; the calendar refuses it here.
    if (!date.isValid() || date.year() != year || date.month() != month || date.day() != day)
        return std::nullopt;
    if (year < 1900)
        return std::nullopt;
    // Both sides are compared in UTC: the current UTC day is accepted because its midnight has
    // passed, the next day is not.
    if (QDateTime(date, QTime(0, 0), QTimeZone::utc()) > crmNow()().toUTC())
        return std::nullopt;
    // The captured digits are reused rather than the numbers, which keeps the leading zeros of day
    // and month.
    return match.captured(3) + u'-' + match.captured(2) + u'-' + match.captured(1);
}

namespace {

using GuestCard::label;
using GuestCard::textButton;

const QString kLoad = u"load"_s;

// A figure, a name or a text as it came; "нет" for none.
QString orNone(const std::optional<QString>& value, const CrmTexts& t) {
    return value ? *value : t.none();
}

QString money(const std::optional<QString>& amount, const CrmTexts& t) {
    return CrmLabels::moneyWhole(amount, &t);
}

QString dmy(const std::optional<QString>& iso, const CrmTexts& t) {
    return CrmLabels::dmy(iso, &t);
}

// "name (count)" of each entry, joined; "нет" for none.
QString counted(const QList<Customer360Tally>& list, const std::function<QString(const QString&)>& name,
                const CrmTexts& t) {
    // Two entries give "A (3), B (2)". An entry without a count still appears, with the word for
    // none in the brackets.
    QStringList parts;
    for (const Customer360Tally& entry : list)
        parts << name(entry.name) + u" ("_s + orNone(entry.count, t) + u')';
    return parts.isEmpty() ? t.none() : parts.join(u", "_s);
}

// A code that is not listed gets the neutral tone, so an unfamiliar segment still shows as a chip.
TabroStatus segmentTone(const QString& code) {
    if (code == u"NEW" || code == u"ACTIVE")
        return TabroStatus::success;
    if (code == u"SLEEPING" || code == u"CHURN_RISK")
        return TabroStatus::attention;
    if (code == u"LOST")
        return TabroStatus::problem;
    if (code == u"VIP")
        return TabroStatus::info;
    return TabroStatus::neutral;
}

using GuestCard::Ink;

// The card's labels: each text bound to the language over the view's bound texts, each in an
// ink of the theme, so neither a new language nor a new theme makes the card again.
struct Pen {
    // A reference to the bound texts of the view, which must outlive the labels' bindings. A Pen
    // itself is a short-lived local and the bindings do not capture it.
    BoundTexts& texts;
    QLabel* label(QWidget* parent, const TextOf& text, double size, int weight, Ink ink,
                  const QString& key = {}) const {
        QLabel* l = GuestCard::label(parent, QString(), size, weight, ink);
        if (!key.isEmpty())
            l->setObjectName(key);
        // The text function is copied into the binding and runs again at a language change, long
        // after _draw has returned. Callers therefore capture values, not references into _answer,
        // which the next load replaces.
        texts.bind(l, [l, text](const Strings& s) { l->setText(text(s)); });
        return l;
    }
};

// One labelled line: the label and ": " muted, then the value.
QWidget* line(const Pen& pen, const TextOf& caption, const TextOf& value, const QString& key = {}) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QLabel* c = pen.label(row, [caption](const Strings& s) -> QString { return caption(s) + u": "_s; }, 14, 400,
                          Ink::muted);
    // The caption stays on one line at its natural width, and the value takes the rest.
    c->setWordWrap(false);
    layout->addWidget(c, 0, Qt::AlignTop);
    layout->addWidget(pen.label(row, value, 14, 400, Ink::text, key), 1);
    return row;
}

// A titled block; "нет" under the title when it has no content.
QWidget* section(const Pen& pen, const TextOf& title, const QList<QWidget*>& parts, const QString& key = {},
                 QWidget* action = nullptr) {
    auto* box = new QWidget;
    if (!key.isEmpty())
        box->setObjectName(key);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->addWidget(pen.label(box, title, 16, 700, Ink::text), 1);
    // A null action leaves the title alone in the head. The parts come without a parent and get
    // one from the layout.
    if (action)
        head->addWidget(action);
    column->addLayout(head);
    if (parts.isEmpty())
        column->addWidget(pen.label(box, &CrmTexts::none, 14, 400, Ink::muted));
    for (QWidget* part : parts)
        column->addWidget(part);
    return box;
}

// A row with a text at the left and a bold value at the right.
QWidget* valueRow(const Pen& pen, QWidget* left, const TextOf& value) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(left, 1);
    QLabel* v = pen.label(row, value, 14, 700, Ink::text);
    // The value is kept on one line, so a long text at the left wraps instead of breaking an
    // amount.
    v->setWordWrap(false);
    layout->addWidget(v, 0, Qt::AlignTop);
    return row;
}

class Avatar : public QWidget {
public:
    Avatar(QString letters, QWidget* parent) : QWidget(parent), _letters(std::move(letters)) {
        setObjectName(u"customerInitials"_s);
        setFixedSize(48, 48);
    }
    const QString& letters() const { return _letters; }

protected:
    void paintEvent(QPaintEvent*) override {
        // The theme and its colours are read at each paint, so a new theme needs just a repaint.
        const TabroTheme& th = TabroTheme::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(th.info.background);
        p.drawEllipse(rect().adjusted(0, 0, -1, -1));
        p.setFont(tabroKitFont(18, 700));
        p.setPen(th.info.foreground);
        p.drawText(rect(), Qt::AlignCenter, _letters);
    }

private:
    QString _letters;
};

// The identity, the segment chips and the task button: beside from 420 px over the text
// scale, else under.
class Header : public WidthLaidOut {
public:
    // The button may be null, for a user who may not set tasks. Both widgets become children of
    // the header, which places them by hand without a layout.
    Header(QWidget* identity, QWidget* button, QWidget* parent)
        : WidthLaidOut(parent), _identity(identity), _button(button) {
        _identity->setParent(this);
        if (_button)
            _button->setParent(this);
    }
    // The threshold grows with the text: at a text scale of 1.5 the button stands beside from 630
    // px.
    bool beside(int width) const { return width / tabroTextScale(this) >= 420; }

protected:
    // Called both to measure and to lay out: it returns the height for a width and moves the
    // widgets only when apply is set. The two uses must compute the same sizes, or the header
    // would get a height its content does not fit.
    int place(int width, bool apply) const override {
        if (!_button) {
            const int h = _identity->heightForWidth(width);
            if (apply)
                _identity->setGeometry(0, 0, width, h);
            return h;
        }
        const QSize b = _button->sizeHint();
        if (beside(width)) {
            // With 500 px and a button of 120 the identity gets 500 - 120 - 12 = 368 px, and its
            // height is measured for that width.
            const int w = std::max(1, width - b.width() - 12);
            const int h = _identity->heightForWidth(w);
            if (apply) {
                _identity->setGeometry(0, 0, w, h);
                _button->setGeometry(width - b.width(), 0, b.width(), b.height());
            }
            return std::max(h, b.height());
        }
        const int h = _identity->heightForWidth(width);
        if (apply) {
            _identity->setGeometry(0, 0, width, h);
            _button->setGeometry(0, h + 12, b.width(), b.height());
        }
        // Under the identity the button keeps its own size and adds its height and the 12 px gap.
        return h + 12 + b.height();
    }

private:
    QWidget* _identity;
    QWidget* _button;
};

// The figures: 4 tiles a row from 440 px over the text scale, 3 from 320, else 2.
class Tiles : public WidthLaidOut {
public:
    Tiles(QList<QWidget*> tiles, QWidget* parent) : WidthLaidOut(parent), _tiles(std::move(tiles)) {
        setObjectName(u"customerMetrics"_s);
        for (QWidget* tile : _tiles)
            tile->setParent(this);
    }
    // At scale 1 a width of 440 gives 4 tiles, 439 gives 3 and 319 gives 2. At scale 2 these
    // limits lie at 880 and 640.
    int perRow(int width) const {
        const double scaled = width / tabroTextScale(this);
        return scaled >= 440 ? 4 : scaled >= 320 ? 3 : 2;
    }

protected:
    int place(int width, bool apply) const override {
        const int inner = std::max(1, width - 2 * kPad);
        const int n = perRow(width);
        // For 468 px the inner width is 468 - 28 = 440, and 4 tiles with three gaps of 12 px get
        // (440 - 36) / 4 = 101 each. The division rounds down, so a row does not pass the inner
        // edge.
        const int tile = std::max(1, (inner - 12 * (n - 1)) / n);
        int y = kPad;
        // One pass for each row: its tallest tile sets the height first, and the tiles are placed
        // with it afterwards. The last row may hold fewer tiles.
        for (int first = 0; first < int(_tiles.size()); first += n) {
            int rowHeight = 0;
            for (int i = first; i < std::min(int(_tiles.size()), first + n); ++i)
                rowHeight = std::max(rowHeight, _tiles[i]->heightForWidth(tile));
            // The apply test in the loop condition skips the placing when the call just measures.
            for (int i = first; apply && i < std::min(int(_tiles.size()), first + n); ++i)
                _tiles[i]->setGeometry(kPad + (i - first) * (tile + 12), y, tile, rowHeight);
            y += rowHeight + 10;
        }
        // The loop adds a gap after the last row too; it is taken back before the bottom padding
        // is added.
        return y - 10 + kPad;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(theme().neutral.background);
        p.drawRoundedRect(QRectF(rect()), 12, 12);
    }

private:
    static constexpr int kPad = 14;
    QList<QWidget*> _tiles;
};

QWidget* tile(const Pen& pen, const TextOf& caption, const TextOf& value, const QString& valueKey = {}) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(pen.label(box, caption, 12, 400, Ink::muted));
    column->addWidget(pen.label(box, value, 15, 700, Ink::text, valueKey));
    return box;
}

// The window drop-down in the language given: the pick shows at once, the figures follow with
// the new answer.
TabroSelectParams windowParams(TabroSelect* select, int days, const Strings& strings, Customer360View* view) {
    std::vector<std::pair<QVariant, QString>> options;
    for (const int d : Customer360View::kWindows)
        options.emplace_back(d, strings.crm().windowDays(d));
    return {.value = days, .options = std::move(options), .onChanged = [select, view](const QVariant& v) {
                const int picked = v.toInt();
                // The parameters are made again with the picked value, so the drop-down shows it
                // while _window still holds the old one.
                select->setParams(windowParams(select, picked, Strings::of(select), view));
                // Queued because the new answer leads to _draw, which replaces this drop-down.
                // With the view as context the call is dropped if the view is destroyed first.
                QMetaObject::invokeMethod(
                    view, [view, picked] { view->setWindowDays(picked); }, Qt::QueuedConnection);
            }};
}

} // namespace

// ---- the card

Customer360View::Customer360View(BusinessController& c, QString id, QWidget* parent)
    : AppScreen(c, parent), _id(std::move(id)) {
    setObjectName(u"customer360-"_s + _id);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
    // Stays in the layout until the first answer arrives; _draw adds the content after it.
    _pageLoading = new PageLoading(this, nullptr, this);
    _pageLoading->setObjectName(u"customerLoading"_s);
    _root->addWidget(_pageLoading);
    spawn(_load(), u"guest card"_s);
    // The last orders and the figures follow an order of this guest changed in its card, and so
    // does the wallet: a refund takes back the bonuses the order earned or gives back those it spent.
    RecordChanges::listen(
        this, c, {RecordKind::order},
        [this](const RecordChange& change) {
            // A change without an owner is ignored. Both ids are compared because the answer may
            // come under another id than the one asked for, and an order may name either.
            return !change.owner.isEmpty() && (change.owner == _id || change.owner == _answerId());
        },
        [this] {
            spawn(_load(true), u"guest card after an order change"_s);
            // The wallet exists only after a drawing with loyalty enabled, so it may still be
            // null.
            if (_wallet)
                spawn(_wallet->_load(true), u"bonus wallet after an order change"_s);
        });
}

// "Anna Maria Smith" gives "AM", a single word gives one letter, and a blank name gives "?". Runs
// of spaces do not count as words.
QString Customer360View::_initials(const QString& name) {
    const QStringList words = name.trimmed().split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return u"?"_s;
    QString letters;
    for (int i = 0; i < std::min<qsizetype>(2, words.size()); ++i)
        letters += words[i].left(1).toUpper();
    return letters;
}

// The id for changes and for the child sections: the answer's own once there is one, since the
// server may answer with another card than the one requested. _load keeps asking with _id.
QString Customer360View::_answerId() const {
    return _answer ? _answer->id : _id;
}

void Customer360View::setWindowDays(int days) {
    // Picking the shown window again sends nothing.
    if (days == _window)
        return;
    // Set before the load is spawned, because _load copies it into the request.
    _window = days;
    // The card stays as it is until the new answer comes.
    spawn(_load(), u"guest card"_s);
}

QCoro::Task<void> Customer360View::_load(bool quiet) {
    // Overlapping loads (a window picked, a change taken): the newest answer wins.
    return calls().runAwaited(kLoad, [this, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The id and the window are copied, so the request is not affected by a later pick. The
        // quiet flag is handed on for reloads the user did not ask for.
        auto cardCall = loadGuarded(
            this, [c, id = _id, window = _window] { return GuestCareApi(*c).customer360(id, window); }, quiet);
        const std::optional<Customer360> card = co_await ticket.step(cardCall);
        // After a failure the previous answer and its drawing stay, and loaded() is not emitted.
        if (!card)
            co_return;
        _answer = *card;
        // Runs for the first answer; the pointer is cleared so that later loads pass over it.
        if (_pageLoading) {
            tabroDropLater(_pageLoading);
            _pageLoading = nullptr;
        }
        _draw();
        Q_EMIT loaded();
    });
}

void Customer360View::widthChanged(WidthClass) {
    // The content is made again only when the number of columns changes. A resize within the same
    // layout is handled by the widgets themselves, and before the first answer _draw does nothing.
    if ((widthClass() != WidthClass::narrow) != _twoColumns)
        _draw();
}

// The shared path of the edits. The key separates them: consents for two channels use different
// keys, while a repeated tap on one channel meets the call already under its key.
void Customer360View::_change(const QString& key, std::function<QCoro::Task<void>()> change) {
    calls().run(key, [this, change](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto changeCall = guard(this, change);
        const bool ok = co_await ticket.step(changeCall);
        // Reported before the reload, so the card on screen is still the old one at this moment;
        // loaded() follows with the new one.
        Q_EMIT acted(ok);
        if (!ok)
            co_return;
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

void Customer360View::_consent(const QString& channel, bool granted) {
    BusinessController* c = &controller();
    // Sent for the answer's id, so a consent given on a merged card is recorded for the card that
    // is shown.
    _change(u"consent-"_s + channel, [c, id = _answerId(), channel, granted] {
        return GuestCareApi(*c).recordConsent(id, channel, granted);
    });
}

void Customer360View::_unsubscribeAll() {
    // The question runs under a key of its own, and the request it leads to goes through _consent
    // under "consent-ALL".
    calls().run(u"unsubscribeAsk"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const CrmTexts& t = Strings::of(this).crm();
        // It withdraws every consent at once: asked first.
        auto askCall = confirmAction(this, t.unsubscribeAll(), u"confirmUnsubscribe"_s,
                                     t.unsubscribeAllText(), t.unsubscribeAll());
        const bool sure = co_await ticket.step(askCall);
        if (sure)
            _consent(u"ALL"_s, false);
    });
}

void Customer360View::_consentHistory() {
    calls().run(u"consentHistory"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto historyCall = guard(this, [c, id = _answerId()] { return LoyaltyApi(*c).consentHistory(id); });
        const std::optional<QList<ConsentEvent>> items = co_await ticket.step(historyCall);
        // A failed request opens no window; an empty history does open one, with a single line
        // saying so.
        if (!items)
            co_return;
        // Taken after the wait, so the rows use the language of that moment. Their texts are set
        // once and do not follow a later change, while the window's title is given as a function
        // of the language.
        const CrmTexts& t = Strings::of(this).crm();
        QList<QWidget*> rows;
        if (items->isEmpty())
            rows << label(nullptr, t.consentHistoryEmpty(), 14, 400, Ink::muted);
        for (const ConsentEvent& item : *items) {
            const std::optional<QString>& published = item.policyPublishedAt;
            // An accepted policy is its own kind of event and is tested first, so its granted flag
            // does not matter. The rest are grants or withdrawals for one channel.
            const QString title = item.policy    ? t.policyAccepted(published ? std::optional(dmy(published, t))
                                                                              : std::nullopt)
                                  : item.granted ? t.consentGranted(item.channel)
                                                 : t.consentRevoked(item.channel);
            QStringList parts{dmy(item.at, t), t.consentSource(item.source)};
            // A policy event already carries the publication date in its title; for a consent the
            // date goes into the second line.
            if (!item.policy && published)
                parts << t.policyOf(dmy(published, t));
            if (item.comment)
                parts << *item.comment;
            auto* row = new QWidget;
            auto* column = new QVBoxLayout(row);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(2);
            column->addWidget(label(row, title, 14, 600, Ink::text));
            column->addWidget(label(row, parts.join(u", "_s), 13, 400, Ink::muted));
            rows << row;
        }
        auto windowCall =
            listDialog(this, rows, u"consentHistory"_s, [](const Strings& s) { return s.crm().consentHistory(); });
        co_await ticket.step(windowCall);
    });
}

void Customer360View::_birthDate() {
    // The dialog starts from the date and version of an answer, so there is nothing to edit before
    // the first one.
    if (!_answer)
        return;
    calls().run(u"birthDate"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const CrmTexts& t = Strings::of(this).crm();
        const std::optional<QString>& current = _answer->birthDate;
        // Shared by the field, the checks and this coroutine, so the text typed last is still here
        // after the dialog has closed.
        const auto typed = std::make_shared<QString>(current ? birthDateText(*current) : QString());
        // Copied before the dialog opens. A reload may replace _answer meanwhile, and the save
        // must carry the version the user was editing.
        const qint64 version = _answer->version;
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"saveBirthDate"_s,
                .body = [typed, &t](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    const TabroTheme& th = TabroTheme::of();
                    auto* caption = label(nullptr, t.birthDateField(), 13, 500, th.neutrals.muted);
                    auto* field = new QLineEdit(*typed);
                    field->setObjectName(u"birthDateField"_s);
                    field->setInputMethodHints(Qt::ImhDate);
                    field->setAccessibleName(t.birthDateField());
                    auto* help = label(nullptr, t.birthDateFieldHelp(), 12, 400, th.neutrals.muted);
                    auto* error = label(nullptr, t.birthDateWrong(), 12, 400, th.problem.foreground);
                    error->setObjectName(u"birthDateError"_s);
                    const auto follow = [error, typed] {
                        const QString trimmed = typed->trimmed();
                        // The error waits for ten characters, the length of "07.05.1990": "07.05"
                        // shows nothing yet, while "31.02.2000" shows it. The check behind .valid
                        // does not wait, so the shorter text counts as invalid although no error
                        // is visible.
                        error->setVisible(trimmed.size() >= 10 && !birthDateIso(trimmed));
                    };
                    // Placed first: a label without a parent would show as a window of its own.
                    QTimer::singleShot(0, error, follow);
                    // Hidden at first; the queued follow then decides, once the label has its
                    // place, whether the starting text deserves the error.
                    error->hide();
                    QObject::connect(field, &QLineEdit::textChanged, field,
                                     [edit, typed, follow](const QString& text) {
                                         // The text is stored first, since follow judges the
                                         // stored value and not the field.
                                         edit([&] { *typed = text; });
                                         follow();
                                     });
                    return {caption, field, help, error};
                },
                .valid = [typed] { return typed->trimmed().isEmpty() || birthDateIso(*typed).has_value(); },
                .texts =
                    [](const Strings& s) {
                        const CrmTexts& t = s.crm();
                        return FormDialogTexts{.title = t.birthDateTitle(), .actionLabel = t.cardSave()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        // An empty field is a valid input and becomes no date at all, which is how a birth date is
        // removed. Any other text has passed .valid, so the conversion gives a value.
        const std::optional<QString> value = typed->trimmed().isEmpty() ? std::nullopt : birthDateIso(*typed);
        BusinessController* c = &controller();
        // The save has a key of its own because this flow still holds "birthDate" while it starts
        // the save.
        _change(u"birthDateSave"_s, [c, id = _answerId(), version, value] {
            return GuestCareApi(*c).setCustomerBirthDate(id, version, value);
        });
    });
}

void Customer360View::_newTask() {
    if (!_answer)
        return;
    calls().run(u"newTask"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The dialog sends the task itself, so a true result leaves just the reload to do here,
        // for the new task to appear in the card.
        auto dialogCall = NewTaskDialog::show(this, controller(), _answerId());
        const bool created = co_await ticket.step(dialogCall);
        if (!created)
            co_return;
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

QWidget* Customer360View::_consentsBlock() {
    const Pen pen{boundTexts(this)};
    // Decides between switches that act and switches that just show a state, and whether the
    // withdraw-all button exists.
    const bool manage = controller().canManageCrm();
    QList<QWidget*> parts;
    for (const Customer360Consent& consent : _answer->consents) {
        const QString channel = consent.channel;
        auto* row = new TabroSwitchRow({});
        row->setObjectName(u"consent-"_s + channel);
        // Captures the values of this consent, not the loop's reference, because the binding words
        // the row again at later language changes. A consent without a date gets the note that
        // none was given.
        const auto shown = [channel, at = consent.at, granted = consent.granted](const Strings& s) {
            const CrmTexts& t = s.crm();
            return TabroSwitchRowParams{.title = t.contactChannel(channel),
                                        .note = at ? t.consentSince(dmy(at, t)) : t.noConsent(),
                                        .value = granted};
        };
        if (!manage) {
            pen.texts.bind(row, [row, shown](const Strings& s) { row->setParams(shown(s)); });
        } else {
            // The switch keeps the answer's position after a tap; the reload moves it.
            const auto bind = std::make_shared<std::function<void(const Strings&)>>();
            *bind = [this, row, shown, channel, later = std::weak_ptr(bind)](const Strings& s) {
                TabroSwitchRowParams params = shown(s);
                // The row keeps the binding alive; the binding refers to itself only weakly.
                params.onChanged = [this, row, channel, again = later.lock()](bool on) {
                    // Queued because the new parameters replace the callback that is running now.
                    // With the row as context the call is dropped if a redraw has deleted the row
                    // first.
                    QMetaObject::invokeMethod(
                        row,
                        [this, row, channel, on, again] {
                            (*again)(Strings::of(row));
                            // The row is put back to the answer's position before the request
                            // starts, so a refused change leaves it showing the stored state.
                            _consent(channel, on);
                        },
                        Qt::QueuedConnection);
                };
                row->setParams(params);
            };
            // This binding holds the shared function; without it the weak reference inside would
            // find nothing and a tap could not redraw the row.
            pen.texts.bind(row, [bind](const Strings& s) { (*bind)(s); });
        }
        parts << row;
    }
    auto* history = new TabroButton({.action = [this] { _consentHistory(); },
                                     .kind = TabroButtonKind::secondary,
                                     .compact = true,
                                     .key = u"consentHistoryOpen"_s});
    pen.texts.text(history, &CrmTexts::consentHistory);
    // The stretch beside the button keeps it at its natural width instead of filling the column.
    // The history is offered without the manage right too.
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(history);
    row->addStretch(1);
    parts << holder;
    QWidget* action = manage ? pen.texts.text(textButton(QString(), u"unsubscribeAll"_s, TabroButtonInk::problem,
                                                         [this] { _unsubscribeAll(); }),
                                              &CrmTexts::unsubscribeAll)
                             : nullptr;
    return section(pen, &CrmTexts::consents, parts, u"consentsSection"_s, action);
}

QWidget* Customer360View::_birthDateBlock() {
    const Pen pen{boundTexts(this)};
    // Copied, because the label's text function runs again after _answer may have been replaced.
    const std::optional<QString> date = _answer->birthDate;
    // Without the manage right the date is shown with no button. With it, the wording depends on
    // whether there is a date to edit or one to set.
    QWidget* action = controller().canManageCrm()
                          ? pen.texts.text(textButton(QString(), u"editBirthDate"_s, TabroButtonInk::action,
                                                      [this] { _birthDate(); }),
                                           date ? &CrmTexts::cardEdit : &CrmTexts::setBirthDate)
                          : nullptr;
    QLabel* value = pen.label(
        nullptr, [date](const Strings& s) { return date ? birthDateText(*date) : s.crm().birthDateNone(); }, 14,
        600, Ink::text, u"birthDate"_s);
    return section(pen, &CrmTexts::birthDateTitle,
                   {value, pen.label(nullptr, &CrmTexts::birthDateHint, 12, 400, Ink::muted)},
                   u"birthDateSection"_s, action);
}

// Made again only for a new answer or another number of columns: a new language or theme
// finds the texts bound and the labels' inks following the theme.
void Customer360View::_draw() {
    if (!_answer)
        return;
    // Nothing is painted until the new content is complete, so no half-built card shows. A return
    // added between here and the end would leave the view without repaints.
    setUpdatesEnabled(false);
    // The deletion waits for the event loop. Until then the old content still owns the notes and
    // the wallet, and they are moved out below; deleting it at once would destroy them with it.
    if (_content) {
        _root->removeWidget(_content);
        _content->hide();
        _content->deleteLater();
    }
    const Pen pen{boundTexts(this)};
    // This reference holds for the length of this function. The text functions below outlive it
    // and copy what they need.
    const Customer360& a = *_answer;
    const QString id = _answerId();
    // Remembered for widthChanged, which compares it with the new width class.
    _twoColumns = widthClass() != WidthClass::narrow;

    auto* content = new QWidget(this);
    content->setObjectName(u"customer360"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    // The server answered with another card than the one asked for, and the notice tells the user
    // so.
    if (a.requestedOther) {
        auto* merged = new TabroNotice({.tone = TabroStatus::info, .key = u"mergedNotice"_s});
        pen.texts.bind(merged, [merged](const Strings& s) { merged->setTexts(s.crm().mergedNotice()); });
        column->addWidget(merged);
    }

    // The header.
    const QString name = a.name;
    auto* identity = new QWidget;
    auto* identityRow = new QHBoxLayout(identity);
    identityRow->setContentsMargins(0, 0, 0, 0);
    identityRow->setSpacing(12);
    identityRow->addWidget(new Avatar(_initials(name), identity), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(pen.label(
        identity, [name](const Strings& s) { return name.isEmpty() ? s.crm().noName() : name; }, 20, 700,
        Ink::text, u"customerTitle"_s));
    texts->addWidget(pen.label(
        identity,
        [phone = a.phone, since = a.createdAt](const Strings& s) -> QString {
            return unbroken(TabroFormat::phone(phone)) + s.crm().guestSince(dmy(since, s.crm()));
        },
        14, 400, Ink::muted, u"customerPhone"_s));
    auto* chips = new QWidget;
    chips->setObjectName(u"customerSegments"_s);
    // Chips that do not fit on a line go on to the next one.
    auto* chipRow = new WrapLayout(chips, 6);
    for (const QString& code : a.segments) {
        auto* chip = new TabroChip(QString(), segmentTone(code), chips);
        chip->setObjectName(u"segment-"_s + code);
        pen.texts.text(chip, [code](const Strings& s) { return s.crm().segment(code); });
        chipRow->addWidget(chip);
    }
    texts->addWidget(chips);
    identityRow->addLayout(texts, 1);
    TabroButton* task = nullptr;
    // Without this right task stays null, and the header lays out the identity alone.
    if (RightsTable::allowsAction(controller(), u"guest/task"_s))
        task = pen.texts.text(new TabroButton({.action = [this] { _newTask(); },
                                               .glyph = TabroIcon::named(u"add_task"),
                                               .compact = true,
                                               .key = u"newCrmTask"_s}),
                              &CrmTexts::task);
    auto* header = new Header(identity, task, content);
    header->setObjectName(u"customerHeader"_s);
    column->addWidget(header);

    // The figures.
    const Customer360Metrics m = a.metrics;
    // These three helpers turn an optional figure into a text function that owns a copy of it, so
    // a missing figure is worded again in a new language too.
    const auto none = [](const std::optional<QString>& value) {
        return [value](const Strings& s) { return orNone(value, s.crm()); };
    };
    const auto amount = [](const std::optional<QString>& value) {
        return [value](const Strings& s) { return money(value, s.crm()); };
    };
    const auto day = [](const std::optional<QString>& value) {
        return [value](const Strings& s) { return dmy(value, s.crm()); };
    };
    // Eleven tiles in reading order: four to a row they make rows of 4, 4 and 3.
    column->addWidget(new Tiles(
        {tile(pen, &CrmTexts::ordersColumn, none(m.ordersCount), u"customerOrders"_s),
         tile(pen, &CrmTexts::revenue, amount(m.revenue)), tile(pen, &CrmTexts::avgCheck, amount(m.avgCheck)),
         tile(pen, &CrmTexts::factFirstOrder, day(m.firstOrderAt)),
         tile(pen, &CrmTexts::lastColumn, day(m.lastOrderAt)),
         tile(pen, &CrmTexts::factDaysSince, none(m.daysSinceLastOrder)),
         tile(pen, &CrmTexts::factAvgInterval, none(m.avgIntervalDays)),
         tile(pen, &CrmTexts::cardCity, none(m.mainCity)), tile(pen, &CrmTexts::cardBranch, none(m.mainRestaurant)),
         tile(pen, &CrmTexts::factZone, none(m.mainZone)),
         tile(pen, &CrmTexts::channel,
              [channel = m.preferredChannel](const Strings& s) {
                  return channel ? s.common().orderSource(*channel) : s.crm().none();
              })},
        content));

    // The notes keep themselves between answers of one guest.
    if (RightsTable::allowsAction(controller(), u"guest/notes"_s)) {
        // Kept while the id stays the same, so a reload does not lose what the section holds. An
        // answer under another id needs a new section, and the old one is deleted.
        if (!_notes || _notes->customerId() != id) {
            if (_notes)
                _notes->deleteLater();
            _notes = new GuestNotesSection(controller(), id);
        }
        _notes->setParent(content);
        column->addWidget(_notes);
        // setParent hides a widget even when it was visible, so it has to be shown again after the
        // move.
        _notes->show();
    }

    // The bonus wallet likewise keeps itself (and its open dialog) over redraws.
    if (controller().loyaltyEnabled()) {
        // The same rule as for the notes: one wallet for each id, moved into the new content and
        // shown again after setParent.
        if (!_wallet || _wallet->customerId() != id) {
            if (_wallet)
                _wallet->deleteLater();
            _wallet = new WalletSection(controller(), id);
        }
        _wallet->setParent(content);
        column->addWidget(_wallet);
        _wallet->show();
    }

    // What the guest likes.
    const auto tally = [](const QList<Customer360Tally>& list, bool sources = false) {
        return [list, sources](const Strings& s) {
            const TabroStrings& kit = s.common();
            return counted(
                list, [&kit, sources](const QString& code) { return sources ? kit.orderSource(code) : code; },
                s.crm());
        };
    };
    QList<QWidget*> likes{line(pen, &CrmTexts::categories, tally(a.favoriteCategories)),
                          line(pen, &CrmTexts::cardProducts, tally(a.favoriteProducts)),
                          line(pen, &CrmTexts::cardModifiers, tally(a.typicalModifiers)),
                          line(pen, &CrmTexts::channels, tally(a.channels, true), u"customerChannels"_s),
                          line(pen, &CrmTexts::discountsAndPromotions, tally(a.discounts))};
    auto* windowRow = new QWidget;
    auto* windowLayout = new QHBoxLayout(windowRow);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(pen.label(windowRow, &CrmTexts::rfmWindow, 14, 400, Ink::muted));
    auto* window = new TabroSelect({});
    window->setObjectName(u"rfmWindow"_s);
    // The binding reads _window each time it runs, so after a language change the drop-down still
    // shows the window in use.
    pen.texts.bind(window, [window, this](const Strings& s) { window->setParams(windowParams(window, _window, s, this)); });
    windowLayout->addWidget(window);
    windowLayout->addStretch(1);
    likes << windowRow;
    likes << pen.label(
        nullptr,
        [rfm = a.rfm](const Strings& s) {
            const CrmTexts& t = s.crm();
            return t.rfm(rfm.recency, orNone(rfm.frequency, t), money(rfm.monetary, t));
        },
        14, 400, Ink::text, u"rfm"_s);
    QWidget* likesBlock = section(pen, &CrmTexts::likes, likes, u"likesSection"_s);

    // The last orders.
    QList<QWidget*> orders;
    for (const Customer360Order& o : a.recentOrders) {
        auto* left = new QWidget;
        auto* leftRow = new QHBoxLayout(left);
        leftRow->setContentsMargins(0, 0, 0, 0);
        QLabel* no = pen.label(
            left, [no = o.orderNo](const Strings& s) -> QString { return u"№\u00a0"_s + orNone(no, s.crm()); }, 14,
            700, Ink::text);
        // A fixed width lines up the texts after the order numbers from row to row.
        no->setFixedWidth(72);
        no->setWordWrap(false);
        leftRow->addWidget(no, 0, Qt::AlignTop);
        leftRow->addWidget(pen.label(left,
                                     [o](const Strings& s) -> QString {
                                         return dmy(o.createdAt, s.crm()) + u" · "_s +
                                                s.common().orderSource(o.source) + u" · "_s + o.restaurantName;
                                     },
                                     14, 400, Ink::text),
                           1);
        orders << valueRow(pen, left, amount(o.total));
    }
    QWidget* ordersBlock = section(pen, &CrmTexts::recentOrders, orders, u"recentOrdersSection"_s);

    // The answer decides whether personal data may be shown. Without it the birth date and address
    // blocks stay null, and stack passes over them.
    const bool pii = a.piiVisible;
    QWidget* birthBlock = pii ? _birthDateBlock() : nullptr;
    QWidget* consentsBlock = _consentsBlock();

    // The tasks.
    QList<QWidget*> tasks;
    for (const Customer360Task& o : a.tasks) {
        auto* box = new QFrame;
        box->setProperty("kind", u"card"_s);
        auto* boxColumn = new QVBoxLayout(box);
        boxColumn->setContentsMargins(12, 10, 12, 10);
        boxColumn->setSpacing(4);
        auto* top = new QHBoxLayout;
        // As in the task list, an automatic cause is named in place of the reason.
        top->addWidget(pen.label(box,
                                 [cause = o.autoCause, reason = o.reason](const Strings& s) {
                                     return cause ? s.crm().autoCause(*cause) : s.crm().taskReason(reason);
                                 },
                                 14, 700, Ink::text),
                       1);
        const QString status = o.status;
        // A finished task stands out in the success tone; any other status, a cancelled one
        // included, stays neutral.
        auto* chip =
            new TabroChip(QString(), status == u"DONE" ? TabroStatus::success : TabroStatus::neutral, box);
        pen.texts.text(chip, [status](const Strings& s) { return s.crm().taskStatus(status); });
        top->addWidget(chip, 0, Qt::AlignTop);
        boxColumn->addLayout(top);
        boxColumn->addWidget(pen.label(
            box,
            [who = o.assigneeName, due = o.dueAt](const Strings& s) {
                return s.crm().taskDue(who, dmy(due, s.crm()));
            },
            13, 400, Ink::muted));
        tasks << box;
    }
    QWidget* tasksBlock = section(pen, &CrmTexts::cardTasks, tasks, u"tasksSection"_s);

    QWidget* addressesBlock = nullptr;
    if (pii) {
        QList<QWidget*> addresses;
        // These texts do not depend on the language, so they are set once without a binding.
        for (const Customer360Address& o : a.addresses)
            addresses << GuestCard::label(nullptr, o.cityName + u", "_s + o.text, 14, 400, Ink::text);
        addressesBlock = section(pen, &CrmTexts::addresses, addresses, u"addressesSection"_s);
    }

    // The old site's archive, only with something in it.
    QWidget* archiveBlock = nullptr;
    // An archive that is present but empty gets no block, just like a missing one.
    if (a.archive && !a.archive->empty()) {
        QList<QWidget*> parts{pen.label(nullptr, &CrmTexts::archiveNote, 13, 400, Ink::muted)};
        for (const Customer360ArchiveSummary& summary : a.archive->summaries)
            parts << pen.label(
                nullptr,
                [summary](const Strings& s) {
                    const CrmTexts& t = s.crm();
                    // Each figure is added only if the summary has it, so a summary with nothing
                    // but a count reads as its source and that count, without words for none.
                    QStringList bits{summary.source == u"FOODPICASSO" ? u"Foodpicasso"_s : t.oldSystem()};
                    if (summary.ordersCount)
                        bits << t.archiveOrders(*summary.ordersCount);
                    if (summary.ordersTotal)
                        bits << t.archiveTotal(money(summary.ordersTotal, t));
                    if (summary.firstOrderAt)
                        bits << t.archiveFirst(dmy(summary.firstOrderAt, t));
                    if (summary.lastOrderAt)
                        bits << t.lastOrderOn(dmy(summary.lastOrderAt, t));
                    return bits.join(u" · "_s);
                },
                14, 400, Ink::text);
        for (const Customer360ArchiveOrder& o : a.archive->orders)
            parts << valueRow(pen,
                              pen.label(
                                  nullptr,
                                  [o](const Strings& s) {
                                      // The date comes first in any case; the number and the items
                                      // follow when the archive has them.
                                      QStringList bits{dmy(o.orderedAt, s.crm())};
                                      if (o.externalNo)
                                          bits << u"№ "_s + *o.externalNo;
                                      if (o.items)
                                          bits << *o.items;
                                      return bits.join(u" · "_s);
                                  },
                                  14, 400, Ink::text),
                              amount(o.total));
        // The answer may list fewer orders than the archive holds: with 20 listed of 57 the line
        // names 57. When the list is complete the line is left out.
        if (a.archive->orders.size() < a.archive->ordersInArchive)
            parts << pen.label(
                nullptr, [n = int(a.archive->ordersInArchive)](const Strings& s) { return s.crm().archiveCount(n); },
                13, 400, Ink::muted, u"archiveCount"_s);
        archiveBlock = section(pen, &CrmTexts::archiveTitle, parts, u"customerArchive"_s);
    }

    // Stays null when no other card was merged into this one, so no empty block with "none"
    // appears.
    QWidget* mergedBlock = nullptr;
    if (!a.merged.isEmpty()) {
        QList<QWidget*> lines;
        for (const Customer360Merged& o : a.merged)
            lines << pen.label(
                nullptr,
                [o](const Strings& s) {
                    return QStringList{TabroFormat::phone(o.phone), o.name.isEmpty() ? s.crm().noNameLower() : o.name,
                                       dmy(o.mergedAt, s.crm()), o.reason}
                        .join(u" · "_s);
                },
                14, 400, Ink::text);
        mergedBlock = section(pen, &CrmTexts::mergedCards, lines, u"mergedSection"_s);
    }

    // Null blocks may stand in these lists; they mark the parts this guest or this user does not
    // have.
    const QList<QWidget*> left{likesBlock, ordersBlock, addressesBlock, archiveBlock, mergedBlock};
    const QList<QWidget*> right{birthBlock, consentsBlock, tasksBlock};
    const auto stack = [](QVBoxLayout* into, const QList<QWidget*>& blocks) {
        for (QWidget* block : blocks)
            if (block)
                into->addWidget(block);
    };
    if (_twoColumns) {
        auto* columns = new QHBoxLayout;
        columns->setSpacing(16);
        auto* l = new QVBoxLayout;
        auto* r = new QVBoxLayout;
        l->setSpacing(20);
        r->setSpacing(20);
        stack(l, left);
        stack(r, right);
        // The stretch at the end of each column keeps the shorter one at the top instead of
        // spreading its blocks.
        l->addStretch(1);
        r->addStretch(1);
        columns->addLayout(l, 1);
        columns->addLayout(r, 1);
        column->addLayout(columns);
    } else {
        // The single column is not the left list followed by the right one: birth date, consents
        // and tasks come before addresses, archive and merged cards. A new block has to be added
        // both here and to one of the two lists.
        stack(column, {likesBlock, ordersBlock, birthBlock, consentsBlock, tasksBlock, addressesBlock,
                       archiveBlock, mergedBlock});
    }
    column->addStretch(1);
    _root->addWidget(content);
    _content = content;
    // Turning updates on again also schedules a repaint, so the finished card appears in one step.
    setUpdatesEnabled(true);
}

// ---- the page

Customer360Screen::Customer360Screen(BusinessController& c, QString id, QWidget* parent)
    : AppScreen(c, parent) {
    // The id is used here before it is moved into the view further down; after that move it must
    // not be read.
    setObjectName(u"customer360-"_s + id);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new TitledBar(QString());
    boundTexts(this).text(bar->title(), &CrmTexts::guest);
    column->addWidget(bar);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"customerPage"_s);
    // The body follows the width of the viewport, so the view can change its columns with the
    // window. The title bar is outside the scroll area and stays in place.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(pagePadding(this));
    _view = new Customer360View(c, std::move(id), body);
    bodyColumn->addWidget(_view);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);
}

#include "moc_customer_360_screen.cpp"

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

std::function<QDateTime()>& crmNow() {
    static std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    return clock;
}

QString birthDateText(const QString& iso) {
    const QStringList parts = iso.left(10).split(u'-');
    if (parts.size() != 3)
        return iso;
    return parts[2] + u'.' + parts[1] + u'.' + parts[0];
}

std::optional<QString> birthDateIso(const QString& input) {
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(u"(\\d{2})\\.(\\d{2})\\.(\\d{4})"_s));
    const QRegularExpressionMatch match = form.match(input.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int day = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int year = match.captured(3).toInt();
    const QDate date(year, month, day);
    if (!date.isValid() || date.year() != year || date.month() != month || date.day() != day)
        return std::nullopt;
    if (year < 1900)
        return std::nullopt;
    if (QDateTime(date, QTime(0, 0), QTimeZone::utc()) > crmNow()().toUTC())
        return std::nullopt;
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
    QStringList parts;
    for (const Customer360Tally& entry : list)
        parts << name(entry.name) + u" ("_s + orNone(entry.count, t) + u')';
    return parts.isEmpty() ? t.none() : parts.join(u", "_s);
}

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

// One labelled line: the label and ": " muted, then the value.
QWidget* line(const QString& caption, const QString& value, const TabroTheme& th, const QString& key = {}) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QLabel* c = label(row, caption + u": "_s, 14, 400, th.neutrals.muted);
    c->setWordWrap(false);
    layout->addWidget(c, 0, Qt::AlignTop);
    QLabel* v = label(row, value, 14, 400, th.neutrals.text);
    if (!key.isEmpty())
        v->setObjectName(key);
    layout->addWidget(v, 1);
    return row;
}

// A titled block; "нет" under the title when it has no content.
QWidget* section(const QString& title, const QList<QWidget*>& parts, const TabroTheme& th,
                 const QString& key = {}, QWidget* action = nullptr) {
    auto* box = new QWidget;
    if (!key.isEmpty())
        box->setObjectName(key);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->addWidget(label(box, title, 16, 700, th.neutrals.text), 1);
    if (action)
        head->addWidget(action);
    column->addLayout(head);
    if (parts.isEmpty())
        column->addWidget(label(box, Strings::of(box).crm().none(), 14, 400, th.neutrals.muted));
    for (QWidget* part : parts)
        column->addWidget(part);
    return box;
}

// A row with a text at the left and a bold value at the right.
QWidget* valueRow(QWidget* left, const QString& value, const TabroTheme& th) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(left, 1);
    QLabel* v = label(row, value, 14, 700, th.neutrals.text);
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
    Header(QWidget* identity, QWidget* button, QWidget* parent)
        : WidthLaidOut(parent), _identity(identity), _button(button) {
        _identity->setParent(this);
        if (_button)
            _button->setParent(this);
    }
    bool beside(int width) const { return width / tabroTextScale(this) >= 420; }

protected:
    int place(int width, bool apply) const override {
        if (!_button) {
            const int h = _identity->heightForWidth(width);
            if (apply)
                _identity->setGeometry(0, 0, width, h);
            return h;
        }
        const QSize b = _button->sizeHint();
        if (beside(width)) {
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
    int perRow(int width) const {
        const double scaled = width / tabroTextScale(this);
        return scaled >= 440 ? 4 : scaled >= 320 ? 3 : 2;
    }

protected:
    int place(int width, bool apply) const override {
        const int inner = std::max(1, width - 2 * kPad);
        const int n = perRow(width);
        const int tile = std::max(1, (inner - 12 * (n - 1)) / n);
        int y = kPad;
        for (int first = 0; first < int(_tiles.size()); first += n) {
            int rowHeight = 0;
            for (int i = first; i < std::min(int(_tiles.size()), first + n); ++i)
                rowHeight = std::max(rowHeight, _tiles[i]->heightForWidth(tile));
            for (int i = first; apply && i < std::min(int(_tiles.size()), first + n); ++i)
                _tiles[i]->setGeometry(kPad + (i - first) * (tile + 12), y, tile, rowHeight);
            y += rowHeight + 10;
        }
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

QWidget* tile(const QString& caption, const QString& value, const TabroTheme& th,
              const QString& valueKey = {}) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(label(box, caption, 12, 400, th.neutrals.muted));
    QLabel* v = label(box, value, 15, 700, th.neutrals.text);
    if (!valueKey.isEmpty())
        v->setObjectName(valueKey);
    column->addWidget(v);
    return box;
}

// The window drop-down: the pick shows at once, the figures follow with the new answer.
TabroSelectParams windowParams(TabroSelect* select, int days,
                               const std::vector<std::pair<QVariant, QString>>& options,
                               Customer360View* view) {
    return {.value = days, .options = options, .onChanged = [select, options, view](const QVariant& v) {
                const int picked = v.toInt();
                select->setParams(windowParams(select, picked, options, view));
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
    _pageLoading = new PageLoading(this, nullptr, this);
    _pageLoading->setObjectName(u"customerLoading"_s);
    _root->addWidget(_pageLoading);
    spawn(_load(), u"guest card"_s);
    // The last orders and the figures follow an order of this guest changed in its card, and so
    // does the wallet: a refund takes back the bonuses the order earned or gives back those it spent.
    RecordChanges::listen(
        this, c, {RecordKind::order},
        [this](const RecordChange& change) {
            return !change.owner.isEmpty() && (change.owner == _id || change.owner == _answerId());
        },
        [this] {
            spawn(_load(true), u"guest card after an order change"_s);
            if (_wallet)
                spawn(_wallet->_load(true), u"bonus wallet after an order change"_s);
        });
}

QString Customer360View::_initials(const QString& name) {
    const QStringList words = name.trimmed().split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return u"?"_s;
    QString letters;
    for (int i = 0; i < std::min<qsizetype>(2, words.size()); ++i)
        letters += words[i].left(1).toUpper();
    return letters;
}

QString Customer360View::_answerId() const {
    return _answer ? _answer->id : _id;
}

void Customer360View::setWindowDays(int days) {
    if (days == _window)
        return;
    _window = days;
    // The card stays as it is until the new answer comes.
    spawn(_load(), u"guest card"_s);
}

QCoro::Task<void> Customer360View::_load(bool quiet) {
    // Overlapping loads (a window picked, a change taken): the newest answer wins.
    return calls().runAwaited(kLoad, [this, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto cardCall = loadGuarded(
            this, [c, id = _id, window = _window] { return GuestCareApi(*c).customer360(id, window); }, quiet);
        const std::optional<Customer360> card = co_await ticket.step(cardCall);
        if (!card)
            co_return;
        _answer = *card;
        if (_pageLoading) {
            tabroDropLater(_pageLoading);
            _pageLoading = nullptr;
        }
        _draw();
        Q_EMIT loaded();
    });
}

void Customer360View::widthChanged(WidthClass) {
    if ((widthClass() != WidthClass::narrow) != _twoColumns)
        _draw();
}

void Customer360View::_change(const QString& key, std::function<QCoro::Task<void>()> change) {
    calls().run(key, [this, change](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto changeCall = guard(this, change);
        const bool ok = co_await ticket.step(changeCall);
        Q_EMIT acted(ok);
        if (!ok)
            co_return;
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

void Customer360View::_consent(const QString& channel, bool granted) {
    BusinessController* c = &controller();
    _change(u"consent-"_s + channel, [c, id = _answerId(), channel, granted] {
        return GuestCareApi(*c).recordConsent(id, channel, granted);
    });
}

void Customer360View::_unsubscribeAll() {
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
        if (!items)
            co_return;
        const CrmTexts& t = Strings::of(this).crm();
        const TabroTheme& th = theme();
        QList<QWidget*> rows;
        if (items->isEmpty())
            rows << label(nullptr, t.consentHistoryEmpty(), 14, 400, th.neutrals.muted);
        for (const ConsentEvent& item : *items) {
            const std::optional<QString>& published = item.policyPublishedAt;
            const QString title = item.policy    ? t.policyAccepted(published ? std::optional(dmy(published, t))
                                                                              : std::nullopt)
                                  : item.granted ? t.consentGranted(item.channel)
                                                 : t.consentRevoked(item.channel);
            QStringList parts{dmy(item.at, t), t.consentSource(item.source)};
            if (!item.policy && published)
                parts << t.policyOf(dmy(published, t));
            if (item.comment)
                parts << *item.comment;
            auto* row = new QWidget;
            auto* column = new QVBoxLayout(row);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(2);
            column->addWidget(label(row, title, 14, 600, th.neutrals.text));
            column->addWidget(label(row, parts.join(u", "_s), 13, 400, th.neutrals.muted));
            rows << row;
        }
        auto windowCall = listDialog(this, rows, u"consentHistory"_s, t.consentHistory());
        co_await ticket.step(windowCall);
    });
}

void Customer360View::_birthDate() {
    if (!_answer)
        return;
    calls().run(u"birthDate"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const CrmTexts& t = Strings::of(this).crm();
        const std::optional<QString>& current = _answer->birthDate;
        const auto typed = std::make_shared<QString>(current ? birthDateText(*current) : QString());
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
                        error->setVisible(trimmed.size() >= 10 && !birthDateIso(trimmed));
                    };
                    // Placed first: a label without a parent would show as a window of its own.
                    QTimer::singleShot(0, error, follow);
                    error->hide();
                    QObject::connect(field, &QLineEdit::textChanged, field,
                                     [edit, typed, follow](const QString& text) {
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
        const std::optional<QString> value = typed->trimmed().isEmpty() ? std::nullopt : birthDateIso(*typed);
        BusinessController* c = &controller();
        _change(u"birthDateSave"_s, [c, id = _answerId(), version, value] {
            return GuestCareApi(*c).setCustomerBirthDate(id, version, value);
        });
    });
}

void Customer360View::_newTask() {
    if (!_answer)
        return;
    calls().run(u"newTask"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dialogCall = NewTaskDialog::show(this, controller(), _answerId());
        const bool created = co_await ticket.step(dialogCall);
        if (!created)
            co_return;
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

QWidget* Customer360View::_consentsBlock() {
    const CrmTexts& t = Strings::of(this).crm();
    const TabroTheme& th = theme();
    const bool manage = controller().canManageCrm();
    QList<QWidget*> parts;
    for (const Customer360Consent& consent : _answer->consents) {
        const QString channel = consent.channel;
        auto* row = new TabroSwitchRow({});
        row->setObjectName(u"consent-"_s + channel);
        const TabroSwitchRowParams shown{.title = t.contactChannel(channel),
                                         .note = consent.at ? t.consentSince(dmy(consent.at, t)) : t.noConsent(),
                                         .value = consent.granted};
        if (!manage) {
            row->setParams(shown);
        } else {
            // The switch keeps the answer's position after a tap; the reload moves it.
            const auto bind = std::make_shared<std::function<void()>>();
            *bind = [this, row, shown, channel, later = std::weak_ptr(bind)] {
                TabroSwitchRowParams params = shown;
                // The row keeps the binding alive; the binding refers to itself only weakly.
                params.onChanged = [this, row, channel, again = later.lock()](bool on) {
                    QMetaObject::invokeMethod(
                        row,
                        [this, channel, on, again] {
                            (*again)();
                            _consent(channel, on);
                        },
                        Qt::QueuedConnection);
                };
                row->setParams(params);
            };
            (*bind)();
        }
        parts << row;
    }
    auto* history = new TabroButton({.label = t.consentHistory(),
                                     .action = [this] { _consentHistory(); },
                                     .kind = TabroButtonKind::secondary,
                                     .compact = true,
                                     .key = u"consentHistoryOpen"_s});
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(history);
    row->addStretch(1);
    parts << holder;
    QWidget* action = manage ? textButton(t.unsubscribeAll(), u"unsubscribeAll"_s, TabroButtonInk::problem,
                                          [this] { _unsubscribeAll(); })
                                 : nullptr;
    return section(t.consents(), parts, th, u"consentsSection"_s, action);
}

QWidget* Customer360View::_birthDateBlock() {
    const CrmTexts& t = Strings::of(this).crm();
    const TabroTheme& th = theme();
    const std::optional<QString>& date = _answer->birthDate;
    QWidget* action = controller().canManageCrm()
                          ? textButton(date ? t.cardEdit() : t.setBirthDate(), u"editBirthDate"_s,
                                       TabroButtonInk::action, [this] { _birthDate(); })
                          : nullptr;
    QLabel* value = label(nullptr, date ? birthDateText(*date) : t.birthDateNone(), 14, 600, th.neutrals.text);
    value->setObjectName(u"birthDate"_s);
    return section(t.birthDateTitle(), {value, label(nullptr, t.birthDateHint(), 12, 400, th.neutrals.muted)},
                   th, u"birthDateSection"_s, action);
}

void Customer360View::_draw() {
    if (!_answer)
        return;
    setUpdatesEnabled(false);
    if (_content) {
        _root->removeWidget(_content);
        _content->hide();
        _content->deleteLater();
    }
    const CrmTexts& t = Strings::of(this).crm();
    const TabroStrings& kit = TabroStrings::of(this);
    const TabroTheme& th = theme();
    const Customer360& a = *_answer;
    const QString id = _answerId();
    _twoColumns = widthClass() != WidthClass::narrow;

    auto* content = new QWidget(this);
    content->setObjectName(u"customer360"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    if (a.requestedOther)
        column->addWidget(new TabroNotice(
            {.tone = TabroStatus::info, .title = t.mergedNotice(), .key = u"mergedNotice"_s}));

    // The header.
    const QString& name = a.name;
    auto* identity = new QWidget;
    auto* identityRow = new QHBoxLayout(identity);
    identityRow->setContentsMargins(0, 0, 0, 0);
    identityRow->setSpacing(12);
    identityRow->addWidget(new Avatar(_initials(name), identity), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    QLabel* title = label(identity, name.isEmpty() ? t.noName() : name, 20, 700, th.neutrals.text);
    title->setObjectName(u"customerTitle"_s);
    texts->addWidget(title);
    QLabel* phone = label(identity,
                          unbroken(TabroFormat::phone(a.phone)) + t.guestSince(dmy(a.createdAt, t)),
                          14, 400, th.neutrals.muted);
    phone->setObjectName(u"customerPhone"_s);
    texts->addWidget(phone);
    auto* chips = new QWidget;
    chips->setObjectName(u"customerSegments"_s);
    auto* chipRow = new WrapLayout(chips, 6);
    for (const QString& code : a.segments) {
        auto* chip = new TabroChip(t.segment(code), segmentTone(code), chips);
        chip->setObjectName(u"segment-"_s + code);
        chipRow->addWidget(chip);
    }
    texts->addWidget(chips);
    identityRow->addLayout(texts, 1);
    TabroButton* task = nullptr;
    if (RightsTable::allowsAction(controller(), u"guest/task"_s))
        task = new TabroButton({.label = t.task(),
                                .action = [this] { _newTask(); },
                                .glyph = TabroIcon::named(u"add_task"),
                                .compact = true,
                                .key = u"newCrmTask"_s});
    auto* header = new Header(identity, task, content);
    header->setObjectName(u"customerHeader"_s);
    column->addWidget(header);

    // The figures.
    const Customer360Metrics& m = a.metrics;
    column->addWidget(new Tiles(
        {tile(t.ordersColumn(), orNone(m.ordersCount, t), th, u"customerOrders"_s),
         tile(t.revenue(), money(m.revenue, t), th), tile(t.avgCheck(), money(m.avgCheck, t), th),
         tile(t.factFirstOrder(), dmy(m.firstOrderAt, t), th), tile(t.lastColumn(), dmy(m.lastOrderAt, t), th),
         tile(t.factDaysSince(), orNone(m.daysSinceLastOrder, t), th),
         tile(t.factAvgInterval(), orNone(m.avgIntervalDays, t), th),
         tile(t.cardCity(), orNone(m.mainCity, t), th), tile(t.cardBranch(), orNone(m.mainRestaurant, t), th),
         tile(t.factZone(), orNone(m.mainZone, t), th),
         tile(t.channel(), m.preferredChannel ? kit.orderSource(*m.preferredChannel) : t.none(), th)},
        content));

    // The notes keep themselves between answers of one guest.
    if (RightsTable::allowsAction(controller(), u"guest/notes"_s)) {
        if (!_notes || _notes->customerId() != id) {
            if (_notes)
                _notes->deleteLater();
            _notes = new GuestNotesSection(controller(), id);
        }
        _notes->setParent(content);
        column->addWidget(_notes);
        _notes->show();
    }

    // The bonus wallet likewise keeps itself (and its open dialog) over redraws.
    if (controller().loyaltyEnabled()) {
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
    const auto plain = [](const QString& s) { return s; };
    QList<QWidget*> likes{
        line(t.categories(), counted(a.favoriteCategories, plain, t), th),
        line(t.cardProducts(), counted(a.favoriteProducts, plain, t), th),
        line(t.cardModifiers(), counted(a.typicalModifiers, plain, t), th),
        line(t.channels(),
             counted(a.channels, [&kit](const QString& code) { return kit.orderSource(code); }, t), th,
             u"customerChannels"_s),
        line(t.discountsAndPromotions(), counted(a.discounts, plain, t), th)};
    auto* windowRow = new QWidget;
    auto* windowLayout = new QHBoxLayout(windowRow);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(label(windowRow, t.rfmWindow(), 14, 400, th.neutrals.muted));
    std::vector<std::pair<QVariant, QString>> options;
    for (const int days : kWindows)
        options.emplace_back(days, t.windowDays(days));
    auto* window = new TabroSelect({});
    window->setParams(windowParams(window, _window, options, this));
    window->setObjectName(u"rfmWindow"_s);
    windowLayout->addWidget(window);
    windowLayout->addStretch(1);
    likes << windowRow;
    QLabel* rfmLine = label(nullptr, t.rfm(a.rfm.recency, orNone(a.rfm.frequency, t), money(a.rfm.monetary, t)),
                            14, 400, th.neutrals.text);
    rfmLine->setObjectName(u"rfm"_s);
    likes << rfmLine;
    QWidget* likesBlock = section(t.likes(), likes, th, u"likesSection"_s);

    // The last orders.
    QList<QWidget*> orders;
    for (const Customer360Order& o : a.recentOrders) {
        auto* left = new QWidget;
        auto* leftRow = new QHBoxLayout(left);
        leftRow->setContentsMargins(0, 0, 0, 0);
        QLabel* no =
            label(left, u"№\u00a0"_s + orNone(o.orderNo, t), 14, 700, th.neutrals.text);
        no->setFixedWidth(72);
        no->setWordWrap(false);
        leftRow->addWidget(no, 0, Qt::AlignTop);
        leftRow->addWidget(label(left,
                                 dmy(o.createdAt, t) + u" · "_s + kit.orderSource(o.source) + u" · "_s +
                                     o.restaurantName,
                                 14, 400, th.neutrals.text),
                           1);
        orders << valueRow(left, money(o.total, t), th);
    }
    QWidget* ordersBlock = section(t.recentOrders(), orders, th, u"recentOrdersSection"_s);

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
        const QString titleText = o.autoCause ? t.autoCause(*o.autoCause) : t.taskReason(o.reason);
        top->addWidget(label(box, titleText, 14, 700, th.neutrals.text), 1);
        const QString& status = o.status;
        top->addWidget(new TabroChip(t.taskStatus(status),
                                     status == u"DONE" ? TabroStatus::success : TabroStatus::neutral, box),
                       0, Qt::AlignTop);
        boxColumn->addLayout(top);
        boxColumn->addWidget(label(box, t.taskDue(o.assigneeName, dmy(o.dueAt, t)),
                                   13, 400, th.neutrals.muted));
        tasks << box;
    }
    QWidget* tasksBlock = section(t.cardTasks(), tasks, th, u"tasksSection"_s);

    QWidget* addressesBlock = nullptr;
    if (pii) {
        QList<QWidget*> addresses;
        for (const Customer360Address& o : a.addresses)
            addresses << label(nullptr, o.cityName + u", "_s + o.text, 14, 400, th.neutrals.text);
        addressesBlock = section(t.addresses(), addresses, th, u"addressesSection"_s);
    }

    // The old site's archive, only with something in it.
    QWidget* archiveBlock = nullptr;
    if (a.archive && !a.archive->empty()) {
        QList<QWidget*> parts{label(nullptr, t.archiveNote(), 13, 400, th.neutrals.muted)};
        for (const Customer360ArchiveSummary& s : a.archive->summaries) {
            QStringList bits{s.source == u"FOODPICASSO" ? u"Foodpicasso"_s : t.oldSystem()};
            if (s.ordersCount)
                bits << t.archiveOrders(*s.ordersCount);
            if (s.ordersTotal)
                bits << t.archiveTotal(money(s.ordersTotal, t));
            if (s.firstOrderAt)
                bits << t.archiveFirst(dmy(s.firstOrderAt, t));
            if (s.lastOrderAt)
                bits << t.lastOrderOn(dmy(s.lastOrderAt, t));
            parts << label(nullptr, bits.join(u" · "_s), 14, 400, th.neutrals.text);
        }
        for (const Customer360ArchiveOrder& o : a.archive->orders) {
            QStringList bits{dmy(o.orderedAt, t)};
            if (o.externalNo)
                bits << u"№ "_s + *o.externalNo;
            if (o.items)
                bits << *o.items;
            parts << valueRow(label(nullptr, bits.join(u" · "_s), 14, 400, th.neutrals.text), money(o.total, t),
                              th);
        }
        if (a.archive->orders.size() < a.archive->ordersInArchive) {
            QLabel* count =
                label(nullptr, t.archiveCount(int(a.archive->ordersInArchive)), 13, 400, th.neutrals.muted);
            count->setObjectName(u"archiveCount"_s);
            parts << count;
        }
        archiveBlock = section(t.archiveTitle(), parts, th, u"customerArchive"_s);
    }

    QWidget* mergedBlock = nullptr;
    if (!a.merged.isEmpty()) {
        QList<QWidget*> lines;
        for (const Customer360Merged& o : a.merged)
            lines << label(nullptr,
                           QStringList{TabroFormat::phone(o.phone), o.name.isEmpty() ? t.noNameLower() : o.name,
                                       dmy(o.mergedAt, t), o.reason}
                               .join(u" · "_s),
                           14, 400, th.neutrals.text);
        mergedBlock = section(t.mergedCards(), lines, th, u"mergedSection"_s);
    }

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
        l->addStretch(1);
        r->addStretch(1);
        columns->addLayout(l, 1);
        columns->addLayout(r, 1);
        column->addLayout(columns);
    } else {
        stack(column, {likesBlock, ordersBlock, birthBlock, consentsBlock, tasksBlock, addressesBlock,
                       archiveBlock, mergedBlock});
    }
    column->addStretch(1);
    _root->addWidget(content);
    _content = content;
    setUpdatesEnabled(true);
}

// ---- the page

Customer360Screen::Customer360Screen(BusinessController& c, QString id, QWidget* parent)
    : AppScreen(c, parent) {
    setObjectName(u"customer360-"_s + id);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new TitledBar(QString());
    boundTexts(this).text(bar->title(), &CrmTexts::guest);
    column->addWidget(bar);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"customerPage"_s);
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

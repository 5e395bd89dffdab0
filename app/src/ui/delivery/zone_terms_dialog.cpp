/*
 * Creates a zone or edits the terms of an existing one in a dialog: name, colour, fee, times and
 * order sums, plus a reason when editing. Typing and picking a colour lead to _refresh(), which
 * offers the save button on name and reason alone. The numbers are checked at the press, in
 * _problem(), and the first fault found is shown. A successful save puts the zone into a box
 * shared with open(), then closes the route, and open() returns what the box holds.
 */
#include "state/delivery/delivery_zones_api.h"
#include "ui/common/offered_action.h"
#include "ui/delivery/zone_terms_dialog.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/delivery/zone_colors.h"
#include "ui/delivery/zone_dialog_frame.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kDefaultColor = u"#56DB40"_s;
constexpr int kContentWidth = 420;

// showError takes an exception, so the plain message is wrapped in one.
void refuse(QWidget* context, const QString& text) {
    showError(context, std::make_exception_ptr(UserTextException(text)));
}

// An empty field means that the term is not given, which is kept apart from a given value such as
// "0".
std::optional<QString> givenText(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// The default length is QLineEdit's own limit, so fields without a stated maximum behave as usual.
QLineEdit* field(const QString& key, const QString& value, Qt::InputMethodHints hints,
                 int maxLength = 32767) {
    auto* edit = new QLineEdit(value);
    edit->setObjectName(key);
    edit->setInputMethodHints(hints);
    edit->setMaxLength(maxLength);
    return edit;
}
} // namespace

// Brings the typed sum to one form without judging it: " 2,50 " becomes "2.50", and "1,2,3"
// becomes "1.2.3", which isZoneAmount() then refuses.
QString zoneAmount(const QString& typed) {
    QString amount = typed.trimmed();
    amount.replace(u',', u'.');
    return amount;
}

// Digits with at most one fraction, matched against the whole text: "12" and "12.5" pass, while an
// empty text, ".5", "5." and "-1" do not. Expects the text as zoneAmount() leaves it.
bool isZoneAmount(const QString& amount) {
    static const QRegularExpression form(QRegularExpression::anchoredPattern(u"[0-9]+(\\.[0-9]+)?"_s));
    return form.match(amount).hasMatch();
}

// Gives nothing both for an empty text and for a wrong one, so a caller that tells them apart must
// test for emptiness itself. "045" gives 45; "0", "1.5" and "-5" give nothing.
std::optional<qint64> zoneMinutes(const QString& typed) {
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(u"[0-9]{1,9}"_s));
    const QString text = typed.trimmed();
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    // Nine digits at most passed the pattern, so the conversion cannot overflow.
    const qint64 minutes = text.toLongLong();
    return minutes >= 1 ? std::optional(minutes) : std::nullopt;
}

// ---- Swatch -------------------------------------------------------------------------------------

ZoneSwatch::ZoneSwatch(const QString& color, const QString& name, QWidget* parent)
    : QAbstractButton(parent), _color(color) {
    // _refresh() finds the chosen swatch by this name, so the prefix and the code must stay the
    // same in both places.
    setObjectName(u"zoneColor-"_s + color);
    setToolTip(name);
    setAccessibleName(name);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(36, 36);
}

void ZoneSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool chosen = isChecked();
    const double border = chosen ? 3 : 2;
    painter.setPen(QPen(chosen ? QColor(Qt::black) : QColor(Qt::white), border));
    painter.setBrush(zoneColor(_color));
    // Half the pen's width lies outside the outline; pulling the circle in by that half, 1.5 for
    // the chosen border of 3, keeps the ring from being cut at the widget's edge.
    painter.drawEllipse(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2));
    // An 18 wide mark in the middle of the 36 wide swatch leaves 9 on all sides.
    if (chosen)
        TabroIcon::named(u"check").paint(painter, QRectF(9, 9, 18, 18), Qt::white);
}

// ---- Dialog -------------------------------------------------------------------------------------

QCoro::Task<std::optional<Zone>> ZoneTermsDialog::open(QWidget* context, BusinessController& controller,
                                                       std::optional<Zone> zone) {
    const TabroOwnerWatch<QWidget> page(context);
    // The route's result says only that something was saved; the zone itself travels in this box.
    // It is shared because the dialog writes it and this coroutine reads it after the dialog has
    // closed.
    auto result = std::make_shared<std::optional<Zone>>();
    BusinessController* c = &controller;
    TabroRoute* route = showTabroDialog(
        context, [c, zone, result](TabroRoute* r) { return new ZoneTermsDialog(r, *c, zone, result); },
        kContentWidth + 48);
    auto endedCall = TabroRoute::result(route);
    co_await page.step(endedCall);
    // Still empty when the dialog was closed without a save.
    co_return *result;
}

ZoneTermsDialog::ZoneTermsDialog(TabroRoute* route, BusinessController& controller, std::optional<Zone> zone,
                                 std::shared_ptr<std::optional<Zone>> result)
    : _route(route), _controller(controller), _zone(std::move(zone)), _result(std::move(result)) {
    const DeliveryTexts& t = Strings::of(route).delivery();
    setObjectName(_creating() ? u"newZoneDialog"_s : u"zoneTermsDialog"_s);
    MessageArea::host(this);

    // A new zone reads its fields from an empty record, so the lines below need few cases of their
    // own.
    const Zone given = _zone.value_or(Zone{});
    const auto number = [](const std::optional<qint64>& minutes) {
        return minutes ? QString::number(*minutes) : QString();
    };
    _color = given.color.value_or(kDefaultColor);
    _name = field(u"zoneName"_s, given.name, Qt::ImhNone, 100);
    _name->setPlaceholderText(t.zoneNameHint());
    // For a new zone the fee starts blank instead of showing the empty record's value, so that it
    // has to be typed.
    _fee = field(u"zoneFee"_s, _zone ? decimalText(given.fee) : QString(), Qt::ImhFormattedNumbersOnly);
    _promised = field(u"zonePromised"_s, number(given.promisedMinutes), Qt::ImhDigitsOnly);
    _sla = field(u"zoneSla"_s, number(given.slaMinutes), Qt::ImhDigitsOnly);
    // The minimum order as the server wrote it; the fee and the free-delivery sum shortened.
    _minOrder = field(u"zoneMinOrder"_s, given.minOrder.value_or(QString()), Qt::ImhFormattedNumbersOnly);
    _freeFrom = field(u"zoneFreeFrom"_s, given.freeFrom ? decimalText(*given.freeFrom) : QString(),
                      Qt::ImhFormattedNumbersOnly);

    auto* content = new QWidget;
    content->setFixedWidth(kContentWidth);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // With a note, control and note are stacked in a wrapper that the labelled field then holds as
    // one control.
    const auto add = [column](const QString& caption, QWidget* control, const QString& note = {}) {
        QWidget* shown = control;
        if (!note.isEmpty()) {
            shown = new QWidget;
            auto* stack = new QVBoxLayout(shown);
            stack->setContentsMargins(0, 0, 0, 0);
            stack->setSpacing(4);
            stack->addWidget(control);
            stack->addWidget(inkedLabel(shown, note, 12, 400, LabelInk::muted));
        }
        column->addWidget(new LabeledField(caption, shown));
    };
    add(t.zoneName(), _name);

    auto* swatches = new QWidget;
    auto* grid = new QGridLayout(swatches);
    grid->setContentsMargins(0, 0, 0, 0);
    // The last swatch in a row needs no gap after it, hence the 8 added to the width below: 428 /
    // 44 gives 9 a row. Nine take 388 of the 420, ten would need 432.
    grid->setSpacing(8);
    // As many a row as the width holds, 8 apart.
    const int perRow = (kContentWidth + 8) / (36 + 8);
    const QStringList& colors = zoneColorCodes();
    for (int i = 0; i < colors.size(); ++i) {
        auto* swatch = new ZoneSwatch(colors[i], t.colorName(colors[i]), swatches);
        connect(swatch, &QAbstractButton::clicked, this, [this, code = colors[i]] {
            _color = code;
            _refresh();
        });
        _swatches.append(swatch);
        grid->addWidget(swatch, i / perRow, i % perRow);
    }
    // The unused column after the last swatch takes up the spare width, so the swatches stay
    // together instead of spreading out.
    grid->setColumnStretch(perRow, 1);
    add(t.zoneColor(), swatches);
    add(t.feeLabel(), _fee);
    add(t.promisedLabel(), _promised, t.promisedHelp());
    add(t.targetLabel(), _sla, t.targetHelp());
    add(t.minOrderLabel(), _minOrder, t.minOrderHelp());
    add(t.freeFromLabel(), _freeFrom, t.freeFromHelp());
    // Creating asks for no reason: the field is not made, and _refresh() and _save() do not read
    // it in that case.
    if (!_creating()) {
        _reason = field(u"zoneReason"_s, QString(), Qt::ImhNone, 500);
        add(t.changeReason(), _reason);
        connect(_reason, &QLineEdit::textChanged, this, [this] { _refresh(); });
    }
    connect(_name, &QLineEdit::textChanged, this, [this] { _refresh(); });

    // The title uses the name the zone came with, so typing a new name does not change it.
    _saveButton =
        frameZoneDialog(this, route,
                        [creating = _creating(), name = given.name](const Strings& s) {
                            const DeliveryTexts& d = s.delivery();
                            return creating ? std::pair(d.newZone(), d.createButton())
                                            : std::pair(d.zoneTermsTitle(name), TabroStrings::of().save());
                        },
                        content, u"cancelZone"_s, {.key = u"saveZone"_s});
    // Focus is asked for once the event loop runs again, after the constructor is done. With the
    // field as the timer's context, the call is dropped if the field is deleted first.
    if (_creating())
        QTimer::singleShot(0, _name, [name = _name] { name->setFocus(); });
    // Comes after the button is made, since _refresh() uses it unchecked.
    _refresh();
}

// Brings the swatches and the save button in line with the fields and _saving; called after a
// change to any of them that matters here.
void ZoneTermsDialog::_refresh() {
    for (ZoneSwatch* swatch : std::as_const(_swatches)) {
        // A colour outside the offered ones matches no swatch: none is ticked, and _color keeps it
        // until the user picks another.
        const bool chosen = swatch->objectName() == u"zoneColor-"_s + _color;
        swatch->setChecked(chosen);
        swatch->update();
    }
    const bool reasoned = _creating() || (_reason && _reason->text().trimmed().size() >= 3);
    const bool ready = !_saving && !_name->text().trimmed().isEmpty() && reasoned;
    _saveButton->setAction(ready ? std::function<void()>([this] { _save(); }) : std::function<void()>());
}

// Checks in a fixed order and returns the first message, or nothing when the form can be sent.
std::optional<QString> ZoneTermsDialog::_problem() const {
    const DeliveryTexts& t = Strings::of(this).delivery();
    const QString fee = zoneAmount(_fee->text());
    const QString minOrder = zoneAmount(_minOrder->text());
    const QString freeFrom = zoneAmount(_freeFrom->text());
    if (_name->text().trimmed().isEmpty())
        return t.zoneNameNeeded();
    // A fee or a minimum order below zero is no sum to deliver for.
    if (!isZoneAmount(fee))
        return t.feeNeeded();
    // Unlike the fee, this sum may be left out; a given one may be zero.
    if (!minOrder.isEmpty() && !isZoneAmount(minOrder))
        return t.minOrderNeeded();
    // Looks for a nonzero digit in the text, so "0" and "0.00" are refused as a free-delivery sum
    // while "0.50" passes.
    static const QRegularExpression nonZero(u"[1-9]"_s);
    if (!freeFrom.isEmpty() && !(isZoneAmount(freeFrom) && freeFrom.contains(nonZero)))
        return t.freeFromNeeded();
    const std::pair<QLineEdit*, QString> times[] = {{_promised, t.promisedToGuest()},
                                                    {_sla, t.internalTarget()}};
    // Blank times are allowed, and zoneMinutes() answers blank and wrong alike, so blankness is
    // tested first.
    for (const auto& [edit, name] : times)
        if (!edit->text().trimmed().isEmpty() && !zoneMinutes(edit->text()))
            return t.wholeMinutes(name);
    return std::nullopt;
}

void ZoneTermsDialog::_save() {
    if (!offersAction(_controller, u"zone/edit"_s))
        return;
    if (_saving)
        return;
    // Runs before _saving is set, so after a refusal the button stays offered and the user can
    // correct the field.
    if (const std::optional<QString> problem = _problem()) {
        refuse(this, *problem);
        return;
    }
    const QString fee = zoneAmount(_fee->text());
    const QString name = _name->text().trimmed();
    // Blank fields become missing values here. _problem() has already refused malformed ones, so a
    // missing value can only mean a blank field.
    const ZoneTerms terms{.slaMinutes = zoneMinutes(_sla->text()),
                          .promisedMinutes = zoneMinutes(_promised->text()),
                          .minOrder = givenText(zoneAmount(_minOrder->text())),
                          .freeFrom = givenText(zoneAmount(_freeFrom->text()))};
    _saving = true;
    _refresh();
    _calls.run(u"save"_s, [this, fee, name, terms](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &_controller;
        std::optional<Zone> saved;
        if (_creating()) {
            const QString color = _color;
            auto createCall =
                guard(this, [c, color, fee, name, terms] { return DeliveryZonesApi(*c).createZone(color, fee, name, terms); });
            saved = co_await ticket.step(createCall);
        } else {
            const Zone zone = *_zone;
            // Name and colour go along only when they differ from the zone's; fee and terms are
            // sent in full every time. A zone without a colour counts as differing, as _color
            // always holds one.
            const ZoneChange change{.name = name != zone.name ? std::optional(name) : std::nullopt,
                                    .color = _color != zone.color ? std::optional(_color) : std::nullopt,
                                    .fee = fee,
                                    .terms = terms,
                                    .reason = _reason->text().trimmed()};
            auto updateCall = guard(this, [c, zone, change] { return DeliveryZonesApi(*c).updateZone(zone, change); });
            saved = co_await ticket.step(updateCall);
        }
        _saving = false;
        _refresh();
        // The box is filled before the pop, because the pop ends the wait in open(), which then
        // reads it. If the dialog was closed during the call, the box stays empty.
        if (saved && _route && !_route->isClosed()) {
            *_result = *saved;
            _route->pop(true);
        }
    });
}

#include "moc_zone_terms_dialog.cpp"

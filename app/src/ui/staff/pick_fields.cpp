/*
 * Provides tap-only fields for a day and a time, and a pair that switches between row and column.
 * PickBoxField keeps the value as text and its box asks shownText at each paint, so a new value
 * needs only an update. A tap reaches the subclass's open, which awaits a picker and passes a
 * chosen value to picked; that stores it and then calls onChanged, while setValue alone calls
 * nobody. FieldPair reacts to its own width on each resize.
 */
#include "ui/staff/pick_fields.h"

#include "async/spawn.h"
#include "theme/tabro_pressable.h"
#include "widgets/date_time_pickers.h"
#include "widgets/kit_widget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace {
const QString kPick = u"pick"_s;
constexpr int kBoxHeight = 44;
constexpr int kIcon = 20;

// The input-style box: the value and the icon, painted, one pressable area.
class PickBox : public TabroPressable {
public:
    PickBox(TabroIcon icon, std::function<QString()> text, QWidget* parent)
        : TabroPressable(parent, 12), _icon(std::move(icon)), _text(std::move(text)) {
        setObjectName(u"pickBox"_s);
        setFixedHeight(kBoxHeight);
        setMinimumWidth(120);
    }

protected:
    void paintSurface(QPainter& p) override {
        const TabroTheme& t = theme();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(t.neutrals.fieldBorder, 1));
        p.setBrush(t.neutrals.surface);
        // A pen one pixel wide is centred on its path, so the half-pixel inset keeps the outline
        // inside the widget and on whole pixels.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        // In a box 220 wide and 44 high the icon starts at x 188 (220 - 12 - 20) and y 12, and the
        // text below gets 166 (188 - 8 - 14), ending 8 before the icon.
        const QRectF icon(width() - 12 - kIcon, (height() - kIcon) / 2.0, kIcon, kIcon);
        _icon.paint(p, icon, t.neutrals.icon);
        p.setPen(t.neutrals.text);
        p.setFont(tabroKitFont(15, 400));
        p.drawText(QRectF(14, 0, icon.left() - 8 - 14, height()), Qt::AlignVCenter | Qt::AlignLeft, _text());
    }

private:
    TabroIcon _icon;
    std::function<QString()> _text;
};

// A whole number of the text, or none.
std::optional<int> wholeOf(const QString& text) {
    // Spaces around the number are dropped, so " 07" gives 7; empty text or letters give none. A
    // negative number passes here, and initialTime catches it through QTime::isValid.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}
} // namespace

std::function<QDateTime()>& payRulesNow() {
    // Created on the first call and returned by reference, so assigning to the result changes the
    // clock for later callers.
    static std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    return now;
}

QString dayText(const QString& day) {
    // Nothing is checked as a date: empty text stays empty and text without hyphens comes back
    // unchanged.
    QStringList pieces = day.split(u'-');
    std::reverse(pieces.begin(), pieces.end());
    return pieces.join(u'.');
}

// ---- The box -----------------------------------------------------------------------------------

PickBoxField::PickBoxField(PickBoxParams params, TabroIcon icon, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _caption(tabroMakeLabel(this, _params.label)),
      _box(new PickBox(std::move(icon), [this] { return shownText(); }, this)) {
    if (!_params.key.isEmpty())
        setObjectName(_params.key);
    _caption->setTextFormat(Qt::PlainText);
    _caption->setVisible(!_params.label.isEmpty());
    // This lambda and the one given to the box reach the pure virtuals open and display. That
    // works because they run on a tap or a paint, after the subclass is built; restyle below
    // merely schedules a paint.
    _box->setOnTap([this] { open(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(_caption);
    column->addWidget(_box);
    restyle();
}

void PickBoxField::restyle() {
    tabroStyleLabel(_caption, 13, 400, theme().neutrals.muted);
    _box->update();
}

QString PickBoxField::shownText() const {
    return display(_params.value);
}

// Does not call onChanged, so an owner can write a value back from its own handler without
// starting a loop.
void PickBoxField::setValue(const QString& value) {
    _params.value = value;
    _box->update();
}

void PickBoxField::setLabel(const QString& label) {
    _params.label = label;
    _caption->setText(label);
    _caption->setVisible(!label.isEmpty());
}

void PickBoxField::picked(const QString& value) {
    // The value is stored before the owner hears of it, so a handler that reads value() already
    // finds the new one.
    setValue(value);
    if (_params.onChanged)
        _params.onChanged(value);
}

// ---- Day ---------------------------------------------------------------------------------------

DatePickField::DatePickField(PickBoxParams params, QWidget* parent)
    : PickBoxField(std::move(params), TabroIcon::named(u"calendar_today"), parent) {}

QString DatePickField::display(const QString& value) const {
    return dayText(value);
}

QPair<QDate, QDate> DatePickField::span(const QDate& today) {
    return {QDate(today.year() - 5, 1, 1), QDate(today.year() + 5, 12, 31)};
}

QDate DatePickField::initialDay(const QString& value, const QDate& today) {
    const QDate day = QDate::fromString(value, Qt::ISODate);
    const auto [first, last] = span(today);
    // With today 2025-03-07 the span is 2020-01-01 to 2030-12-31, so a stored 2010-05-01 opens on
    // 2020-01-01. Today itself lies inside the span.
    return TabroDatePicker::within(day.isValid() ? day : today, first, last);
}

void DatePickField::open() {
    _calls.run(kPick, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDate today = payRulesNow()().date();
        const auto [first, last] = span(today);
        auto pickCall = showTabroDatePicker(
            this, TabroDateParams{.first = first, .last = last, .initial = initialDay(_params.value, today)});
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        // A picker closed without a choice gives no day: the value stays and onChanged is not
        // called.
        if (day)
            picked(day->toString(u"yyyy-MM-dd"_s));
    });
}

// ---- Time of day -------------------------------------------------------------------------------

TimePickField::TimePickField(PickBoxParams params, QWidget* parent)
    : PickBoxField(std::move(params), TabroIcon::named(u"schedule"), parent) {}

QTime TimePickField::initialTime(const QString& value) {
    // split returns at least one piece even for empty text, so first() and last() need no check.
    // "09:30" gives 09:30, empty text gives 10:00 from the two defaults, and "25:10" gives 10:00
    // because QTime rejects it.
    const QStringList pieces = value.split(u':');
    const int hour = wholeOf(pieces.first()).value_or(10);
    const int minute = wholeOf(pieces.last()).value_or(0);
    const QTime time(hour, minute);
    return time.isValid() ? time : QTime(10, 0);
}

void TimePickField::open() {
    _calls.run(kPick, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = showTabroTimePicker(this, TabroTimeParams{.initial = initialTime(_params.value)});
        const std::optional<QTime> time = co_await ticket.step(pickCall);
        if (time)
            picked(time->toString(u"HH:mm"_s));
    });
}

// ---- A pair ------------------------------------------------------------------------------------

FieldPair::FieldPair(std::vector<QWidget*> children, QWidget* parent)
    : TabroControl(parent), _children(std::move(children)), _layout(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(12);
    for (QWidget* child : _children)
        _layout->addWidget(child, 1, Qt::AlignTop);
}

bool FieldPair::inRow(double width, double textScale) {
    // At a text scale of 1.5 the limit is 540: a width of 540 is a row, 539 a column.
    return width >= 360 * textScale;
}

void FieldPair::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    arrange(event->size().width());
}

void FieldPair::arrange(int width) {
    const bool row = inRow(width, TabroTextScale::factor());
    // The early return relies on the constructor's layout, left to right and top aligned, matching
    // the initial true of _row. Change one and the other must follow.
    if (row == _row)
        return;
    _row = row;
    _layout->setDirection(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // In a row the top alignment keeps the captions level when one child is taller. In a column it
    // is cleared, so each child fills its cell.
    for (QWidget* child : _children)
        _layout->setAlignment(child, row ? Qt::AlignTop : Qt::Alignment());
}

#include "moc_pick_fields.cpp"

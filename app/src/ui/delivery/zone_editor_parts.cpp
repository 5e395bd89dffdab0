/*
 * Supplies the small pieces the zone editor's pages are put together from: an awaitable choice
 * dialog, a few painted widgets, and helpers for labels and buttons. A button counts as switched
 * off when its parameters hold no action, and setButtonAction keeps its paler look in step with
 * that. Labels and text buttons come in two forms, one for a fixed string and one for a text that
 * stays bound to its source; the bound form builds the fixed one empty and then binds it. Colours
 * are taken from the theme at painting time, so the painted widgets keep none of their own.
 */
#include "ui/delivery/zone_editor_parts.h"

#include "async/owner_watch.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "widgets/controls.h"

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

namespace {
// Scales the alpha the colour already has instead of replacing it: 0.8 faded by 0.5 becomes 0.4.
QColor faded(QColor color, double opacity) {
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}
// The page's look of an outlined button that is off: paler than the kit's own, so that an
// action the mode does not allow reads as such beside the ones it does.
void paleWhenOff(TabroButton* button) {
    // Other kinds keep the look the kit gives them.
    if (!button || button->params().kind != TabroButtonKind::secondary)
        return;
    const bool off = !button->params().action;
    // The effect itself serves as the record of the pale state, so a button that already looks
    // right is not touched.
    if (off == bool(button->graphicsEffect()))
        return;
    if (!off) {
        // Qt deletes the installed effect when it is replaced by null.
        button->setGraphicsEffect(nullptr);
        return;
    }
    auto* pale = new QGraphicsOpacityEffect(button);
    pale->setOpacity(0.5);
    button->setGraphicsEffect(pale);
}

} // namespace

// Shows the dialog and waits for the answer key of the pressed button; nullopt means that no
// answer came. The dialog is taken by value, so it stays valid in the coroutine's frame after the
// caller has gone on. The owner watch ties the waiting to the context widget.
QCoro::Task<std::optional<QString>> askChoice(QWidget* context, ChoiceDialog dialog) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroDialog(
        context,
        [dialog](TabroRoute* r) {
            auto* body = tabroMakeLabel(nullptr, dialog.text);
            body->setObjectName(dialog.key + QStringLiteral(".text"));
            body->setFixedWidth(dialog.textWidth);
            tabroStyleLabel(body, 14, 400, TabroTheme::of().neutrals.text);
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            row->addStretch(1);
            for (const ChoiceAction& action : dialog.actions) {
                // The button's action runs long after this loop, so it gets its own copy of the
                // answer and no reference to the list entry.
                const QString answer = action.answer;
                row->addWidget(new TabroButton(
                    TabroButtonParams{.label = action.label,
                                      .action = [r, answer] { r->pop(answer); },
                                      .kind = action.filled ? TabroButtonKind::main : TabroButtonKind::text,
                                      .compact = true,
                                      .key = action.key}));
            }
            auto* frame = new TabroDialogFrame(
                TabroDialogFrameParams{.title = dialog.title, .content = body, .footer = footer});
            frame->setObjectName(dialog.key);
            return frame;
        },
        dialog.textWidth + 60);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    if (!answer)
        co_return std::nullopt;
    co_return answer->toString();
}

RoundAction::RoundAction(const QString& key, TabroIcon icon, const QString& tooltip, QWidget* parent)
    : QAbstractButton(parent), _icon(icon) {
    setObjectName(key);
    setToolTip(tooltip);
    // The button shows only an icon, so the tooltip also serves as its name for assistive tools.
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(44, 44);
}

void RoundAction::paintEvent(QPaintEvent*) {
    const TabroNeutrals& n = TabroTheme::of(this).neutrals;
    const bool on = isEnabled();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(on ? n.outline : faded(n.border, 0.5), 1));
    painter.setBrush(on ? n.surface : faded(n.surface, 0.7));
    // The half-pixel inset puts the one-pixel outline on pixel centres and keeps it from being cut
    // off at the widget's edge.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // Centres the icon in the fixed size: 11 + 22 + 11 = 44.
    const QRectF box(QPointF(11, 11), QSizeF(22, 22));
    _icon.paint(painter, box, on ? n.text : faded(n.muted, 0.45));
}

// Lies over the whole map, so it lets mouse events through; otherwise it would take the drags and
// taps meant for the map.
MapBoxFrame::MapBoxFrame(QWidget* box) : QWidget(box) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MapBoxFrame::paintEvent(QPaintEvent*) {
    const TabroNeutrals& n = TabroTheme::of(this).neutrals;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outside;
    outside.addRect(rect());
    QPainterPath inside;
    inside.addRoundedRect(box, 16, 16);
    // Only the corners outside the rounded shape are filled, in the page's background colour,
    // which makes the square map below look rounded.
    painter.fillPath(outside.subtracted(inside), n.background);
    painter.setPen(QPen(n.border, 1));
    painter.drawPath(inside);
}

// Puts two widgets in a row and stacks them when the width falls below what the threshold function
// asks for. It starts as a row, and follow() corrects that on the first resize if need be.
SideBySide::SideBySide(QWidget* first, QWidget* second, Threshold threshold, int spacing, QWidget* parent)
    : TabroControl(parent), _first(first), _second(second), _threshold(std::move(threshold)),
      _layout(new QBoxLayout(QBoxLayout::LeftToRight, this)), _spacing(spacing) {
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(spacing);
    _layout->addWidget(first, 1);
    _layout->addWidget(second, 0, Qt::AlignRight | Qt::AlignVCenter);
}

// The width both children need side by side, for a threshold to build on: hints of 200 and 90 with
// a spacing of 12 and no margins give 302.
int SideBySide::bothWide() const {
    const QMargins m = contentsMargins();
    return _first->sizeHint().width() + _spacing + _second->sizeHint().width() + m.left() + m.right();
}

bool SideBySide::across() const {
    return _layout->direction() == QBoxLayout::LeftToRight;
}

void SideBySide::follow() {
    // The threshold is asked anew each time and gets this control, so it can depend on the
    // children's present size hints.
    const bool wide = width() >= _threshold(*this);
    const QBoxLayout::Direction direction = wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Leaving early when the direction stays the same avoids setting the layout off again on each
    // resize.
    if (_layout->direction() == direction)
        return;
    _layout->setDirection(direction);
    _layout->setAlignment(_second, wide ? (Qt::AlignRight | Qt::AlignVCenter) : Qt::AlignRight);
    // In a row the first widget takes the spare width. Stacked, the stretch would act on the
    // height, so it is dropped.
    _layout->setStretchFactor(_first, wide ? 1 : 0);
}

void SideBySide::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    follow();
}

void SideBySide::paintEvent(QPaintEvent* event) {
    // Without the card look the base class does the painting.
    if (!card) {
        TabroControl::paintEvent(event);
        return;
    }
    const TabroNeutrals& n = TabroTheme::of(this).neutrals;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(n.border, 1));
    painter.setBrush(n.surface);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

TabroButton* zoneTextButton(const QString& label, const QString& key, std::function<void()> action) {
    return new TabroButton({.label = label,
                            .action = std::move(action),
                            .kind = TabroButtonKind::text,
                            .compact = true,
                            .key = key});
}

TabroButton* zoneTextButton(TextOf label, const QString& key, std::function<void()> action) {
    TabroButton* button = zoneTextButton(QString(), key, std::move(action));
    boundTexts(button).text(button, std::move(label));
    return button;
}

// Takes the widget out of the page at once (its names no longer found) and deletes it later:
// it may be the sender of what asked for the new page.
void retireWidget(QWidget* widget) {
    if (!widget)
        return;
    // Hidden before it loses its parent, because a widget without one is a window of its own.
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

void setButtonAction(TabroButton* button, std::function<void()> action) {
    if (!button)
        return;
    // The parameters are copied and set back whole, so that only the action changes. An empty
    // action switches the button off.
    TabroButtonParams params = button->params();
    params.action = std::move(action);
    button->setParams(params);
    // Has to follow setParams, since it reads the action from the button's parameters.
    paleWhenOff(button);
}

QLabel* zoneLabel(QWidget* parent, const QString& text, double size, int weight, ThemeInk ink,
                  const QString& key, bool wrap) {
    QLabel* label = tabroMakeLabel(parent, text, wrap);
    followTheme(label, size, weight, std::move(ink));
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

QLabel* zoneLabel(QWidget* parent, TextOf text, double size, int weight, ThemeInk ink, const QString& key,
                  bool wrap) {
    QLabel* label = zoneLabel(parent, QString(), size, weight, std::move(ink), key, wrap);
    boundTexts(label).text(label, std::move(text));
    return label;
}

// Sets the button's own action again just for the check that comes with it, so a button made
// without an action is pale from the start. The button must not be null, since its parameters are
// read before setButtonAction can check it.
TabroButton* paled(TabroButton* button) {
    setButtonAction(button, button->params().action);
    return button;
}

#include "moc_zone_editor_parts.cpp"

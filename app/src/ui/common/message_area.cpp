/*
 * Shows one short message at a time near the bottom of a host widget. showInfo and showError find
 * the area through MessageArea::of, which makes it on first need, and pass it a PageMessage. The
 * area wraps that in a MessagePlate, places itself over the host and hides again when the timer
 * ends or the action has run. It is in no layout of the host, so it watches the host's events to
 * stay in place and on top.
 */
#include "ui/common/message_area.h"

#include "i18n/common/strings.h"
#include "theme/tabro_style.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/error_message.h"
#include "widgets/controls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {
const char* const kHostProperty = "tabroMessageHost";
constexpr int kMargin = 16;
constexpr int kMaxWidth = 560;

// One message: its text, and its action when it has one, on a rounded plate.
class MessagePlate : public TabroControl {
public:
    MessagePlate(const PageMessage& message, QWidget* parent) : TabroControl(parent), _tone(message.tone) {
        setObjectName(QStringLiteral("pageMessage"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 10, 8, 10);
        row->setSpacing(12);
        _text = tabroMakeLabel(this, message.text);
        _text->setObjectName(message.key.isEmpty() ? QStringLiteral("messageText") : message.key);
        row->addWidget(_text, 1);
        if (message.onAction) {
            _action = new QPushButton(message.actionLabel, this);
            _action->setObjectName(message.actionKey);
            _action->setCursor(Qt::PointingHandCursor);
            _action->setFlat(true);
            connect(_action, &QPushButton::clicked, this, message.onAction);
            row->addWidget(_action, 0, Qt::AlignVCenter);
        }
        // Called once the label and button exist. The base constructor cannot reach this override,
        // because the plate is not yet built at that point.
        restyle();
    }

protected:
    void restyle() override {
        const TabroTheme& t = theme();
        // The error plate is painted in the theme's problem colour and takes white ink; other
        // tones use the inverse pair of colours.
        const QColor ink = _tone == PageMessage::Tone::error ? QColor(Qt::white) : t.neutrals.onInverse;
        tabroStyleLabel(_text, 14, 500, ink);
        if (_action) {
            const QColor actionInk = _tone == PageMessage::Tone::error ? ink : t.palette.darkAccent;
            _action->setFont(tabroFont(14, 700));
            tabroSetButtonLook(_action, TabroButtonLook::textOnly(actionInk, QMargins(10, 6, 10, 6)));
        }
        update();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const TabroTheme& t = theme();
        p.setPen(Qt::NoPen);
        p.setBrush(_tone == PageMessage::Tone::error ? t.problem.foreground : t.neutrals.inverse);
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }

private:
    PageMessage::Tone _tone;
    QLabel* _text;
    QPushButton* _action = nullptr;
};
} // namespace

void MessageArea::host(QWidget* widget) {
    widget->setProperty(kHostProperty, true);
}

// Climbs to the nearest widget marked by host, or to the window if none is marked. Null comes back
// only when context is null or the parents run out before either is found.
MessageArea* MessageArea::of(QWidget* context) {
    QWidget* host = context;
    while (host && !host->property(kHostProperty).toBool() && !host->isWindow())
        host = host->parentWidget();
    if (!host)
        return nullptr;
    // Direct children only, so that an area belonging to a host nested further down is not taken
    // for this one.
    if (auto* area = host->findChild<MessageArea*>(QString(), Qt::FindDirectChildrenOnly))
        return area;
    return new MessageArea(host);
}

MessageArea::MessageArea(QWidget* host) : TabroControl(host), _host(host), _timer(new QTimer(this)) {
    setObjectName(QStringLiteral("messageArea"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _timer->setSingleShot(true);
    connect(_timer, &QTimer::timeout, this, &MessageArea::hideMessage);
    host->installEventFilter(this);
    hide();
}

void MessageArea::showMessage(PageMessage message) {
    // Also stops the previous message's timer, which could otherwise close the new message too
    // early.
    hideMessage();
    // The plate gets this copy with the wrapped action, while _shown keeps the message as it was
    // passed in.
    PageMessage shown = message;
    if (message.onAction) {
        // The action closes the message after it ran; the area may be gone by then.
        const QPointer<MessageArea> area(this);
        shown.onAction = [area, action = message.onAction] {
            action();
            if (area)
                area->hideMessage();
        };
    }
    _current = new MessagePlate(shown, this);
    layout()->addWidget(_current);
    _shown = std::move(message);
    // Read from _shown because message has just been moved from. Without a duration the message
    // stays until its action runs, another replaces it or hideMessage is called.
    if (_shown->duration)
        _timer->start(*_shown->duration);
    place();
    show();
    raise();
}

void MessageArea::hideMessage() {
    _timer->stop();
    _shown.reset();
    if (_current)
        tabroDropLater(_current);
    _current = nullptr;
    hide();
}

bool MessageArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _host && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        place();
    // A child added to the host later would be stacked above the area and could cover the message.
    if (watched == _host && event->type() == QEvent::ChildAdded && isVisible())
        raise();
    return TabroControl::eventFilter(watched, event);
}

void MessageArea::restyle() {
    update();
}

void MessageArea::place() {
    if (!_current)
        return;
    // A host 800 wide leaves 768 between the margins, capped at 560, so the area starts at x =
    // 120. A host 400 wide gives 368 and x = 16. One narrower than both margins gives 0, not a
    // negative width.
    const int width = std::min(kMaxWidth, std::max(0, _host->width() - 2 * kMargin));
    const int height =
        _current->hasHeightForWidth() ? _current->heightForWidth(width) : _current->sizeHint().height();
    // The height for the width may come out below what the plate needs at least, so the larger
    // wins. With 44 wanted in a host 600 high, the top is at 600 - 16 - 44 = 540.
    const int wanted = std::max(height, _current->minimumSizeHint().height());
    setGeometry((_host->width() - width) / 2, _host->height() - kMargin - wanted, width, wanted);
}

void showInfo(QWidget* context, const QString& text) {
    if (MessageArea* area = MessageArea::of(context))
        area->showMessage(PageMessage{.text = text});
}

void showError(QWidget* context, std::exception_ptr failure) {
    MessageArea* area = MessageArea::of(context);
    if (!area)
        return;
    // The text is worded once, in the language of the moment, and stays so for its six seconds.
    area->showMessage(PageMessage{.text = errorMessage(failure, Strings::of(context)),
                                  .tone = PageMessage::Tone::error,
                                  .key = QStringLiteral("errorText"),
                                  .duration = std::chrono::seconds(6)});
}

#include "moc_message_area.cpp"

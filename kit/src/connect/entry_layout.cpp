#include "connect/entry_layout.h"

#include "i18n/tabro_strings.h"
#include "theme/motion.h"
#include "theme/tabro_theme_data.h"
#include "widgets/controls.h"

#include "theme/theme_switch.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

bool tabroHasHardKeyboard() {
    return true;
}

TabroFieldLabel::TabroFieldLabel(const QString& text, QWidget* parent) : TabroControl(parent) {
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 6);
    _label = tabroMakeLabel(this, text);
    col->addWidget(_label);
    restyle();
}

void TabroFieldLabel::restyle() {
    tabroStyleLabel(_label, 14, 500, theme().neutrals.text);
}

TabroEntryProblem::TabroEntryProblem(const QString& message, std::function<void()> onRetry, QWidget* parent)
    : TabroControl(parent), _onRetry(std::move(onRetry)) {
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(14, 12, 14, 12);
    col->setSpacing(10);
    _message = tabroMakeLabel(this, message);
    _message->setObjectName(QStringLiteral("entryProblemText"));
    col->addWidget(_message);
    if (_onRetry) {
        TabroButtonParams p;
        p.label = TabroStrings::of(this).retry();
        p.kind = TabroButtonKind::secondary;
        p.glyph = TabroIcon::named(u"refresh");
        p.action = _onRetry;
        p.key = QStringLiteral("entryProblemRetry");
        _retry = new TabroButton(p, this);
        col->addWidget(_retry, 0, Qt::AlignLeft);
    }
    setAccessibleName(message);
    restyle();
    tabroFadeSlideIn(this);
}

void TabroEntryProblem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(theme().status(TabroStatus::problem).background);
    p.drawRoundedRect(QRectF(rect()), 12, 12);
}

void TabroEntryProblem::restyle() {
    tabroStyleLabel(_message, 14, 500, theme().status(TabroStatus::problem).foreground);
    update();
}

void TabroEntryProblem::retranslate() {
    if (_retry) {
        TabroButtonParams p = _retry->params();
        p.label = TabroStrings::of(this).retry();
        _retry->setParams(p);
    }
}

TabroProblemSlot::TabroProblemSlot(QString key, int above, QWidget* parent)
    : QWidget(parent), _key(std::move(key)) {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, above, 0, 0);
    box->setSpacing(0);
    hide();
}

void TabroProblemSlot::setProblem(const std::optional<QString>& message, std::function<void()> onRetry) {
    if (_problem && message == _problem->message()->text() && bool(onRetry) == bool(_problem->retryButton()))
        return;
    tabroDropLater(_problem);
    _problem = nullptr;
    setVisible(message.has_value());
    if (!message)
        return;
    _problem = new TabroEntryProblem(*message, std::move(onRetry), this);
    _problem->setObjectName(_key);
    layout()->addWidget(_problem);
}

qint64 tabroSteadyMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

TabroFiveTaps::TabroFiveTaps(QWidget* child, std::function<void()> onSettings, TabroTapClock clock,
                             QWidget* parent)
    : QWidget(parent), _onSettings(std::move(onSettings)),
      _clock(clock ? std::move(clock) : TabroTapClock(tabroSteadyMicros)) {
    setObjectName(QStringLiteral("logoTaps"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(child);
    // The whole logo is the target; the children must not swallow the clicks.
    child->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A hidden service gesture: nothing to announce.
    setAccessibleName(QString());
    setFocusPolicy(Qt::NoFocus);
}

void TabroFiveTaps::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
    event->accept();
}

void TabroFiveTaps::tap() {
    const qint64 now = _clock();
    _taps.removeIf([now](qint64 at) { return now - at > 3'000'000; });
    _taps.append(now);
    if (_taps.size() >= 5) {
        _taps.clear();
        if (_onSettings)
            _onSettings();
    }
}

TabroEntryLayout::TabroEntryLayout(Params params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("entryLayout"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 8, 0, 0);
    outer->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(24, 0, 16, 0);
    top->addStretch(1);
    if (_params.language) {
        auto* language = new TabroLanguageSwitch(*_params.language, false, this);
        language->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        // Side by side: the two names fit in any window this program opens.
        int needed = 0;
        for (QAbstractButton* b : language->findChildren<QAbstractButton*>())
            needed += b->sizeHint().width() + 8;
        language->setMinimumWidth(needed);
        top->addWidget(language);
    }
    outer->addLayout(top);

    _scroll = new QScrollArea(this);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->viewport()->setAutoFillBackground(false);
    auto* page = new QWidget;
    page->setAutoFillBackground(false);
    auto* pageRow = new QHBoxLayout(page);
    pageRow->setContentsMargins(24, 0, 24, 16);
    _column = new QWidget(page);
    _column->setMaximumWidth(_params.width);
    _column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    pageRow->addWidget(_column, 1, Qt::AlignHCenter);
    _columnLayout = new QVBoxLayout(_column);
    _columnLayout->setContentsMargins(0, 0, 0, 0);
    _columnLayout->setSpacing(0);
    _columnLayout->addStretch(1);

    OvelkaLogo::Params logo;
    logo.app = _params.app;
    logo.layout = OvelkaLayout::vertical;
    logo.height = 32;
    logo.link = TabroLink::online;
    logo.label = _params.title;
    _logo = new OvelkaLogo(logo);
    _logo->setObjectName(QStringLiteral("entryLogo"));
    if (_params.onSettings) {
        auto settings = _params.onSettings;
        _taps = new TabroFiveTaps(
            _logo,
            [this, settings] {
                if (_settingsEnabled)
                    settings();
            },
            _params.clock, _column);
        _columnLayout->addWidget(_taps, 0, Qt::AlignLeft);
    } else {
        _columnLayout->addWidget(_logo, 0, Qt::AlignLeft);
    }
    _columnLayout->addSpacing(24);
    _columnLayout->addStretch(1);
    _scroll->setWidget(page);
    // The scroll area paints its page by default; the whole frame stands on the surface colour.
    page->setAutoFillBackground(false);
    _scroll->setAutoFillBackground(false);
    _scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(_scroll, 1);
    setAutoFillBackground(false);
    // It fills its whole rectangle with an opaque colour, so the window need not clear what
    // lies under it first (a second fill of the whole window at every first frame).
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TabroEntryLayout::setContent(QWidget* content) {
    if (_content == content)
        return;
    if (_content) {
        _columnLayout->removeWidget(_content);
        tabroDropLater(_content);
    }
    _content = content;
    if (_content) {
        _columnLayout->insertWidget(_columnLayout->count() - 1, _content);
        // At once, not on the layout's next pass: the new step replaces the old one in one frame.
        _content->show();
    }
    fitColumn();
}

void TabroEntryLayout::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), theme().neutrals.surface);
}

void TabroEntryLayout::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    // Built before it had its size, the scroll area took its content for too tall and keeps
    // its scroll bar until a later turn; deciding again now, at the real size, keeps a bar
    // over nothing out of the first frame.
    _scroll->setVerticalScrollBarPolicy(_scroll->verticalScrollBarPolicy());
}

void TabroEntryLayout::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    fitColumn();
}

void TabroEntryLayout::fitColumn() {
    // At least as tall as the visible area less the bottom margin, so short content centres.
    _column->setMinimumHeight(std::max(0, _scroll->viewport()->height() - 16));
    // As wide as the page allows up to its greatest width, whatever the step holds (a centred
    // column shrinks to its widest field's own preference). Taken from this frame's width, which
    // the scroll area spans: its viewport may have no size yet when the frame is first shown.
    _column->setMinimumWidth(std::clamp(width() - 48, 0, _params.width));
}

TabroQuietLink::TabroQuietLink(const QString& label, std::function<void()> onTap, bool centred,
                               QWidget* parent)
    : TabroControl(parent), _onTap(std::move(onTap)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    _button = new QPushButton(label, this);
    _button->setFlat(true);
    _button->setProperty("kind", QStringLiteral("quiet"));
    _button->setCursor(Qt::PointingHandCursor);
    _button->setMinimumHeight(44);
    _button->setEnabled(bool(_onTap));
    connect(_button, &QPushButton::clicked, this, [this] {
        if (auto onTap = _onTap) // a copy: the callback may hand this link a new one
            onTap();
    });
    if (centred) {
        row->addStretch(1);
        row->addWidget(_button);
        row->addStretch(1);
    } else {
        row->addWidget(_button);
        row->addStretch(1);
    }
    restyle();
}

void TabroQuietLink::setLabel(const QString& label) {
    _button->setText(label);
}

void TabroQuietLink::setOnTap(std::function<void()> onTap) {
    _onTap = std::move(onTap);
    _button->setEnabled(bool(_onTap));
}

// The kit's style draws the quiet kind in the theme's muted colour; only the font is its own.
void TabroQuietLink::restyle() { _button->setFont(tabroFont(14, 500)); }

#include "moc_entry_layout.cpp"

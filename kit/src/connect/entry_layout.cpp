#include "connect/entry_layout.h"

#include "i18n/tabro_strings.h"
#include "theme/motion.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

bool tabroHasHardKeyboard() { return true; }

TabroFieldLabel::TabroFieldLabel(const QString& text, QWidget* parent) : TabroControl(parent) {
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 6);
    _label = tabroMakeLabel(this, text);
    col->addWidget(_label);
    restyle();
}

void TabroFieldLabel::restyle() { tabroStyleLabel(_label, 14, 500, theme().neutrals.text); }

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
        p.glyph = TabroGlyph::refresh;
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

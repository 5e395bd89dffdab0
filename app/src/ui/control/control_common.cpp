#include "ui/control/control_common.h"

#include "i18n/control_texts.h"
#include "i18n/finance.h"
#include "i18n/strings.h"
#include "state/control_api.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/finance_common.h"
#include "ui/reports/report_cells.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/states.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

// ---- HintIcon -----------------------------------------------------------------------------------

HintIcon::HintIcon(QString name, QString hint, QWidget* parent)
    : TabroControl(parent), _name(std::move(name)), _hint(std::move(hint)) {
    setObjectName(QStringLiteral("hint-") + _name);
    setToolTip(_hint);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(_name);
    setFixedSize(32, 32);
}

void HintIcon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = theme().neutrals.outline;
    const QRectF circle(QPointF(width() / 2.0 - 7, height() / 2.0 - 7), QSizeF(14, 14));
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circle);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = circle.center();
    p.drawLine(QPointF(c.x(), c.y() - 0.5), QPointF(c.x(), c.y() + 3.5));
    p.drawPoint(QPointF(c.x(), c.y() - 3.2));
}

void HintIcon::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
}

void HintIcon::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        open();
    else
        TabroControl::keyPressEvent(event);
}

void HintIcon::open() {
    const QString title = _name;
    const QString hint = _hint;
    const QString understood = Strings::of(this).hintClose();
    showTabroDialog(
        this,
        [title, hint, understood](TabroRoute* route) {
            auto* text = tabroMakeLabel(nullptr, hint);
            text->setObjectName(QStringLiteral("hintText"));
            tabroStyleLabel(text, 14, 400, TabroTheme::of().neutrals.text);
            auto* ok = new QPushButton(understood);
            ok->setObjectName(QStringLiteral("hintUnderstood"));
            ok->setProperty("kind", QStringLiteral("text"));
            ok->setCursor(Qt::PointingHandCursor);
            QObject::connect(ok, &QPushButton::clicked, route, [route] { route->pop(QVariant()); });
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            row->addWidget(ok);
            return new TabroDialogFrame(
                TabroDialogFrameParams{.title = title, .content = text, .footer = footer});
        },
        420);
}

// ---- WholeWords ---------------------------------------------------------------------------------

WholeWords::WholeWords(QString text, TabroTextStyle style, QWidget* parent)
    : TabroControl(parent), _text(std::move(text)), _style(std::move(style)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void WholeWords::setText(QString text) {
    _text = std::move(text);
    updateGeometry();
    update();
}

QFont WholeWords::font() const {
    return TabroTextStyle::base().merged(_style).font(tabroTextScale(this));
}

double WholeWords::widestWord() const {
    return TabroFit::longestWord({_text}, TabroTextStyle::base().merged(_style), tabroTextScale(this));
}

double WholeWords::scaleFor(int width) const {
    const double widest = widestWord();
    if (widest <= width)
        return 1.0;
    return width / (widest + 1);
}

QSizeF WholeWords::laidOut(double width) const {
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font());
    doc.setPlainText(_text);
    doc.setTextWidth(width);
    return doc.size();
}

QSize WholeWords::sizeHint() const {
    const QSizeF one = laidOut(-1);
    return QSize(int(std::ceil(one.width())), int(std::ceil(one.height())));
}

QSize WholeWords::minimumSizeHint() const {
    return QSize(0, sizeHint().height());
}

int WholeWords::heightForWidth(int width) const {
    const double scale = scaleFor(width);
    const double layoutWidth = scale < 1.0 ? widestWord() + 1 : width;
    return int(std::ceil(laidOut(layoutWidth).height() * scale));
}

void WholeWords::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double scale = scaleFor(width());
    const double layoutWidth = scale < 1.0 ? widestWord() + 1 : width();
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font());
    doc.setPlainText(_text);
    doc.setTextWidth(layoutWidth);
    const double drawnHeight = doc.size().height() * scale;
    p.translate(0, std::max(0.0, (height() - drawnHeight) / 2));
    p.scale(scale, scale);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, theme().neutrals.text);
    doc.documentLayout()->draw(&p, context);
}

// ---- Codes and server objects ----------------------------------------------------------------

std::optional<QString> valueLabel(const QWidget* context, const QString& code) {
    const Strings& strings = Strings::of(context);
    if (auto label = strings.control().value(code))
        return label;
    for (const TextMap* map :
         {&strings.finance().transactionTypes(), &strings.finance().transactionStatuses(),
          &accountTypeLabels(), &reconciliationStatusLabels(), &sourceTypeLabels()})
        if (auto label = map->value(code))
            return label;
    return std::nullopt;
}

namespace {
// The object's fields that are plain values, one "key: value" line each.
QWidget* plainFields(const QString& title, const QJsonObject& object) {
    auto* page = new TabroControl;
    page->setObjectName(QStringLiteral("coreObject"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* heading = new QLabel(title);
    heading->setObjectName(QStringLiteral("coreObjectTitle"));
    tabroStyleLabel(heading, 18, 700, TabroTheme::of(page).neutrals.text);
    column->addWidget(heading);
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isObject() || it.value().isArray())
            continue;
        const QJsonValue field = it.value();
        QString value = report::valueText(field).value_or(QString());
        if (field.isBool())
            value = field.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        auto* line = new QLabel(it.key() + QStringLiteral(": ") + value);
        line->setObjectName(QStringLiteral("coreField-") + it.key());
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        line->setWordWrap(true);
        column->addWidget(line);
    }
    column->addStretch(1);
    return page;
}
} // namespace

QCoro::Task<void> openCoreObject(QWidget* context, BusinessController& c, QString label, QString path) {
    const QPointer<QWidget> screen(context);
    auto objectCall = guard(context, [&c, path] { return ControlApi(c).corePath(path); });
    const std::optional<QJsonObject> object = co_await std::move(objectCall);
    if (!object || !screen)
        co_return;
    auto windowCall = openWindow(screen, WindowSpec{.kind = QStringLiteral("coreObject"),
                                                    .ref = QJsonObject{{QStringLiteral("path"), path}},
                                                    .title = label,
                                                    .page = [label, fields = *object](QWidget*) {
                                                        return new WindowFit(plainFields(label, fields));
                                                    }});
    co_await std::move(windowCall);
}

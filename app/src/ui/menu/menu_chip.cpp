#include "ui/menu/menu_chip.h"

#include "theme/tabro_theme.h"
#include "widgets/kit_control.h"

#include <QPainter>

MenuChip::MenuChip(const QString& text, const QString& key, QWidget* parent, bool tick)
    : QAbstractButton(parent), _tick(tick) {
    setText(text);
    setObjectName(key);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setPixelSize(14);
    f.setWeight(QFont::Medium);
    setFont(f);
    // The check mark widens a selected chip.
    if (_tick)
        connect(this, &QAbstractButton::toggled, this, [this] { updateGeometry(); });
}

QSize MenuChip::sizeHint() const {
    const int width = fontMetrics().horizontalAdvance(text()) + (_tick && isChecked() ? 46 : 28);
    return {width, 34};
}

void MenuChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const TabroTheme& t = TabroTheme::of(this);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(isChecked() ? t.palette.color : t.neutrals.fieldBorder, 1));
    p.setBrush(isChecked() ? t.palette.soft : t.neutrals.surface);
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    QRectF text = box.adjusted(14, 0, -14, 0);
    const QColor ink = isChecked() ? t.palette.onSoft : t.neutrals.text;
    if (_tick && isChecked()) {
        TabroIcon::named(u"check").paint(p, QRectF(text.left(), box.center().y() - 7, 14, 14), ink);
        text.setLeft(text.left() + 18);
    }
    p.setPen(ink);
    p.drawText(text, Qt::AlignVCenter | (_tick ? Qt::AlignLeft : Qt::AlignHCenter), this->text());
}

#include "moc_menu_chip.cpp"

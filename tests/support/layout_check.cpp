#include "layout_check.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QColor>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStackedLayout>
#include <QTextDocumentFragment>
#include <QScrollBar>
#include <QSet>
#include <QWidget>

#include "widgets/kit_widget.h"
#include "widgets/painted_text.h"
#include "widgets/table.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

QString pathOf(const QWidget* widget, const QWidget* root) {
    QStringList parts;
    for (const QWidget* w = widget; w && w != root; w = w->parentWidget())
        parts.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return parts.join(u'/');
}

bool isViewport(const QWidget* w) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w;
}

struct Shown {
    QRect rect;         // the widget in the root's coordinates
    QRect visible;      // what of it its holders let show
    bool scrolls = false; // inside scrolling content, which may be cut at its edges
};

Shown shownOf(const QWidget* widget, const QWidget* root) {
    Shown s;
    s.rect = QRect(widget->mapTo(root, QPoint(0, 0)), widget->size());
    s.visible = s.rect;
    // The root may lie inside a window: what holds it is no concern here.
    if (widget == root)
        return s;
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        s.visible &= QRect(w->mapTo(root, QPoint(0, 0)), w->size());
        if (isViewport(w))
            s.scrolls = true;
        if (w == root)
            break;
    }
    return s;
}

bool shownInRoot(const QWidget* widget, const QWidget* root) {
    if (!widget->isVisible() || widget->window() != root->window())
        return false;
    for (const QWidget* w = widget; w && w != root; w = w->parentWidget())
        if (!w->isVisible())
            return false;
    return true;
}

QString plainText(const QLabel* label) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

// The least size the widget's content needs, by its size policy (as Qt's qSmartMinSize).
QSize leastSize(const QWidget* w) {
    const QSize hint = w->sizeHint();
    const QSize minHint = w->minimumSizeHint();
    const QSizePolicy policy = w->sizePolicy();
    QSize s(0, 0);
    if (policy.horizontalPolicy() != QSizePolicy::Ignored)
        s.setWidth(policy.horizontalPolicy() & QSizePolicy::ShrinkFlag ? minHint.width()
                                                                       : std::max(hint.width(), minHint.width()));
    if (policy.verticalPolicy() != QSizePolicy::Ignored)
        s.setHeight(policy.verticalPolicy() & QSizePolicy::ShrinkFlag ? minHint.height()
                                                                     : std::max(hint.height(), minHint.height()));
    // A size set by hand smaller than the content needs is a fault as well: unlike Qt, the
    // widget's own minimum does not count.
    return s;
}

bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

bool inLayout(const QLayout* layout, const QWidget* widget) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return true;
        if (const QLayout* inner = item->layout(); inner && !qobject_cast<const QStackedLayout*>(inner) &&
                                                     inLayout(inner, widget))
            return true;
    }
    return false;
}

double luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast of the text drawn in an area of the picture: its most common colour is taken as
// the background, its most distant colour as the ink. The pixels are sorted and counted in runs
// (every shot of a gallery reads thousands of areas; a hash per pixel was slow).
double inkContrast(const QImage& picture, const QRect& area) {
    if (area.isEmpty())
        return 21;
    std::vector<QRgb> pixels;
    pixels.reserve(size_t(area.width()) * size_t(area.height()));
    const bool raw = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32 ||
                     picture.format() == QImage::Format_ARGB32_Premultiplied;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (raw) {
            // As pixel() gives them for these formats.
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            pixels.insert(pixels.end(), line + area.left(), line + area.right() + 1);
        } else {
            for (int x = area.left(); x <= area.right(); ++x)
                pixels.push_back(picture.pixel(x, y));
        }
    }
    for (QRgb& pixel : pixels)
        pixel |= 0xff000000u;
    std::sort(pixels.begin(), pixels.end());
    std::vector<QRgb> colours;
    QRgb background = pixels.front();
    size_t most = 0;
    for (size_t run = 0; run < pixels.size();) {
        size_t end = run;
        while (end < pixels.size() && pixels[end] == pixels[run])
            ++end;
        colours.push_back(pixels[run]);
        if (end - run > most) {
            most = end - run;
            background = pixels[run];
        }
        run = end;
    }
    double best = 1;
    for (const QRgb colour : colours)
        best = std::max(best, contrastRatio(QColor(background), QColor(colour)));
    return best;
}

// A control that stands past the right edge of what holds it: of its parent, or of the view
// of a page that cannot scroll sideways.
bool pastRightEdge(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent)
        return false;
    if (!isViewport(parent) && w->geometry().right() > parent->rect().right() + 1)
        return true;
    for (const QWidget* up = parent; up; up = up->parentWidget())
        if (isViewport(up)) {
            // A page scrolls up and down only; a strip that scrolls sideways by its own means
            // (arrows, the wheel) hides both bars, and its items go past its edge by design.
            const auto* area = static_cast<const QAbstractScrollArea*>(up->parentWidget());
            if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
                area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                return false;
            return w->mapTo(up, QPoint(w->width(), 0)).x() > up->width() + 1;
        }
    return false;
}

// A control that stands past the window's right edge, where no view above it scrolls sideways.
bool pastWindow(const QWidget* w, const QWidget* root) {
    if (w->mapTo(root, QPoint(w->width(), 0)).x() <= root->width() + 1)
        return false;
    for (const QWidget* up = w->parentWidget(); up && up != root; up = up->parentWidget())
        if (isViewport(up) && static_cast<const QAbstractScrollArea*>(up->parentWidget())->horizontalScrollBar()->maximum() > 0)
            return false;
    return true;
}

// A row of choices (marked "tabroOneRow") whose buttons stand on more than one line although
// one line of the room it may take would hold them.
std::optional<QString> wrappedRow(const QWidget* w) {
    if (!w->property("tabroOneRow").toBool())
        return std::nullopt;
    QList<const QAbstractButton*> buttons;
    for (const QObject* child : w->children())
        if (const auto* b = qobject_cast<const QAbstractButton*>(child); b && b->isVisible())
            buttons.append(b);
    if (buttons.size() < 2)
        return std::nullopt;
    int needed = 0;
    bool lines = false;
    for (const QAbstractButton* b : buttons) {
        needed += b->sizeHint().width();
        lines = lines || b->geometry().top() >= buttons.first()->geometry().bottom();
    }
    // In a row that wraps, it may take the whole row; elsewhere what its layout gave it.
    const QWidget* parent = w->parentWidget();
    const bool flows = parent && parent->layout() && !qobject_cast<const QBoxLayout*>(parent->layout()) &&
                       !qobject_cast<const QGridLayout*>(parent->layout());
    const int room = flows ? parent->contentsRect().width() : w->width();
    if (!lines || needed > room + 1)
        return std::nullopt;
    return u"its %1 choices need %2 of %3 in one line, yet stand on more"_qs.arg(buttons.size()).arg(needed).arg(room);
}

struct Drawn {
    QWidget* widget;
    TabroDrawnText text;
};

// A table that elides a column while other columns leave room enough for what was cut.
std::optional<QString> squeezedTable(const TabroTable* table, const QList<Drawn>& drawn) {
    const std::vector<double> widths = table->widths();
    if (widths.empty())
        return std::nullopt;
    std::vector<double> need(widths.size(), 0);
    std::vector<bool> cut(widths.size(), false);
    for (const Drawn& d : drawn) {
        if (d.widget != table->viewport() && d.widget->parentWidget() != table)
            continue;
        const double x = d.widget->mapTo(table, d.text.box.center().toPoint()).x();
        double left = 10;  // the table's inset
        for (size_t i = 0; i < widths.size(); ++i) {
            if (x < left + widths[i] + table->params().spacing / 2.0) {
                need[i] = std::max(need[i], d.text.width);
                cut[i] = cut[i] || d.text.elided;
                break;
            }
            left += widths[i] + table->params().spacing;
        }
    }
    double spare = 0;
    double shortfall = 0;
    QStringList columns;
    for (size_t i = 0; i < widths.size(); ++i) {
        // A column of a fixed width takes no room from the others: elided, it is sound.
        if (cut[i] && !table->params().columns[i].width) {
            shortfall += need[i] - widths[i];
            columns << table->params().columns[i].caption;
        } else if (!table->params().columns[i].width && need[i] > 0) {
            spare += std::max(0.0, widths[i] - need[i] - 8);
        }
    }
    if (columns.isEmpty() || shortfall > spare)
        return std::nullopt;
    return u"cuts %1 by %2 px while other columns leave %3 px"_qs.arg(columns.join(u", "_qs))
        .arg(qRound(shortfall))
        .arg(qRound(spare));
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QList<LayoutFault> layoutFaults(QWidget* root) {
    QList<LayoutFault> faults;
    // The painted views tell what they draw while the window is grabbed.
    QList<TabroDrawnText> told;
    TabroTextWatcher before;
    before = tabroWatchDrawnText([&told, &before](const TabroDrawnText& t) {
        told.append(t);
        if (before)
            before(t);
    });
    const QImage picture = root->grab().toImage();
    tabroWatchDrawnText(before);
    const double ratio = picture.devicePixelRatio();
    const QRect inside = root->rect();
    const auto add = [&](const QString& kind, const QWidget* w, const QString& detail) {
        faults.append({.kind = kind, .where = pathOf(w, root), .detail = detail});
    };
    const auto contrastOf = [&](const QWidget* w, const Shown& shown, int inset) {
        // Text partly scrolled out of view shows too little of itself to be measured.
        if (shown.visible != shown.rect)
            return;
        const QRect visible = shown.visible;
        const QRect area = visible.adjusted(inset, inset, -inset, -inset) & inside;
        if (area.width() < 4 || area.height() < 4)
            return;
        const QRect pixels(QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
                           QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)));
        const double contrast = inkContrast(picture, pixels & picture.rect());
        if (contrast < 3.0)
            add(u"contrast"_qs, w, u"text contrast %1:1"_qs.arg(contrast, 0, 'f', 2));
    };

    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);

    QHash<const QPaintDevice*, QWidget*> devices;
    for (QWidget* w : all)
        devices.insert(static_cast<const QPaintDevice*>(w), w);
    QList<Drawn> drawn;
    QSet<QString> toldFaults;
    for (const TabroDrawnText& t : told) {
        QWidget* w = devices.value(t.device);
        if (!w || !shownInRoot(w, root))
            continue;
        const Shown shown = shownOf(w, root);
        const QRectF inRoot = t.box.translated(w->mapTo(root, QPoint(0, 0)));
        if (!inRoot.intersects(QRectF(shown.visible)))
            continue;
        drawn.append({w, t});
        const auto once = [&](const QString& kind, const QString& detail) {
            if (!toldFaults.contains(kind + pathOf(w, root) + detail)) {
                toldFaults.insert(kind + pathOf(w, root) + detail);
                add(kind, w, detail);
            }
        };
        if (t.pixelSize < kTabroSmallestText - 0.05)
            once(u"small"_qs, u"«%1» painted at %2 px, below the smallest %3"_qs.arg(t.text)
                                  .arg(t.pixelSize, 0, 'f', 1).arg(kTabroSmallestText));
        if (!t.whole && !t.elided)
            once(u"cut"_qs, u"«%1» painted %2 wide in %3 without an ellipsis"_qs.arg(t.text)
                                .arg(qRound(t.width)).arg(qRound(t.box.width())));
    }
    for (QWidget* w : all) {
        if (const auto* table = qobject_cast<const TabroTable*>(w); table && shownInRoot(w, root))
            if (const std::optional<QString> squeezed = squeezedTable(table, drawn))
                add(u"squeezed"_qs, w, *squeezed);
        if (shownInRoot(w, root))
            if (const std::optional<QString> wrapped = wrappedRow(w))
                add(u"wrapped"_qs, w, *wrapped);
    }

    for (QWidget* w : all) {
        if (!shownInRoot(w, root))
            continue;
        const Shown shown = shownOf(w, root);
        auto* button = qobject_cast<QAbstractButton*>(w);
        // A button wholly past the edge shows nothing of itself, which is the fault.
        if (button && (pastRightEdge(w) || pastWindow(w, root)))
            add(u"past"_qs, w, u"«%1» ends at %2, past the right edge of what holds it"_qs
                                   .arg(button->text().isEmpty() ? button->toolTip() : button->text())
                                   .arg(w->mapTo(root, QPoint(w->width(), 0)).x()));
        if (shown.visible.isEmpty())
            continue;
        const bool clipped = !shown.scrolls && (shown.visible.width() + 1 < shown.rect.width() ||
                                                shown.visible.height() + 1 < shown.rect.height());

        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = plainText(label).trimmed();
            if (text.isEmpty())
                continue;
            const QFontMetrics metrics(label->font());
            const int width = label->contentsRect().width() - 2 * label->margin();
            if (label->wordWrap()) {
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height() + 1)
                    add(u"cut"_qs, w, u"«%1»: %2 high, its lines need %3"_qs.arg(text).arg(label->height()).arg(needed));
            } else if (!text.contains(QChar(0x2026)) && !label->property("tabroElides").toBool()) {
                int needed = 0;
                for (const QString& line : text.split(u'\n'))
                    needed = std::max(needed, metrics.horizontalAdvance(line));
                if (needed > width + 1)
                    add(u"cut"_qs, w, u"«%1»: %2 wide, the text needs %3"_qs.arg(text).arg(width).arg(needed));
            }
            if (clipped)
                add(u"cut"_qs, w, u"«%1»: only %2x%3 of %4x%5 shows"_qs.arg(text)
                                      .arg(shown.visible.width()).arg(shown.visible.height())
                                      .arg(shown.rect.width()).arg(shown.rect.height()));
            if (label->isEnabled())
                contrastOf(w, shown, 0);
            continue;
        }

        if (isControl(w)) {
            bool small = false;
            if (button) {
                // A button is too small when what it shows does not fit: its style's padding
                // may be given up, its text and icon may not.
                const QString text = button->text().trimmed();
                const QSize icon = button->icon().isNull() ? QSize() : button->iconSize();
                const QFontMetrics metrics(button->font());
                const int width = (text.isEmpty() ? 0 : metrics.horizontalAdvance(text)) +
                                  (icon.isValid() ? icon.width() + (text.isEmpty() ? 0 : 4) : 0);
                const int height = std::max(text.isEmpty() ? 0 : metrics.height(), icon.isValid() ? icon.height() : 0);
                small = w->width() + 1 < std::min(width, leastSize(w).width()) ||
                        w->height() + 1 < std::min(height, leastSize(w).height());
            } else {
                const QSize least = leastSize(w).expandedTo(w->minimumSize());
                small = w->width() + 1 < least.width() || w->height() + 1 < least.height();
            }
            if (small)
                add(u"small"_qs, w, u"%1x%2, its content needs %3x%4"_qs.arg(w->width()).arg(w->height())
                                        .arg(leastSize(w).width()).arg(leastSize(w).height()));
            else if (clipped)
                add(u"cut"_qs, w, u"only %1x%2 of %3x%4 shows"_qs.arg(shown.visible.width())
                                      .arg(shown.visible.height()).arg(shown.rect.width()).arg(shown.rect.height()));
            if (button && button->isEnabled() && !button->text().trimmed().isEmpty())
                contrastOf(w, shown, 4);
        }

        // Siblings one layout places side by side never lie over each other.
        const QLayout* layout = w->layout();
        if (!layout || qobject_cast<const QStackedLayout*>(layout))
            continue;
        // A holder lower than its layout needs squeezes what it holds (its lines laid over
        // each other); scrolling content may be as long as it likes.
        if (!shown.scrolls && !isViewport(w) && !layout->hasHeightForWidth() &&
            w->height() + 1 < layout->minimumSize().height())
            add(u"small"_qs, w, u"%1 high, its layout needs %2"_qs.arg(w->height()).arg(layout->minimumSize().height()));
        QList<QWidget*> placed;
        for (QObject* child : w->children()) {
            auto* c = qobject_cast<QWidget*>(child);
            if (c && !c->isWindow() && c->isVisible() && !c->geometry().isEmpty() && inLayout(layout, c))
                placed.append(c);
        }
        for (qsizetype i = 0; i < placed.size(); ++i)
            for (qsizetype j = i + 1; j < placed.size(); ++j) {
                const QRect both = placed[i]->geometry() & placed[j]->geometry();
                if (both.width() > 1 && both.height() > 1)
                    add(u"overlap"_qs, placed[i], u"lies %1x%2 over %3"_qs.arg(both.width()).arg(both.height())
                                                      .arg(pathOf(placed[j], root)));
            }
    }
    return faults;
}

QString describeFaults(const QList<LayoutFault>& faults) {
    QStringList lines;
    for (const LayoutFault& f : faults)
        lines << f.kind + u": "_qs + f.where + u" — "_qs + f.detail;
    return lines.join(u'\n');
}

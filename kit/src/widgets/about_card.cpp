/*
 * Draws a rounded card of label and value rows and adds the app's version from the updater in
 * scope. The content is not patched in place: new rows, a new theme or language, being shown, and
 * a width that crosses the layout threshold all go through rebuild, which asks shownRows for the
 * current rows and replaces the content widget.
 */
#include "widgets/about_card.h"

#include "i18n/tabro_strings.h"
#include "theme/tabro_style.h"
#include "update/tabro_update.h"
#include "update/update_bar.h"
#include "widgets/kit_widget.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

TabroAboutCard::TabroAboutCard(std::vector<TabroAboutRow> rows, QWidget* parent)
    : TabroControl(parent), _rows(std::move(rows)) {
    setObjectName(QStringLiteral("aboutCard"));
    // The layout must exist before rebuild, which adds the content to it. The margin of 1 keeps
    // the content off the border that paintEvent draws.
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(1, 1, 1, 1);
    rebuild();
}

void TabroAboutCard::setRows(std::vector<TabroAboutRow> rows) {
    if (rows == _rows)
        return;
    _rows = std::move(rows);
    rebuild();
}

std::vector<std::pair<QString, QString>> TabroAboutCard::shownRows() const {
    std::vector<std::pair<QString, QString>> shown;
    // Values that are absent, empty or only spaces are skipped, so " Ann " shows as "Ann" and "  "
    // gives no row.
    for (const TabroAboutRow& row : _rows)
        if (row.value && !row.value->trimmed().isEmpty())
            shown.emplace_back(row.label, row.value->trimmed());
    if (const TabroUpdate* update = TabroUpdateScope::maybeOf(this)) {
        const TabroAppInfo info = update->info();
        if (!info.version.isEmpty()) {
            const TabroStrings& s = TabroStrings::of(this);
            shown.emplace_back(s.aboutVersion(),
                               info.build < 1 ? info.version
                                              : s.versionAndBuild(info.version, QString::number(info.build)));
        }
    }
    return shown;
}

void TabroAboutCard::rebuild() {
    tabroDropLater(_content);
    const double scale = tabroTextScale(this);
    // Before the first layout the width may be 0, so 480 is assumed. At text scale 1 the threshold
    // is 340 and label and value stand side by side; at 1.5 it is 510 and the label goes above.
    _beside = besideAt(width() > 0 ? width() : 480, scale);
    _content = new QWidget(this);
    auto* col = new QVBoxLayout(_content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    const auto rows = shownRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Dividers go between rows only: three rows get two.
        if (i > 0) {
            auto* divider = new QWidget(_content);
            divider->setFixedHeight(1);
            tabroSetFill(divider, theme().neutrals.divider);
            col->addWidget(divider);
        }
        auto* row = new QWidget(_content);
        auto* grid = new QGridLayout(row);
        grid->setContentsMargins(16, 12, 16, 12);
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(2);
        auto* label = tabroMakeLabel(row, rows[i].first);
        tabroStyleLabel(label, 13, 400, theme().neutrals.muted);
        auto* value = tabroMakeLabel(row, rows[i].second);
        // The object name is built from the label as shown, so it changes with the language.
        value->setObjectName(QStringLiteral("about-") + rows[i].first);
        tabroStyleLabel(value, 14, 600, theme().neutrals.text);
        if (_beside) {
            // A fixed label width lines the values up across rows, each of which has its own grid;
            // it grows with the text, 112 becoming 140 at scale 1.25.
            label->setFixedWidth(qRound(112 * scale));
            grid->addWidget(label, 0, 0, Qt::AlignTop);
            grid->addWidget(value, 0, 1, Qt::AlignTop);
        } else {
            grid->addWidget(label, 0, 0);
            grid->addWidget(value, 1, 0);
        }
        col->addWidget(row);
    }
    layout()->addWidget(_content);
    _content->show();
    setVisible(!rows.empty() || !isWindow());
}

void TabroAboutCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme().neutrals.border, 1));
    p.setBrush(theme().neutrals.surface);
    // The half-pixel inset centres the 1-wide pen inside the edge pixels, so the border is neither
    // cut off nor blurred on its straight sides.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

void TabroAboutCard::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    // Rebuilding only when the arrangement flips keeps ordinary resizing cheap; the layout handles
    // the rest.
    if (besideAt(width(), tabroTextScale(this)) != _beside)
        rebuild();
}

// The updater in scope is known only once the card stands in the window.
void TabroAboutCard::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    rebuild();
}

#include "moc_about_card.cpp"

/*
 * Turns raw delivery data into forms a card can show and makes the small widgets that hold them.
 * The data helpers take optional values and answer a missing one with an empty delivery, no amount
 * or an empty text, so callers can read fields without testing first. The widget helpers come in
 * two forms: one takes a fixed text, the other registers a text function with BoundTexts.
 */
#include "ui/delivery/delivery_card_kit.h"

#include "format/display_forms.h"
#include "format/tabro_format.h"
#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/theme_inks.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace delivery_card_kit {

// Returns a reference, either into the caller's optional or to one shared empty delivery, so the
// result must not be kept after that optional is reset or replaced.
const Delivery& orNone(const std::optional<Delivery>& delivery) {
    static const Delivery none;
    return delivery ? *delivery : none;
}

QVBoxLayout* column(QWidget* widget, int spacing) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QWidget* panelOf(QWidget* child, const QString& title, const QString& key, QWidget* parent) {
    auto* panel =
        new TabroPanel({.title = title, .child = child, .padding = QMargins(18, 14, 18, 14)}, parent);
    panel->setObjectName(key);
    return panel;
}

QWidget* panelOf(BoundTexts& texts, QWidget* child, const TextOf& title, const QString& key, QWidget* parent) {
    // Made with its title, so that it has a title line to set again.
    auto* panel = new TabroPanel(
        {.title = title(Strings::of(parent)), .child = child, .padding = QMargins(18, 14, 18, 14)}, parent);
    panel->setObjectName(key);
    return texts.text(panel, title);
}

// Trims the text and requires the whole of it to be a plain decimal: "1500.50" and "-20" go on to
// tengeWhole, while "1 500", "1e3" and an empty text give none. A number that tengeWhole throws on
// gives none too.
std::optional<QString> tengeOf(const std::optional<QString>& amount) {
    static const QRegularExpression money(QRegularExpression::anchoredPattern(u"-?[0-9]+(?:\\.[0-9]+)?"_s));
    const QString text = amount.value_or(QString()).trimmed();
    if (!money.match(text).hasMatch())
        return std::nullopt;
    try {
        return tengeWhole(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool zeroAmount(const std::optional<QString>& amount) {
    // Zero can be written in several ways: "0", "0.00" and "-0" match, "0.50" does not.
    static const QRegularExpression zero(QRegularExpression::anchoredPattern(u"\\s*-?0*(\\.0*)?\\s*"_s));
    return zero.match(amount.value_or(QString())).hasMatch();
}

QLabel* mutedLabel(const QString& text, QWidget* parent) {
    QLabel* label = themedLabel(text, 12, QFont::Normal, mutedInk);
    label->setParent(parent);
    label->setWordWrap(true);
    return label;
}

QLabel* mutedLabel(BoundTexts& texts, const TextOf& text, QWidget* parent) {
    return texts.text(mutedLabel(QString(), parent), text);
}

QString branchTime(const std::optional<QDateTime>& at) {
    return at ? TabroFormat::time(chosenBranchClock().of(*at)) : QString();
}

} // namespace delivery_card_kit

/*
 * Paints the lines handed to setLines one under another, each wrapped to the width the base list
 * gives. Measuring and painting share one font and one gap rule, so a row's height fits its drawn
 * text.
 */
#include "ui/loyalty/wallet_movements.h"

#include "widgets/kit_widget.h"
#include "widgets/painted_text.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
// The gap under each line but the last, as the card spaces its lines.
constexpr int kGap = 6;

const QFont& lineFont() {
    static const QFont font = tabroKitFont(13, 400);
    return font;
}
} // namespace

WalletMovements::WalletMovements(QWidget* parent) : TabroPaintedList(parent) {
    setObjectName(u"walletMovements"_s);
}

void WalletMovements::setLines(QStringList lines) {
    _lines = std::move(lines);
    rowsChanged();
}

QString WalletMovements::line(const QString& key) const {
    static const QString prefix = u"walletMovement-"_s;
    if (!key.startsWith(prefix))
        return {};
    bool ok = false;
    // Rows count from zero: "walletMovement-3" is the fourth line. A tail that is no number, or
    // one out of range, gives an empty string.
    const int row = key.mid(prefix.size()).toInt(&ok);
    return ok && row >= 0 && row < _lines.size() ? _lines[row] : QString();
}

int WalletMovements::measureRow(int row, int width) const {
    return tabroWrappedHeight(lineFont(), width, _lines[row]) + (row + 1 < _lines.size() ? kGap : 0);
}

QString WalletMovements::measureKey(int row) const {
    // The mark sets a row with a gap apart from the same text in the last place, where the row is
    // 6 pixels lower; without it both would share one key.
    return _lines[row] + (row + 1 < _lines.size() ? u"\x1f"_s : QString());
}

void WalletMovements::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState&) {
    p.setPen(theme().neutrals.muted);
    tabroPaintText(p, box.adjusted(0, 0, 0, row + 1 < _lines.size() ? -kGap : 0), lineFont(), _lines[row]);
}

#include "moc_wallet_movements.cpp"

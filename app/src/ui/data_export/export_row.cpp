/*
 * Turns one export record into the texts and flags of a journal row, then measures, places, paints
 * and speaks the row from them. exportRowView decides by status what a row says; ExportJournal
 * keeps the results in _views, beside vectors of pill, button and bar parts in the same order.
 * _make rebuilds all four from _params, and once the journal stands rowsChanged must follow it.
 * Measuring, placing and painting all take their rectangles from _lay, so they agree. A press on a
 * download button finds its export again by id and hands it to onDownload on a later turn of the
 * event loop.
 */
#include "ui/data_export/export_row.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/settings/settings_texts.h"
#include "i18n/tabro_strings.h"
#include "ui/common/branch_time.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_text.h"

#include <QDate>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int kPad = 12;       // above and below a row's content
constexpr int kGap = 6;        // between its lines
constexpr int kBarHeight = 6;
constexpr int kButtonHeight = 32;
constexpr int kPillGap = 12;

// _lay measures with these fonts and paintRow draws with them; if the two differed, text would
// wrap otherwise than the height kept for it.
QFont titleFont() { return tabroKitFont(15, 600); }
QFont detailFont() { return tabroKitFont(14, 400); }
QFont statusFont() { return tabroKitFont(13, 400); }

} // namespace

QString sizeText(const QString& value) {
    bool ok = false;
    qint64 bytes = value.trimmed().toLongLong(&ok);
    if (!ok)
        bytes = 0;
    // 1025 bytes give (1025 + 1023) / 1024 = 2 KB. The last value below the limit, 1048575, reads
    // as 1024 КБ, and one byte more as 1,0 МБ.
    if (bytes < 1048576) {
        // Rounded up: a single byte is 1 KB, not 0.
        const qint64 kb = bytes > 0 ? (bytes + 1023) / 1024 : -((-bytes) / 1024);
        return QString::number(kb) + QStringLiteral(" КБ");
    }
    // Tenths of a MB, halves away from zero.
    const qint64 tenths = (bytes * 10 * 2 + 1048576) / (2 * 1048576);
    return QString::number(tenths / 10) + u',' + QString::number(tenths % 10) + QStringLiteral(" МБ");
}

QString exportDigits(std::optional<qint64> value) {
    return groupDigits(QString::number(value.value_or(0)));
}

QString exportMoment(const std::optional<QString>& value) {
    if (!value)
        return {};
    const std::optional<QDateTime> at = branchTime(QVariant(*value));
    if (!at || !at->isValid())
        return {};
    return at->toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

QString exportDay(const QString& value) {
    // The first ten characters are the date part, so a full timestamp reads too. An empty value
    // comes back empty, which exportRowView relies on for a period without an end.
    const QDate day = QDate::fromString(value.left(10), Qt::ISODate);
    if (!day.isValid())
        return value;
    return TabroStrings::of().dayMonth(day.day(), day.month()) + u' ' + QString::number(day.year());
}

// Fields that a status leaves alone keep their defaults and take no room in _lay. The check of
// allSections against 0 keeps an export without section names from passing for the whole data.
ExportRowView exportRowView(const DataExport& e, bool downloading, int allSections, const SettingsTexts& t) {
    ExportRowView v;
    // Every section the tab offers, whatever their number, is the network's whole data.
    v.title = allSections > 0 && e.sectionNames.size() == allSections ? t.allNetworkData()
                                                                       : e.sectionNames.join(QStringLiteral(", "));
    v.pill = t.exportStatus(e.status);
    v.tone = e.status == u"RUNNING" ? TabroStatus::attention
             : e.status == u"READY" ? TabroStatus::success
             : e.status == u"FAILED" ? TabroStatus::problem
                                     : TabroStatus::neutral;
    v.detail = e.format == u"CSV" ? QStringLiteral("CSV") : QStringLiteral("Excel");
    if (e.from)
        v.detail += t.exportPeriod(exportDay(*e.from), exportDay(e.to.value_or(QString())));
    v.detail += QStringLiteral(". ") + t.orderedBy(e.requestedByName, exportMoment(e.createdAt));
    const int total = e.total();
    const int done = e.sectionsDone.value_or(0);
    // 3 of 12 sections give a share of 0.25; the clamp keeps a count beyond the total inside the
    // track. With a total of 0 nothing is divided and the share stays unset, which paintRow draws
    // in its own way.
    if (e.inProgress()) {
        v.bar = true;
        if (total != 0)
            v.share = std::clamp(double(done) / total, 0.0, 1.0);
        if (e.status == u"QUEUED") {
            v.status = t.waitingTurn();
        } else {
            v.status = t.exportProgress(done, total, e.rowsWritten.value_or(0));
            if (e.currentSection)
                v.status += t.nowAt(*e.currentSection);
        }
    } else if (e.status == u"READY") {
        v.status = t.downloadUntil(sizeText(e.fileBytes), exportMoment(e.expiresAt));
        if (e.downloads > 0)
            v.status += t.downloaded(e.downloads, exportMoment(e.lastDownloadedAt));
        if (e.mine) {
            v.button = true;
            v.downloading = downloading;
        } else {
            v.note = t.onlyWhoOrdered();
        }
    } else if (e.status == u"FAILED") {
        // A failure without an error text leaves the status empty, so the row gets no such line
        // and the pill alone tells of it.
        if (e.error) {
            v.status = *e.error;
            v.problem = true;
        }
    } else {
        // Any status not handled above lands here and reads as a deleted file.
        v.status = e.downloads > 0 ? t.fileDeleted(exportMoment(e.lastDownloadedAt)) : t.fileDeletedUnused();
    }
    return v;
}

ExportJournal::ExportJournal(Params params, QWidget* parent) : TabroPaintedList(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("exportJournalRows"));
    _make();
}

void ExportJournal::setParams(Params params) {
    _params = std::move(params);
    _make();
    rowsChanged();
}

void ExportJournal::retranslate() {
    _make();
    rowsChanged();
}

int ExportJournal::rowOf(const QString& id) const {
    for (int i = 0; i < _params.exports.size(); ++i)
        if (_params.exports[i].id == id)
            return i;
    return -1;
}

// Each export adds one entry to all four vectors, whether its row shows the part or not, so one
// row number fits them all. Pointers that rowParts gave out earlier no longer hold after this.
void ExportJournal::_make() {
    const SettingsTexts& t = Strings::of(this).settings();
    _views.clear();
    _pills.clear();
    _buttons.clear();
    _bars.clear();
    for (const DataExport& e : _params.exports) {
        const ExportRowView v = exportRowView(e, _params.downloading == e.id, _params.allSections, t);
        _pills.push_back({.key = QStringLiteral("status-") + e.id, .kind = TabroPartKind::badge, .text = v.pill,
                          .tone = v.tone});
        TabroCellPart button{.key = QStringLiteral("download-") + e.id,
                             .kind = TabroPartKind::button,
                             .text = v.downloading ? t.downloading() : t.download(),
                             .icon = TabroIcon::named(u"download"),
                             .tone = TabroStatus::neutral};
        // While its download runs, the button keeps its place with another text but has no press
        // action, so it cannot start the same download again.
        if (v.button && !v.downloading && _params.onDownload) {
            const QString id = e.id;
            button.onPress = [this, id] {
                // The id is captured rather than the row, since new params may have moved or
                // dropped the export by the time of the press.
                const int row = rowOf(id);
                if (row < 0 || !_params.onDownload)
                    return;
                // After the press returns: the download replaces these rows, and this part with them.
                const DataExport e = _params.exports[row];
                // The call carries its own copy of the export, and with the journal as its context
                // Qt drops it if the journal is destroyed first.
                QMetaObject::invokeMethod(
                    this, [this, e] { _params.onDownload(e); }, Qt::QueuedConnection);
            };
        }
        _buttons.push_back(button);
        _bars.push_back({.key = QStringLiteral("progress-") + e.id,
                         .kind = TabroPartKind::text,
                         .accessibleName = v.share ? QString::number(qRound(*v.share * 100)) + u'%' : QString()});
        _views.push_back(v);
    }
}

ExportJournal::Laid ExportJournal::_lay(int row, int width) const {
    const ExportRowView& v = _views[size_t(row)];
    Laid l;
    int y = kPad;
    // At width 400 a pill 84 wide leaves 400 - 84 - 12 = 304 for the title. The floor of 40 keeps
    // some width to wrap in when the row is very narrow.
    const int pillWidth = int(std::ceil(TabroCellParts::advance(tabroKitFont(12, 600), v.pill))) + 16;
    const int titleWidth = std::max(40, width - pillWidth - kPillGap);
    const int titleHeight = tabroWrappedHeight(titleFont(), titleWidth, v.title);
    l.title = QRect(0, y, titleWidth, titleHeight);
    l.pill = QRect(width - pillWidth, y, pillWidth, 22);
    y += std::max(titleHeight, 22) + kGap;
    const int detailHeight = tabroWrappedHeight(detailFont(), width, v.detail);
    l.detail = QRect(0, y, width, detailHeight);
    y += detailHeight + kGap;
    if (v.bar) {
        l.bar = QRect(0, y, width, kBarHeight);
        y += kBarHeight + kGap;
    }
    if (!v.status.isEmpty()) {
        const int h = tabroWrappedHeight(statusFont(), width, v.status);
        l.status = QRect(0, y, width, h);
        y += h + kGap;
    }
    if (v.button) {
        l.button = QRect(0, y, width, kButtonHeight);
        y += kButtonHeight + kGap;
    }
    if (!v.note.isEmpty()) {
        const int h = tabroWrappedHeight(statusFont(), width, v.note);
        l.note = QRect(0, y, width, h);
        y += h + kGap;
    }
    // Each block adds a gap below itself, so the last gap comes off before the bottom pad. A title
    // and a detail 20 high each give 12 + 22 + 6 + 20 + 6 = 66, then 66 - 6 + 12 = 72.
    l.height = y - kGap + kPad;
    return l;
}

int ExportJournal::measureRow(int row, int width) const {
    return _lay(row, width).height;
}

// Gathers what the height from _lay depends on besides the width. The share and the downloading
// flag are left out, as neither changes the height.
QString ExportJournal::measureKey(int row) const {
    const ExportRowView& v = _views[size_t(row)];
    return v.title + u'\x1f' + v.pill + u'\x1f' + v.detail + u'\x1f' + (v.bar ? u"b" : u"") + v.status +
           u'\x1f' + (v.button ? u"d" : u"") + v.note;
}

std::vector<TabroPlacedPart> ExportJournal::rowParts(int row, const QRect& box) const {
    const Laid l = _lay(row, box.width());
    const ExportRowView& v = _views[size_t(row)];
    std::vector<TabroPlacedPart> placed;
    placed.push_back({&_pills[size_t(row)], QRectF(l.pill.translated(box.topLeft()))});
    if (v.bar)
        placed.push_back({&_bars[size_t(row)], QRectF(l.bar.translated(box.topLeft()))});
    if (v.button) {
        std::vector<TabroPlacedPart> laid;
        // The list given here is a temporary copy, so the placed parts are pointed at the member
        // below, which outlives this call.
        TabroCellParts::lay({_buttons[size_t(row)]}, QRectF(l.button.translated(box.topLeft())), 14, laid, true);
        for (TabroPlacedPart& p : laid)
            p.part = &_buttons[size_t(row)];
        placed.insert(placed.end(), laid.begin(), laid.end());
    }
    return placed;
}

void ExportJournal::paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const ExportRowView& v = _views[size_t(row)];
    const Laid l = _lay(row, box.width());
    const QPoint at = box.topLeft();
    if (row > 0)
        painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), t.neutrals.border);
    painter.setPen(t.neutrals.text);
    tabroPaintText(painter, l.title.translated(at), titleFont(), v.title);
    painter.setPen(t.neutrals.muted);
    tabroPaintText(painter, l.detail.translated(at), detailFont(), v.detail);
    if (v.bar) {
        const QRectF track(l.bar.translated(at));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(t.neutrals.border);
        painter.drawRoundedRect(track, 3, 3);
        painter.setBrush(t.action());
        if (v.share) {
            // A share of 0 leaves the bare track, unlike a missing share; 0.25 of a track 400 wide
            // fills 100.
            if (*v.share > 0)
                painter.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * *v.share, track.height()), 3, 3);
        } else {
            // Running without a value: a short stretch stands for the work going on.
            painter.drawRoundedRect(QRectF(track.left(), track.top(), track.width() / 4, track.height()), 3, 3);
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    if (!v.status.isEmpty()) {
        painter.setPen(v.problem ? t.status(TabroStatus::problem).foreground : t.neutrals.muted);
        tabroPaintText(painter, l.status.translated(at), statusFont(), v.status);
    }
    if (!v.note.isEmpty()) {
        painter.setPen(t.neutrals.muted);
        tabroPaintText(painter, l.note.translated(at), statusFont(), v.note);
    }
    paintParts(painter, rowParts(row, box), state, 14);
}

// The percentage of the bar is not among these texts; it is the accessible name of the bar part
// made in _make.
QString ExportJournal::spokenRow(int row) const {
    const ExportRowView& v = _views[size_t(row)];
    return tabroSpokenRow({v.title, v.pill, v.detail, v.status, v.note});
}

#include "moc_export_row.cpp"

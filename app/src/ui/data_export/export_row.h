#pragma once
// One export of the export journal: what its row says, and the painted journal of them.

#include "state/common/data_export_api.h"
#include "widgets/painted_list.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class SettingsTexts;

// A byte count as KB below a MB (rounded up), else MB with one decimal; what does not read
// as a whole number counts as 0.
QString sizeText(const QString& value);
// Digits in groups of three, from the right, with spaces; none reads "0".
QString exportDigits(std::optional<qint64> value);
// A server moment in the branch's time as 07.03.2026 14:05; empty when it does not read.
QString exportMoment(const std::optional<QString>& value);
// An ISO date as "7 марта 2026".
QString exportDay(const QString& value);

struct ExportRowView {
    QString title;
    QString pill;
    TabroStatus tone = TabroStatus::neutral;
    QString detail;
    bool bar = false;
    std::optional<double> share; // the bar's value; none: it runs without one
    QString status;              // under the bar, or the ready, failed or expired line
    bool problem = false;        // the status in the problem colour
    bool button = false;         // the download button (own ready exports)
    bool downloading = false;
    QString note; // under the status: who may download
};

// allSections: how many sections the tab's sections answer lists (an export of them all is
// "all the network's data").
ExportRowView exportRowView(const DataExport& e, bool downloading, int allSections, const SettingsTexts& t);

class ExportJournal : public TabroPaintedList {
    Q_OBJECT
public:
    struct Params {
        QList<DataExport> exports;
        std::optional<QString> downloading;
        int allSections = 0;
        std::function<void(const DataExport&)> onDownload;
    };
    explicit ExportJournal(Params params, QWidget* parent = nullptr);
    void setParams(Params params);
    const ExportRowView& view(int row) const { return _views[size_t(row)]; }
    // The row of an export; -1: none.
    int rowOf(const QString& id) const;

protected:
    int rowCount() const override { return int(_views.size()); }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int, int) const override { return false; }
    void pressRow(int, int) override {}
    std::vector<TabroPlacedPart> rowParts(int row, const QRect& box) const override;
    void retranslate() override;

private:
    struct Laid {
        QRect title, pill, detail, bar, status, button, note;
        int height = 0;
    };
    Laid _lay(int row, int width) const;
    void _make();

    Params _params;
    std::vector<ExportRowView> _views;
    std::vector<TabroCellPart> _pills, _buttons, _bars;
};

#pragma once
// The export of the network's data: the order form (sections, format, the period of dated
// sections) and the journal of exports, followed every few seconds while one is prepared; a
// ready archive of the user's own is saved where the user chooses.

#include "state/common/data_export_api.h"
#include "ui/app_screen.h"
#include "ui/common/report_export.h"

#include <QDate>
#include <QList>
#include <QSet>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class ExportJournal;
class PageLoading;
class QBoxLayout;
class QLabel;
class QStackedWidget;
class QTimer;
class TabroButton;
class TabroCheckRow;
class TabroChipRow;
class TabroSegmented;

// Today for the tab's period; the system clock unless a test gives another.
std::function<QDate()>& exportNow();
// Saves a downloaded archive: the save dialog of the file-dialog seam by default.
FileSaver& archiveSaver();

class DataExportTab : public AppScreen {
    Q_OBJECT
public:
    explicit DataExportTab(BusinessController& controller, QWidget* parent = nullptr);

    // How often the journal is read while an export is prepared (3 s).
    void setPollInterval(std::chrono::milliseconds interval);
    bool polling() const;

    const QSet<QString>& chosen() const { return _chosen; }
    QDate from() const { return _from; }
    QDate to() const { return _to; }
    bool dated() const;
    bool periodValid() const;
    ExportJournal* journal() const { return _journal; }

protected:
    void apply() override;
    void retranslate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void widthChanged(WidthClass now) override;

private:
    void _load();
    void _tick();
    void _checkPoll();
    void _order();
    void _download(DataExport e);
    void _preset(const QString& code);
    void _pick(bool from);
    void _buildSections();
    void _layOut();
    bool _allChosen() const;

    std::optional<ExportSections> _sections;
    std::optional<QList<DataExport>> _exports;
    QSet<QString> _chosen;
    QString _format = QStringLiteral("XLSX");
    QDate _from;
    QDate _to;
    bool _busy = false;
    std::optional<QString> _downloading;
    QTimer* _poll;

    QStackedWidget* _stack;
    PageLoading* _loading;
    QBoxLayout* _panels;
    QLabel* _intro;
    TabroButton* _allButton;
    QWidget* _sectionsBox;
    std::vector<TabroCheckRow*> _sectionRows;
    TabroSegmented* _formatChoice;
    QWidget* _periodBlock;
    TabroChipRow* _presets;
    TabroButton* _fromButton;
    TabroButton* _toButton;
    QLabel* _periodError;
    TabroButton* _orderButton;
    QLabel* _noExports;
    ExportJournal* _journal;
    int _shownSectionsWidth = -1;
    std::optional<std::pair<QList<DataExport>, std::optional<QString>>> _journalShown;
};

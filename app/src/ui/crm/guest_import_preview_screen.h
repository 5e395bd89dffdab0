#pragma once
// The server's reading of a picked guest file: where the data came from, what the import would
// do, the options and the column mapping (each change asks for a new reading), the columns left
// out, the errors by row and the rows themselves; then the load, exactly once under the page's
// operation name. Closes with true from its done button, false from cancel or another file.

#include "state/guests/guest_import_api.h"
#include "ui/app_screen.h"
#include "ui/common/import_parts.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

class CrmTexts;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class TabroButton;
class TabroRowList;
class TabroSegmented;
class TabroSelect;
class TabroTable;
class TitledBar;

// A file row as the list and the table show it ("guestRow-" and the row number its key), made
// once per answer and language.
using GuestImportRowView = ImportRowView;
std::vector<GuestImportRowView> guestImportRowViews(const QList<GuestImportRow>& rows, const CrmTexts& texts,
                                                    int limit);
// The lines of the errors notice: the first 30 error rows, then the count of the others.
QStringList guestImportErrorLines(const QList<GuestImportRow>& rows, const CrmTexts& texts);
// Dropdowns per line of the mapping panel for its width: 1 when narrow.
int guestImportColumnsPerLine(int panelWidth, bool wide);

class GuestImportPreviewScreen : public ImportPreviewFrame {
    Q_OBJECT
public:
    GuestImportPreviewScreen(BusinessController& controller, QString kind, PickedGuestFile file,
                             QWidget* parent = nullptr);

    void _preview();
    void _load();
    void _loadCities();
    GuestImportOptions _options() const;

    // The state, for tests.
    const std::optional<GuestImportPreview>& preview() const { return _previewAnswer; }
    const std::optional<QString>& fileError() const { return _fileError; }
    const std::optional<GuestImportResult>& result() const { return _result; }
    const GuestImportMapping& mapping() const { return _mapping; }
    const QString& operationName() const { return _operationName; }
    const QString& kind() const { return _kind; }
    bool busy() const;
    // Chooses a value as the user would: a column's field (empty: none), a source, a city.
    void chooseColumn(int index, const QString& field);
    void chooseSource(const QString& source);
    void chooseCity(const QString& cityId);

protected:
    void apply() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _redraw() override;
    void _drawBar();
    void _placeColumns();
    void _changed();
    QWidget* _sourceTitle(QWidget* parent);
    QWidget* _summary(QWidget* parent);
    QWidget* _optionsPanel(QWidget* parent);
    QWidget* _mappingPanel(QWidget* parent);
    QWidget* _errors(QWidget* parent);
    QWidget* _rows(QWidget* parent);
    QWidget* _done(QWidget* parent);

    QString _kind;
    PickedGuestFile _file;
    std::optional<GuestImportPreview> _previewAnswer;
    std::optional<QString> _fileError;
    std::optional<GuestImportResult> _result;
    GuestImportMapping _mapping;
    QString _source = QStringLiteral("FOODPICASSO");
    std::optional<QString> _cityId;
    QList<std::pair<QString, QString>> _cities;
    QString _operationName;
    // What the last redraw made and apply() switches on and off.
    std::vector<QPointer<TabroSelect>> _columnSelects;
    QPointer<TabroSegmented> _systemChoice;
    QPointer<TabroSegmented> _cityChoice;
    QPointer<TabroButton> _loadButton;
    QPointer<QWidget> _columnGrid;
    QGridLayout* _columnLayout = nullptr;
    std::vector<QPointer<QWidget>> _columnFields;
    int _perLine = 0;
};

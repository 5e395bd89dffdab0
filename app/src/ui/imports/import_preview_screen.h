#pragma once
// The server's reading of a chosen file before anything is written: where it came from, the
// workbook sheet and the aggregator it is read for (each change asks for a new reading), and
// then the load, exactly once under the screen's operation name. Closes with true from its done
// button, false from cancel or another file.

#include "state/menu/recipe_approval_records.h"
#include "state/settings/import_api.h"
#include "ui/common/import_parts.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QVBoxLayout;
class TabroButton;
class TabroSegmented;
class TitledBar;

class ImportPreviewScreen : public ImportPreviewFrame {
    Q_OBJECT
public:
    // kind: none for another system's export.
    ImportPreviewScreen(BusinessController& controller, std::optional<QString> kind, ImportFile file,
                        QWidget* parent = nullptr);

    // Asks the server's reading again for the state as it is; the newest answer wins.
    void _preview();
    void _load();
    // The options of a request, made from the state each time one is sent.
    ImportOptions _options() const;
    ImportRequest _request() const;

    // Chooses as the user would: another sheet (empties the mapping), an aggregator.
    void chooseSheet(int index);
    void chooseAggregator(const QString& code);
    // The user's column choices as they now stand.
    void changeMapping(ImportMapping mapping);
    // v chosen (empty: "take none") on the column of that index.
    void chooseColumn(int index, const QString& field);
    // The load options as the user sets them; each is stored and asks a new reading.
    void chooseIncludeUnsold(bool on);
    void chooseCreateMissingItems(bool on);
    void chooseScope(const QString& scope); // "NETWORK" or "city:" + id
    void chooseCopySuffix(bool applied);
    void chooseModifiersToAddons(bool on);
    void chooseWarehouse(const QString& id); // empty: as the file says

    // After the load: posts one opening-balance draft; approves the loaded recipes.
    void postDraft(const QString& id);
    void approveLoaded();

    bool busy() const;
    // A load that went out and got no answer keeps its key: until it is sent again and answered,
    // no choice may change the body that key stands for.
    bool choicesLocked() const { return _loadUnanswered; }

    // The state, for tests and the choices and contents below the source line.
    const std::optional<QString>& kind() const { return _kind; }
    const std::optional<ImportPreview>& preview() const { return _previewAnswer; }
    const std::optional<QString>& error() const { return _error; }
    const std::optional<ImportResult>& loaded() const { return _loaded; }
    const ImportMapping& mapping() const { return _mapping; }
    const std::optional<int>& sheet() const { return _sheet; }
    const QStringList& sheets() const { return _sheets; }
    const std::optional<QList<std::pair<QString, QString>>>& aggregators() const { return _aggregators; }
    const std::optional<QString>& aggregator() const { return _aggregator; }
    const QList<std::pair<QString, QString>>& cities() const { return _cities; }
    const QList<std::pair<QString, QString>>& warehouses() const { return _warehouses; }
    const QString& operationName() const { return _operationName; }
    bool includeUnsold() const { return _includeUnsold; }
    bool createMissingItems() const { return _createMissingItems; }
    const QString& scope() const { return _scope; }
    bool modifiersToAddons() const { return _modifiersToAddons; }
    const std::optional<QString>& warehouseId() const { return _warehouseId; }
    const QSet<QString>& posted() const { return _posted; }
    const std::optional<RecipeApprovalReport>& approveReport() const { return _approveReport; }
    // Whether the loaded recipes can be approved from here: recipes, something made or changed,
    // and the right to approve.
    bool offersApproval() const;

Q_SIGNALS:
    // A draft's post or the approval ended (taken or not).
    void afterLoadEnded();

protected:
    void apply() override;
    void firstShow() override;

private:
    void _open();
    void _loadAggregators();
    void _loadCities();
    void _loadWarehouses();
    void _redraw() override;
    void _fitToBody();
    void _drawBar();
    QWidget* _errorView(QWidget* parent);
    QWidget* _aggregatorPanel(QWidget* parent);
    QWidget* _sourceLine(QWidget* parent);
    QWidget* _sheetPanel(QWidget* parent);
    QWidget* _aggregatorChoice(QWidget* parent);
    QWidget* _afterLoad(QWidget* parent);
    QWidget* _drafts(QWidget* parent);
    QWidget* _approval(QWidget* parent);
    // Stores a choice and asks a new reading, unless busy or held by a lost load.
    void _choose(const std::function<void()>& store);
    void _approve(const QString& reason);

    std::optional<QString> _kind;
    ImportFile _file;
    std::optional<ImportPreview> _previewAnswer;
    std::optional<QString> _error;
    std::optional<ImportResult> _loaded;
    ImportMapping _mapping;
    bool _includeUnsold = false;
    bool _createMissingItems = true;
    QString _scope = QStringLiteral("NETWORK");
    QList<std::pair<QString, QString>> _cities;
    std::optional<QString> _aggregatorCopySuffix;
    bool _modifiersToAddons = false;
    std::optional<QString> _warehouseId;
    QList<std::pair<QString, QString>> _warehouses;
    std::optional<QString> _aggregator;
    std::optional<QList<std::pair<QString, QString>>> _aggregators;
    QSet<QString> _posted;
    std::optional<RecipeApprovalReport> _approveReport;
    std::optional<int> _sheet;
    QStringList _sheets;
    const QString _operationName;
    bool _loadUnanswered = false;
    // The server had this load already: the data is in, the page offers only to close.
    bool _recorded = false;
    // The server had this approval already: its message stands in place of the button.
    bool _approveRecorded = false;

    // What the last redraw made and apply() switches on and off.
    QPointer<TabroSegmented> _sheetChoice;
    QPointer<TabroSegmented> _aggregatorSegments;
    QPointer<TabroButton> _loadButton;
    QPointer<QWidget> _optionsPanel;
    QPointer<QWidget> _mappingPanel;
    QList<QPointer<TabroButton>> _afterLoadButtons;
};

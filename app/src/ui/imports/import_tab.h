#pragma once
// Where every import starts: the order in which a new network's data is best loaded, a template
// and a file choice for each kind, the export of another system, the way to the zone editor,
// and the network's recent uploads. A chosen file goes to the preview page; the uploads are read
// again after a load there.

#include "state/settings/import_api.h"
#include "ui/app_screen.h"
#include "ui/common/import_parts.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <functional>
#include <optional>
#include <vector>

class NumberedCard;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class TabroButton;
class TabroNotice;
class TabroPanel;
class TabroRowList;

// The tab and the preview are wide from this width, in text scale.
inline constexpr int importWideWidth = 900;

// The replaceable file functions: none from the picker, false from the saver: the user cancelled.
extern ImportFilePicker pickImportFile;
extern ImportTemplateSaver saveImportTemplate;
// The defaults, over the file-dialog seam: one file of the eight extensions, refused above the
// cap before it is read; the template written where the user chose, or an error.
QCoro::Task<std::optional<ImportFile>> pickImportFileFromDisk(QWidget* context, BusinessController& c);
QCoro::Task<bool> saveImportTemplateToDisk(QWidget* context, BusinessController& c, QString fileName,
                                           QByteArray bytes);

class ImportTab : public ImportTabFrame {
    Q_OBJECT
public:
    explicit ImportTab(BusinessController& controller, QWidget* parent = nullptr);

    void _openZones();

    bool wide() const { return _wide; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void firstShow() override;
    ImportBatchTexts batchTexts(const GuestImportBatch& batch) const override;
    QString templateSavedText(const QString& kind) const override;

private:
    void _layOut();
    void _placeMigrate();

    bool _wide = false;
    QVBoxLayout* _migrateLayout = nullptr;
    TabroNotice* _migrate = nullptr;
    bool _migrateWide = false;
    TabroButton* _pickExport = nullptr;
    QGridLayout* _grid = nullptr;
    std::vector<NumberedCard*> _cards;
};

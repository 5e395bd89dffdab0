#pragma once
// Bringing guests and their order history over from another system: one card per import kind
// with its template and file buttons, and the network's earlier uploads. The file goes to the
// preview page; the uploads are read again after a load there.

#include "state/guests/guest_import_api.h"
#include "ui/app_screen.h"
#include "ui/common/import_parts.h"
#include "ui/common/numbered_card.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

class SameHeightRow;
class QLabel;
class QVBoxLayout;
class TabroButton;
class TabroRowList;

inline constexpr qint64 guestFileCap = importFileCap;

using GuestFilePicker = ImportFilePicker;
using GuestTemplateSaver = ImportTemplateSaver;
// The replaceable file functions: none from the picker, false from the saver: the user cancelled.
extern GuestFilePicker pickGuestFile;
extern GuestTemplateSaver saveGuestTemplate;
// The defaults, over the file-dialog seam: one csv, txt or xlsx file, refused above the cap
// before it is read; the template written where the user chose.
QCoro::Task<std::optional<PickedGuestFile>> pickGuestFileFromDisk(QWidget* context, BusinessController& c);
QCoro::Task<bool> saveGuestTemplateToDisk(QWidget* context, BusinessController& c, QString fileName,
                                          QByteArray bytes);

// One import kind: its number, title, text and two buttons, the buttons at the card's foot.
class GuestKindCard : public NumberedCard {
    Q_OBJECT
public:
    GuestKindCard(int number, QString code, std::function<void()> onTemplate, std::function<void()> onPick,
                  QWidget* parent = nullptr);

private:
    QString _code;
};

class GuestImportTab : public ImportTabFrame {
    Q_OBJECT
public:
    explicit GuestImportTab(BusinessController& controller, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    ImportBatchTexts batchTexts(const GuestImportBatch& batch) const override;
    QString templateSavedText(const QString& kind) const override;

private:
    void _follow();

    QWidget* _cardRow = nullptr;
    SameHeightRow* _cards = nullptr;
};

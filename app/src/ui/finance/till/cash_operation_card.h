#pragma once
// The card of one cash-in or cash-out of a till: its facts, the accountant's marks (checked, a
// question, rejected: marks only, money never changes), the photos of its document, a change of
// its expense category, an edit or deletion of the money operation behind it and its printed
// cash order. Every change the server confirms goes back to the journal, which keeps its list
// in step.

#include "state/finance/cash_operation_records.h"
#include "theme/tabro_theme.h"
#include "ui/app_screen.h"
#include "ui/common/guard.h"
#include "widgets/kit_control.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CardBody;
class JournalHistorySection;
class QVBoxLayout;
class TabroButton;
class TabroFileDialogs;

// The tone of a mark: CHECKED success, QUESTION attention, REJECTED problem, other neutral.
TabroStatus cashCheckTone(const QString& status);

// A picked photo: its bytes and their content type.
struct CashPhotoFile {
    QByteArray bytes;
    QString name;
};
// Picks the photo to attach; tests put their own in its place. The default asks the file-dialog
// seam for a "jpg", "jpeg", "png" or "webp" file, reads at most the photo cap and one byte more,
// and names its type from the lower-cased name ("image/png", "image/webp", else "image/jpeg").
using CashPhotoPicker =
    std::function<QCoro::Task<std::optional<CashPhotoFile>>(QWidget* context, TabroFileDialogs& dialogs)>;
CashPhotoPicker& cashPhotoPicker();

// One photo of the document: its thumbnail (400) loaded once when made, the large picture (1600)
// in a pan-and-zoom dialog on a tap. A thumbnail that fails stays an empty tile.
class CashPhoto : public AppScreen {
    Q_OBJECT
public:
    // The most pixels a photo of the server may claim before it is decoded at all.
    static constexpr qint64 maxPixels = 4096LL * 4096LL;
    // thumbnail: the bytes an earlier tile of the same photo loaded; none: loaded now.
    CashPhoto(BusinessController& controller, CashOperationPhoto photo,
              std::optional<QByteArray> thumbnail = std::nullopt,
              std::function<void(const QString& id, const QByteArray& bytes)> onThumbnail = {},
              QWidget* parent = nullptr);
    const QString& id() const { return _id; }
    const std::optional<QByteArray>& bytes() const { return _bytes; }
    bool showsImage() const { return !_image.isNull(); }
    QSize sizeHint() const override { return {160, 120}; }
    // The large picture in its dialog.
    void open();

Q_SIGNALS:
    void thumbnailLoaded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CashOperationPhoto _photo;
    QString _id;
    std::optional<QByteArray> _bytes;
    QImage _image;
    std::function<void(const QString&, const QByteArray&)> _onThumbnail;
};

struct CashJournalCardParams {
    CashOperation operation;
    // The server's updated operation, for the journal to put in place of the listed one.
    std::function<void(const CashOperation&)> onChanged{};
    // Asks the journal to load its whole list again (the card closes with it).
    std::function<void()> onReload{};
    // Reloads the journal's list, keeping the card, after an already recorded mark.
    PageRefresh refresh{};
};

class CashJournalCard : public AppScreen {
    Q_OBJECT
public:
    CashJournalCard(BusinessController& controller, CashJournalCardParams params, QWidget* parent = nullptr);
    ~CashJournalCard() override;

    const CashOperation& operation() const { return _params.operation; }
    // The journal's newer copy of the same operation.
    void setOperation(const CashOperation& operation);
    bool busy() const { return _busy; }

    // The user's actions.
    void mark(const QString& status);
    void attach();
    void changeCategory();
    // edit: true for an edit of the money operation, false for its deletion.
    void version(bool edit);
    void printOrder();

private:
    QCoro::Task<void> _mark(QString status);
    QCoro::Task<void> _attach();
    QCoro::Task<void> _changeCategory();
    QCoro::Task<void> _version(bool edit);
    // Hands the server's copy to the journal and tells the other screens that show the operation.
    void _tell(const CashOperation& changed);
    void _setBusy(bool busy);
    void _rebuild();
    QWidget* _head();
    QWidget* _photosSection();
    QWidget* _marksSection();
    // A button that starts a server call: disabled while the card is busy.
    TabroButton* _callButton(TabroButton* button);
    std::optional<QString> _zone() const;

    CashJournalCardParams _params;
    bool _busy = false;
    // The card's quick check is one operation until the server answers it.
    QVBoxLayout* _root;
    QPointer<CardBody> _body;
    // Outlives the body's rebuilds for one operation: it loads once and follows a language itself.
    QPointer<JournalHistorySection> _history;
    std::vector<std::pair<QPointer<TabroButton>, std::function<void()>>> _calling;
    // Thumbnails by photo id, so a rebuilt card does not load them again.
    QHash<QString, QByteArray> _thumbnails;
};

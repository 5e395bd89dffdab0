#pragma once
// The «Чеки» page: how the kitchen ticket, the cancel-or-remake notice and the guest receipt are
// printed, for the network, a branch, a kitchen station or a printer. The form edits a working
// copy of the level's template (its lines, feed, cut and copies) and a column beside it shows the
// server's rendering of that copy on the paper tape.

#include "state/settings/receipt_template_records.h"
#include "state/settings/receipt_templates_api.h"
#include "ui/app_screen.h"
#include "ui/common/leave_guard.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>

#include <exception>
#include <optional>

class QLabel;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class TabroButton;
struct TabroSelectParams;

// One entry of the "for whom" choice.
struct ReceiptLevelChoice {
    QString kind; // "NETWORK", "RESTAURANT", "STATION", "PRINTER"
    ReceiptLevel level{};
    QString name{};
    QString purpose{};
};

class ReceiptsScreen : public AppScreen {
    Q_OBJECT
public:
    explicit ReceiptsScreen(BusinessController& controller, QWidget* parent = nullptr);
    ~ReceiptsScreen() override;

    const QString& document() const { return _document; }
    const std::optional<ReceiptLevel>& level() const { return _level; }
    const std::optional<QList<ReceiptLevelChoice>>& levels() const { return _levels; }
    const std::optional<ReceiptTemplateAnswer>& answer() const { return _answer; }
    const ReceiptTemplate& working() const { return _copy; }
    bool dirty() const { return _dirty; }
    bool saving() const { return _saving; }
    bool loadFailed() const { return _loadError != nullptr; }
    const std::optional<ReceiptPreview>& preview() const;
    bool previewFailed() const;
    int previewWidth() const;
    const QString& previewLanguage() const;
    // The timer that asks for the preview, and the quiet after an edit before it does.
    QTimer* previewTimer() const;
    int previewDelay() const;
    void setPreviewDelay(int ms);
    // The local id of the block whose editor is open.
    std::optional<int> openBlock() const { return _open; }
    bool _canWrite() const;
    // The levels the document offers, from the known choices.
    QList<ReceiptLevelChoice> _levelsOf(const QString& document) const;

    // Moves a block as a drop does: out at from, in at to (counted in the final order).
    void _move(int from, int to);
    void _switch(std::optional<QString> document, std::optional<ReceiptLevel> level);
    QCoro::Task<bool> _ask();

Q_SIGNALS:
    void loaded();
    void previewed();

protected:
    void apply() override;
    void widthChanged(WidthClass now) override;

private:
    class PreviewPanel;

    void _start();
    void _load();
    void _loadSeller();
    bool _networkWriter() const;
    bool _guestWriter() const;
    QString _label(const ReceiptLevelChoice& choice) const;

    // keepHead: the head stays as it is (its words are bound).
    void _rebuild(bool keepHead = false);
    void _rebuildHead();
    TabroSelectParams _levelParams();
    QWidget* _whose();
    QWidget* _sellerNotice();
    QWidget* _lines();
    QWidget* _blockTile(int index);
    void _retitle(int index);
    QWidget* _editor(int index);
    QWidget* _add();
    void _addBlock(const QString& type);
    QWidget* _paper();
    QWidget* _actions();
    void _placePreview();

    // Applies the edit to the working copy; the copy is dirty while it differs from the loaded one.
    void _changed(const std::function<void(ReceiptTemplate&)>& edit, bool rebuild = true);
    void _setDirty(bool dirty);
    void _schedulePreview(bool now);
    void _save();
    void _undo();
    void _reset();
    void _toggleDetail(int index, const QString& type, bool on);
    // The working copy becomes a deep copy of the answer's template; the editor closes.
    void _copy_(const ReceiptTemplateAnswer& answer);

    const QList<ReceiptBlock>& _blocks() const;
    QStringList _known() const;
    QStringList _required() const;
    QStringList _details() const;
    bool _kitchen() const;

    QString _document = QStringLiteral("KITCHEN");
    std::optional<ReceiptLevel> _level;
    std::optional<QList<ReceiptLevelChoice>> _levels;
    std::optional<ReceiptTemplateAnswer> _answer;
    ReceiptTemplate _copy;
    // A local id per block of the working copy, moved with it.
    QList<int> _ids;
    int _nextId = 1;
    std::optional<int> _open;
    bool _dirty = false;
    std::exception_ptr _loadError;
    bool _saving = false;
    bool _addOpen = false;
    // Whether the current branch's guest receipt has a seller; none until the check answers.
    std::optional<bool> _sellerFilled;
    LeaveCheck _leaveCheck;

    QScrollArea* _formScroll;
    QScrollArea* _sideScroll;
    QWidget* _content;
    QVBoxLayout* _contentLayout;
    QWidget* _head = nullptr;
    QWidget* _form = nullptr;
    // The preview column, beside the form or under it; it outlives every rebuild of the form.
    PreviewPanel* _previewPanel;
    TabroButton* _saveButton = nullptr;
};

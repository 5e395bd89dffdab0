#pragma once
// Closing, reopening and renaming a branch: each dialog asks what it needs, sends its one
// request and shows a refusal inside, staying open. Its outcome is kept apart from the dialog,
// so a dialog closed by its frame while the request runs still reports what the request did.

#include "api/operation_keys.h"
#include "ui/app_screen.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class BranchesTexts;
class QLabel;
class QLineEdit;
class TabroButton;
class TabroDialogFrame;
class TabroRoute;

// What a branch dialog's request did, for the opener; it outlives the dialog.
class BranchDialogEnd : public QObject {
    Q_OBJECT
public:
    bool running = false;
    // The dialog's result after a success.
    std::optional<QVariant> outcome;
    // The change was booked before under this dialog's name.
    std::optional<OperationRecorded> recorded;
Q_SIGNALS:
    void settled();
};

// Awaits the route and, when the dialog closed under a running request, that request: the
// result of a success, else none.
QCoro::Task<std::optional<QVariant>> branchDialogOutcome(TabroRoute* route,
                                                         std::shared_ptr<BranchDialogEnd> end);

// Runs a dialog's request on past the dialog. On success the outcome is kept and the dialog (when
// still shown) closes with it; a failure goes to onFailure while the dialog lives.
void runBranchRequest(std::shared_ptr<BranchDialogEnd> end, QPointer<QWidget> dialog,
                      QPointer<TabroRoute> route, QCoro::Task<void> request, QVariant success,
                      std::function<void(std::exception_ptr)> onFailure);

enum class BranchStatusKind { close, reopen, rename };

class BranchStatusDialog : public AppScreen {
    Q_OBJECT
public:
    struct Given {
        BranchStatusKind kind = BranchStatusKind::close;
        QString branchId;
        QString name;
        std::optional<QString> closedAt{};
        std::optional<QString> closedReason{};
    };
    BranchStatusDialog(BusinessController& controller, Given given, TabroRoute* route,
                       std::shared_ptr<BranchDialogEnd> end, QWidget* parent = nullptr);

    static TabroRoute* show(QWidget* context, BusinessController& controller, Given given,
                            std::shared_ptr<BranchDialogEnd> end);

    bool busy() const { return _busy; }
    // Why the confirm button cannot run yet, or none.
    std::optional<QString> missing() const;
    // "Закрыт dd.mm.yyyy. Причина: …" when the closing moment reads and the reason is given; the
    // date in the branch's zone (the chosen branch's when none is known).
    static std::optional<QString> closedSinceText(const BranchesTexts& texts,
                                                  const std::optional<QString>& closedAt,
                                                  const std::optional<QString>& reason,
                                                  const std::optional<QString>& zone);

protected:
    // The words apply() sets follow the state: the closing date, the buttons.
    void retranslate() override { apply(); }
    void apply() override;

private:
    QString _key(const QString& part) const;
    void _send();
    void _close(QVariant value);

    Given _given;
    QPointer<TabroRoute> _route;
    std::shared_ptr<BranchDialogEnd> _end;
    bool _busy = false;
    std::optional<QString> _errorText;

    TabroDialogFrame* _frame = nullptr;
    QLabel* _since = nullptr;
    QLineEdit* _field = nullptr;
    QLabel* _refusal = nullptr;
    TabroButton* _back = nullptr;
    TabroButton* _confirm = nullptr;
};

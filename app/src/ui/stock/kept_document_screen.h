#pragma once
// A write-off or receipt made while the server was unreachable, as it waits in the offline
// stock queue: what was entered, whether it still waits or was refused, whether a posting of
// it waits too. Rebuilt from the queue at every change of it; once the queue has sent the
// document, it opens the real one.

#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"

#include <QPointer>

#include <functional>
#include <optional>

class DocFrame;
class QVBoxLayout;
class TitledBar;

struct KeptDocumentParams {
    // Shown inside a list page: the frame is the whole screen.
    bool embedded = false;
    // Shows the document the kept one became in place of this screen.
    std::function<void(const QString& documentId)> onOpen{};
    // Leaves the screen: the host closes it and reloads.
    std::function<void()> onBack{};
};

class KeptDocumentScreen : public AppScreen {
    Q_OBJECT
public:
    KeptDocumentScreen(BusinessController& c, QString pressId, KeptDocumentParams params = {},
                       QWidget* parent = nullptr);

    const QString& pressId() const { return _pressId; }
    DocFrame* frame() const { return _frame; }

    // Queues the posting of the kept draft.
    QCoro::Task<void> _post();
    void _open(const QString& documentId);
    // Acknowledges a refused press; with leave, the screen goes too.
    QCoro::Task<void> _read(QString pressId, bool leave = false);
    void _changed();

private:
    const BranchClock& _clock() const;
    void _build();

    QString _pressId;
    KeptDocumentParams _params;
    mutable std::optional<BranchClock> _branchClock;
    TitledBar* _bar = nullptr;
    QVBoxLayout* _body = nullptr;
    QWidget* _content = nullptr;
    DocFrame* _frame = nullptr;
    // Set once the screen gave way to the document card.
    bool _replaced = false;
};

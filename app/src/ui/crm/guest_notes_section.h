#pragma once
// A guest's notes in the guest card: the problem counters, the notes in the server's order,
// adding a plain note and hiding one with a reason. A hidden note stays in the history and can
// be shown again.

#include "state/guests/customer_360_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

#include <optional>

class QVBoxLayout;

// The new note's text: the dialog sends it itself and stays open with the text when the server
// refuses it. True once the note was added.
class NoteDialog {
public:
    static constexpr int kMaxLength = 1000;
    static QCoro::Task<bool> show(QWidget* context, BusinessController& controller, QString customerId);
};

class GuestNotesSection : public AppScreen {
    Q_OBJECT
public:
    GuestNotesSection(BusinessController& controller, QString customerId, QWidget* parent = nullptr);

    const QString& customerId() const { return _customerId; }
    const std::optional<GuestNotes>& notes() const { return _answer; }
    bool showHidden() const { return _showHidden; }

    QCoro::Task<void> _load();
    void _add();
    void _hide(const QString& noteId);
    void _toggleHidden();

Q_SIGNALS:
    void loaded();

protected:
    void firstShow() override;

private:
    void _draw();

    QString _customerId;
    bool _showHidden = false;
    bool _started = false;
    std::optional<GuestNotes> _answer;
    QVBoxLayout* _root = nullptr;
    QPointer<QWidget> _content;
};

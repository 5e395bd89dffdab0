#pragma once
// Who a campaign goes to: all guests, chosen groups or guests named by hand, with guests added
// to or removed from that by hand (AudiencePick), and the page on which it is chosen while the
// server counts who will and who will not receive the message (AudiencePickScreen).

#include "state/guests/campaign_records.h"
#include "state/guests/loyalty_write_records.h"
#include "ui/app_screen.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class QTimer;
class QVBoxLayout;
class TabroButton;
class TabroCheckRow;
class TabroNotice;
class TabroRadioTile;
class TabroSegmented;

struct AudienceGuest {
    QString name;
    QString phone;
};

class AudiencePick {
public:
    explicit AudiencePick(QStringList groupKeys = {}, QString scope = QStringLiteral("GROUPS"),
                          QList<std::pair<QString, AudienceGuest>> added = {}, QStringList removed = {});

    // Values all through: a copy owns its own groups, added and removed guests.
    AudiencePick copy() const { return *this; }
    bool ready() const;
    bool isSingleGroup() const;
    // The audience as the server reads it.
    CampaignAudience toCore() const;

    bool isAdded(const QString& id) const;
    void setGroup(const QString& key, bool on);
    void add(const QString& id, const AudienceGuest& guest);
    void remove(const QString& id);
    void giveBack(const QString& id);

    QString scope;
    QStringList groupKeys;
    QList<std::pair<QString, AudienceGuest>> added;
    QStringList removed;
};

struct AudiencePickParams {
    QString channel;
    // The dialog's control share when it is a valid amount.
    std::optional<QString> controlPercent;
    // Group key to label, system segments first.
    QList<std::pair<QString, QString>> groupLabels;
    AudiencePick pick;
    // Done: the page's pick.
    std::function<void(const AudiencePick&)> onDone;
    // The pauses before a count and before a find; tests give their own.
    int countPauseMs = 250;
    int findPauseMs = 250;
};

class AudiencePickScreen : public AppScreen {
    Q_OBJECT
public:
    AudiencePickScreen(BusinessController& controller, AudiencePickParams params, QWidget* parent = nullptr);

    const AudiencePick& pick() const { return _pick; }
    const std::optional<AudiencePreview>& preview() const { return _preview; }
    QTimer* countTimer() const { return _countTimer; }
    QTimer* findTimer() const { return _findTimer; }

    // The preview request as it would go now.
    AudiencePreviewQuery previewRequest() const;

    void _count();
    void _countSoon();
    void _changed();
    void _findSoon(const QString& text);
    void _add(const QString& id, const AudienceGuest& guest);
    void _remove(const QString& id);
    void _return(const QString& id);

Q_SIGNALS:
    // A count or a find ended and was drawn.
    void counted();
    void found();

protected:
    void retranslate() override;
    void apply() override { _redraw(); }
    void hideEvent(QHideEvent* event) override;

private:
    void _build();
    void _redraw();
    void _find();
    void _drawFound();
    void _drawTotals();
    void _drawPeople();
    void _drawListChoice();
    void _done();

    AudiencePickParams _params;
    AudiencePick _pick;
    bool _countFailed = false;
    QString _list = QStringLiteral("RECEIVE");
    QString _listSearch;
    QString _findText;
    QList<std::pair<QString, AudienceGuest>> _foundGuests;
    std::optional<AudiencePreview> _preview;
    // What the rows were last made from: the same again makes none.
    std::optional<AudiencePreview> _drawnPreview;
    std::optional<QString> _foundLook;
    QTimer* _countTimer = nullptr;
    QTimer* _findTimer = nullptr;

    QList<std::pair<QString, TabroRadioTile*>> _scopes;
    QWidget* _groupsBox = nullptr;
    QList<std::pair<QString, TabroCheckRow*>> _groups;
    QWidget* _addCard = nullptr;
    QLabel* _addTitle = nullptr;
    QLineEdit* _findField = nullptr;
    QVBoxLayout* _foundRows = nullptr;
    QLabel* _addedCount = nullptr;
    QLabel* _failed = nullptr;
    QLabel* _counting = nullptr;
    QWidget* _totalsCard = nullptr;
    QVBoxLayout* _totals = nullptr;
    QWidget* _peopleCard = nullptr;
    TabroSegmented* _listChoice = nullptr;
    QLineEdit* _listFind = nullptr;
    QVBoxLayout* _peopleRows = nullptr;
    TabroButton* _doneButton = nullptr;
};

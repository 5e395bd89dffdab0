#pragma once
// The recipe section of the dish card and the semi-finished card: the recipe of one subject (a
// dish size, or "item:<id>"), its versions as chips, the chosen version's lines with their
// editing, and the version history. Every change of the lines is sent at once as the whole
// list of lines, then the version is loaded again; nothing unsent is kept.

#include "async/screen_calls.h"
#include "ui/common/guard.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class BusinessController;
class ItemPicker;
class QDateTime;
class NumField;
class QVBoxLayout;

// Asks whether an approval from a past day recalculates the sales since then: true, false, or
// none when the user went back.
QCoro::Task<std::optional<bool>> askRecalc(QWidget* context, QJsonObject preview, QString day);

class RecipeBlock : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        BusinessController* controller = nullptr;
        QString id;
        QString title;
        QList<QJsonObject> items{};
        QList<QJsonObject> flags{};
        QWidget* sizeSwitch = nullptr;
        bool mainActions = true;
        std::function<QCoro::Task<void>(QString)> putOnSale{};
        std::function<void()> onChanged{};
        std::function<void(const QJsonObject&)> onItemCreated{};
        std::function<void()> onFlagResolved{};
        std::optional<QString> openVersionId{};
    };
    explicit RecipeBlock(Params params, QWidget* parent = nullptr);
    ~RecipeBlock() override;

    // New inputs from the host; another subject starts over without a requested version.
    void setParams(Params params);

    // What the helpers below decide, kept free of the widget so each rule reads on its own.
    // The versions the chips show: all but the archived ones, except the chosen one.
    static QList<QJsonObject> visibleVersions(const QList<QJsonObject>& versions,
                                              const std::optional<QString>& chosen);
    // The version to open first: the requested one, else the last open one (draft or on
    // review), else the last active one, else the last visible one.
    static std::optional<QString> chosenVersionOf(const QList<QJsonObject>& versions,
                                                  const std::optional<QString>& requested);
    // The quantities of a line that was not touched: its kitchen unit kept when it can be.
    static QJsonObject _qtyOf(const QJsonObject& line);
    // The line as it is sent back: item, quantities and the pass-through members.
    static QJsonObject _inputOf(const QJsonObject& line);
    // Exactly whether a is less than b, at six decimals; an absent a is never less.
    static bool _less(const std::optional<QString>& a, const QString& b);
    // An amount as money text; empty for none.
    static QString _lineAmount(const std::optional<QString>& amount);
    // The text a quantity input starts with.
    static QString _plain(const QString& quantity);
    // Whether an amount has more than two decimals, so its shown figure was rounded to the tiyn.
    static bool _rounded(const std::optional<QString>& amount);
    // The first day the approval may start on: today's month and day two years back (28
    // February for 29 February).
    static QDate firstApproveDay(const QDate& today);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void retranslate() override { redraw(); }
    void restyle() override { redraw(); }

private:
    struct LineFields {
        QString gross;
        QString net;
        bool error = false;
        QPointer<NumField> grossField{};
        QPointer<NumField> netField{};
    };

    QCoro::Task<void> _open(std::optional<QString> versionId = std::nullopt);
    QCoro::Task<void> _loadVersion();
    QCoro::Task<void> _openVersion(QJsonObject version);
    QCoro::Task<void> _reload(std::optional<QString> versionId = std::nullopt);
    template <typename Make> QCoro::Task<page_frame_detail::Given<Make>> _run(Make action);
    QCoro::Task<void> _create();
    QCoro::Task<void> _edit();
    // The message that a draft was made, then the draft opened.
    QCoro::Task<void> _openDraft(QJsonObject draft);
    QCoro::Task<void> _loadChecks();
    QString _levelText(const QJsonObject& version) const;

    // Lines.
    QList<QJsonObject> _lines() const;
    void _takeLines();
    QJsonArray _inputs() const;
    void _pick(const QJsonObject& item);
    void _addPending();
    void _commitLine(const QJsonObject& line);
    void _removeLine(const QJsonObject& line);
    QCoro::Task<void> _editInPlace(QJsonArray inputs);
    QCoro::Task<void> _saveLines(QJsonArray inputs);
    QCoro::Task<void> _cancelChanges();

    // The workflow of a version.
    QCoro::Task<void> _submit();
    QCoro::Task<void> _approve();
    QCoro::Task<void> _return();
    QCoro::Task<void> _discard();
    // The last active version at the version's level; none when there is none or it is the
    // version itself.
    std::optional<QJsonObject> _activeAt(const QJsonObject& version) const;
    std::vector<QWidget*> _actions();
    QWidget* _draftBanner();

    // Totals, comparison and chef flags.
    QWidget* _totals(const QJsonObject& version, const std::optional<QDateTime>& at);
    QStringList _changes() const;
    QCoro::Task<void> _compareWithActive();
    QWidget* _compareNotice(const QJsonObject& compare);
    QString _compareQty(const QJsonObject& line, const QString& field,
                        const QHash<QString, QString>& units) const;
    QWidget* _flagsNotice();
    QCoro::Task<void> _resolveFlag(QJsonObject flag);
    std::optional<QString> _wasOf(const QJsonObject& line) const;
    QString _unit(const QString& code) const;

    // Drawing: the section is made again from the state; the typed texts live in the state.
    void redraw();
    QWidget* _body(bool wide);
    std::vector<QWidget*> _chips();
    QWidget* _versionList();
    QWidget* _headRow();
    QWidget* _lineRow(const QJsonObject& line, const std::optional<QJsonObject>& cost, bool removable,
                      bool wide, bool editable);
    QWidget* _pendingRow(bool wide);
    QWidget* _picker();
    void chooseChip(const QString& versionId);
    void start(QCoro::Task<void>&& task, const QString& what);

    bool has(const char* right) const;
    bool editable() const;
    bool activeEditable() const;
    bool isDraft() const;

    Params _params;
    TabroScreenCalls _calls;
    QVBoxLayout* _column;
    QWidget* _section = nullptr;
    bool _started = false;
    bool _drawing = false;
    bool _drawnWide = false;
    bool _redrawQueued = false;

    std::optional<QJsonObject> _recipe;
    QList<QJsonObject> _versions;
    std::optional<QString> _versionId;
    std::optional<QJsonObject> _version;
    std::optional<QJsonObject> _cost;
    std::optional<QJsonObject> _sourceVersion;
    std::optional<QJsonObject> _sourceCost;
    std::optional<QJsonObject> _compare;
    std::optional<qint64> _compareVersionNo;
    bool _loading = true;
    bool _busy = false;
    bool _showVersions = false;
    bool _showAllChanges = false;
    std::optional<QString> _minBaseQty;

    std::optional<QJsonObject> _pending;
    QString _pendingGross;
    QString _pendingNet;
    bool _pendingError = false;
    QPointer<NumField> _pendingFocus;
    QHash<QString, LineFields> _lineFields;
    // Raised whenever the line fields are made again: a commit of an older field is dropped.
    quint64 _generation = 0;
    QPointer<ItemPicker> _itemPicker;
};
